// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "brett_erkennen.h"

#include <cstdlib>

namespace tarvelin::messung {

namespace {

// The big board's layout: a 20-pixel margin and 16 × 9 cells of 76 × 100 pixels.
constexpr int Rand = 20, Kachel_breite = 76, Kachel_höhe = 100;
constexpr int Mindestens_Tinte = 200;  // pixels: a glyph covers thousands, noise none

// Sums the absolute differences of the three 8-bit channels; a sum above 60 counts as a different
// colour.
bool unterscheidet_sich(std::uint32_t a, std::uint32_t b) {
    int summe = 0;
    for (int kanal = 0; kanal < 24; kanal += 8)
        summe +=
            std::abs(static_cast<int>((a >> kanal) & 0xff) - static_cast<int>((b >> kanal) & 0xff));
    return summe > 60;
}

// Inset by 5 pixels on each side so cell borders are not counted: 66 × 90 = 5940 pixels are looked
// at.
bool Zelle_hat_Tinte(const Bild& bild, int x0, int y0, std::uint32_t hintergrund) {
    int tinte = 0;
    for (int y = y0 + 5; y < y0 + Kachel_höhe - 5; ++y)
        for (int x = x0 + 5; x < x0 + Kachel_breite - 5; ++x)
            tinte += unterscheidet_sich(bild.pixel[static_cast<std::size_t>(y) * bild.breite + x],
                                        hintergrund);
    return tinte >= Mindestens_Tinte;
}

// oben is one guess at the menu bar's height. The background is sampled in the middle of the
// top-left margin, 10 pixels in from both edges.
bool Brett_ab(const Bild& bild, int oben) {
    if (oben + 2 * Rand + 9 * Kachel_höhe > bild.höhe ||
        2 * Rand + 16 * Kachel_breite > bild.breite)
        return false;
    const std::uint32_t hintergrund =
        bild.pixel[static_cast<std::size_t>(oben + Rand / 2) * bild.breite + Rand / 2];
    for (int zeile = 0; zeile < 9; ++zeile)
        for (int spalte = 0; spalte < 16; ++spalte)
            if (!Zelle_hat_Tinte(bild, Rand + spalte * Kachel_breite,
                                 oben + Rand + zeile * Kachel_höhe, hintergrund))
                return false;
    return true;
}

}  // namespace

// Needs the pixels of greife(true); the board counts as full only when every one of its 144 cells
// shows ink.
bool zeigt_volles_Brett(const Bild& bild) {
    if (bild.pixel.empty()) return false;
    // The menu bar's height depends on the style and font; try every plausible one.
    for (int oben = 0; oben <= 60; ++oben)
        if (Brett_ab(bild, oben)) return true;
    return false;
}

}  // namespace tarvelin::messung
