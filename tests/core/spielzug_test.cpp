// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The play loop: what each click does to the board and which effects the window is told of,
// in the order it must apply them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>

#include "rules/spielzug.h"
#include "tests/support/bild.h"

namespace tarvelin {

// Readable effects in failure messages.
void PrintTo(const Effekt& e, std::ostream* aus) {
    // The array is indexed by the enumerator's integer value, so its entries must stay in the
    // order of Effekt::Art.
    static const char* const Arten[] = {"markiert", "freigegeben", "geleert",
                                        "Ton",      "Zähler",      "gewonnen"};
    // Indexed the same way by Ton, so its order must follow that enum.
    static const char* const Töne[] = {"Glass", "Basso", "Fanfare"};
    *aus << Arten[static_cast<int>(e.art)];
    // A sound prints its name, the counter prints its quoted text, and the cell effects print
    // their coordinates. gewonnen prints its kind alone.
    if (e.art == Effekt::Art::Ton)
        *aus << ' ' << Töne[static_cast<int>(e.ton)];
    else if (e.art == Effekt::Art::Zähler)
        *aus << " \"" << e.text << '"';
    else if (e.art != Effekt::Art::gewonnen)
        *aus << " (" << e.x << ", " << e.y << ')';
}

namespace {

using test::Bild;
using test::Zelle;

// Short builders for cell effects, so that expected sequences read like the effect list itself.
Effekt Mark(std::int64_t x, std::int64_t y) {
    return Effekt::an_Zelle(Effekt::Art::markiert, x, y);
}
Effekt Frei(std::int64_t x, std::int64_t y) {
    return Effekt::an_Zelle(Effekt::Art::freigegeben, x, y);
}
Effekt Leer(std::int64_t x, std::int64_t y) {
    return Effekt::an_Zelle(Effekt::Art::geleert, x, y);
}
// Shorter names for Effekt's other builders, used the same way in expectations.
constexpr auto Klang = Effekt::Klang;
constexpr auto Anzeige = Effekt::Anzeige;
constexpr auto Sieg = Effekt::Sieg;

// A game in progress on the pictured board; rest counts its tiles, as in play.
Spielfeld Spiel(const Bild& bild) {
    // Starts from a default Spielfeld, so nothing is selected or marked.
    Spielfeld feld;
    feld.spielstein = test::brett_aus_Bild(bild);
    // rest is derived from the picture. For Vier_Ostwinde, four 'E' cells give 144 - 140 = 4.
    feld.rest = 144 - std::count(feld.spielstein.begin(), feld.spielstein.end(), Spielfeld::leer);
    return feld;
}

// Counts the cells whose marked flag is set.
int Markierungen(const Spielfeld& feld) {
    return static_cast<int>(std::count(feld.markiert.begin(), feld.markiert.end(), true));
}

// Both must hold: the first-tile value is back to leer and no cell is still marked.
bool nichts_ausgewählt(const Spielfeld& feld) {
    return feld.Stein1_value == Spielfeld::leer && Markierungen(feld) == 0;
}

// clang-format off
const Bild Vier_Ostwinde = {"",
                            "",
                            "",
                            "......EE",
                            "",
                            "",
                            "",
                            "",
                            ".E.............E"};
// clang-format on

TEST(Klick, FirstTileIsMarkedAndRecorded) {
    std::mt19937_64 zufall(3);
    Spielfeld feld;
    // A seeded deal fills the board, so the clicked cell surely holds a tile.
    feld.mischen(zufall);

    EXPECT_EQ(klick(feld, 5, 3), Effekte{Mark(5, 3)});
    // Cell 36 is (3 - 1) * 16 + (5 - 1), the same row-by-row numbering as in the symmetry test.
    EXPECT_EQ(feld.Stein1_value, feld.spielstein[36]);
    EXPECT_EQ(feld.Stein1_x, 5);
    EXPECT_EQ(feld.Stein1_y, 3);
    EXPECT_TRUE(feld.markiert[36]);
    EXPECT_EQ(Markierungen(feld), 1);
}

TEST(Klick, SelectedTileClickedAgainIsReleasedThenSelectedAnew) {
    // The tiles stand at (7, 4), (8, 4), (2, 9) and (16, 9).
    Spielfeld feld = Spiel(Vier_Ostwinde);
    klick(feld, 7, 4);

    // Clicking the selected tile again releases it: only Frei, with no sound and no removal.
    EXPECT_EQ(klick(feld, 7, 4), Effekte{Frei(7, 4)});
    EXPECT_TRUE(nichts_ausgewählt(feld));
    EXPECT_EQ(feld.rest, 4);

    // After the release, the same cell starts a new selection.
    EXPECT_EQ(klick(feld, 7, 4), Effekte{Mark(7, 4)});
    // The picture's 'E' is expected to yield 126976, the value the symmetry test places.
    EXPECT_EQ(feld.Stein1_value, 126976);
    EXPECT_TRUE(feld.markiert[Spielfeld::index(7, 4)]);
}

TEST(Klick, EmptyCellIsIgnoredWithNothingSelected) {
    Spielfeld feld = Spiel(Vier_Ostwinde);
    const Brett vorher = feld.spielstein;
    // With nothing selected, an empty cell gives no effects and leaves board, selection and rest
    // untouched.
    EXPECT_TRUE(klick(feld, 1, 1).empty());
    EXPECT_TRUE(nichts_ausgewählt(feld));
    EXPECT_EQ(feld.spielstein, vorher);
    EXPECT_EQ(feld.rest, 4);
}

TEST(Klick, EmptyCellIsIgnoredWithATileSelected) {
    Spielfeld feld = Spiel(Vier_Ostwinde);
    klick(feld, 7, 4);
    // The empty (9, 4) is skipped without releasing (7, 4).
    EXPECT_TRUE(klick(feld, 9, 4).empty());
    EXPECT_EQ(feld.Stein1_value, 126976);
    EXPECT_EQ(feld.Stein1_x, 7);
    EXPECT_EQ(feld.Stein1_y, 4);
    EXPECT_EQ(Markierungen(feld), 1);
    // The selection still stands: the next tile completes the pair.
    EXPECT_EQ(feld.rest, 4);
    // (7, 4) and (8, 4) are neighbours, so this pair goes and rest drops from 4 to 2.
    klick(feld, 8, 4);
    EXPECT_EQ(feld.rest, 2);
}

// The marked cells are emptied column by column, each top to bottom, whichever was clicked
// first: (7, 5) goes before (8, 4).
TEST(Klick, JoinedPairIsRemovedWithGlass) {
    // (8, 4) and (7, 5) hold equal tiles and are joined through the empty (7, 4). The two 'E' in
    // row 9 keep the game from ending.
    Spielfeld feld = Spiel({
        "",
        "",
        "",
        ".......E",
        "......E",
        "",
        "",
        "",
        ".E.............E",
    });
    klick(feld, 8, 4);
    // The second tile is marked first, Glass sounds before anything is released, and the counter
    // comes last. The 4 tiles minus this pair give "Reststeine: 2".
    EXPECT_EQ(klick(feld, 7, 5), (Effekte{Mark(7, 5), Klang(Ton::Glass), Frei(7, 5), Leer(7, 5),
                                          Frei(8, 4), Leer(8, 4), Anzeige("Reststeine: 2")}));
    EXPECT_EQ(feld.zelle(7, 5), Spielfeld::leer);
    EXPECT_EQ(feld.zelle(8, 4), Spielfeld::leer);
    EXPECT_EQ(feld.rest, 2);
    EXPECT_TRUE(nichts_ausgewählt(feld));
}

TEST(Klick, LastPairWinsWithFanfareAndNoGlass) {
    Spielfeld feld = Spiel({
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        ".E.............E",
    });
    klick(feld, 16, 9);
    // The last pair plays no Glass. The counter reads 0, then Fanfare sounds and Sieg closes the
    // list.
    EXPECT_EQ(klick(feld, 2, 9),
              (Effekte{Mark(2, 9), Frei(2, 9), Leer(2, 9), Frei(16, 9), Leer(16, 9),
                       Anzeige("Reststeine: 0"), Klang(Ton::Fanfare), Sieg()}));
    EXPECT_EQ(feld.rest, 0);
    // After the last pair, every cell is empty.
    EXPECT_EQ(feld.spielstein, Spielfeld::leeres_Brett());
    EXPECT_TRUE(nichts_ausgewählt(feld));
}

TEST(Klick, EmptiedCellIgnoresClicksInBothStates) {
    Spielfeld feld = Spiel(Vier_Ostwinde);
    klick(feld, 7, 4);
    klick(feld, 8, 4);
    // (7, 4) was just emptied, so clicking it with nothing selected does nothing.
    EXPECT_TRUE(klick(feld, 7, 4).empty());
    klick(feld, 2, 9);
    // With (2, 9) selected, the emptied (8, 4) neither pairs with it nor replaces it, so Stein1_x
    // stays 2.
    EXPECT_TRUE(klick(feld, 8, 4).empty());
    EXPECT_EQ(feld.Stein1_x, 2);
    EXPECT_EQ(feld.rest, 2);
}

TEST(Klick, DifferentKindsAreRefusedWithBasso) {
    Spielfeld feld = Spiel({
        "",
        "",
        "",
        "......ES",
    });
    const Brett vorher = feld.spielstein;
    klick(feld, 7, 4);
    // Different kinds get Basso, and both tiles are released while the board stays as it was.
    EXPECT_EQ(klick(feld, 8, 4), (Effekte{Mark(8, 4), Klang(Ton::Basso), Frei(7, 4), Frei(8, 4)}));
    EXPECT_EQ(feld.spielstein, vorher);
    EXPECT_EQ(feld.rest, 2);
    EXPECT_TRUE(nichts_ausgewählt(feld));
}

TEST(Klick, UnjoinedPairIsRefusedWithBasso) {
    Spielfeld feld = Spiel({
        "",
        "..###",
        "..#E#",
        "..###",
        "",
        "",
        "",
        "",
        "..........E",
    });
    const Brett vorher = feld.spielstein;
    klick(feld, 11, 9);
    // Basso, then both releases. (4, 3) is released before the first-clicked (11, 9), following
    // column order as in the removal above.
    EXPECT_EQ(klick(feld, 4, 3), (Effekte{Mark(4, 3), Klang(Ton::Basso), Frei(4, 3), Frei(11, 9)}));
    EXPECT_EQ(feld.spielstein, vorher);
    EXPECT_EQ(feld.rest, 10);
    EXPECT_TRUE(nichts_ausgewählt(feld));
    // The next tile clicked is a new first tile.
    EXPECT_EQ(klick(feld, 11, 9), Effekte{Mark(11, 9)});
}

TEST(Klick, OffTheBoardThrowsAndChangesNothing) {
    struct Fall {
        std::int64_t x, y;
    };
    Spielfeld feld = Spiel(Vier_Ostwinde);
    klick(feld, 7, 4);
    // Cases just outside each edge (columns 0 and 17, rows 0 and 10), a negative column and both
    // ends of std::int64_t.
    for (const Fall& f : {Fall{0, 1}, Fall{17, 1}, Fall{1, 0}, Fall{1, 10}, Fall{-3, 4},
                          Fall{std::numeric_limits<std::int64_t>::max(), 1},
                          Fall{1, std::numeric_limits<std::int64_t>::min()}}) {
        EXPECT_THROW(klick(feld, f.x, f.y), std::out_of_range) << f.x << ", " << f.y;
    }
    // A throwing click leaves the selection, the mark and rest as they were.
    EXPECT_EQ(feld.Stein1_x, 7);
    EXPECT_EQ(Markierungen(feld), 1);
    EXPECT_EQ(feld.rest, 4);
}

TEST(Testen, WithoutTwoSelectedTilesIsAnError) {
    Spielfeld feld = Spiel(Vier_Ostwinde);
    // A fresh game has no selection at all, so Testen refuses it.
    EXPECT_THROW(Testen(feld), std::logic_error) << "nothing ever selected";

    klick(feld, 7, 4);
    // The second tile is set by hand to the first cell; a pair made of one cell is refused.
    feld.Stein2_value = feld.Stein1_value;
    feld.Stein2_x = 7;
    feld.Stein2_y = 4;
    EXPECT_THROW(Testen(feld), std::logic_error) << "one cell twice";

    klick(feld, 7, 4);  // released: the coordinates stay, the selection is gone
    // Moving the second tile elsewhere leaves the release as the only reason for the error.
    feld.Stein2_x = 8;
    EXPECT_THROW(Testen(feld), std::logic_error) << "after a release";
    // None of the refused calls removed a tile.
    EXPECT_EQ(feld.rest, 4);
}

// Which pairs a click removes, by kind and by place; removal is told by rest dropping to 2.
struct Paarfall {
    std::string name;
    Bild bild;
    // Cells of the two tiles; the test clicks them in both orders.
    std::int64_t x1, y1, x2, y2;
    // Whether the pair is expected to go. The cases expect P with C and F with W to pair, but not
    // P with F or E with S.
    bool entfernt;

