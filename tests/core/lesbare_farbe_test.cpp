// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Group colours made readable on a dark window: enough contrast, the same hue, no lighter than
// needed, and untouched where they are readable already.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "model/lesbare_farbe.h"

namespace tarvelin {
namespace {

// Hue in degrees, from the RGB channels (HSV hue).
double Farbton(Farbwert farbe) {
    const double r = (farbe >> 16 & 0xFF) / 255.0, g = (farbe >> 8 & 0xFF) / 255.0,
                 b = (farbe & 0xFF) / 255.0;
    const double hoch = std::max({r, g, b}), tief = std::min({r, g, b}), d = hoch - tief;
    if (d == 0) return 0;
    double h = hoch == r   ? std::fmod((g - b) / d, 6.0)
               : hoch == g ? (b - r) / d + 2
                           : (r - g) / d + 4;
    h *= 60;
    return h < 0 ? h + 360 : h;
}

double Farbtonabstand(double a, double b) {
    const double d = std::fabs(a - b);
    return std::min(d, 360 - d);
}

TEST(KontrastTest, KnownPairs) {
    EXPECT_NEAR(Kontrast(0x000000, 0xFFFFFF), 21.0, 1e-9);
    EXPECT_NEAR(Kontrast(0xFFFFFF, 0x000000), 21.0, 1e-9);
    EXPECT_NEAR(Kontrast(0x323232, 0x323232), 1.0, 1e-9);
    // The measurements that showed the fault: flowers and the black counter on #323232.
    EXPECT_NEAR(Kontrast(Spielfeld::Blumensteine, 0x323232), 1.4, 0.05);
    EXPECT_NEAR(Kontrast(0x000000, 0x323232), 1.6, 0.05);
    EXPECT_NEAR(Kontrast(0x777777, 0xFFFFFF), 4.48, 0.01);
}

struct Gruppenfall {
    std::string name;
    Farbwert farbe;
    Farbwert hintergrund;

