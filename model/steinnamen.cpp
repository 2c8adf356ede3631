// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "steinnamen.h"

#include <array>
#include <string_view>

namespace tarvelin {

namespace {

constexpr std::array<std::string_view, 7> Winde_und_Drachen = {
    "Ostwind", "Südwind", "Westwind", "Nordwind", "Roter Drache", "Grüner Drache", "Weißer Drache",
};

// A flower is named with the word "Blüte" first: "Bambus" alone is the suit.
constexpr std::array<std::string_view, 4> Blumen = {"Blüte Pflaume", "Blüte Orchidee",
                                                    "Blüte Bambus", "Blüte Chrysantheme"};

constexpr std::array<std::string_view, 4> Jahreszeiten = {
    "Jahreszeit Frühling", "Jahreszeit Sommer", "Jahreszeit Herbst", "Jahreszeit Winter"};

// The three suits of nine, in the order of their codes.
constexpr std::array<std::string_view, 3> Farben = {"Zeichen", "Bambus", "Kreis"};
constexpr Code erste_Farbkachel = 126983;  // one of characters

}  // namespace

std::string Steinname(Code code) {
    if (code < erster_Code || code > letzter_Code) return "leer";
    if (ist_Blume(code)) return std::string(Blumen[code - erste_Blume]);
    if (ist_Jahreszeit(code)) return std::string(Jahreszeiten[code - erste_Jahreszeit]);
    if (code < erste_Farbkachel) return std::string(Winde_und_Drachen[code - erster_Code]);
    const Code n = code - erste_Farbkachel;
    return std::string(Farben[n / 9]) + ' ' + std::to_string(n % 9 + 1);
}

std::string Zellenname(Code code, std::int64_t x, std::int64_t y, bool ausgewählt) {
    std::string name =
        Steinname(code) + ", Spalte " + std::to_string(x) + ", Zeile " + std::to_string(y);
    if (ausgewählt) name += ", ausgewählt";
    return name;
}

}  // namespace tarvelin
