// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Tile codes: each tile is the Unicode code point of its Mahjong glyph.
#pragma once

#include <cstdint>

namespace tarvelin {

using Code = std::int64_t;

inline constexpr Code erster_Code = 126976;   // U+1F000, east wind
inline constexpr Code letzter_Code = 127017;  // U+1F029, winter

// Flowers and seasons pair within their class although their codes differ.
inline constexpr Code erste_Blume = 127010;
inline constexpr Code letzte_Blume = 127013;
inline constexpr Code erste_Jahreszeit = 127014;
inline constexpr Code letzte_Jahreszeit = 127017;

constexpr bool ist_Blume(Code c) {
    return c >= erste_Blume && c <= letzte_Blume;
}
constexpr bool ist_Jahreszeit(Code c) {
    return c >= erste_Jahreszeit && c <= letzte_Jahreszeit;
}

// Two tiles pair when their codes are equal, or both are flowers, or both are seasons.
constexpr bool bilden_Paar(Code a, Code b) {
    return a == b || (ist_Jahreszeit(a) && ist_Jahreszeit(b)) || (ist_Blume(a) && ist_Blume(b));
}

}  // namespace tarvelin
