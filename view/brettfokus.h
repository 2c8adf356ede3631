// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The board as one stop of the Tab order, with the keyboard cursor on one of its cells. The
// arrow keys move the cursor one cell, over empty cells too, and stop at the edge; Space and
// Return on a tile do what a mouse-down on its canvas does. The cursor shows only while the
// board has the focus and the player uses keys: a mouse click hides it, and the next key only
// shows it again where it was. A player who never presses a key never sees it.
//
// The widget takes no mouse events and has no size; a canvas passes the focus a click gives it
// on to it (a click that hides the cursor), so the keys always arrive here, also on an empty
// cell, whose canvas is disabled.
#pragma once

#include <QWidget>

namespace tarvelin {

class Brettansicht;
class Kachelfläche;

class Brettfokus : public QWidget {
    Q_OBJECT
public:
    Brettfokus(const Brettansicht& brett, QWidget* parent);

    int Spalte() const { return spalte_; }  // 1 to 16
    int Zeile() const { return zeile_; }    // 1 to 9
    Kachelfläche* Cursorzelle() const;

    // How to play on the board, told once to a player who hears the board.
    static const QString Hinweis;

    // Whether the cursor's frame is on the board now.
    bool Cursor_gezeigt() const { return hasFocus() && gezeigt_; }

    // Follows the board's size: sits in the corner of its first cell.
    void an_Brett_anpassen();

signals:
    // Something for a screen reader to hear that no cell's focus tells: the cursor at the edge,
    // a tile selected or released with Return.
    void Ansage(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void bewege(int dx, int dy);
    void nimm_Stein(int taste);
    void zeige(bool gezeigt);
    void Cursor_auffrischen();
    void melde_Fokus() const;

    const Brettansicht& brett_;
    int spalte_ = 1;
    int zeile_ = 1;
    bool gezeigt_ = false;
    bool Hinweis_gegeben_ = false;
};

}  // namespace tarvelin
