// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Tile colours, cell numbering and which tiles pair.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "model/kacheln.h"
#include "model/spielfeld.h"

namespace tarvelin {
namespace {

// One tile code with its expected colour; name becomes the test's suffix and its failure message.
struct Farbfall {
    std::string name;
    Code code;
    Farbwert farbe;

    // Failure messages name the case rather than dumping its bytes.
    friend void PrintTo(const Farbfall& fall, std::ostream* aus) { *aus << fall.name; }
};

class FarbeTest : public testing::TestWithParam<Farbfall> {};

// The cases expect both ends of each group to give that group's colour. Every code outside 126976
// to 127017, including the empty cell 32, zero and negatives, falls back to the wind grey
// 0x6F6565.
TEST_P(FarbeTest, ColourOfCode) {
    EXPECT_EQ(Spielfeld::Farbe(GetParam().code), GetParam().farbe) << "code " << GetParam().code;
}

// Both ends of every group, and codes just outside the tile set.
INSTANTIATE_TEST_SUITE_P(
    GroupBounds, FarbeTest,
    testing::Values(
        Farbfall{"EastWindFirst", 126976, 0x6F6565}, Farbfall{"NorthWindLast", 126979, 0x6F6565},
        Farbfall{"RedDragonFirst", 126980, 0xFF8000}, Farbfall{"WhiteDragonLast", 126982, 0xFF8000},
        Farbfall{"OneOfCharacters", 126983, 0xEC1644},
        Farbfall{"NineOfCharacters", 126991, 0xEC1644}, Farbfall{"OneOfBamboos", 126992, 0x259705},
        Farbfall{"NineOfBamboos", 127000, 0x259705}, Farbfall{"OneOfCircles", 127001, 0x0E68FF},
        Farbfall{"NineOfCircles", 127009, 0x0E68FF}, Farbfall{"Plum", 127010, 0x800080},
        Farbfall{"Chrysanthemum", 127013, 0x800080}, Farbfall{"Spring", 127014, 0x7C4E0A},
        Farbfall{"Winter", 127017, 0x7C4E0A}, Farbfall{"EmptyCell", 32, 0x6F6565},
        Farbfall{"Zero", 0, 0x6F6565}, Farbfall{"JustBelowTheSet", 126975, 0x6F6565},
        Farbfall{"JustAboveTheSet", 127018, 0x6F6565}, Farbfall{"Negative", -127010, 0x6F6565}),
    [](const auto& info) { return info.param.name; });

// Cells count from (1, 1) in 16 columns: index = (y − 1) × 16 + (x − 1). For example, (5, 3) gives
// 2 × 16 + 4 = 36, and (16, 9) gives 128 + 15 = 143, the last of 144 cells.
TEST(ZellenIndex, RowMajorFromTopLeft) {
    struct Fall {
        std::int64_t x, y;
        int index;
    };
    for (const Fall& f : {Fall{1, 1, 0}, Fall{16, 1, 15}, Fall{1, 2, 16}, Fall{5, 3, 36},
                          Fall{8, 5, 71}, Fall{1, 9, 128}, Fall{16, 9, 143}})
        EXPECT_EQ(Spielfeld::index(f.x, f.y), f.index) << "cell (" << f.x << ", " << f.y << ")";
}

// The board is columns 1 to 16 and rows 1 to 9. The cases test just past each edge (0, 17, row 0,
// row 10) and a negative cell, all off the board.
TEST(ZellenIndex, OnlyColumnsOneToSixteenAndRowsOneToNineAreOnTheBoard) {
    struct Fall {
        std::int64_t x, y;
        bool auf_dem_Brett;
    };
    for (const Fall& f :
         {Fall{1, 1, true}, Fall{16, 9, true}, Fall{0, 5, false}, Fall{17, 5, false},
          Fall{5, 0, false}, Fall{5, 10, false}, Fall{-1, -1, false}})
        EXPECT_EQ(Spielfeld::auf_dem_Brett(f.x, f.y), f.auf_dem_Brett)
            << "cell (" << f.x << ", " << f.y << ")";
}

// Two tile codes and whether they pair; name becomes the test's suffix and its failure message.
struct Paarfall {
    std::string name;
    Code a, b;
    bool paar;

    // Failure messages name the case rather than dumping its bytes.
    friend void PrintTo(const Paarfall& fall, std::ostream* aus) { *aus << fall.name; }
};

class PaarTest : public testing::TestWithParam<Paarfall> {};

// Pairing must not depend on order, so each case is checked both ways round.
TEST_P(PaarTest, PairsEitherWayRound) {
    const auto& [name, a, b, paar] = GetParam();
    EXPECT_EQ(bilden_Paar(a, b), paar);
    EXPECT_EQ(bilden_Paar(b, a), paar);
}

// Equal codes pair, as do any two flowers (127010–127013) or any two seasons (127014–127017).
// Neighbouring codes across a group border, or one just past the set, do not.
INSTANTIATE_TEST_SUITE_P(
    PairingClasses, PaarTest,
    testing::Values(Paarfall{"SameWind", 126976, 126976, true},
                    Paarfall{"EastAndSouthWind", 126976, 126977, false},
                    Paarfall{"RedAndGreenDragon", 126980, 126981, false},
                    Paarfall{"NineCharactersAndOneBamboo", 126991, 126992, false},
                    Paarfall{"PlumAndChrysanthemum", 127010, 127013, true},
                    Paarfall{"OrchidAndBambooFlower", 127011, 127012, true},
                    Paarfall{"SpringAndWinter", 127014, 127017, true},
                    Paarfall{"SummerAndAutumn", 127015, 127016, true},
                    Paarfall{"ChrysanthemumAndSpring", 127013, 127014, false},
                    Paarfall{"PlumAndWinter", 127010, 127017, false},
                    Paarfall{"NineCirclesAndPlum", 127009, 127010, false},
                    Paarfall{"WinterAndCodeAfterTheSet", 127017, 127018, false}),
    [](const auto& info) { return info.param.name; });

// The counter text is "Reststeine: " followed by the plain decimal count, from a full 144 down to
// 0.
TEST(Reststeine, CounterTextIsDecimalWithoutSeparators) {
    struct Fall {
        std::int64_t rest;
        std::string text;
    };
    Spielfeld feld;
    for (const Fall& f : {Fall{144, "Reststeine: 144"}, Fall{142, "Reststeine: 142"},
                          Fall{2, "Reststeine: 2"}, Fall{0, "Reststeine: 0"}}) {
        // Only the counter is set, and the board stays as constructed, so the text must follow
        // rest alone.
        feld.rest = f.rest;
        EXPECT_EQ(feld.Reststeine_Text(), f.text);
    }
}

}  // namespace
}  // namespace tarvelin
