#include "kachelflaeche.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace tarvelin {

namespace {
const QColor Ersatzgrau(0xB4, 0xB4, 0xB4);  // the mark when the picture is missing
}

Kachelfläche::Kachelfläche(int zeile, int index, QWidget* parent)
    : QWidget(parent), zeile_(zeile), index_(index) {
    setObjectName(QStringLiteral("Canvas%1_%2").arg(zeile).arg(index));
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void Kachelfläche::setze_Handler(Malen malen, Maustaste maustaste) {
    malen_ = std::move(malen);
    maustaste_ = std::move(maustaste);
}

void Kachelfläche::setze_Hintergrund(const QPixmap* bild, bool markiert) {
    hintergrund_ = bild;
    markiert_ = markiert;
    update();
}

void Kachelfläche::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (hintergrund_ && !hintergrund_->isNull()) {
        painter.drawPixmap(rect(), *hintergrund_);
    } else if (markiert_) {
        painter.fillRect(rect(), Ersatzgrau);
    }
    if (malen_) malen_(*this, painter);
}

void Kachelfläche::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    const bool beansprucht = maustaste_ && maustaste_(*this, p.x(), p.y());
    event->setAccepted(beansprucht);
}

}  // namespace tarvelin
