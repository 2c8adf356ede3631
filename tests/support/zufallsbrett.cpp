// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zufallsbrett.h"

namespace tarvelin::test {

Brett zufallsbrett(std::mt19937_64& zufall, double dichte) {
    std::bernoulli_distribution belegt(dichte);
    std::uniform_int_distribution<Code> art(erster_Code, letzter_Code);
    Brett brett = Spielfeld::leeres_Brett();
    // The kind is drawn only for a cell that is occupied, so the random sequence depends on
    // dichte. Kinds are uniform over erster_Code to letter_Code inclusive and may repeat beyond a
    // full set.
    for (Code& zelle : brett)
        if (belegt(zufall)) zelle = art(zufall);
    return brett;
}

std::vector<Zelle> belegte_Zellen(const Brett& brett) {
    std::vector<Zelle> zellen;
    // Cells are taken row by row, 1-based, through the same (y - 1) * 16 + (x - 1) index.
    for (std::int64_t y = 1; y <= 9; ++y)
        for (std::int64_t x = 1; x <= 16; ++x)
            if (brett[(y - 1) * 16 + (x - 1)] != Spielfeld::leer) zellen.push_back({x, y});
    return zellen;
}

}  // namespace tarvelin::test
