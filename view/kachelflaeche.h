// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One tile canvas: shows its backdrop (the selection mark) and hands painting and
// mouse-downs to the main window's handlers for its row.
#pragma once

#include <QWidget>
#include <functional>

#include "model/kacheln.h"

class QPixmap;

namespace tarvelin {

// The canvases' class name for Qt's meta-objects, which moc can write (it takes no umlauts). Qt
// asks the accessibility factories class name by class name, and newer Qt (6.11) answers a plain
// widget's name with its own object before the board's factory is asked: a name of their own
// lets that factory give the canvases their cells.
class Zellenflaeche : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;
};

class Kachelfläche : public Zellenflaeche {
public:
    using Malen = std::function<void(Kachelfläche&, QPainter&)>;
    using Maustaste = std::function<bool(Kachelfläche&, int x, int y)>;
    using Inhaltsquelle = std::function<Code(const Kachelfläche&)>;

    Kachelfläche(int zeile, int index, QWidget* parent);

    int zeile() const { return zeile_; }  // 1 to 9
    int index() const { return index_; }  // 0 to 15: the column minus 1

    void setze_Handler(Malen malen, Maustaste maustaste);

    // Where the canvas learns the tile it shows, for a screen reader that asks for its name.
    void setze_Inhaltsquelle(Inhaltsquelle inhalt) { inhalt_ = std::move(inhalt); }
    Code Inhalt() const;

    // What a mouse-down on the canvas does, for a key or a screen reader: the same handler.
    void auslösen();

    // The keyboard cursor's frame, drawn over the tile when the board shows the cursor here.
    void setze_Cursor(bool cursor);
    bool trägt_Cursor() const { return cursor_; }

    // Tells a listening screen reader what changed of the cell since it was last told: its tile
    // (emptied, or dealt anew) or its selection. Called once a move is done, so that a tile
    // marked and let go again within one move (a pair refused or taken) is not news.
    void Zugang_auffrischen();

    // The board's one stop in the Tab order: the focus a click gives the canvas goes on to it.
    void setze_Brettfokus(QWidget* fokus) { brettfokus_ = fokus; }
    QWidget* Brettfokus() const { return brettfokus_; }
    // Whether a screen reader sees this cell as focused: the board has the focus, its cursor here.
    bool hat_Zugangsfokus() const;

    // The backdrop drawn under the glyph; with no picture, a marked canvas still shows grey.
    void setze_Hintergrund(const QPixmap* bild, bool markiert);
    const QPixmap* Hintergrund() const { return hintergrund_; }
    bool markiert() const { return markiert_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    int zeile_;
    int index_;
    const QPixmap* hintergrund_ = nullptr;
    bool markiert_ = false;
    bool cursor_ = false;
    Malen malen_;
    Maustaste maustaste_;
    Inhaltsquelle inhalt_;
    QWidget* brettfokus_ = nullptr;
    Code gemeldeter_Inhalt_ = -1;  // what a screen reader was last told
    bool gemeldet_markiert_ = false;
};

}  // namespace tarvelin
