// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// CIELAB and the CIEDE2000 colour difference: against the published test data of the formula,
// against known conversions, and the figures that made the game's high-contrast colours needed.
#include <gtest/gtest.h>

#include <ostream>

#include "model/farbraum.h"

namespace tarvelin {
namespace {

struct Paar {
    Lab eins, zwei;
    double abstand;

    friend void PrintTo(const Paar& p, std::ostream* aus) {
        *aus << "(" << p.eins.L << ", " << p.eins.a << ", " << p.eins.b << ") – (" << p.zwei.L
             << ", " << p.zwei.a << ", " << p.zwei.b << ")";
    }
};

class CIEDE2000Test : public testing::TestWithParam<Paar> {};

TEST_P(CIEDE2000Test, AsPublished) {
    const Paar& p = GetParam();
    EXPECT_NEAR(Farbabstand(p.eins, p.zwei), p.abstand, 5e-5);
    EXPECT_NEAR(Farbabstand(p.zwei, p.eins), p.abstand, 5e-5);
}

// Sharma, Wu and Dalal (2005), table 1: every turn of the formula (hue wrapping, the mean hue
// across 0 degrees, greys, the blue region's rotation term).
INSTANTIATE_TEST_SUITE_P(
    Sharma2005, CIEDE2000Test,
    testing::Values(
        Paar{{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
        Paar{{50, 3.1571, -77.2803}, {50, 0, -82.7485}, 2.8615},
        Paar{{50, 2.8361, -74.0200}, {50, 0, -82.7485}, 3.4412},
        Paar{{50, -1.3802, -84.2814}, {50, 0, -82.7485}, 1.0000},
        Paar{{50, -1.1848, -84.8006}, {50, 0, -82.7485}, 1.0000},
        Paar{{50, -0.9009, -85.5211}, {50, 0, -82.7485}, 1.0000},
        Paar{{50, 0, 0}, {50, -1, 2}, 2.3669}, Paar{{50, -1, 2}, {50, 0, 0}, 2.3669},
        Paar{{50, 2.49, -0.001}, {50, -2.49, 0.0009}, 7.1792},
        Paar{{50, 2.49, -0.001}, {50, -2.49, 0.0010}, 7.1792},
        Paar{{50, 2.49, -0.001}, {50, -2.49, 0.0011}, 7.2195},
        Paar{{50, 2.49, -0.001}, {50, -2.49, 0.0012}, 7.2195},
        Paar{{50, -0.001, 2.49}, {50, 0.0009, -2.49}, 4.8045},
        Paar{{50, -0.001, 2.49}, {50, 0.0010, -2.49}, 4.8045},
        Paar{{50, -0.001, 2.49}, {50, 0.0011, -2.49}, 4.7461},
        Paar{{50, 2.5, 0}, {50, 0, -2.5}, 4.3065}, Paar{{50, 2.5, 0}, {73, 25, -18}, 27.1492},
        Paar{{50, 2.5, 0}, {61, -5, 29}, 22.8977}, Paar{{50, 2.5, 0}, {56, -27, -3}, 31.9030},
        Paar{{50, 2.5, 0}, {58, 24, 15}, 19.4535}, Paar{{50, 2.5, 0}, {50, 3.1736, 0.5854}, 1.0000},
        Paar{{50, 2.5, 0}, {50, 3.2972, 0}, 1.0000},
        Paar{{50, 2.5, 0}, {50, 1.8634, 0.5757}, 1.0000},
        Paar{{50, 2.5, 0}, {50, 3.2592, 0.3350}, 1.0000},
        Paar{{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        Paar{{63.0109, -31.0961, -5.8663}, {62.8187, -29.7946, -4.0864}, 1.2630},
        Paar{{61.2901, 3.7196, -5.3901}, {61.4292, 2.2480, -4.9620}, 1.8731},
        Paar{{35.0831, -44.1164, 3.7933}, {35.0232, -40.0716, 1.5901}, 1.8645},
        Paar{{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
        Paar{{36.4612, 47.8580, 18.3852}, {36.2715, 50.5065, 21.2231}, 1.4146},
        Paar{{90.8027, -2.0831, 1.4410}, {91.1528, -1.6435, 0.0447}, 1.4441},
        Paar{{90.9257, -0.5406, -0.9208}, {88.6381, -0.8985, -0.7239}, 1.5381},
        Paar{{6.7747, -0.2908, -2.4247}, {5.8714, -0.0985, -2.2286}, 0.6377},
        Paar{{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082}));

// sRGB colours whose CIELAB values (D65) are commonly tabulated.
TEST(LabTest, KnownColours) {
    struct Fall {
        Farbwert farbe;
        Lab lab;
    };
    for (const Fall& f :
         {Fall{0xFFFFFF, {100, 0, 0}}, Fall{0x000000, {0, 0, 0}},
          Fall{0xFF0000, {53.2408, 80.0925, 67.2032}}, Fall{0x00FF00, {87.7347, -86.1827, 83.1793}},
          Fall{0x0000FF, {32.2970, 79.1875, -107.8602}}, Fall{0x808080, {53.5850, 0, 0}}}) {
        const Lab lab = Lab_von(f.farbe);
        EXPECT_NEAR(lab.L, f.lab.L, 2e-3) << std::hex << f.farbe;
        EXPECT_NEAR(lab.a, f.lab.a, 2e-3) << std::hex << f.farbe;
        EXPECT_NEAR(lab.b, f.lab.b, 2e-3) << std::hex << f.farbe;
    }
}

// Back from CIELAB to sRGB gives every 8-bit colour itself; far outside sRGB gives none.
TEST(LabTest, RoundTripAndGamut) {
    for (Farbwert farbe = 0; farbe <= 0xFFFFFF; farbe += 0x010307)
        ASSERT_EQ(Farbwert_von(Lab_von(farbe)), farbe) << std::hex << farbe;
    EXPECT_FALSE(Farbwert_von(Lab{50, 120, 0}).has_value());
    EXPECT_FALSE(Farbwert_von(Lab{95, 0, -80}).has_value());
}

TEST(FarbtonTest, AnglesAndTheirDistance) {
    EXPECT_NEAR(Farbton(Lab{50, 10, 0}), 0, 1e-9);
    EXPECT_NEAR(Farbton(Lab{50, 0, 10}), 90, 1e-9);
    EXPECT_NEAR(Farbton(Lab{50, 0, -10}), 270, 1e-9);
    EXPECT_NEAR(Buntheit(Lab{50, 3, 4}), 5, 1e-9);
    EXPECT_NEAR(Farbtonabstand(350, 10), 20, 1e-9);
    EXPECT_NEAR(Farbtonabstand(10, 350), 20, 1e-9);
    EXPECT_NEAR(Farbtonabstand(0, 180), 180, 1e-9);
}

// The figures that asked for the search: the design keeps every two groups 22.6 apart; the
// dragons and seasons darkened to 7 : 1 on white stand 6.7 apart. A lightness change alone
// counts half with the textile weighting.
TEST(FarbabstandTest, TheGamesFigures) {
    EXPECT_NEAR(Farbabstand(Spielfeld::Winde, Spielfeld::Jahreszeitensteine), 22.56, 0.01);
    EXPECT_NEAR(Farbabstand(0x8A4500, 0x7C4E0A), 6.68, 0.01);
    const Lab hell{60, 0, 0}, dunkel{40, 0, 0};
    EXPECT_NEAR(Farbabstand(hell, dunkel, 2), Farbabstand(hell, dunkel) / 2, 1e-9);
}

}  // namespace
}  // namespace tarvelin
