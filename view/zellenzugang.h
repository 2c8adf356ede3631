// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The board told to a screen reader. Each tile canvas is a table cell over its place, named by
// its tile's kind, its place and, when it is selected, that it is ("Bambus 3, Spalte 5,
// Zeile 2", "Bambus 3, Spalte 5, Zeile 2, ausgewählt", "leer, Spalte 5, Zeile 2"); the cell under
// the keyboard cursor has the focus while the board has it, and a tile's one action does what a
// click on it does. An empty cell is empty, which its name says, not greyed out; no cell calls
// itself selectable, or a screen reader would add "not selected" to every cell it speaks.
#pragma once

#include <QAccessibleWidget>

namespace tarvelin {

class Brettfokus;
class Kachelfläche;

class Zellenzugang : public QAccessibleWidget {
public:
    explicit Zellenzugang(Kachelfläche* canvas);

    QString text(QAccessible::Text art) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& aktion) override;
    QStringList keyBindingsForAction(const QString& aktion) const override;

private:
    Kachelfläche* canvas() const;
    bool belegt() const;
};

// The board's stop in the Tab order. It holds the keyboard; a screen reader follows the cell under
// the cursor, whose focus it is told right after the board's. The board has a name and no
// description: a screen reader busy enough to present the board itself before the cell would
// read a description with it, twice in Orca 48 and later; the hint is said once, when the board
// first gets the keyboard.
class Brettzugang : public QAccessibleWidget {
public:
    explicit Brettzugang(Brettfokus* brett);
    QString text(QAccessible::Text art) const override;
};

}  // namespace tarvelin
