// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The names a screen reader speaks for tiles and cells.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

#include "model/kacheln.h"
#include "model/spielfeld.h"
#include "model/steinnamen.h"

namespace tarvelin {
namespace {

struct Namensfall {
    std::string fall;
    Code code;
    std::string name;

    friend void PrintTo(const Namensfall& f, std::ostream* aus) { *aus << f.fall; }
};

class SteinnameTest : public testing::TestWithParam<Namensfall> {};

TEST_P(SteinnameTest, NameOfKind) {
    EXPECT_EQ(Steinname(GetParam().code), GetParam().name) << "code " << GetParam().code;
}

// Both ends of every group, a middle tile of each suit, and codes outside the set.
INSTANTIATE_TEST_SUITE_P(Groups, SteinnameTest,
                         testing::Values(Namensfall{"EastWind", 126976, "Ostwind"},
                                         Namensfall{"NorthWind", 126979, "Nordwind"},
                                         Namensfall{"RedDragon", 126980, "Roter Drache"},
                                         Namensfall{"WhiteDragon", 126982, "Weißer Drache"},
                                         Namensfall{"OneOfCharacters", 126983, "Zeichen 1"},
                                         Namensfall{"NineOfCharacters", 126991, "Zeichen 9"},
                                         Namensfall{"OneOfBamboos", 126992, "Bambus 1"},
                                         Namensfall{"ThreeOfBamboos", 126994, "Bambus 3"},
                                         Namensfall{"NineOfBamboos", 127000, "Bambus 9"},
                                         Namensfall{"OneOfCircles", 127001, "Kreis 1"},
                                         Namensfall{"NineOfCircles", 127009, "Kreis 9"},
                                         Namensfall{"Plum", 127010, "Blüte Pflaume"},
                                         Namensfall{"BambooFlower", 127012, "Blüte Bambus"},
                                         Namensfall{"Chrysanthemum", 127013, "Blüte Chrysantheme"},
                                         Namensfall{"Spring", 127014, "Jahreszeit Frühling"},
                                         Namensfall{"Winter", 127017, "Jahreszeit Winter"},
                                         Namensfall{"Empty", Spielfeld::leer, "leer"},
                                         Namensfall{"BelowSet", erster_Code - 1, "leer"},
                                         Namensfall{"AboveSet", letzter_Code + 1, "leer"}),
                         [](const testing::TestParamInfo<Namensfall>& info) {
                             return info.param.fall;
                         });

// Different kinds never share a name, and no name is the start of another, so that a flower
// is never heard as a suit's tile ("Bambus" beside "Bambus 3").
TEST(Steinnamen, EveryKindHasItsOwnName) {
    std::map<std::string, Code> gesehen;
    for (Code c = erster_Code; c <= letzter_Code; ++c) {
        const std::string name = Steinname(c);
        EXPECT_NE(name, "leer") << "code " << c;
        const auto [stelle, neu] = gesehen.emplace(name, c);
        EXPECT_TRUE(neu) << name << " names " << stelle->second << " and " << c;
    }
    for (const auto& [a, ca] : gesehen)
        for (const auto& [b, cb] : gesehen)
            if (ca != cb) {
                EXPECT_NE(b.rfind(a + ' ', 0), 0U) << a << " starts " << b;
            }
}

// Every tile of a dealt board carries the name of its kind; two tiles share a name exactly
// when they are of one kind.
TEST(Steinnamen, TilesOfOneKindShareTheirName) {
    Spielfeld feld;
    feld.mischen();
    std::map<std::string, Code> art;
    for (Code c : feld.spielstein) {
        const auto [stelle, neu] = art.emplace(Steinname(c), c);
        if (!neu) {
            EXPECT_EQ(stelle->second, c) << stelle->first;
        }
    }
    EXPECT_EQ(art.size(), 42U);
}

TEST(Steinnamen, CellNameGivesKindThenColumnThenRowThenSelection) {
    EXPECT_EQ(Zellenname(126994, 5, 2), "Bambus 3, Spalte 5, Zeile 2");
    EXPECT_EQ(Zellenname(Spielfeld::leer, 5, 2), "leer, Spalte 5, Zeile 2");
    EXPECT_EQ(Zellenname(127016, 16, 9), "Jahreszeit Herbst, Spalte 16, Zeile 9");
    EXPECT_EQ(Zellenname(126994, 5, 2, true), "Bambus 3, Spalte 5, Zeile 2, ausgewählt");
}

}  // namespace
}  // namespace tarvelin
