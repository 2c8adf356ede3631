// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pfade.h"

#include <algorithm>

namespace tarvelin {

bool Pfade::punkt(std::int64_t x, std::int64_t y) const {
    return spielstein_[Spielfeld::index(x, y)] == Spielfeld::leer;
}

// The ends are never looked at: they hold the tiles themselves, or are empty bend cells.
bool Pfade::gerade_linie(std::int64_t xa, std::int64_t ya, std::int64_t xb, std::int64_t yb) const {
    if (xa == xb) {
        if (ya == yb) return false;
        for (std::int64_t y = std::min(ya, yb) + 1; y < std::max(ya, yb); ++y)
            if (!punkt(xa, y)) return false;
        return true;
    }
    if (ya == yb) {
        for (std::int64_t x = std::min(xa, xb) + 1; x < std::max(xa, xb); ++x)
            if (!punkt(x, ya)) return false;
        return true;
    }
    return false;
}

// Corner A lies in tile 1's column and tile 2's row, corner B the other way round. B is tried
// whenever A fails, so a one-bend path counts whichever tile the player clicked first.
bool Pfade::rechter_Winkel() const {
    if (punkt(x1, y2) && gerade_linie(x1, y1, x1, y2) && gerade_linie(x1, y2, x2, y2)) return true;
    return punkt(x2, y1) && gerade_linie(x1, y1, x2, y1) && gerade_linie(x2, y1, x2, y2);
}

bool Pfade::spalte_frei(std::int64_t x, std::int64_t von_y, std::int64_t bis_y) const {
    for (std::int64_t y = von_y; y <= bis_y; ++y)
        if (!punkt(x, y)) return false;
    return true;
}

bool Pfade::zeile_frei(std::int64_t y, std::int64_t von_x, std::int64_t bis_x) const {
    for (std::int64_t x = von_x; x <= bis_x; ++x)
        if (!punkt(x, y)) return false;
    return true;
}

bool Pfade::zum_Rand_oben() const {
    return spalte_frei(x1, 1, y1 - 1) && spalte_frei(x2, 1, y2 - 1);
}

bool Pfade::zum_Rand_unten() const {
    return spalte_frei(x1, y1 + 1, Spielfeld::Zeilen) && spalte_frei(x2, y2 + 1, Spielfeld::Zeilen);
}

bool Pfade::zum_Rand_links() const {
    return zeile_frei(y1, 1, x1 - 1) && zeile_frei(y2, 1, x2 - 1);
}

bool Pfade::zum_Rand_rechts() const {
    return zeile_frei(y1, x1 + 1, Spielfeld::Spalten) && zeile_frei(y2, x2 + 1, Spielfeld::Spalten);
}

// The U paths first check the one leg every candidate shares: the tile farther from the
// candidate lines must reach the line of the nearer tile. Most pairs on a busy board stop here.

bool Pfade::Bogen_links() const {
    if (x1 > x2 && !(punkt(x2, y1) && gerade_linie(x2, y1, x1, y1))) return false;
    if (x1 < x2 && !(punkt(x1, y2) && gerade_linie(x1, y2, x2, y2))) return false;
    for (std::int64_t k = 1; k < std::min(x1, x2); ++k)
        if (Bogen_über_Spalte(k)) return true;
    return false;
}

bool Pfade::Bogen_rechts() const {
    if (x1 < x2 && !(punkt(x2, y1) && gerade_linie(x1, y1, x2, y1))) return false;
    if (x1 > x2 && !(punkt(x1, y2) && gerade_linie(x2, y2, x1, y2))) return false;
    for (std::int64_t k = std::max(x1, x2) + 1; k <= Spielfeld::Spalten; ++k)
        if (Bogen_über_Spalte(k)) return true;
    return false;
}

bool Pfade::Bogen_oben() const {
    if (y1 < y2 && !(punkt(x2, y1) && gerade_linie(x2, y1, x2, y2))) return false;
    if (y1 > y2 && !(punkt(x1, y2) && gerade_linie(x1, y2, x1, y1))) return false;
    for (std::int64_t r = 1; r < std::min(y1, y2); ++r)
        if (Bogen_über_Zeile(r)) return true;
    return false;
}

bool Pfade::Bogen_unten() const {
    if (y1 < y2 && !(punkt(x1, y2) && gerade_linie(x1, y1, x1, y2))) return false;
    if (y1 > y2 && !(punkt(x2, y1) && gerade_linie(x2, y2, x2, y1))) return false;
    for (std::int64_t r = std::max(y1, y2) + 1; r <= Spielfeld::Zeilen; ++r)
        if (Bogen_über_Zeile(r)) return true;
    return false;
}

// Tile 1 → (k, y1) → (k, y2) → tile 2: the vertical middle segment lies in column k.
bool Pfade::Bogen_über_Spalte(std::int64_t k) const {
    return punkt(k, y1) && punkt(k, y2) && gerade_linie(k, y1, x1, y1) &&
           gerade_linie(k, y2, x2, y2) && gerade_linie(k, y1, k, y2);
}

// Tile 1 → (x1, r) → (x2, r) → tile 2: the horizontal middle segment lies in row r.
bool Pfade::Bogen_über_Zeile(std::int64_t r) const {
    return punkt(x1, r) && punkt(x2, r) && gerade_linie(x1, r, x2, r) &&
           gerade_linie(x1, y1, x1, r) && gerade_linie(x2, y2, x2, r);
}

bool Pfade::BLitz_wagerecht() const {
    for (std::int64_t k = std::min(x1, x2) + 1; k < std::max(x1, x2); ++k)
        if (Bogen_über_Spalte(k)) return true;
    return false;
}

bool Pfade::BLitz_senkrecht() const {
    for (std::int64_t r = std::min(y1, y2) + 1; r < std::max(y1, y2); ++r)
        if (Bogen_über_Zeile(r)) return true;
    return false;
}

namespace {

// Two tiles on the same outer line meet through the frame; neighbours touch. No cell is read.
bool schnell_verbunden(const Paar& p) {
    constexpr std::int64_t rechts = Spielfeld::Spalten;
    constexpr std::int64_t unten = Spielfeld::Zeilen;
    return (p.x1 == 1 && p.x2 == 1) || (p.x1 == rechts && p.x2 == rechts) ||
           (p.y1 == 1 && p.y2 == 1) || (p.y1 == unten && p.y2 == unten) ||
           (p.x1 == p.x2 && p.y1 == p.y2 - 1) || (p.x1 == p.x2 && p.y1 == p.y2 + 1) ||
           (p.y1 == p.y2 && p.x1 == p.x2 - 1) || (p.y1 == p.y2 && p.x1 == p.x2 + 1);
}

}  // namespace

bool verbunden(const Brett& spielstein, Paar paar) {
    if (schnell_verbunden(paar)) return true;
    const Pfade p(spielstein, paar);
    return p.gerade_linie(paar.x1, paar.y1, paar.x2, paar.y2) || p.rechter_Winkel() ||
           p.zum_Rand_oben() || p.zum_Rand_unten() || p.zum_Rand_links() || p.zum_Rand_rechts() ||
           p.Bogen_links() || p.Bogen_rechts() || p.Bogen_oben() || p.Bogen_unten() ||
           p.BLitz_wagerecht() || p.BLitz_senkrecht();
}

}  // namespace tarvelin
