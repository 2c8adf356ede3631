// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The connection rule: one test per shape of path between two tiles, each a pure function
// of the board and the two cells. The frame around the board counts as empty.
#pragma once

#include <cstdint>

#include "model/spielfeld.h"

namespace tarvelin {

// Tile 1 (selected first) at (x1, y1), tile 2 at (x2, y2); both on the board, different cells.
struct Paar {
    std::int64_t x1, y1, x2, y2;
};

class Pfade {
  public:
    Pfade(const Brett& spielstein, Paar paar)
        : spielstein_(spielstein), x1(paar.x1), y1(paar.y1), x2(paar.x2), y2(paar.y2) {}
    // The tests keep a reference to the board, so it must outlive them.
    Pfade(const Brett&& spielstein, Paar paar) = delete;

    // punkt and gerade_linie take cells of the board only; the frame is never read.
    bool punkt(std::int64_t x, std::int64_t y) const;
    bool gerade_linie(std::int64_t xa, std::int64_t ya, std::int64_t xb, std::int64_t yb) const;
    bool rechter_Winkel() const;
    bool zum_Rand_oben() const;
    bool zum_Rand_unten() const;
    bool zum_Rand_links() const;
    bool zum_Rand_rechts() const;
    bool Bogen_links() const;
    bool Bogen_rechts() const;
    bool Bogen_oben() const;
    bool Bogen_unten() const;
    bool BLitz_wagerecht() const;
    bool BLitz_senkrecht() const;

  private:
    // Every cell (x, von_y … bis_y) resp. (von_x … bis_x, y) is empty; an empty range passes.
    bool spalte_frei(std::int64_t x, std::int64_t von_y, std::int64_t bis_y) const;
    bool zeile_frei(std::int64_t y, std::int64_t von_x, std::int64_t bis_x) const;
    // The two-bend path whose middle segment runs along column k, resp. row r.
    bool Bogen_über_Spalte(std::int64_t k) const;
    bool Bogen_über_Zeile(std::int64_t r) const;

    const Brett& spielstein_;
    std::int64_t x1, y1, x2, y2;
};

// The whole connection decision for a pair of matching kinds: the eight quick cases
// (same outer line, neighbours), then the twelve path tests in their fixed order.
bool verbunden(const Brett& spielstein, Paar paar);

}  // namespace tarvelin
