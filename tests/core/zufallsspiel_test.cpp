// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Long random click sequences through the play loop: whatever is clicked, in whatever order,
// the game stays sound after every step, and tiles leave only as a joinable pair.
#include <gtest/gtest.h>

#include <random>

#include "rules/spielzug.h"
#include "tests/support/breitensuche.h"
#include "tests/support/invarianten.h"

namespace tarvelin {
namespace {

using test::Zelle;

// A click that often completes a pair: half the time on a tile of the selected tile's kind.
Zelle wähle_Zelle(const Spielfeld& feld, std::mt19937_64& zufall) {
    std::uniform_int_distribution<int> zelle(0, Spielfeld::Zellen - 1);
    if (feld.Stein1_value != Spielfeld::leer && zufall() % 2 == 0) {
        for (int versuch = 0; versuch < 200; ++versuch) {
            const int i = zelle(zufall);
            if (bilden_Paar(feld.spielstein[i], feld.Stein1_value)) return {i % 16 + 1, i / 16 + 1};
        }
    }
    const int i = zelle(zufall);
    return {i % 16 + 1, i / 16 + 1};
}

class Zufallsspiel : public testing::TestWithParam<std::uint64_t> {};

TEST_P(Zufallsspiel, bleibt_nach_jedem_Schritt_stimmig) {
    std::mt19937_64 zufall(GetParam());
    Spielfeld feld;
    neues_Spiel(feld, zufall);
    int entfernt = 0;
    for (int schritt = 0; schritt < 20000; ++schritt) {
        const Brett vorher = feld.spielstein;
        const bool Töne = feld.Töne;
        const int aktion = static_cast<int>(zufall() % 100);
        Effekte effekte;
        if (aktion == 0) {
            effekte = neues_Spiel(feld, zufall);  // also with a tile selected
        } else if (aktion == 1) {
            feld.Töne = !feld.Töne;
            continue;
        } else {
            const Zelle z = wähle_Zelle(feld, zufall);
            const bool paar = feld.Stein1_value != Spielfeld::leer &&
                              (feld.Stein1_x != z.x || feld.Stein1_y != z.y) &&
                              vorher[Spielfeld::index(z.x, z.y)] != Spielfeld::leer;
            const Zelle erste{feld.Stein1_x, feld.Stein1_y};
            effekte = klick(feld, z.x, z.y);
            if (paar) {
                // Removed exactly when the independent search joins two tiles of one kind.
                const bool erwartet =
                    bilden_Paar(vorher[Spielfeld::index(erste.x, erste.y)],
                                vorher[Spielfeld::index(z.x, z.y)]) &&
                    test::Weg_mit_höchstens_zwei_Knicken(vorher, erste, z);
                const bool gewann = !effekte.empty() && effekte.back().art == Effekt::Art::gewonnen;
                ASSERT_EQ(feld.spielstein != vorher || gewann, erwartet) << "step " << schritt;
                entfernt += erwartet;
            }
            ASSERT_EQ(test::unerlaubt_entfernt(vorher, feld.spielstein), "") << "step " << schritt;
        }
        for (const Effekt& e : effekte) {
            if (e.art == Effekt::Art::Ton) {
                ASSERT_TRUE(Töne) << "a sound with sounds off";
            }
            if (e.art == Effekt::Art::gewonnen)
                neues_Spiel(feld, zufall);  // what the window does after the dialog
        }
        ASSERT_EQ(test::verletzte_Invariante(feld), "") << "step " << schritt;
    }
    EXPECT_GT(entfernt, 100);  // the walk really plays, it does not only select
}

INSTANTIATE_TEST_SUITE_P(Samen, Zufallsspiel, testing::Values(1u, 2u, 3u, 42u, 2024u),
                         [](const auto& info) { return "Samen_" + std::to_string(info.param); });

TEST(Zufallsspiel, Klick_neben_das_Brett_aendert_nichts) {
    std::mt19937_64 zufall(7);
    Spielfeld feld;
    neues_Spiel(feld, zufall);
    klick(feld, 3, 3);
    const Spielfeld vorher = feld;
    for (auto [x, y] : {std::pair{0, 1}, {17, 1}, {1, 0}, {1, 10}, {-5, 99}})
        EXPECT_THROW(klick(feld, x, y), std::out_of_range);
    EXPECT_EQ(feld.spielstein, vorher.spielstein);
    EXPECT_EQ(feld.markiert, vorher.markiert);
    EXPECT_EQ(feld.Stein1_value, vorher.Stein1_value);
}

}  // namespace
}  // namespace tarvelin
