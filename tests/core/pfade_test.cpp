// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The path shapes one by one, on small boards drawn as pictures (legend in tests/support/bild.h).
// Every case is checked with either tile clicked first: no shape may depend on the order.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "rules/pfade.h"
#include "tests/support/bild.h"

namespace tarvelin {
namespace {

using test::Bild;
using test::brett_aus_Bild;
using test::finde;
using test::Zelle;

// clang-format off
const Bild Voll = {"################",
                   "################",
                   "################",
                   "################",
                   "################",
                   "################",
                   "################",
                   "################",
                   "################"};
// clang-format on

TEST(Punkt, EmptyCellOnlyIsOpen) {
    // A two-row picture. The expectations below treat both '#' and a letter as tiles, and every
    // cell outside the drawn area as empty.
    const Brett brett = brett_aus_Bild({"#.", ".E"});
    // The constructor gets the two tiles themselves as its pair; punkt is then asked about single
    // cells.
    const Pfade p(brett, {1, 1, 2, 2});
    // (1, 1) holds '#', so it is not open, even though it is one of the clicked cells.
    EXPECT_FALSE(p.punkt(1, 1));
    // (2, 1) and (1, 2) are the picture's '.' cells, so both are open.
    EXPECT_TRUE(p.punkt(2, 1));
    EXPECT_TRUE(p.punkt(1, 2));
    // The letter 'E' blocks just as '#' does, and the second clicked cell is not open either.
    EXPECT_FALSE(p.punkt(2, 2));
    // (16, 9), the far corner, lies outside the 2 × 2 picture. It is expected open, so cells the
    // picture does not draw are empty.
    EXPECT_TRUE(p.punkt(16, 9));
}

// One straight-line query: a picture, two ends and the answer that both directions must give.
struct Linienfall {
    std::string name;
    // An empty picture {} gives an empty board. The cases also use "" for rows with no tiles and
    // draw only the rows up to the last one that matters.
    Bild bild;
    // xa, ya is one end and xb, yb the other. The test swaps the two ends, not the coordinates
    // within an end.
    std::int64_t xa, ya, xb, yb;
    bool erwartet;

    // Failure messages name the case rather than dumping its bytes.
    friend void PrintTo(const Linienfall& fall, std::ostream* aus) { *aus << fall.name; }
};

// Each Linienfall becomes its own test, named by its name field.
class GeradeLinieTest : public testing::TestWithParam<Linienfall> {};

TEST_P(GeradeLinieTest, SameResultBothWays) {
    const auto& f = GetParam();
    const Brett brett = brett_aus_Bild(f.bild);
    // The constructor pair is fixed at {1, 1, 2, 1} for every case. The ends under test go
    // straight to gerade_linie, and the cases expect its answer to follow them alone.
    const Pfade p(brett, {1, 1, 2, 1});
    // Worked case RowRunTileNextToEnd asks about row 4 "..##....#" from (3, 4) to (9, 4). The ends
    // 3 and 9 may be taken, but cell 4 is a tile between them, so the answer is false. Only cells
    // strictly between the ends count. RowRunEmptyEndsTaken is true with tiles on both ends.
    // RowTilesBeyondTheEndsDoNotMatter is true with tiles at 1, 2 and 10 to 16.
    EXPECT_EQ(p.gerade_linie(f.xa, f.ya, f.xb, f.yb), f.erwartet);
    // Swapping the ends must not change the answer. CellWithItself, Diagonal and
    // DifferentRowAndColumn expect false either way. Neighbours on a full board expect true,
    // because no cell lies between them.
    EXPECT_EQ(p.gerade_linie(f.xb, f.yb, f.xa, f.ya), f.erwartet);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, GeradeLinieTest,
    testing::Values(
        Linienfall{"CellWithItself", {}, 5, 5, 5, 5, false},
        Linienfall{"Diagonal", {}, 2, 2, 5, 5, false},
        Linienfall{"DifferentRowAndColumn", {}, 2, 2, 3, 7, false},
        Linienfall{"RowNeighboursOnAFullBoard", Voll, 7, 4, 8, 4, true},
        Linienfall{"ColumnNeighboursOnAFullBoard", Voll, 7, 4, 7, 5, true},
        Linienfall{"RowRunEmptyEndsTaken", {"", "", "", "..#.....#"}, 3, 4, 9, 4, true},
        Linienfall{"RowRunEmptyEndsEmpty", {}, 3, 4, 9, 4, true},
        Linienfall{"RowRunWithOneTile", {"", "", "", "..#..#..#"}, 3, 4, 9, 4, false},
        Linienfall{"RowRunTileNextToEnd", {"", "", "", "..##....#"}, 3, 4, 9, 4, false},
        Linienfall{"RowTilesBeyondTheEndsDoNotMatter",
                   {"", "", "", "##.......#######"}, 3, 4, 9, 4, true},
        Linienfall{"ColumnRunEmpty", {"", ".#", "", "", "", "", "", ".#", "#"}, 2, 2, 2, 8, true},
        Linienfall{"ColumnRunWithOneTile", {"", ".#", "", "", ".#", "", "", ".#"}, 2, 2, 2, 8,
                   false},
        Linienfall{"WholeTopRow", {}, 1, 1, 16, 1, true},
        Linienfall{"WholeLastColumn", {}, 16, 1, 16, 9, true}),
    [](const auto& info) { return info.param.name; });
// clang-format on

using Methode = bool (Pfade::*)() const;

// One shape check on one picture in which the cells 'A' and 'B' are the two clicked tiles.
struct Pfadfall {
    std::string name;
    // Every shape here takes no arguments, so the pair reaches it only through the Pfade
    // constructor.
    Methode methode;
    // Worked case RightAroundAColumnOnTheBoard: A is at (3, 2) and B at (5, 6), with tiles at (13,
    // 2) and (12, 6). Both rows are clear up to column 11, and columns 6 to 11 are clear between
    // them, so Bogen_rechts is expected true. RightOnlyTheFrameWouldDo walls row 4 from column 6
    // to 16, which leaves only a detour outside the board, and expects false.
    Bild bild;
    // Worked case TopBothWaysFree: A is at (4, 3) and B at (8, 5), and the columns above both are
    // empty up to the top edge, so zum_Rand_oben is true. TopOneWayBlocked puts a tile at (8, 2),
    // above B, and expects false.
    bool erwartet;

