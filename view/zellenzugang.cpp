// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zellenzugang.h"

#include "brettfokus.h"
#include "kachelflaeche.h"
#include "model/spielfeld.h"
#include "model/steinnamen.h"

namespace tarvelin {

Zellenzugang::Zellenzugang(Kachelfläche* canvas) : QAccessibleWidget(canvas, QAccessible::Cell) {}

// The constructor takes only a Kachelfläche, so the widget is always one and the static_cast
// holds.
Kachelfläche* Zellenzugang::canvas() const {
    return static_cast<Kachelfläche*>(widget());
}

bool Zellenzugang::belegt() const {
    // A canvas without a content source reports Spielfeld::leer, so it counts as empty.
    return canvas()->Inhalt() != Spielfeld::leer;
}

QString Zellenzugang::text(QAccessible::Text art) const {
    if (art != QAccessible::Name) return QAccessibleWidget::text(art);
    const Kachelfläche* c = canvas();
    return QString::fromStdString(
        Zellenname(c->Inhalt(), c->index() + 1, c->zeile(), c->markiert()));
}

QAccessible::State Zellenzugang::state() const {
    QAccessible::State zustand = QAccessibleWidget::state();
    const Kachelfläche* c = canvas();
    // The canvases pass their focus on to the board: of them, only the cursor's cell has it.
    zustand.focusable = true;
    zustand.focused = c->hat_Zugangsfokus();
    // Never disabled, so an empty cell is not greyed out; its name already says it is empty.
    zustand.disabled = false;
    zustand.selected = c->markiert();
    return zustand;
}

QStringList Zellenzugang::actionNames() const {
    // An empty cell offers no action, and so no key binding either.
    if (!belegt()) return {};
    return {pressAction()};
}

void Zellenzugang::doAction(const QString& aktion) {
    // Fires the canvas's mouse handler at its centre, only for an occupied and enabled cell.
    if (aktion == pressAction() && belegt() && canvas()->isEnabled()) canvas()->auslösen();
}

QStringList Zellenzugang::keyBindingsForAction(const QString& aktion) const {
    if (aktion == pressAction() && belegt()) return {QStringLiteral("Space")};
    return {};
}

Brettzugang::Brettzugang(Brettfokus* brett) : QAccessibleWidget(brett, QAccessible::Grouping) {}

QString Brettzugang::text(QAccessible::Text art) const {
    switch (art) {
        case QAccessible::Name:
            // A fixed name with no description.
            return QStringLiteral("Spielbrett");
        default:
            return QAccessibleWidget::text(art);
    }
}

}  // namespace tarvelin
