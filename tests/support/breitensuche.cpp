// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "breitensuche.h"

#include <array>
#include <utility>
#include <vector>

namespace tarvelin::test {

namespace {

// The board with its frame: columns 0..17, rows 0..10; the frame is always open.
constexpr int Breite = 18;
constexpr int Höhe = 11;

bool offen(const Brett& brett, Zelle z) {
    const bool im_Rahmen = z.x == 0 || z.x == Breite - 1 || z.y == 0 || z.y == Höhe - 1;
    return im_Rahmen || brett[(z.y - 1) * 16 + (z.x - 1)] == Spielfeld::leer;
}

bool im_Gitter(Zelle z) {
    return z.x >= 0 && z.x < Breite && z.y >= 0 && z.y < Höhe;
}

constexpr std::array<Zelle, 4> Richtungen{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

}  // namespace

// Layer by layer: layer s holds the open cells first reached with s straight segments. Each
// ray runs on over cells reached before (they may still lead on) and stops at a tile.
bool Weg_mit_höchstens_zwei_Knicken(const Brett& brett, Zelle von, Zelle nach) {
    std::array<std::array<bool, Höhe>, Breite> erreicht{};
    erreicht[von.x][von.y] = true;
    std::vector<Zelle> schicht{von};
    for (int segmente = 1; segmente <= 3; ++segmente) {
        std::vector<Zelle> nächste;
        for (Zelle start : schicht) {
            for (Zelle r : Richtungen) {
                for (Zelle z{start.x + r.x, start.y + r.y}; im_Gitter(z);
                     z = {z.x + r.x, z.y + r.y}) {
                    if (z == nach) return true;
                    if (!offen(brett, z)) break;
                    if (!erreicht[z.x][z.y]) {
                        erreicht[z.x][z.y] = true;
                        nächste.push_back(z);
                    }
                }
            }
        }
        schicht = std::move(nächste);
    }
    return false;
}

}  // namespace tarvelin::test
