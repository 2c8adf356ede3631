// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The board told to a screen reader. Each tile canvas is a table cell over its place, named by
// its tile's kind and then its place ("Bambus 3, Spalte 5, Zeile 2", "leer, Spalte 5, Zeile 2");
// the selected tile says "selected", the cell under the keyboard cursor has the focus while
// the board has it, and a tile's one action does what a click on it does.
//
// Qt asks the factory only once an assistive technology asks for the tree: a game without one
// creates none of these objects.
#pragma once

#include <QAccessibleWidget>

namespace tarvelin {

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

// Installs, once, the factory that gives the canvases and the board their accessible objects.
void Brettzugang_einrichten();

}  // namespace tarvelin
