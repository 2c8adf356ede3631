// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The play loop as a state machine on the board: a click selects, releases, is ignored, or
// completes a pair that is then removed or refused. The core only reports what happened;
// the shell shows the marks, plays the sounds and shows the win dialog.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "model/spielfeld.h"

namespace tarvelin {

enum class Ton { Glass, Basso, Fanfare };

struct Effekt {
    enum class Art {
        markiert,     // cell (x, y) now bears the selection mark
        freigegeben,  // cell (x, y) lost its mark
        geleert,      // cell (x, y) is empty: disable its canvas and repaint it at once
        Ton,          // play ton (only reported while Töne is on)
        Zähler,       // the counter label reads text
        gewonnen,     // the board is cleared: show the win dialog, then start a new game
    };
    Art art;
    std::int64_t x = 0;
    std::int64_t y = 0;
    tarvelin::Ton ton = tarvelin::Ton::Glass;
    std::string text;

    static Effekt an_Zelle(Art art, std::int64_t x, std::int64_t y) {
        Effekt e{};
        e.art = art;
        e.x = x;
        e.y = y;
        return e;
    }
    static Effekt Klang(tarvelin::Ton ton) {
        Effekt e{};
        e.art = Art::Ton;
        e.ton = ton;
        return e;
    }
    static Effekt Anzeige(std::string text) {
        Effekt e{};
        e.art = Art::Zähler;
        e.text = std::move(text);
        return e;
    }
    static Effekt Sieg() {
        Effekt e{};
        e.art = Art::gewonnen;
        return e;
    }

    friend bool operator==(const Effekt&, const Effekt&) = default;
};

using Effekte = std::vector<Effekt>;

// A mouse-down on cell (x, y). Throws std::out_of_range for a cell off the board.
Effekte klick(Spielfeld& feld, std::int64_t x, std::int64_t y);

// Resolves the pair of Stein1 and Stein2 (both marked): removal or refusal.
Effekte Testen(Spielfeld& feld);

// Releases every marked cell; the board stays as it is.
Effekte deselect(Spielfeld& feld);

// Releases and empties every marked cell.
Effekte deselect_und_leeren(Spielfeld& feld);

// A new game: a pending selection is released first, then the board is dealt anew.
Effekte neues_Spiel(Spielfeld& feld);
Effekte neues_Spiel(Spielfeld& feld, std::mt19937_64& zufall);

}  // namespace tarvelin