    // Failure messages name the case rather than dumping its bytes.
    friend void PrintTo(const Paarfall& fall, std::ostream* aus) { *aus << fall.name; }
};

class PaarKlickTest : public testing::TestWithParam<Paarfall> {};

TEST_P(PaarKlickTest, EitherTileFirst) {
    const auto& f = GetParam();
    // Each order runs on a fresh board, so the first pass cannot affect the second.
    for (bool umgekehrt : {false, true}) {
        Spielfeld feld = Spiel(f.bild);
        // Captured before the clicks, so the expectation does not depend on the picture's tile
        // count.
        const std::int64_t rest = feld.rest;
        klick(feld, umgekehrt ? f.x2 : f.x1, umgekehrt ? f.y2 : f.y1);
        klick(feld, umgekehrt ? f.x1 : f.x2, umgekehrt ? f.y1 : f.y2);
        EXPECT_EQ(feld.rest, f.entfernt ? rest - 2 : rest) << (umgekehrt ? "reversed" : "");
        // Checks that the first cell's emptiness matches the expected removal.
        EXPECT_EQ(feld.zelle(f.x1, f.y1) == Spielfeld::leer, f.entfernt);
        EXPECT_TRUE(nichts_ausgewählt(feld));
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, PaarKlickTest,
    testing::Values(
        Paarfall{"PlumAndChrysanthemum", {"", "", "", "......PC"}, 7, 4, 8, 4, true},
        Paarfall{"SpringAndWinter", {"", "", "", "......FW"}, 7, 4, 8, 4, true},
        Paarfall{"PlumAndSpring", {"", "", "", "......PF"}, 7, 4, 8, 4, false},
        Paarfall{"EastAndSouthWind", {"", "", "", "......ES"}, 7, 4, 8, 4, false},
        Paarfall{"ColumnOneAcrossAFullBoard",
                 {"################",
                  "E###############",
                  "################",
                  "################",
                  "################",
                  "################",
                  "################",
                  "E###############",
                  "################"},
                 1, 2, 1, 8, true},
        Paarfall{"ColumnSixteenAcrossAFullBoard",
                 {"################",
                  "###############E",
                  "################",
                  "################",
                  "################",
                  "################",
                  "################",
                  "###############E",
                  "################"},
                 16, 2, 16, 8, true},
        Paarfall{"RowOneAcrossAFullBoard",
                 {"#E############E#",
                  "################",
                  "################",
                  "################",
                  "################",
                  "################",
                  "################",
                  "################",
                  "################"},
                 2, 1, 15, 1, true},
        Paarfall{"RowNineAcrossAFullBoard",
                 {"################",
                  "################",
                  "################",
                  "################",
                  "################",
                  "################",
                  "################",
                  "################",
                  "#E############E#"},
                 2, 9, 15, 9, true},
        Paarfall{"RowNeighboursOnAFullBoard",
                 {"################",
                  "################",
                  "################",
                  "######EE########",
                  "################",
                  "################",
                  "################",
                  "################",
                  "################"},
                 7, 4, 8, 4, true},
        Paarfall{"ColumnNeighboursOnAFullBoard",
                 {"################",
                  "################",
                  "################",
                  "######E#########",
                  "######E#########",
                  "################",
                  "################",
                  "################",
                  "################"},
                 7, 4, 7, 5, true},
        Paarfall{"ApartOnAFullBoard",
                 {"################",
                  "################",
                  "################",
                  "######E#E#######",
                  "################",
                  "################",
                  "################",
                  "################",
                  "################"},
                 7, 4, 9, 4, false},
        Paarfall{"OneBendEitherOrder", {"", ".E", "", ".#", ".....E"}, 2, 2, 6, 5, true}),
    [](const auto& info) { return info.param.name; });
// clang-format on

Effekte Klänge(const Effekte& effekte) {
    // Keeps only the sound effects, in their original order.
    Effekte klänge;
    std::copy_if(effekte.begin(), effekte.end(), std::back_inserter(klänge),
                 [](const Effekt& e) { return e.art == Effekt::Art::Ton; });
    return klänge;
}

// Two clicks with the sound switched off: no sound, whatever the outcome.
struct StilleFall {
    std::string name;
    Bild bild;
    bool gewonnen;

    // Failure messages name the case rather than dumping its bytes.
    friend void PrintTo(const StilleFall& fall, std::ostream* aus) { *aus << fall.name; }
};

class TöneAusTest : public testing::TestWithParam<StilleFall> {};

TEST_P(TöneAusTest, NoSoundButEverythingElseHappens) {
    Spielfeld feld = Spiel(GetParam().bild);
    // With sound off, all other effects must still come: marks, releases, counter and Sieg.
    feld.Töne = false;
    const Zelle a = test::finde(GetParam().bild, 'A');
    const Zelle b = test::finde(GetParam().bild, 'B');
    klick(feld, a.x, a.y);
    const Effekte effekte = klick(feld, b.x, b.y);
    EXPECT_TRUE(Klänge(effekte).empty());
    // Only LastPair, where A and B are the last two tiles, expects Sieg as the final effect.
    EXPECT_EQ(effekte.back() == Sieg(), GetParam().gewonnen);
    EXPECT_TRUE(nichts_ausgewählt(feld));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Outcomes, TöneAusTest,
    testing::Values(StilleFall{"Refusal", {"", "..###", "..#A#", "..###", "", "", "", "", "...B"}, false},
                    StilleFall{"Removal", {"", "", "", "......AB", "", "", "", "", ".E.....E"}, false},
                    StilleFall{"LastPair", {"", "", "", "......AB"}, true}),
    [](const auto& info) { return info.param.name; });
// clang-format on

TEST(NeuesSpiel, PendingSelectionIsReleasedBeforeTheDeal) {
    Spielfeld feld = Spiel(Vier_Ostwinde);
    std::mt19937_64 zufall(11);
    klick(feld, 7, 4);

    // The selection is released before the deal, and the counter then shows a full board.
    EXPECT_EQ(neues_Spiel(feld, zufall), (Effekte{Frei(7, 4), Anzeige("Reststeine: 144")}));
    EXPECT_TRUE(nichts_ausgewählt(feld));
    EXPECT_EQ(feld.rest, 144);
    // The new deal fills all 144 cells.
    EXPECT_EQ(std::count(feld.spielstein.begin(), feld.spielstein.end(), Spielfeld::leer), 0);
    // The next click picks a first tile; it cannot pair with the tile dealt away.
    EXPECT_EQ(klick(feld, 2, 9), Effekte{Mark(2, 9)});
}

TEST(NeuesSpiel, WithNothingSelectedOnlyTheCounterChanges) {
    Spielfeld feld = Spiel(Vier_Ostwinde);
    // Called without a generator here; with no selection, only the counter effect comes back.
    EXPECT_EQ(neues_Spiel(feld), Effekte{Anzeige("Reststeine: 144")});
    EXPECT_EQ(feld.rest, 144);
    EXPECT_EQ(std::count(feld.spielstein.begin(), feld.spielstein.end(), Spielfeld::leer), 0);
}

// A whole game on a board laid out in neighbouring pairs: 71 pairs go with Glass, the last one
// wins; the counter follows every pair.
TEST(GanzesSpiel, ClearingTheBoardWinsOnce) {
    Spielfeld feld;
    std::mt19937_64 zufall(2);
    feld.mischen(zufall);
    // Sorting puts equal values side by side in the row-by-row order. The test expects each
    // neighbouring pair (x, x + 1) in a row to be removable.
    std::sort(feld.spielstein.begin(), feld.spielstein.end());  // equal kinds side by side

    int glass = 0, fanfare = 0, gewonnen = 0, paare = 0;
    for (std::int64_t y = 1; y <= 9; ++y) {
        // x runs 1, 3, …, 15, which gives 8 pairs per row and 72 over the 9 rows.
        for (std::int64_t x = 1; x <= 16; x += 2) {
            klick(feld, x, y);
            const Effekte effekte = klick(feld, x + 1, y);
            ++paare;
            for (const Effekt& e : effekte) {
                glass += e.art == Effekt::Art::Ton && e.ton == Ton::Glass;
                fanfare += e.art == Effekt::Art::Ton && e.ton == Ton::Fanfare;
                gewonnen += e.art == Effekt::Art::gewonnen;
            }
            // After the n-th pair, the counter reads 144 - 2n; after pair 10, for example, it
            // reads "Reststeine: 124".
            EXPECT_NE(std::find(effekte.begin(), effekte.end(),
                                Anzeige("Reststeine: " + std::to_string(144 - 2 * paare))),
                      effekte.end());
            // rest must match the board's tile count after every pair.
            EXPECT_EQ(feld.rest, 144 - std::count(feld.spielstein.begin(), feld.spielstein.end(),
                                                  Spielfeld::leer));
        }
    }
    EXPECT_EQ(feld.rest, 0);
    // 71 is 72 pairs minus the last one, which sounds Fanfare instead of Glass.
    EXPECT_EQ(glass, 71);
    EXPECT_EQ(fanfare, 1);
    EXPECT_EQ(gewonnen, 1);
}

}  // namespace
}  // namespace tarvelin
