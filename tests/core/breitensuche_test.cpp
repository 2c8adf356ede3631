// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The reference path search itself, on boards whose answer is plain to see, so that a
// disagreement with the game's rule points at the rule.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/support/bild.h"
#include "tests/support/breitensuche.h"

namespace tarvelin {
namespace {

// One board to search, as text rows: name serves as the test's suffix and as its failure message,
// bild is drawn into both the board and the two end cells, and erwartet says whether A and B join
// with at most two bends.
struct Suchfall {
    std::string name;
    test::Bild bild;
    bool erwartet;

    // Failure messages name the case rather than dumping its bytes.
    friend void PrintTo(const Suchfall& fall, std::ostream* aus) { *aus << fall.name; }
};

class BreitensucheTest : public testing::TestWithParam<Suchfall> {};

// Each case runs the search from both ends. A bend count that depended on where the search starts
// would fail in one direction only.
TEST_P(BreitensucheTest, FindsPathsOfAtMostTwoBends) {
    const auto& f = GetParam();
    // Board and end cells come from the same picture, so the cells found for A and B are the cells
    // on that board.
    const Brett brett = test::brett_aus_Bild(f.bild);
    // Every picture in the cases carries one A and one B; finde looks each letter up by its
    // character.
    const test::Zelle a = test::finde(f.bild, 'A');
    const test::Zelle b = test::finde(f.bild, 'B');
    EXPECT_EQ(test::Weg_mit_höchstens_zwei_Knicken(brett, a, b), f.erwartet);
    // Swapping the ends must give the same answer, since two tiles either join or they do not.
    EXPECT_EQ(test::Weg_mit_höchstens_zwei_Knicken(brett, b, a), f.erwartet);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, BreitensucheTest,
    testing::Values(
        Suchfall{"Neighbours", {"", "..AB"}, true},
        Suchfall{"ApartOnAFullBoard",
                 {"################",
                  "################",
                  "################",
                  "######A#B#######",
                  "################",
                  "################",
                  "################",
                  "################",
                  "################"},
                 false},
        Suchfall{"OneBend", {"", "..A", "", "....B"}, true},
        Suchfall{"TwoBendsAroundABlock", {"", "..A#B", "...#"}, true},
        Suchfall{"ThreeBendsNeeded",
                 {"#####",
                  "#A..#",
                  "###.#",
                  "#...#",
                  "#B###",
                  "#####"},
                 false},
        Suchfall{"FrameColumnOneEvenWhenFull",
                 {"################",
                  "A###############",
                  "################",
                  "################",
                  "################",
                  "################",
                  "################",
                  "################",
                  "B###############"},
                 true},
        Suchfall{"FrameCornerNeedsThreeBends",
                 {"A###############",
                  "################",
                  "################",
                  "################",
                  "################",
                  "################",
                  "################",
                  "################",
                  "###############B"},
                 false},
        Suchfall{"BoxedIn", {"", "..###", "..#A#", "..###", "", "", "", "", "...........B"},
                 false}),
    [](const auto& info) { return info.param.name; });
// clang-format on

}  // namespace
}  // namespace tarvelin
