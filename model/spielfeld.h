// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The state of one game: the board, the selection, the counter and the sound switch.
// The main window owns one Spielfeld for the whole run.
#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>

#include "kacheln.h"

namespace tarvelin {

using Farbwert = std::uint32_t;  // opaque 0xRRGGBB
using Brett = std::array<Code, 144>;

struct Spielfeld {
    static constexpr int Spalten = 16;
    static constexpr int Zeilen = 9;
    static constexpr int Zellen = Spalten * Zeilen;

    static constexpr Code leer = 32;  // a space: an empty cell draws nothing

    static constexpr std::uint64_t blume1 = 127010, blume2 = 127011, blume3 = 127012,
                                   blume4 = 127013;
    static constexpr std::uint64_t jahr1 = 127014, jahr2 = 127015, Jahr3 = 127016, jahr4 = 127017;

    // Group colours.
    static constexpr Farbwert Bambus = 0x259705;
    static constexpr Farbwert Blumensteine = 0x800080;
    static constexpr Farbwert Drachen = 0xFF8000;
    static constexpr Farbwert Jahreszeitensteine = 0x7C4E0A;
    static constexpr Farbwert Sonne = 0x0E68FF;
    static constexpr Farbwert Winde = 0x6F6565;
    static constexpr Farbwert Zahl = 0xEC1644;
    // The seven, in the order Farbe tests their codes.
    static constexpr std::array<Farbwert, 7> Gruppenfarben{
        Winde, Drachen, Zahl, Bambus, Sonne, Blumensteine, Jahreszeitensteine};

    Brett spielstein = leeres_Brett();
    std::int64_t rest = 144;

    Code Stein1_value = leer;
    std::int64_t Stein1_x = 0;
    std::int64_t Stein1_y = 0;
    Code Stein2_value = leer;
    std::int64_t Stein2_x = 0;
    std::int64_t Stein2_y = 0;

    // The selection mark of each cell, kept beside the picture the shell shows for it.
    std::array<bool, Zellen> markiert{};

    bool Töne = true;

    // Colour a tile code is drawn in; any code outside the set, leer included, gets Winde.
    static Farbwert Farbe(Code code);

    // Board element of cell (x, y), x from 1 to 16 and y from 1 to 9: x + 16·y − 17.
    static constexpr int index(std::int64_t x, std::int64_t y) {
        return static_cast<int>(x + Spalten * y - 17);
    }
    static constexpr bool auf_dem_Brett(std::int64_t x, std::int64_t y) {
        return x >= 1 && x <= Spalten && y >= 1 && y <= Zeilen;
    }

    Code& zelle(std::int64_t x, std::int64_t y) { return spielstein[index(x, y)]; }
    Code zelle(std::int64_t x, std::int64_t y) const { return spielstein[index(x, y)]; }

    // "Reststeine: " followed by rest: the text of the counter label.
    std::string Reststeine_Text() const;

    // Deals a new board with a freshly seeded generator, so that deals differ.
    void mischen();
    // Deals with the given generator (tests hand in a seeded one).
    void mischen(std::mt19937_64& zufall);

    static constexpr Brett leeres_Brett() {
        Brett b{};
        b.fill(leer);
        return b;
    }
};

}  // namespace tarvelin
