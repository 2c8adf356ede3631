// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "brettfokus.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>
#include <algorithm>

#include "brettansicht.h"

namespace tarvelin {

const QString Brettfokus::Hinweis =
    QStringLiteral("Pfeiltasten bewegen den Cursor, Leertaste oder Eingabetaste nimmt den Stein");

Brettfokus::Brettfokus(const Brettansicht& brett, QWidget* parent)
    : QWidget(parent), brett_(brett) {
    setObjectName(QStringLiteral("Brett"));
    // Click focus too: the canvases hand a click's focus on only to a proxy that takes it.
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    brett_.für_alle([this](Kachelfläche& c) { c.setze_Brettfokus(this); });
    lower();
}

Kachelfläche* Brettfokus::Cursorzelle() const {
    return brett_.Canvas(zeile_, spalte_ - 1);
}

// The widget draws nothing and is no size at all, in the board's corner: lying under the
// canvases it would be painted with each of them. A screen reader follows the cells, each over
// its own place, not the widget.
void Brettfokus::an_Brett_anpassen() {
    setGeometry(QRect(brett_.Canvas(1, 0)->geometry().topLeft(), QSize(0, 0)));
    lower();
}

void Brettfokus::keyPressEvent(QKeyEvent* event) {
    const auto modifikatoren = event->modifiers() & ~Qt::KeypadModifier;
    if (modifikatoren != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int taste = event->key();
    const bool pfeil = taste == Qt::Key_Left || taste == Qt::Key_Right || taste == Qt::Key_Up ||
                       taste == Qt::Key_Down;
    const bool wahl = taste == Qt::Key_Space || taste == Qt::Key_Return || taste == Qt::Key_Enter;
    if (!pfeil && !wahl) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // Held down, Space would select and release the tile over and over.
    if (wahl && event->isAutoRepeat()) return;
    if (!gezeigt_) {
        zeige(true);
        return;
    }
    switch (taste) {
        case Qt::Key_Left:
            bewege(-1, 0);
            break;
        case Qt::Key_Right:
            bewege(1, 0);
            break;
        case Qt::Key_Up:
            bewege(0, -1);
            break;
        case Qt::Key_Down:
            bewege(0, 1);
            break;
        default:
            nimm_Stein(taste);
    }
}

// At the edge the cursor stays, and a player who does not see it hears so.
void Brettfokus::bewege(int dx, int dy) {
    const int spalte = std::clamp(spalte_ + dx, 1, 16);
    const int zeile = std::clamp(zeile_ + dy, 1, 9);
    if (spalte == spalte_ && zeile == zeile_) {
        emit Ansage(QStringLiteral("Rand"));
        return;
    }
    Cursorzelle()->setze_Cursor(false);
    spalte_ = spalte;
    zeile_ = zeile;
    Cursor_auffrischen();
    melde_Fokus();
}

// What a click does. A screen reader speaks a tile selected or let go after Space itself (as in
// any list), not after Return: there the board tells it. A pair decided by the key is told by
// the window.
void Brettfokus::nimm_Stein(int taste) {
    Kachelfläche* c = Cursorzelle();
    // An empty cell's canvas is disabled and takes no click: no key either.
    if (!c->isEnabled()) return;
    const bool vorher = c->markiert();
    c->auslösen();
    if (taste != Qt::Key_Space && c->markiert() != vorher)
        emit Ansage(c->markiert() ? QStringLiteral("ausgewählt")
                                  : QStringLiteral("nicht ausgewählt"));
}

void Brettfokus::zeige(bool gezeigt) {
    gezeigt_ = gezeigt;
    Cursor_auffrischen();
}

void Brettfokus::Cursor_auffrischen() {
    Cursorzelle()->setze_Cursor(Cursor_gezeigt());
}

// A screen reader follows the cell under the cursor, not the board widget that holds the focus.
// The cell it left needs no word: the new focus takes it from the old.
void Brettfokus::melde_Fokus() const {
    if (!hasFocus() || !QAccessible::isActive()) return;
    QAccessibleEvent ereignis(Cursorzelle(), QAccessible::Focus);
    QAccessible::updateAccessibility(&ereignis);
}

void Brettfokus::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    switch (event->reason()) {
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::ShortcutFocusReason:
            gezeigt_ = true;
            break;
        case Qt::MouseFocusReason:
            gezeigt_ = false;
            break;
        default:
            break;  // the window back from a dialog or the desktop: as it was
    }
    Cursor_auffrischen();
    // Qt tells the board's own focus only after this handler: the cell's comes after it, so that
    // the screen reader ends on the cell. The first time, how to play follows it.
    if (!QAccessible::isActive()) return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            melde_Fokus();
            if (!hasFocus() || Hinweis_gegeben_) return;
            Hinweis_gegeben_ = true;
            emit Ansage(Hinweis);
        },
        Qt::QueuedConnection);
}

void Brettfokus::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    Cursorzelle()->setze_Cursor(false);
}

}  // namespace tarvelin
