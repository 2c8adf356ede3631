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
    const Brett& spielstein_;
    std::int64_t x1, y1, x2, y2;
};

// The whole connection decision for a pair of matching kinds: the eight quick cases
// (same outer line, neighbours), then the twelve path tests in their fixed order.
bool verbunden(const Brett& spielstein, Paar paar);

}  // namespace tarvelin
