// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Properties of the connection rule over many boards: the order in which the two tiles were
// clicked never matters, and on an empty board every two cells are joined.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "rules/pfade.h"
#include "tests/support/bild.h"
#include "tests/support/zufallsbrett.h"

namespace tarvelin {
namespace {

using test::belegte_Zellen;
using test::zeichne;
using test::Zelle;
using test::zufallsbrett;

// Puts one pair of equal tiles on an otherwise empty board for every ordered pair of distinct
// cells, 144 × 143 = 20592 boards in all, and expects each pair joined. Asking for (a, b) and for
// (b, a) covers both click orders.
TEST(LeeresBrett, EveryTwoCellsAreJoined) {
    for (int a = 0; a < 144; ++a) {
        for (int b = 0; b < 144; ++b) {
            if (a == b) continue;
            // The cell number runs over the board row by row. a % 16 + 1 gives 1 to 16 and a / 16
            // + 1 gives 1 to 9, so a = 17 becomes Zelle{2, 2} and a = 143 becomes Zelle{16, 9}.
            const Zelle za{a % 16 + 1, a / 16 + 1};
            const Zelle zb{b % 16 + 1, b / 16 + 1};
            // Each pair gets a fresh board, so tiles left from the previous pair never stand in
            // the way.
            Brett brett = Spielfeld::leeres_Brett();
            // Both cells get the same value, so the two tiles are of one kind and no other cell is
            // taken.
            brett[a] = brett[b] = 126976;
            ASSERT_TRUE(verbunden(brett, {za.x, za.y, zb.x, zb.y})) << za << " and " << zb;
        }
    }
}

using Methode = bool (Pfade::*)() const;

// Pairs a shape check with a printable name, because a member pointer alone says nothing in a
// failure message.
struct Benannt {
    const char* name;
    Methode methode;
};

// gerade_linie is not in this table. It takes four coordinates, so it does not fit Methode, and
// the test checks it on its own.
const std::vector<Benannt> Alle_Formen = {
    {"rechter_Winkel", &Pfade::rechter_Winkel},   {"zum_Rand_oben", &Pfade::zum_Rand_oben},
    {"zum_Rand_unten", &Pfade::zum_Rand_unten},   {"zum_Rand_links", &Pfade::zum_Rand_links},
    {"zum_Rand_rechts", &Pfade::zum_Rand_rechts}, {"Bogen_links", &Pfade::Bogen_links},
    {"Bogen_rechts", &Pfade::Bogen_rechts},       {"Bogen_oben", &Pfade::Bogen_oben},
    {"Bogen_unten", &Pfade::Bogen_unten},         {"BLitz_wagerecht", &Pfade::BLitz_wagerecht},
    {"BLitz_senkrecht", &Pfade::BLitz_senkrecht},
};

class VertauschtTest : public testing::TestWithParam<double> {};

// Each shape and the whole decision, tile 1 and tile 2 exchanged, on 100 random boards.
TEST_P(VertauschtTest, OrderOfClicksNeverMatters) {
    // With a fixed seed, each density draws the same 100 boards on every run, so a failing board
    // can be reproduced.
    std::mt19937_64 zufall(4711);
    int gefundene_Wege = 0;
    for (int runde = 0; runde < 100; ++runde) {
        const Brett brett = zufallsbrett(zufall, GetParam());
        const std::vector<Zelle> zellen = belegte_Zellen(brett);
        for (std::size_t i = 0; i < zellen.size(); ++i) {
            // Starting at i + 1 takes each unordered pair once; hin and her then supply both
            // orders.
            for (std::size_t j = i + 1; j < zellen.size(); ++j) {
                const Zelle a = zellen[i], b = zellen[j];
                const Pfade hin(brett, {a.x, a.y, b.x, b.y});
                const Pfade her(brett, {b.x, b.y, a.x, a.y});
                // The parentheses in (hin.*methode)() are required, because a call binds tighter
                // than .*.
                for (const auto& [name, methode] : Alle_Formen)
                    ASSERT_EQ((hin.*methode)(), (her.*methode)()) << name << "\n"
                                                                  << zeichne(brett, a, b);
                // gerade_linie takes its ends as arguments, so each object is also given them in
                // its own order.
                ASSERT_EQ(hin.gerade_linie(a.x, a.y, b.x, b.y),
                          her.gerade_linie(b.x, b.y, a.x, a.y))
                    << zeichne(brett, a, b);
                const bool verbunden_hin = verbunden(brett, {a.x, a.y, b.x, b.y});
                ASSERT_EQ(verbunden_hin, verbunden(brett, {b.x, b.y, a.x, a.y}))
                    << zeichne(brett, a, b);
                // The bool adds 1 for a joined pair and 0 otherwise.
                gefundene_Wege += verbunden_hin;
            }
        }
    }
    // At least one joined pair must occur across all boards, so the symmetry is not shown only on
    // false answers.
    EXPECT_GT(gefundene_Wege, 0);
}

INSTANTIATE_TEST_SUITE_P(Densities, VertauschtTest, testing::Values(0.9, 0.6, 0.35, 0.15),
                         [](const auto& info) {
                             // Test names must be unique identifiers. The cast truncates the
                             // density to a whole percent, so 0.9 yields "Percent90".
                             return "Percent" + std::to_string(static_cast<int>(info.param * 100));
                         });

}  // namespace
}  // namespace tarvelin
