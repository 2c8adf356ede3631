// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The 144 tile canvases of the board, one array of sixteen per row (Canvas1 … Canvas9),
// and the board-wide operations on them: laying them out, enabling and repainting.
#pragma once

#include <array>

#include "brettfokus.h"
#include "groessen.h"
#include "kachelflaeche.h"

namespace tarvelin {

class Brettansicht {
public:
    explicit Brettansicht(QWidget* parent);

    // The canvas with index i (0 to 15) of row zeile (1 to 9): cell (i + 1, zeile).
    Kachelfläche* Canvas(int zeile, int i) const { return zeilen_[zeile - 1][i]; }

    // The board's stop in the Tab order, which holds the keyboard cursor.
    Brettfokus* Fokus() const { return fokus_; }

    void Konstr(Brettgröße größe);
    void Konstr_Big() { Konstr(Brettgröße::groß); }
    void Konstr_Medium() { Konstr(Brettgröße::mittel); }
    void Konstr_Small() { Konstr(Brettgröße::klein); }

    void aktivieren();    // enable every canvas
    void Neu_zeichnen();  // enable and repaint every canvas at once

    // Visits the canvases column by column, each column top to bottom.
    template <typename F>
    void für_alle(F&& f) const {
        for (int i = 0; i < 16; ++i)
            for (int zeile = 1; zeile <= 9; ++zeile) f(*Canvas(zeile, i));
    }

private:
    std::array<std::array<Kachelfläche*, 16>, 9> zeilen_{};
    Brettfokus* fokus_ = nullptr;
};

}  // namespace tarvelin
