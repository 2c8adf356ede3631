// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's connection rule against an independent path search (tests/support/breitensuche.h)
// on thousands of seeded random boards, from full to nearly empty.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "rules/pfade.h"
#include "tests/support/bild.h"
#include "tests/support/breitensuche.h"
#include "tests/support/zufallsbrett.h"

namespace tarvelin {
namespace {

using test::Zelle;

struct Dichte {
    std::string name;
    double anteil;

    // Failure messages name the case rather than dumping its bytes.
    friend void PrintTo(const Dichte& fall, std::ostream* aus) { *aus << fall.name; }
};

class RegelvergleichTest : public testing::TestWithParam<Dichte> {};

constexpr int Bretter = 3000;
constexpr std::size_t Paare_je_Brett = 40;

// All pairs of a sparse board; on a busier one a random sample of them.
std::vector<std::pair<Zelle, Zelle>> paare(const std::vector<Zelle>& zellen,
                                           std::mt19937_64& zufall) {
    std::vector<std::pair<Zelle, Zelle>> gewählt;
    if (zellen.size() * (zellen.size() - 1) / 2 <= Paare_je_Brett) {
        for (std::size_t i = 0; i < zellen.size(); ++i)
            for (std::size_t j = i + 1; j < zellen.size(); ++j)
                gewählt.emplace_back(zellen[i], zellen[j]);
        return gewählt;
    }
    std::uniform_int_distribution<std::size_t> wahl(0, zellen.size() - 1);
    while (gewählt.size() < Paare_je_Brett) {
        const std::size_t i = wahl(zufall), j = wahl(zufall);
        if (i != j) gewählt.emplace_back(zellen[i], zellen[j]);
    }
    return gewählt;
}

TEST_P(RegelvergleichTest, AgreesWithPathSearch) {
    std::mt19937_64 zufall(std::hash<std::string>{}(GetParam().name) ^ 0x5eed);
    int verbunden_gesehen = 0, getrennt_gesehen = 0;
    for (int runde = 0; runde < Bretter; ++runde) {
        const Brett brett = test::zufallsbrett(zufall, GetParam().anteil);
        for (const auto& [a, b] : paare(test::belegte_Zellen(brett), zufall)) {
            const bool erwartet = test::Weg_mit_höchstens_zwei_Knicken(brett, a, b);
            ASSERT_EQ(verbunden(brett, {a.x, a.y, b.x, b.y}), erwartet)
                << "A " << a << ", B " << b << "\n"
                << test::zeichne(brett, a, b);
            ++(erwartet ? verbunden_gesehen : getrennt_gesehen);
        }
    }
    // Both answers must occur, or the comparison proves little.
    EXPECT_GT(verbunden_gesehen, 10);
    EXPECT_GT(getrennt_gesehen, 10);
}

INSTANTIATE_TEST_SUITE_P(Densities, RegelvergleichTest,
                         testing::Values(Dichte{"Full", 1.0}, Dichte{"NinetyPercent", 0.9},
                                         Dichte{"ThreeQuarters", 0.75}, Dichte{"Half", 0.5},
                                         Dichte{"Quarter", 0.25}, Dichte{"Tenth", 0.1},
                                         Dichte{"NearlyEmpty", 0.05}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tarvelin
