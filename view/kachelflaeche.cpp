// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kachelflaeche.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QHash>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include "brettfokus.h"
#include "cursor_malen.h"
#include "darstellung/kachelfarben.h"
#include "model/spielfeld.h"

namespace tarvelin {

namespace {

// Whether a picture has no visible pixel: the backdrop of a released tile is such a picture,
// and drawing it would only cost time on every repaint of an emptied cell.
bool unsichtbar(const QPixmap& bild) {
    static QHash<qint64, bool> bekannt;
    const auto gefunden = bekannt.constFind(bild.cacheKey());
    if (gefunden != bekannt.constEnd()) return *gefunden;
    bool leer = bild.hasAlphaChannel();
    if (leer) {
        const QImage pixel = bild.toImage().convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; leer && y < pixel.height(); ++y) {
            const auto* zeile = reinterpret_cast<const QRgb*>(pixel.constScanLine(y));
            for (int x = 0; leer && x < pixel.width(); ++x) leer = qAlpha(zeile[x]) == 0;
        }
    }
    return bekannt[bild.cacheKey()] = leer;
}

}  // namespace

Kachelfläche::Kachelfläche(int zeile, int index, QWidget* parent)
    : Zellenflaeche(parent), zeile_(zeile), index_(index) {
    setObjectName(QStringLiteral("Canvas%1_%2").arg(zeile).arg(index));
    setFocusPolicy(Qt::ClickFocus);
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

Code Kachelfläche::Inhalt() const {
    return inhalt_ ? inhalt_(*this) : Spielfeld::leer;
}

void Kachelfläche::auslösen() {
    if (maustaste_) maustaste_(*this, width() / 2, height() / 2);
}

void Kachelfläche::setze_Cursor(bool cursor) {
    if (cursor_ == cursor) return;
    cursor_ = cursor;
    update();
}

// The name carries the selection. Qt's bridges tell the selected state by the selection events
// alone (a state change of "selected" they drop), after which a screen reader says "ausgewählt"
// if Space did it. A new name a screen reader speaks at once if the cell has the focus (Orca 48
// on): the cell is told of its focus again instead, which has it read the cell anew, silently.
void Kachelfläche::Zugang_auffrischen() {
    const Code inhalt = Inhalt();
    const bool auswahl_neu = markiert_ != gemeldet_markiert_;
    const bool name_neu = auswahl_neu || inhalt != gemeldeter_Inhalt_;
    gemeldeter_Inhalt_ = inhalt;
    gemeldet_markiert_ = markiert_;
    if (!QAccessible::isActive()) return;
    if (auswahl_neu) {
        QAccessibleEvent auswahl(
            this, markiert_ ? QAccessible::SelectionAdd : QAccessible::SelectionRemove);
        QAccessible::updateAccessibility(&auswahl);
    }
    if (!name_neu) return;
    QAccessibleEvent neu(this, hat_Zugangsfokus() ? QAccessible::Focus : QAccessible::NameChanged);
    QAccessible::updateAccessibility(&neu);
}

bool Kachelfläche::hat_Zugangsfokus() const {
    const auto* fokus = qobject_cast<const tarvelin::Brettfokus*>(brettfokus_);
    return fokus && fokus->hasFocus() && fokus->Cursorzelle() == this;
}

void Kachelfläche::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (hintergrund_ && !hintergrund_->isNull()) {
        if (!unsichtbar(*hintergrund_)) painter.drawPixmap(rect(), *hintergrund_);
    } else if (markiert_) {
        painter.fillRect(rect(), Ersatzgrau);
    }
    if (malen_) malen_(*this, painter);
    if (cursor_) male_Cursor(painter, rect(), palette());
}

void Kachelfläche::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    const bool beansprucht = maustaste_ && maustaste_(*this, p.x(), p.y());
    event->setAccepted(beansprucht);
}

void Kachelfläche::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (brettfokus_) brettfokus_->setFocus(event->reason());
}

}  // namespace tarvelin
