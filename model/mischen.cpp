// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <array>
#include <cstddef>
#include <random>

#include "spielfeld.h"

namespace tarvelin {

namespace {

struct Eintrag {
    Code code;
    int kopien;
};

// The order in which a deal lays the tiles down: winds north, south, east, west; dragons
// white, green, red; the three suits from one to nine; then the seasons and the flowers.
constexpr std::array<Eintrag, 42> Legeordnung = [] {
    std::array<Eintrag, 42> ordnung{};
    std::size_t n = 0;
    for (Code wind : {126979, 126977, 126976, 126978}) ordnung[n++] = {wind, 4};
    for (Code drache : {126982, 126981, 126980}) ordnung[n++] = {drache, 4};
    for (Code farbe = 126983; farbe <= 127009; ++farbe) ordnung[n++] = {farbe, 4};
    for (auto jahr : {Spielfeld::jahr1, Spielfeld::jahr2, Spielfeld::Jahr3, Spielfeld::jahr4})
        ordnung[n++] = {static_cast<Code>(jahr), 1};
    for (auto blume : {Spielfeld::blume1, Spielfeld::blume2, Spielfeld::blume3, Spielfeld::blume4})
        ordnung[n++] = {static_cast<Code>(blume), 1};
    return ordnung;
}();

static_assert(
    [] {
        int kacheln = 0;
        for (const Eintrag& eintrag : Legeordnung) kacheln += eintrag.kopien;
        return kacheln;
    }() == Spielfeld::Zellen,
    "a deal fills every cell");

}  // namespace

void Spielfeld::mischen() {
    // A fresh generator per deal, seeded from the system, so no two games repeat. The system
    // source itself is opened once: opening it costs more than the whole deal.
    thread_local std::random_device quelle;
    const std::uint64_t saat = (std::uint64_t{quelle()} << 32U) | quelle();
    std::mt19937_64 zufall(saat);
    mischen(zufall);
}

void Spielfeld::mischen(std::mt19937_64& zufall) {
    spielstein.fill(leer);
    std::uniform_int_distribution<int> zelle_ziehen(0, Zellen - 1);
    for (const Eintrag& eintrag : Legeordnung) {
        for (int kopie = 0; kopie < eintrag.kopien; ++kopie) {
            // A taken cell is simply drawn again; the last tile waits 144 draws on average.
            int n = zelle_ziehen(zufall);
            while (spielstein[n] != leer) n = zelle_ziehen(zufall);
            spielstein[n] = eintrag.code;
        }
    }
    rest = Zellen;
}

}  // namespace tarvelin
