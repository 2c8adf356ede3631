// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether the player asked for high contrast, from what the toolkit and the portal say.
#include <gtest/gtest.h>

#include <string>

#include "model/hoher_kontrast.h"

namespace tarvelin {
namespace {

// The portal's number 1 means high; 0 and any other number count as normal, so a value the portal
// adds later does not switch high contrast on. GNOME's boolean maps true to high and false to
// normal.
TEST(KontrastwunschTest, AsThePortalAndGnomeTellIt) {
    EXPECT_EQ(Kontrastwunsch_des_Portals(1), Kontrastwunsch::hoch);
    EXPECT_EQ(Kontrastwunsch_des_Portals(0), Kontrastwunsch::normal);
    EXPECT_EQ(Kontrastwunsch_des_Portals(2), Kontrastwunsch::normal);  // not defined yet
    EXPECT_EQ(Kontrastwunsch_von_GNOME(true), Kontrastwunsch::hoch);
    EXPECT_EQ(Kontrastwunsch_von_GNOME(false), Kontrastwunsch::normal);
}

// toolkit and portal are the two sources' answers, and hoch is the expected result of combining
// them.
struct Fall {
    std::string name;
    Kontrastwunsch toolkit, portal;
    bool hoch;
};

class HoherKontrastTest : public testing::TestWithParam<Fall> {};

TEST_P(HoherKontrastTest, EitherSayingHighIsEnough) {
    const Fall& f = GetParam();
    // One source saying high is enough. Normal or unknown from the other source never overrules
    // it, as the QtIgnoresIt case shows.
    EXPECT_EQ(hoher_Kontrast(f.toolkit, f.portal), f.hoch);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, HoherKontrastTest,
    testing::Values(
        Fall{"NobodyTells", Kontrastwunsch::unbekannt, Kontrastwunsch::unbekannt, false},
        Fall{"PortalOnly", Kontrastwunsch::unbekannt, Kontrastwunsch::hoch, true},  // Qt < 6.10
        Fall{"QtOnly", Kontrastwunsch::hoch, Kontrastwunsch::unbekannt, true},
        Fall{"QtIgnoresIt", Kontrastwunsch::normal, Kontrastwunsch::hoch, true},
        Fall{"BothNormal", Kontrastwunsch::normal, Kontrastwunsch::normal, false}),
    [](const testing::TestParamInfo<Fall>& info) { return info.param.name; });

}  // namespace
}  // namespace tarvelin
