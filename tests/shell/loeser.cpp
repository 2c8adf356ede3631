// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "loeser.h"

#include <stdexcept>

#include "tests/support/breitensuche.h"

namespace tarvelin::test {

namespace {
// Maps a row-major index on a 16-column board to a one-based cell, so index 17 gives x 2, y 2.
Zelle zelle_von(int index) { return {index % 16 + 1, index / 16 + 1}; }
}  // namespace

// The outer index runs before the inner one, so the move found has the lowest first index and, for
// that, the lowest second index.
std::optional<Zug> nächster_Zug(const Brett& brett) {
    for (int a = 0; a < Spielfeld::Zellen; ++a) {
        if (brett[a] == Spielfeld::leer) continue;
        for (int b = a + 1; b < Spielfeld::Zellen; ++b) {
            // Empty cells and codes that do not pair are skipped before the more costly path
            // search is run.
            if (brett[b] == Spielfeld::leer || !bilden_Paar(brett[a], brett[b])) continue;
            if (Weg_mit_höchstens_zwei_Knicken(brett, zelle_von(a), zelle_von(b)))
                return Zug{zelle_von(a), zelle_von(b)};
        }
    }
    return std::nullopt;
}

std::optional<std::vector<Zug>> Lösung(Brett brett) {
    std::vector<Zug> züge;
    // Each pair is cleared before the next search, so later moves see the board without the
    // earlier tiles; the loop stops when no move is left.
    while (const auto zug = nächster_Zug(brett)) {
        züge.push_back(*zug);
        brett[Spielfeld::index(zug->first.x, zug->first.y)] = Spielfeld::leer;
        brett[Spielfeld::index(zug->second.x, zug->second.y)] = Spielfeld::leer;
    }
    // Any tile left means the greedy order got stuck, so the moves found so far are dropped; a
    // board with no tiles gives an empty move list.
    for (Code c : brett)
        if (c != Spielfeld::leer) return std::nullopt;
    return züge;
}

Brett lösbares_Brett(std::mt19937_64& zufall) {
    // Up to 1000 deals are drawn from the one generator, so the same seed yields the same board.
    for (int versuch = 0; versuch < 1000; ++versuch) {
        Spielfeld feld;
        feld.mischen(zufall);
        if (Lösung(feld.spielstein)) return feld.spielstein;
    }
    throw std::runtime_error("no clearable deal in 1000 tries");
}

}  // namespace tarvelin::test
