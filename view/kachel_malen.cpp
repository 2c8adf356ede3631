#include "kachel_malen.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace tarvelin {

int Glyphengröße(int canvas_höhe, qreal skalierung) {
    return static_cast<int>(std::lround(canvas_höhe * 9.0 / 10.0 * skalierung));
}

void male_Kachel(QPainter& painter, QSize canvas, Code code, QColor farbe,
                 const QString& zeichensatz, qreal skalierung) {
    const char32_t zeichen = static_cast<char32_t>(code);
    const QString text = QString::fromUcs4(&zeichen, 1);
    const QPointF anker(std::lround(canvas.width() / 2.0), std::lround(canvas.height() * 0.75));

    // The size is counted in device pixels, so draw in device pixels around the anchor: on a
    // high-density screen the glyph then fills the same part of the canvas as at scale 1.
    QFont font(zeichensatz);
    font.setPixelSize(std::max(1, Glyphengröße(canvas.height(), skalierung)));
    painter.save();
    painter.translate(anker);
    painter.scale(1.0 / skalierung, 1.0 / skalierung);
    painter.setFont(font);
    painter.setPen(farbe);
    const qreal breite = QFontMetricsF(font, painter.device()).horizontalAdvance(text);
    painter.drawText(QPointF(-breite / 2.0, 0.0), text);
    painter.restore();
}

}  // namespace tarvelin