    // Failure messages name the case rather than dumping its bytes.
    friend void PrintTo(const Pfadfall& fall, std::ostream* aus) { *aus << fall.name; }
};

// The instantiations RechterWinkel, ZumRand, Bogen and BLitz share this fixture and its single
// test body.
class PfadTest : public testing::TestWithParam<Pfadfall> {};

TEST_P(PfadTest, EitherTileFirst) {
    const auto& f = GetParam();
    // Worked case AcrossOneColumnBetween for BLitz_wagerecht: A is at (2, 2) with a tile at (6,
    // 2), and B is at (9, 6) with a tile at (4, 6). A's row is free for columns 3 to 5 and B's row
    // for columns 5 to 8, so only column 5 can carry the vertical part. It is empty, so the answer
    // is true. AcrossEveryColumnBetweenCutOff adds (5, 4) and expects false.
    const Brett brett = brett_aus_Bild(f.bild);
    // finde returns the cell where the letter stands in the picture; a and b then feed both
    // constructor orders.
    const Zelle a = finde(f.bild, 'A');
    const Zelle b = finde(f.bild, 'B');
    // The shape is called on a temporary Pfade built with A first. The parentheses around the .*
    // expression are required, because a call binds tighter than .*.
    EXPECT_EQ((Pfade(brett, {a.x, a.y, b.x, b.y}).*f.methode)(), f.erwartet) << "A clicked first";
    // Because every case runs in both orders, a picture with only one corner or side open checks
    // that opening once for each tile.
    EXPECT_EQ((Pfade(brett, {b.x, b.y, a.x, a.y}).*f.methode)(), f.erwartet) << "B clicked first";
}

// All four instantiations use this. gtest prefixes each name with its instantiation, so
// "DownSameColumn" can appear in both Bogen and BLitz without a clash.
auto Fallname = [](const testing::TestParamInfo<Pfadfall>& info) { return info.param.name; };

// Corner A is level with the tile clicked first; with B first the corners swap roles.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    RechterWinkel, PfadTest,
    testing::Values(
        Pfadfall{"OneCornerOpen", &Pfade::rechter_Winkel,
                 {"",
                  ".A...#",
                  "",
                  "",
                  ".....B"},
                 true},
        Pfadfall{"OtherCornerOpen", &Pfade::rechter_Winkel,
                 {"",
                  ".A",
                  "",
                  "",
                  ".#...B"},
                 true},
        Pfadfall{"BothCornersTaken", &Pfade::rechter_Winkel,
                 {"",
                  ".A...#",
                  "",
                  "",
                  ".#...B"},
                 false},
        Pfadfall{"EmptyCornerCutOffOtherCornerOpen", &Pfade::rechter_Winkel,
                 {"",
                  ".A",
                  "",
                  ".#",
                  ".....B"},
                 true},
        Pfadfall{"EmptyCornerCutOffOtherCornerTaken", &Pfade::rechter_Winkel,
                 {"",
                  ".A...#",
                  "",
                  ".#",
                  ".....B"},
                 false},
        Pfadfall{"BothEmptyCornersCutOff", &Pfade::rechter_Winkel,
                 {"",
                  ".A..#",
                  "",
                  ".#",
                  ".....B"},
                 false},
        Pfadfall{"SameRow", &Pfade::rechter_Winkel, {"", "", "", "..A.....B"}, false},
        Pfadfall{"SameColumn", &Pfade::rechter_Winkel, {"", "..A", "", "", "", "", "..B"}, false}),
    Fallname);
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    ZumRand, PfadTest,
    testing::Values(
        Pfadfall{"TopBothInRowOneOnAFullBoard", &Pfade::zum_Rand_oben,
                 {"##A######B######",
                  "################",
                  "################",
                  "################",
                  "################",
                  "################",
                  "################",
                  "################",
                  "################"},
                 true},
        Pfadfall{"TopOneWayBlocked", &Pfade::zum_Rand_oben,
                 {"",
                  ".......#",
                  "...A",
                  "",
                  ".......B"},
                 false},
        Pfadfall{"TopBothWaysFree", &Pfade::zum_Rand_oben,
                 {"",
                  "",
                  "...A",
                  "...#...",
                  ".......B"},
                 true},
        Pfadfall{"BottomBothInRowNineOnAFullBoard", &Pfade::zum_Rand_unten,
                 {"################",
                  "################",
                  "################",
                  "################",
                  "################",
                  "################",
                  "################",
                  "################",
                  "A##############B"},
                 true},
        Pfadfall{"BottomOneWayBlocked", &Pfade::zum_Rand_unten,
                 {"",
                  "",
                  ".A",
                  "",
                  "",
                  "........B",
                  "",
                  "........#"},
                 false},
        Pfadfall{"BottomBothWaysFree", &Pfade::zum_Rand_unten,
                 {"",
                  ".#",
                  ".A",
                  "",
                  "........#",
                  "........B"},
                 true},
        Pfadfall{"LeftSameColumnRowsFree", &Pfade::zum_Rand_links,
                 {"",
                  "....A",
                  "",
                  "....#",
                  "",
                  "",
                  "....B"},
                 true},
        Pfadfall{"LeftOneWayBlocked", &Pfade::zum_Rand_links,
                 {"",
                  "....A",
                  "",
                  "",
                  "",
                  "",
                  "#...B"},
                 false},
        Pfadfall{"LeftBothInColumnOneOnAFullBoard", &Pfade::zum_Rand_links,
                 {"################",
                  "A###############",
                  "################",
                  "################",
                  "################",
                  "################",
                  "################",
                  "B###############",
                  "################"},
                 true},
        Pfadfall{"RightTileAnywhereRightOfOneTile", &Pfade::zum_Rand_rechts,
                 {"",
                  "..A",
                  "",
                  "",
                  "",
                  "....B........#"},
                 false},
        Pfadfall{"RightTileAtTheEdge", &Pfade::zum_Rand_rechts,
                 {"",
                  "..A............#",
                  "",
                  "",
                  "",
                  "....B"},
                 false},
        Pfadfall{"RightBothWaysFree", &Pfade::zum_Rand_rechts,
                 {"",
                  "..A",
                  "...#",
                  "",
                  "",
                  "...#B"},
                 true},
        Pfadfall{"RightBothInColumnSixteenOnAFullBoard", &Pfade::zum_Rand_rechts,
                 {"###############A",
                  "################",
                  "################",
                  "################",
                  "################",
                  "################",
                  "################",
                  "################",
                  "###############B"},
                 true}),
    Fallname);
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Bogen, PfadTest,
    testing::Values(
        Pfadfall{"RightAroundAColumnOnTheBoard", &Pfade::Bogen_rechts,
                 {"",
                  "..A.........#",
                  "",
                  "",
                  "",
                  "....B......#"},
                 true},
        Pfadfall{"RightOnlyTheFrameWouldDo", &Pfade::Bogen_rechts,
                 {"",
                  "..A",
                  "",
                  ".....###########",
                  "",
                  "....B"},
                 false},
        Pfadfall{"RightBothInColumnSixteen", &Pfade::Bogen_rechts,
                 {"",
                  "...............A",
                  "",
                  "",
                  "",
                  "",
                  "...............B"},
                 false},
        Pfadfall{"RightSameRow", &Pfade::Bogen_rechts, {"", "", "", "..A...B"}, false},
        Pfadfall{"RightNearerRowBlocked", &Pfade::Bogen_rechts,
                 {"",
                  "..A.#",
                  "",
                  "",
                  "",
                  ".......B"},
                 false},
        Pfadfall{"RightSameColumn", &Pfade::Bogen_rechts,
                 {"",
                  "..A",
                  "..#",
                  "..B"},
                 true},
        Pfadfall{"LeftAroundAColumnOnTheBoard", &Pfade::Bogen_links,
                 {"",
                  "..#.....A",
                  "",
                  "",
                  "",
                  "#....B"},
                 true},
        Pfadfall{"LeftOnlyTheFrameWouldDo", &Pfade::Bogen_links,
                 {"",
                  "........A",
                  "",
                  "#####",
                  "",
                  ".....B"},
                 false},
        Pfadfall{"LeftBothInColumnOne", &Pfade::Bogen_links,
                 {"",
                  "A",
                  "",
                  "",
                  "",
                  "",
                  "B"},
                 false},
        Pfadfall{"LeftSameRow", &Pfade::Bogen_links, {"", "", "", "......A...B"}, false},
        Pfadfall{"UpAroundARowOnTheBoard", &Pfade::Bogen_oben,
                 {"..#....#",
                  "",
                  "",
                  "",
                  "..A",
                  "",
                  ".......B"},
                 true},
        Pfadfall{"UpOnlyTheFrameWouldDo", &Pfade::Bogen_oben,
                 {"....#",
                  "....#",
                  "....#",
                  "....#",
                  "..A",
                  "",
                  ".......B"},
                 false},
        Pfadfall{"UpBothInRowOne", &Pfade::Bogen_oben, {"..A....B"}, false},
        Pfadfall{"UpSameColumn", &Pfade::Bogen_oben, {"", "", "", "..A", "", "..B"}, false},
        Pfadfall{"DownAroundARowOnTheBoard", &Pfade::Bogen_unten,
                 {"",
                  "",
                  "..A",
                  "",
                  ".......B",
                  "",
                  "",
                  "",
                  "..#....#"},
                 true},
        Pfadfall{"DownBothInRowNine", &Pfade::Bogen_unten,
                 {"", "", "", "", "", "", "", "", "..A....B"}, false},
        Pfadfall{"DownSameColumn", &Pfade::Bogen_unten, {"", "", "", "..A", "", "..B"}, false}),
    Fallname);
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    BLitz, PfadTest,
    testing::Values(
        Pfadfall{"AcrossOneColumnBetween", &Pfade::BLitz_wagerecht,
                 {"",
                  ".A...#",
                  "",
                  "",
                  "",
                  "...#....B"},
                 true},
        Pfadfall{"AcrossEveryColumnBetweenCutOff", &Pfade::BLitz_wagerecht,
                 {"",
                  ".A...#",
                  "",
                  "....#",
                  "",
                  "...#....B"},
                 false},
        Pfadfall{"AcrossNeighbouringColumns", &Pfade::BLitz_wagerecht,
                 {"", "...A", "", "", "", "", "....B"}, false},
        Pfadfall{"AcrossSameRow", &Pfade::BLitz_wagerecht, {"", "", "", ".A......B"}, false},
        Pfadfall{"DownOneRowBetween", &Pfade::BLitz_senkrecht,
                 {"",
                  ".A",
                  "",
                  "........#",
                  "",
                  ".#",
                  "",
                  "........B"},
                 true},
        Pfadfall{"DownEveryRowBetweenCutOff", &Pfade::BLitz_senkrecht,
                 {"",
                  ".A",
                  "",
                  "........#",
                  "....#",
                  ".#",
                  "",
                  "........B"},
                 false},
        Pfadfall{"DownNeighbouringRows", &Pfade::BLitz_senkrecht,
                 {"", "", "", ".A", "........B"}, false},
        Pfadfall{"DownSameColumn", &Pfade::BLitz_senkrecht, {"", ".A", "", "", "", "", ".B"},
                 false}),
    Fallname);
