// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Dealing: every deal lays the whole tile set and resets the counter.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <random>

#include "model/spielfeld.h"

namespace tarvelin {
namespace {

std::map<Code, int> zähle(const Brett& brett) {
    std::map<Code, int> anzahl;
    for (Code c : brett) ++anzahl[c];
    return anzahl;
}

// The whole set: four of each of the 34 kinds, one of each flower and season, no gap.
void erwarte_volles_Spiel(const Spielfeld& feld) {
    const auto anzahl = zähle(feld.spielstein);
    EXPECT_EQ(anzahl.count(Spielfeld::leer), 0U) << "an empty cell after the deal";
    for (Code c = 126976; c <= 127009; ++c) EXPECT_EQ(anzahl.count(c) ? anzahl.at(c) : 0, 4) << c;
    for (Code c = 127010; c <= 127017; ++c) EXPECT_EQ(anzahl.count(c) ? anzahl.at(c) : 0, 1) << c;
    EXPECT_EQ(anzahl.size(), 42U) << "a code outside the tile set";
    EXPECT_EQ(feld.rest, 144);
    EXPECT_EQ(feld.Reststeine_Text(), "Reststeine: 144");
}

TEST(Mischen, SeededDealsLayTheWholeSet) {
    std::mt19937_64 zufall(20240601);
    for (int runde = 0; runde < 200; ++runde) {
        Spielfeld feld;
        feld.mischen(zufall);
        erwarte_volles_Spiel(feld);
        if (testing::Test::HasFailure()) break;
    }
}

TEST(Mischen, SystemSeededDealLaysTheWholeSet) {
    Spielfeld feld;
    feld.mischen();
    erwarte_volles_Spiel(feld);
}

TEST(Mischen, DealOverAPartlyClearedBoardFillsItAgain) {
    std::mt19937_64 zufall(7);
    Spielfeld feld;
    feld.mischen(zufall);
    // Clear 104 of the cells, as 52 removed pairs would, leaving rest at 40.
    for (int e = 0; e < 104; ++e) feld.spielstein[e * 7 % 144] = Spielfeld::leer;
    feld.rest = 40;
    ASSERT_EQ(std::count(feld.spielstein.begin(), feld.spielstein.end(), Spielfeld::leer), 104);

    feld.mischen(zufall);
    erwarte_volles_Spiel(feld);
}

TEST(Mischen, DealOverAnEmptyBoardFillsIt) {
    Spielfeld feld;
    feld.rest = 0;
    feld.mischen();
    erwarte_volles_Spiel(feld);
}

TEST(Mischen, TwoSystemSeededDealsDiffer) {
    Spielfeld erstes, zweites;
    erstes.mischen();
    zweites.mischen();
    EXPECT_NE(erstes.spielstein, zweites.spielstein);
}

TEST(Mischen, ConsecutiveDealsOfOneGeneratorDiffer) {
    std::mt19937_64 zufall(1);
    Spielfeld feld;
    feld.mischen(zufall);
    const Brett vorher = feld.spielstein;
    feld.mischen(zufall);
    EXPECT_NE(feld.spielstein, vorher);
}

// The same seed gives the same board: a test can replay a deal, the game never does.
TEST(Mischen, SameSeedSameBoard) {
    std::mt19937_64 a(99), b(99);
    Spielfeld eins, zwei;
    eins.mischen(a);
    zwei.mischen(b);
    EXPECT_EQ(eins.spielstein, zwei.spielstein);
}

// Every kind must be able to land on every cell: over many deals each cell sees many kinds,
// and the first-placed north wind is not stuck to a few cells.
TEST(Mischen, TilesSpreadOverTheWholeBoard) {
    std::mt19937_64 zufall(5);
    std::array<int, 144> nordwind{};
    Spielfeld feld;
    for (int runde = 0; runde < 2000; ++runde) {
        feld.mischen(zufall);
        for (int e = 0; e < 144; ++e)
            if (feld.spielstein[e] == 126979) ++nordwind[e];
    }
    // 2000 deals × 4 north winds spread over 144 cells: about 55.6 per cell.
    const auto [wenigste, meiste] = std::minmax_element(nordwind.begin(), nordwind.end());
    EXPECT_GT(*wenigste, 20);
    EXPECT_LT(*meiste, 100);
}

}  // namespace
}  // namespace tarvelin