    friend void PrintTo(const Gruppenfall& fall, std::ostream* aus) { *aus << fall.name; }
};

class LesbarAufDunkelTest : public testing::TestWithParam<Gruppenfall> {};

TEST_P(LesbarAufDunkelTest, ReadableSameHueAndNoLighterThanNeeded) {
    const auto& [name, farbe, hintergrund] = GetParam();
    const Farbwert lesbar = lesbar_auf(farbe, hintergrund);
    EXPECT_GE(Kontrast(lesbar, hintergrund), Mindestkontrast);
    EXPECT_LT(Farbtonabstand(Farbton(lesbar), Farbton(farbe)), 3.0)
        << std::hex << farbe << " became " << lesbar;
    if (Kontrast(farbe, hintergrund) >= Mindestkontrast) {
        EXPECT_EQ(lesbar, farbe);
    } else {
        // Steps of 1/255 towards white: the first one over the line lands just over it.
        EXPECT_LT(Kontrast(lesbar, hintergrund), Mindestkontrast + 0.15);
    }
}

// Every group on the dark windows of GTK's Adwaita (#323232), KDE's Breeze (#202326) and black.
std::vector<Gruppenfall> Gruppenfälle() {
    const std::pair<const char*, Farbwert> gruppen[] = {
        {"Bambus", Spielfeld::Bambus},   {"Blumen", Spielfeld::Blumensteine},
        {"Drachen", Spielfeld::Drachen}, {"Jahreszeiten", Spielfeld::Jahreszeitensteine},
        {"Sonne", Spielfeld::Sonne},     {"Winde", Spielfeld::Winde},
        {"Zahl", Spielfeld::Zahl}};
    const std::pair<const char*, Farbwert> fenster[] = {
        {"Adwaita", 0x323232}, {"Breeze", 0x202326}, {"Schwarz", 0x000000}};
    std::vector<Gruppenfall> fälle;
    for (const auto& [g, farbe] : gruppen)
        for (const auto& [f, hintergrund] : fenster)
            fälle.push_back({std::string(g) + "_auf_" + f, farbe, hintergrund});
    return fälle;
}

INSTANTIATE_TEST_SUITE_P(Gruppen, LesbarAufDunkelTest, testing::ValuesIn(Gruppenfälle()),
                         [](const auto& info) { return info.param.name; });

TEST(LesbarAufTest, LightBackgroundKeepsTheColour) {
    // Lightening cannot help on a light window; the colour stays as it is.
    EXPECT_EQ(lesbar_auf(Spielfeld::Drachen, 0xEFEFEF), Spielfeld::Drachen);
    EXPECT_EQ(lesbar_auf(Spielfeld::Blumensteine, 0xFFFFFF), Spielfeld::Blumensteine);
}

TEST(LesbarAufTest, GreyOnMidGreyBecomesWhiteAtMost) {
    // A mid-grey window leaves little room: the result may be white, never darker than the colour.
    const Farbwert lesbar = lesbar_auf(0x6F6565, 0x777777);
    EXPECT_GE(Leuchtdichte(lesbar), Leuchtdichte(0x6F6565));
    EXPECT_EQ(lesbar, 0xFFFFFF);
}

// A selected tile lies on the light grey mark: there its colour is darkened until it stands out.
TEST(AbgedunkeltAufTest, DarkenedOnlyAsFarAsNeededKeepingTheHue) {
    const Farbwert grau = 0xB4B4B4;
    for (Farbwert farbe : {Spielfeld::Drachen, Spielfeld::Sonne, Spielfeld::Bambus, 0xC284C2u}) {
        const Farbwert dunkler = abgedunkelt_auf(farbe, grau, 3.0);
        EXPECT_GE(Kontrast(dunkler, grau), 3.0) << std::hex << farbe;
        EXPECT_LT(Kontrast(dunkler, grau), 3.15) << std::hex << farbe;
        EXPECT_LT(Farbtonabstand(Farbton(dunkler), Farbton(farbe)), 3.0) << std::hex << farbe;
    }
    // A colour that stands out already stays as it is.
    EXPECT_EQ(abgedunkelt_auf(Spielfeld::Blumensteine, grau, 3.0), Spielfeld::Blumensteine);
    // Asked for more than black can give: black.
    EXPECT_EQ(abgedunkelt_auf(Spielfeld::Winde, 0x333333, 3.0), 0x000000u);
}

// A text colour of the palette, for high contrast: towards black on a light ground, towards
// white on a dark one, only as far as needed, and never past black or white.
TEST(AbgehobenAufTest, TowardsTheEndThatStandsOutMore) {
    struct Fall {
        Farbwert farbe, grund;
        double kontrast;
        bool heller;
    };
    for (const Fall& f : {Fall{0xBEBEBE, 0xEFEFEF, 4.5, false},  // Qt's disabled text
                          Fall{0x919191, 0x242424, 7.0, true},   // GNOME's dimmed text, dark
                          Fall{0x308CC6, 0xFFFFFF, 7.0, false},  // a selection under white text
                          Fall{0x3584E4, 0x000000, 7.0, true}}) {
        const Farbwert abgehoben = abgehoben_auf(f.farbe, f.grund, f.kontrast);
        EXPECT_GE(Kontrast(abgehoben, f.grund), f.kontrast) << std::hex << f.farbe;
        EXPECT_LT(Kontrast(abgehoben, f.grund), f.kontrast + 0.3) << std::hex << f.farbe;
        EXPECT_EQ(Leuchtdichte(abgehoben) > Leuchtdichte(f.farbe), f.heller) << std::hex << f.farbe;
        EXPECT_LT(Farbtonabstand(Farbton(abgehoben), Farbton(f.farbe)), 3.0) << std::hex << f.farbe;
    }
    // Enough already: kept. Asked for more than the end can give: the end.
    EXPECT_EQ(abgehoben_auf(0x000000, 0xEFEFEF, 7.0), 0x000000u);
    EXPECT_EQ(abgehoben_auf(0xFFFFFF, 0x242424, 7.0), 0xFFFFFFu);
    EXPECT_EQ(abgehoben_auf(0x808080, 0x777777, 7.0), 0x000000u);
}

}  // namespace
}  // namespace tarvelin
