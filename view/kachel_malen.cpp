// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kachel_malen.h"

#include <QPainter>
#include <cmath>

#include "glyphenspeicher.h"

namespace tarvelin {

int Glyphengröße(int canvas_höhe, qreal skalierung) {
    return static_cast<int>(std::lround(canvas_höhe * 9.0 / 10.0 * skalierung));
}

void male_Kachel(QPainter& painter, QSize canvas, Code code, QColor farbe,
                 const QString& zeichensatz, qreal skalierung) {
    // The picture has the scale factor as its pixel ratio: it lands on the canvas pixel for pixel.
    const Kachelbild& bild = Kachelbild_für(code, farbe, zeichensatz, canvas, skalierung);
    if (!bild.glyphe.isNull()) painter.drawImage(bild.lage, bild.glyphe);
}

}  // namespace tarvelin