// clang-format on

// The whole decision, including the shortcuts that never look at the board.
struct Entscheidungsfall {
    // Becomes the test name, so it must stay a unique identifier.
    std::string name;
    // Worked case OnlyAThreeBendPathIsOpen: the open path leads from A at (2, 2) right to (4, 2),
    // down to (4, 4), left to (2, 4) and down to B at (2, 5). That is three bends, and the case
    // expects false.
    Bild bild;
    bool erwartet;

    // Failure messages name the case rather than dumping its bytes.
    friend void PrintTo(const Entscheidungsfall& fall, std::ostream* aus) { *aus << fall.name; }
};

// Each case runs through verbunden, the whole decision, not through a single shape.
class VerbundenTest : public testing::TestWithParam<Entscheidungsfall> {};

TEST_P(VerbundenTest, EitherTileFirst) {
    const auto& f = GetParam();
    // The picture becomes the board; 'A' and 'B' are then looked up in the same picture.
    const Brett brett = brett_aus_Bild(f.bild);
    const Zelle a = finde(f.bild, 'A');
    const Zelle b = finde(f.bild, 'B');
    // Worked case AroundAWallThroughTheFrame: column 8 is taken in every row, A is at (4, 3) and B
    // at (12, 5). The path leaves A upward past row 1, runs outside the board to column 12 and
    // comes down through the empty cells (12, 1) to (12, 4) into B. That is two bends, so the
    // answer is true.
    EXPECT_EQ(verbunden(brett, {a.x, a.y, b.x, b.y}), f.erwartet) << "A clicked first";
    // ColumnOneThroughTheFrame and its three siblings expect true on a full board, because the
    // path may run outside the board along that edge. ApartOnAFullBoard has a tile between (7, 4)
    // and (9, 4) and expects false.
    EXPECT_EQ(verbunden(brett, {b.x, b.y, a.x, a.y}), f.erwartet) << "B clicked first";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, VerbundenTest,
    testing::Values(
        Entscheidungsfall{"ColumnOneThroughTheFrame",
                          {"################",
                           "A###############",
                           "################",
                           "################",
                           "################",
                           "################",
                           "################",
                           "B###############",
                           "################"},
                          true},
        Entscheidungsfall{"ColumnSixteenThroughTheFrame",
                          {"###############A",
                           "################",
                           "################",
                           "################",
                           "################",
                           "################",
                           "################",
                           "################",
                           "###############B"},
                          true},
        Entscheidungsfall{"RowOneThroughTheFrame",
                          {"A##############B",
                           "################",
                           "################",
                           "################",
                           "################",
                           "################",
                           "################",
                           "################",
                           "################"},
                          true},
        Entscheidungsfall{"RowNineThroughTheFrame",
                          {"################",
                           "################",
                           "################",
                           "################",
                           "################",
                           "################",
                           "################",
                           "################",
                           "##A######B######"},
                          true},
        Entscheidungsfall{"RowNeighboursOnAFullBoard",
                          {"################",
                           "################",
                           "################",
                           "######AB########",
                           "################",
                           "################",
                           "################",
                           "################",
                           "################"},
                          true},
        Entscheidungsfall{"ColumnNeighboursOnAFullBoard",
                          {"################",
                           "################",
                           "################",
                           "######A#########",
                           "######B#########",
                           "################",
                           "################",
                           "################",
                           "################"},
                          true},
        Entscheidungsfall{"ApartOnAFullBoard",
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
        Entscheidungsfall{"OnlyAThreeBendPathIsOpen",
                          {"#####",
                           "#A..#",
                           "###.#",
                           "#...#",
                           "#B###",
                           "#####"},
                          false},
        Entscheidungsfall{"AroundAWallThroughTheFrame",
                          {".......#",
                           ".......#",
                           "...A...#",
                           ".......#",
                           ".......#...B",
                           ".......#",
                           ".......#",
                           ".......#",
                           ".......#"},
                          true},
        Entscheidungsfall{"WalledIn",
                          {"", "..###", "..#A#", "..###", "", "", "", "", "..........B"},
                          false}),
    [](const auto& info) { return info.param.name; });
// clang-format on

}  // namespace
}  // namespace tarvelin
