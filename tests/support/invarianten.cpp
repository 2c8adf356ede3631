// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "invarianten.h"

#include <map>
#include <vector>

#include "breitensuche.h"

namespace tarvelin::test {

namespace {

// The ranges are inclusive. A code outside both ranges gets 0, so any copy of it on the board
// counts as too often.
int voller_Satz(Code c) {
    if (c >= 126976 && c <= 127009) return 4;
    if (c >= 127010 && c <= 127017) return 1;
    return 0;
}

// Converts a board index into the 1-based cell the path search takes: index 18 gives (3, 2).
Zelle zelle_von(int index) { return {index % 16 + 1, index / 16 + 1}; }

}  // namespace

// The checks run in a fixed order, and the first one that fails is the one reported.
std::string verletzte_Invariante(const Spielfeld& feld) {
    std::map<Code, int> anzahl;
    int belegt = 0;
    for (Code c : feld.spielstein)
        if (c != Spielfeld::leer) ++anzahl[c], ++belegt;
    // rest must match the count of non-empty cells; the evenness check follows only after it
    // passes.
    if (feld.rest != belegt) return "rest is " + std::to_string(feld.rest) + " but " +
                                    std::to_string(belegt) + " tiles lie on the board";
    if (belegt % 2 != 0) return "an odd number of tiles on the board";
    for (const auto& [code, n] : anzahl)
        if (n > voller_Satz(code)) return "tile " + std::to_string(code) + " lies there too often";

    std::vector<int> markiert;
    for (int i = 0; i < Spielfeld::Zellen; ++i)
        if (feld.markiert[i]) markiert.push_back(i);
    // With nothing selected, no cell may be marked. With a selection, exactly one marked cell must
    // sit where Stein1 is and hold its value.
    if (feld.Stein1_value == Spielfeld::leer)
        return markiert.empty() ? "" : "a cell is marked with nothing selected";
    if (markiert.size() != 1) return std::to_string(markiert.size()) + " cells are marked";
    const int erste = Spielfeld::index(feld.Stein1_x, feld.Stein1_y);
    if (markiert[0] != erste) return "the marked cell is not the first selected tile";
    if (feld.spielstein[erste] != feld.Stein1_value) return "the selected tile is not on its cell";
    return "";
}

// A changed cell must have become empty, and exactly two must do so at once.
std::string unerlaubt_entfernt(const Brett& vorher, const Brett& nachher) {
    std::vector<int> weg;
    for (int i = 0; i < Spielfeld::Zellen; ++i) {
        if (vorher[i] == nachher[i]) continue;
        if (nachher[i] != Spielfeld::leer) return "a cell changed its tile without a deal";
        weg.push_back(i);
    }
    if (weg.empty()) return "";
    if (weg.size() != 2) return std::to_string(weg.size()) + " tiles left the board at once";
    if (!bilden_Paar(vorher[weg[0]], vorher[weg[1]])) return "two tiles of different kinds left";
    // The search runs on the board before the move, when both tiles still lie there as endpoints
    // and every other tile blocks.
    if (!Weg_mit_höchstens_zwei_Knicken(vorher, zelle_von(weg[0]), zelle_von(weg[1])))
        return "a pair left that no path of at most two bends joins";
    return "";
}

}  // namespace tarvelin::test
