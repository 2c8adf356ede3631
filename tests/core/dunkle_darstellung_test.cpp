// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Light or dark appearance from the desktop's colour scheme and the window's own colours: the
// scheme may make the game dark, but never light on a dark window. The scheme itself comes from
// the toolkit and from the desktop portal.
#include <gtest/gtest.h>

#include <string>

#include "model/dunkle_darstellung.h"

namespace tarvelin {
namespace {

struct Fenster {
    Farbwert grund, text;
};
const Fenster Hell{0xEFEFEF, 0x000000};            // Qt's own light palette
const Fenster Adwaita_hell{0xFAF9F8, 0x000000};    // GTK's light theme
const Fenster Dunkel{0x323232, 0xF0F0F0};          // GTK's dark theme on Qt 6.4
const Fenster Adwaita_dunkel{0x323232, 0xFFFFFF};  // the same on Qt 6.8
// Mid-grey ground, where HSL lightness and luminance disagree: a saturated blue text
// (lightness 50 %, luminance 0.07) on a grey of lightness 40 % (luminance 0.13) is darker than
// its ground, so the window counts as light.
const Fenster Grau_mit_blauer_Schrift{0x666666, 0x0000FF};

struct Fall {
    std::string name;
    Farbschema schema;
    Fenster fenster;
    bool dunkel;
};

class DunkleDarstellungTest : public testing::TestWithParam<Fall> {};

TEST_P(DunkleDarstellungTest, SchemeAndWindowDecide) {
    const Fall& f = GetParam();
    EXPECT_EQ(dunkle_Darstellung(f.schema, f.fenster.grund, f.fenster.text), f.dunkel);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, DunkleDarstellungTest,
    testing::Values(
        // No scheme (Qt 6.4, offscreen, a plain X server): the palette alone decides.
        Fall{"NoSchemeLightPalette", Farbschema::unbekannt, Hell, false},
        Fall{"NoSchemeDarkPalette", Farbschema::unbekannt, Dunkel, true},
        Fall{"NoSchemeGreyWithBlueText", Farbschema::unbekannt, Grau_mit_blauer_Schrift, false},
        // Scheme and palette agree.
        Fall{"LightSchemeLightPalette", Farbschema::hell, Adwaita_hell, false},
        Fall{"DarkSchemeDarkPalette", Farbschema::dunkel, Adwaita_dunkel, true},
        // They disagree: dark either way, since only dark appearance reads on both windows.
        Fall{"LightSchemeDarkPalette", Farbschema::hell, Dunkel, true},
        Fall{"DarkSchemeLightPalette", Farbschema::dunkel, Hell, true}),
    [](const testing::TestParamInfo<Fall>& info) { return info.param.name; });

// The portal's number for the player's choice: GNOME's "Dark" style is 1, "Default" 0, and 2 a
// light preference; anything newer the portal may send counts as no preference.
TEST(FarbschemaDesPortals, NumbersAsThePortalDefinesThem) {
    EXPECT_EQ(Farbschema_des_Portals(0), Farbschema::unbekannt);
    EXPECT_EQ(Farbschema_des_Portals(1), Farbschema::dunkel);
    EXPECT_EQ(Farbschema_des_Portals(2), Farbschema::hell);
    EXPECT_EQ(Farbschema_des_Portals(3), Farbschema::unbekannt);
}

struct Quellen {
    std::string name;
    Farbschema toolkit, portal, schema;
};

class FarbschemaAusTest : public testing::TestWithParam<Quellen> {};

TEST_P(FarbschemaAusTest, TheDesktopsScheme) {
    const Quellen& q = GetParam();
    EXPECT_EQ(Farbschema_aus(q.toolkit, q.portal), q.schema);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, FarbschemaAusTest,
    testing::Values(
        // Qt 6.4, or a theme without a scheme: the portal alone tells GNOME's dark style.
        Quellen{"NoToolkitSchemePortalDark", Farbschema::unbekannt, Farbschema::dunkel,
                Farbschema::dunkel},
        Quellen{"NoToolkitSchemePortalDefault", Farbschema::unbekannt, Farbschema::unbekannt,
                Farbschema::unbekannt},
        Quellen{"NoToolkitSchemePortalLight", Farbschema::unbekannt, Farbschema::hell,
                Farbschema::hell},
        // A theme that reads the scheme: its answer, also without a portal.
        Quellen{"ToolkitDarkNoPortal", Farbschema::dunkel, Farbschema::unbekannt,
                Farbschema::dunkel},
        Quellen{"ToolkitLightNoPortal", Farbschema::hell, Farbschema::unbekannt, Farbschema::hell},
        // GTK's theme name says light while GNOME is set to dark, or the other way round.
        Quellen{"ToolkitLightPortalDark", Farbschema::hell, Farbschema::dunkel, Farbschema::dunkel},
        Quellen{"ToolkitDarkPortalLight", Farbschema::dunkel, Farbschema::hell,
                Farbschema::dunkel}),
    [](const testing::TestParamInfo<Quellen>& info) { return info.param.name; });

}  // namespace
}  // namespace tarvelin
