// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is told after each click, played through the core's own click.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "rules/ansage.h"
#include "rules/spielzug.h"
#include "tests/support/bild.h"

namespace tarvelin {
namespace {

using test::Bild;

// clang-format off
const Bild Zwei_Paare = {"EE",
                         "",
                         "SPS",
                         "",
                         "",
                         "",
                         "",
                         "",
                         "...............C"};
// clang-format on

struct Ansagefall {
    // Names the case in the test output and in the generated test name.
    std::string fall;
    bool töne;
    // Cells as (column, row), clicked in order.
    std::vector<std::pair<int, int>> klicks;  // the last click's outcome is told
    std::string ansage;

    friend void PrintTo(const Ansagefall& f, std::ostream* aus) { *aus << f.fall; }
};

class AnsageTest : public testing::TestWithParam<Ansagefall> {};

TEST_P(AnsageTest, LastClickIsToldAsExpected) {
    Spielfeld feld;
    feld.spielstein = test::brett_aus_Bild(Zwei_Paare);
    // The picture holds 6 tiles, so rest starts at 6 and the first removal tells "Reststeine: 4".
    feld.rest = 144 - std::count(feld.spielstein.begin(), feld.spielstein.end(), Spielfeld::leer);
    feld.Töne = GetParam().töne;
    Effekte letzte;
    // Only the last click's effects are kept; earlier clicks only set up the board and the
    // selection.
    for (const auto& [x, y] : GetParam().klicks) letzte = klick(feld, x, y);
    EXPECT_EQ(Ansage(letzte), GetParam().ansage);
}

// LastPairWins removes the top pair (rest 4), has (2, 3) and (3, 3) refused, removes (1, 3) with
// (3, 3) (rest 2), and clears the board with (2, 3) and (16, 9).
INSTANTIATE_TEST_SUITE_P(
    Clicks, AnsageTest,
    testing::Values(Ansagefall{"Select", true, {{1, 1}}, ""},
                    Ansagefall{"Release", true, {{1, 1}, {1, 1}}, ""},
                    Ansagefall{"EmptyCell", true, {{5, 5}}, ""},
                    Ansagefall{"Removed", true, {{1, 1}, {2, 1}}, "Paar entfernt, Reststeine: 4"},
                    Ansagefall{
                        "RemovedSilently", false, {{1, 1}, {2, 1}}, "Paar entfernt, Reststeine: 4"},
                    Ansagefall{"RefusedKinds", true, {{1, 1}, {2, 3}}, "Paar abgelehnt"},
                    Ansagefall{"RefusedSilently", false, {{1, 1}, {2, 3}}, "Paar abgelehnt"},
                    Ansagefall{"LastPairWins",
                               true,
                               {{1, 1}, {2, 1}, {2, 3}, {3, 3}, {1, 3}, {3, 3}, {2, 3}, {16, 9}},
                               "Paar entfernt, Reststeine: 0. Gewonnen!"}),
    [](const testing::TestParamInfo<Ansagefall>& info) { return info.param.fall; });

// A new game that releases a pending tile refuses no pair.
TEST(Ansage, NewGameReleasingATileTellsNothing) {
    Spielfeld feld;
    feld.spielstein = test::brett_aus_Bild(Zwei_Paare);
    // Leaves (1, 1) pending, so the new game must first release it: one freigegeben and no
    // markiert, which Ansage does not tell as a refusal.
    klick(feld, 1, 1);
    EXPECT_EQ(Ansage(neues_Spiel(feld)), "");
}

}  // namespace
}  // namespace tarvelin
