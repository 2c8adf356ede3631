// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The tile colours in high contrast: the two sets the game draws with are the rule's own result,
// and they keep what the rule promises a player with low vision on their windows.
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>

#include "model/farbraum.h"
#include "model/kontrastfarben.h"
#include "model/lesbare_farbe.h"

namespace tarvelin {
namespace {

const char* const Gruppennamen[] = {"Winde",        "Drachen",           "Zahl", "Bambus", "Sonne",
                                    "Blumensteine", "Jahreszeitensteine"};

struct Satzfall {
    const char* name;
    const Kontrastsatz* satz;

    friend void PrintTo(const Satzfall& f, std::ostream* aus) { *aus << f.name; }
};

class KontrastsatzTest : public testing::TestWithParam<Satzfall> {};

std::string Zeile(const Gruppensatz& satz) {
    std::string zeile;
    char hex[16];
    for (Farbwert farbe : satz) {
        std::snprintf(hex, sizeof hex, "0x%06X", farbe);
        zeile += (zeile.empty() ? "" : ", ") + std::string(hex);
    }
    return "{" + zeile + "}";
}

// The game does not search while it runs: it takes the sets written down. They must be what the
// search finds, so the rule, not a hand, picked them.
TEST_P(KontrastsatzTest, IsWhatTheRuleFinds) {
    const Kontrastsatz& satz = *GetParam().satz;
    const std::optional<Gruppensatz> gefunden = kontrastreiche_Gruppenfarben(satz.fenster);
    ASSERT_TRUE(gefunden.has_value());
    EXPECT_EQ(*gefunden, satz.gruppen) << "the rule gives " << Zeile(*gefunden);
}

// What the player gets: each group at 7 : 1 on the window, its hue near the design's, and every
// two groups clearly apart.
TEST_P(KontrastsatzTest, KeepsThePromise) {
    const Kontrastsatz& satz = *GetParam().satz;
    for (std::size_t g = 0; g < satz.gruppen.size(); ++g) {
        const Farbwert farbe = satz.gruppen[g];
        EXPECT_GE(Kontrast(farbe, satz.fenster), Hochkontrast) << Gruppennamen[g];
        EXPECT_LE(
            Farbtonabstand(Farbton(Lab_von(farbe)), Farbton(Lab_von(Spielfeld::Gruppenfarben[g]))),
            Farbtonspielraum)
            << Gruppennamen[g];
        for (std::size_t h = g + 1; h < satz.gruppen.size(); ++h)
            EXPECT_GE(Farbabstand(farbe, satz.gruppen[h]), Gruppenabstand)
                << Gruppennamen[g] << " and " << Gruppennamen[h];
    }
}

INSTANTIATE_TEST_SUITE_P(Fenster, KontrastsatzTest,
                         testing::Values(Satzfall{"hell", &Kontrastsatz_hell},
                                         Satzfall{"dunkel", &Kontrastsatz_dunkel}),
                         [](const auto& info) { return std::string(info.param.name); });

// Why the colours are searched for: darkened alone to 7 : 1, the dragons and the seasons become
// one brown.
TEST(KontrastregelTest, DarkeningAloneLosesAGroup) {
    const Farbwert drachen = abgehoben_auf(Spielfeld::Drachen, 0xEFEFEF, Hochkontrast);
    const Farbwert jahreszeiten =
        abgehoben_auf(Spielfeld::Jahreszeitensteine, 0xEFEFEF, Hochkontrast);
    EXPECT_LT(Farbabstand(drachen, jahreszeiten), Gruppenabstand);
    EXPECT_GE(Farbabstand(Kontrastsatz_hell.Farbe(Spielfeld::Drachen),
                          Kontrastsatz_hell.Farbe(Spielfeld::Jahreszeitensteine)),
              Gruppenabstand);
}

// A mid-grey window leaves no room for seven colours at 7 : 1: the rule says so.
TEST(KontrastregelTest, NoSetOnMidGrey) {
    EXPECT_FALSE(kontrastreiche_Gruppenfarben(0x777777).has_value());
}

TEST(KontrastsatzTest, MapsDesignedColours) {
    for (std::size_t g = 0; g < Spielfeld::Gruppenfarben.size(); ++g)
        EXPECT_EQ(Kontrastsatz_dunkel.Farbe(Spielfeld::Gruppenfarben[g]),
                  Kontrastsatz_dunkel.gruppen[g]);
    EXPECT_EQ(Kontrastsatz_hell.Farbe(0x123456), 0x123456u);
}

// Where the game may keep the appearance's own window: where every colour of the set still
// stands 7 : 1 on it.
TEST(KontrastsatzTest, CarriedByWindowsFartherOut) {
    struct Fall {
        const Kontrastsatz* satz;
        Farbwert fenster;
        bool trägt;
    };
    for (const Fall& f :
         {Fall{&Kontrastsatz_hell, 0xEFEFEF, true},
          Fall{&Kontrastsatz_hell, 0xF6F5F4, true},  // GTK's light window
          Fall{&Kontrastsatz_hell, 0xFFFFFF, true}, Fall{&Kontrastsatz_hell, 0xD0D0D0, false},
          Fall{&Kontrastsatz_dunkel, 0x242424, true},
          Fall{&Kontrastsatz_dunkel, 0x202326, true},  // Breeze Dark
          Fall{&Kontrastsatz_dunkel, 0x000000, true},
          Fall{&Kontrastsatz_dunkel, 0x323232, false}})  // GTK's dark window
        EXPECT_EQ(trägt(*f.satz, f.fenster), f.trägt) << std::hex << f.fenster;
}

// A selected glyph on the mark reads as text on every grey of the card: the designed light
// card (dark window) and its negative (light window).
TEST(AufDerMarkeTest, ReadableOnEveryGreyOfTheCard) {
    struct Karte {
        Farbwert hellstes, dunkelstes;
        bool heller;  // the glyph lighter than its colour, as on a dark card
    };
    for (const Karte& k : {Karte{0xD4D4D7, 0x9E9EA3, false}, Karte{0x61615C, 0x2B2B28, true}})
        for (Farbwert entworfen : Spielfeld::Gruppenfarben) {
            const Farbwert farbe = auf_der_Marke(entworfen, k.hellstes, k.dunkelstes);
            EXPECT_GE(Kontrast(farbe, k.hellstes), Mindestkontrast) << std::hex << entworfen;
            EXPECT_GE(Kontrast(farbe, k.dunkelstes), Mindestkontrast) << std::hex << entworfen;
            EXPECT_EQ(Leuchtdichte(farbe) > Leuchtdichte(entworfen), k.heller)
                << std::hex << entworfen;
        }
}

}  // namespace
}  // namespace tarvelin
