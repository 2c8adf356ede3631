// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The tiles on the shipped About pages wear the colours the board gives them: the light page
// each group's own colour, the dark page the colour the board uses on a dark window (GTK's
// Adwaita dark, #323232), on that window colour. Read from the files the game ships.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "model/lesbare_farbe.h"

namespace tarvelin {
namespace {

constexpr Farbwert Adwaita_dunkel = 0x323232;

std::string Seite(const std::string& name) {
    std::ifstream datei(std::string(TARVELIN_DATEIEN) + "/" + name, std::ios::binary);
    std::ostringstream inhalt;
    inhalt << datei.rdbuf();
    return inhalt.str();
}

Farbwert Hexwert(const std::string& ziffern) {
    return static_cast<Farbwert>(std::stoul(ziffern, nullptr, 16));
}

// The background of the table cells that hold the tiles, from the page's style sheet.
std::optional<Farbwert> Steinfeld(const std::string& seite) {
    static const std::regex regel(
        R"(\.steine\s*\{\s*background-color:\s*#([0-9A-Fa-f]{6})\s*;?\s*\})");
    std::smatch treffer;
    if (!std::regex_search(seite, treffer, regel)) return std::nullopt;
    return Hexwert(treffer[1]);
}

// One run of tile glyphs on the page, the colour it is drawn in, and whether it sits in a tile
// cell (whose background is Steinfeld).
struct Steinreihe {
    Farbwert farbe;
    std::vector<Code> codes;
    bool im_Steinfeld;
};

std::vector<Steinreihe> Steinreihen(const std::string& seite) {
    static const std::regex reihe(
        R"re((<td class="steine">)?<span class="stein" style="color: #([0-9A-Fa-f]{6})">)re"
        R"re(((?:&#x[0-9A-Fa-f]+;)+)</span>)re");
    static const std::regex zeichen(R"(&#x([0-9A-Fa-f]+);)");
    std::vector<Steinreihe> reihen;
    for (std::sregex_iterator r(seite.begin(), seite.end(), reihe), ende; r != ende; ++r) {
        Steinreihe gefunden{Hexwert((*r)[2]), {}, (*r)[1].matched};
        const std::string glyphen = (*r)[3];
        for (std::sregex_iterator z(glyphen.begin(), glyphen.end(), zeichen); z != ende; ++z)
            gefunden.codes.push_back(static_cast<Code>(Hexwert((*z)[1])));
        reihen.push_back(gefunden);
    }
    return reihen;
}

// How often the page marks something as a tile, however it is written.
int Steinspannen(const std::string& seite) {
    int anzahl = 0;
    for (auto pos = seite.find(R"(class="stein")"); pos != std::string::npos;
         pos = seite.find(R"(class="stein")", pos + 1))
        ++anzahl;
    return anzahl;
}

struct Seitenfall {
    std::string datei;
    std::function<Farbwert(Farbwert)> farbe_auf_der_Seite;  // from the group's own colour
    std::optional<Farbwert> steinfeld;                      // when the page must use this one

    friend void PrintTo(const Seitenfall& fall, std::ostream* aus) { *aus << fall.datei; }
};

class AboutFarbenTest : public testing::TestWithParam<Seitenfall> {};

TEST_P(AboutFarbenTest, EveryGroupInTheColourTheBoardGivesIt) {
    const Seitenfall& fall = GetParam();
    const std::string seite = Seite(fall.datei);
    ASSERT_FALSE(seite.empty()) << TARVELIN_DATEIEN << "/" << fall.datei;

    const std::vector<Steinreihe> reihen = Steinreihen(seite);
    ASSERT_EQ(static_cast<int>(reihen.size()), Steinspannen(seite))
        << "a tile on the page is written in a way this test does not read";
    std::set<Farbwert> gruppen;
    for (const Steinreihe& reihe : reihen) {
        EXPECT_TRUE(reihe.im_Steinfeld)
            << "tiles outside a tile cell, colour " << std::hex << reihe.farbe;
        for (const Code code : reihe.codes) {
            ASSERT_TRUE(code >= 0x1F000 && code <= 0x1F029) << std::hex << code;
            const Farbwert gruppe = Spielfeld::Farbe(code);
            gruppen.insert(gruppe);
            EXPECT_EQ(reihe.farbe, fall.farbe_auf_der_Seite(gruppe))
                << std::hex << "tile " << code << ": page " << reihe.farbe << ", group " << gruppe;
        }
    }
    const std::set<Farbwert> alle{Spielfeld::Winde,
                                  Spielfeld::Drachen,
                                  Spielfeld::Zahl,
                                  Spielfeld::Bambus,
                                  Spielfeld::Sonne,
                                  Spielfeld::Blumensteine,
                                  Spielfeld::Jahreszeitensteine};
    EXPECT_EQ(gruppen, alle) << "every group is shown";

    if (fall.steinfeld) {
        const std::optional<Farbwert> feld = Steinfeld(seite);
        ASSERT_TRUE(feld) << "no background for the tile cells";
        EXPECT_EQ(*feld, *fall.steinfeld) << std::hex << *feld;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Seiten, AboutFarbenTest,
    testing::Values(Seitenfall{"index.html", [](Farbwert gruppe) { return gruppe; }, std::nullopt},
                    Seitenfall{"index_dark.html",
                               [](Farbwert gruppe) { return lesbar_auf(gruppe, Adwaita_dunkel); },
                               Adwaita_dunkel}),
    [](const testing::TestParamInfo<Seitenfall>& info) {
        return info.param.datei == "index.html" ? std::string("hell") : std::string("dunkel");
    });

}  // namespace
}  // namespace tarvelin
