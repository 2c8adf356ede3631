// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How fast the core answers: one connection decision, every pair of a freshly dealt board,
// and a deal. Targets on our two-core machine: full-board scan under 1 ms, a deal under 50 µs.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "model/spielfeld.h"
#include "rules/pfade.h"
#include "tests/support/zufallsbrett.h"

namespace tarvelin {
namespace {

struct Aufgabe {
    Brett brett;
    Paar paar;
};

// 256 random boards at the given density (percent), each with one pair of tiles to decide.
std::vector<Aufgabe> Aufgaben(int prozent) {
    std::mt19937_64 zufall(static_cast<std::uint64_t>(prozent) * 7919);
    std::vector<Aufgabe> aufgaben;
    while (aufgaben.size() < 256) {
        const Brett brett = test::zufallsbrett(zufall, prozent / 100.0);
        const auto zellen = test::belegte_Zellen(brett);
        if (zellen.size() < 2) continue;
        std::uniform_int_distribution<std::size_t> wahl(0, zellen.size() - 1);
        const auto a = zellen[wahl(zufall)], b = zellen[wahl(zufall)];
        if (a == b) continue;
        aufgaben.push_back({brett, {a.x, a.y, b.x, b.y}});
    }
    return aufgaben;
}

void BM_verbunden(benchmark::State& state) {
    const auto aufgaben = Aufgaben(static_cast<int>(state.range(0)));
    std::size_t i = 0;
    for (auto _ : state) {
        const Aufgabe& a = aufgaben[i++ % aufgaben.size()];
        benchmark::DoNotOptimize(verbunden(a.brett, a.paar));
    }
}
BENCHMARK(BM_verbunden)->ArgName("density%")->Arg(100)->Arg(75)->Arg(50)->Arg(25)->Arg(5);

// What a hint or a "no move left" check would cost: every pairing pair of a full board.
void BM_ganzes_Brett_absuchen(benchmark::State& state) {
    std::mt19937_64 zufall(42);
    Spielfeld feld;
    feld.mischen(zufall);
    int paare = 0;
    for (auto _ : state) {
        int verbundene = 0;
        paare = 0;
        for (int a = 0; a < Spielfeld::Zellen; ++a) {
            for (int b = a + 1; b < Spielfeld::Zellen; ++b) {
                if (!bilden_Paar(feld.spielstein[a], feld.spielstein[b])) continue;
                ++paare;
                verbundene +=
                    verbunden(feld.spielstein, {a % 16 + 1, a / 16 + 1, b % 16 + 1, b / 16 + 1});
            }
        }
        benchmark::DoNotOptimize(verbundene);
    }
    state.counters["pairs"] = paare;
}
BENCHMARK(BM_ganzes_Brett_absuchen)->Unit(benchmark::kMicrosecond);

void BM_mischen(benchmark::State& state) {
    Spielfeld feld;
    for (auto _ : state) {
        feld.mischen();
        benchmark::DoNotOptimize(feld.spielstein.data());
    }
}
BENCHMARK(BM_mischen)->Unit(benchmark::kMicrosecond);

void BM_mischen_mit_festem_Generator(benchmark::State& state) {
    std::mt19937_64 zufall(1);
    Spielfeld feld;
    for (auto _ : state) {
        feld.mischen(zufall);
        benchmark::DoNotOptimize(feld.spielstein.data());
    }
}
BENCHMARK(BM_mischen_mit_festem_Generator)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarvelin
