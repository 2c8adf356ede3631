// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Tile colours that can be read on a dark window. The group colours were chosen for a light
// board; on a dark one some of them (the flowers' purple, the seasons' brown) nearly vanish.
// A colour that falls short is mixed with white, step by step, which keeps its hue, until it
// stands out from the background as far as readable text must (contrast 4.5 : 1, the WCAG
// measure for normal text).
#pragma once

#include "spielfeld.h"

namespace tarvelin {

// How far a colour must stand out from what lies behind it, by the WCAG contrast ratio: every
// threshold the game's appearance keeps.
inline constexpr double Mindestkontrast = 4.5;  // text: glyphs, counter, win dialog
inline constexpr double Grafikkontrast = 3.0;   // a graphic: a glyph on the mark, the mark itself

// Relative luminance of an sRGB colour (0 = black, 1 = white), as WCAG defines it.
double Leuchtdichte(Farbwert farbe);

// Contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double Kontrast(Farbwert a, Farbwert b);

// The colour itself when it already reaches Mindestkontrast against the background; otherwise
// the first of its mixes with white, in steps of 1/255, that reaches it. On a light background
// lightening may never get there: then the mix with the most contrast, often the colour itself.
Farbwert lesbar_auf(Farbwert farbe, Farbwert hintergrund);

// For a light background under the glyph (the selection mark): the colour itself when it
// stands out by the given contrast; otherwise the first of its mixes with black that does.
Farbwert abgedunkelt_auf(Farbwert farbe, Farbwert hintergrund, double kontrast);

// Either way: the colour itself when it stands out by the given contrast; otherwise the first of
// its mixes towards the end that stands out more from the background (white on a dark one,
// black on a light one) that does, or that end itself.
Farbwert abgehoben_auf(Farbwert farbe, Farbwert hintergrund, double kontrast);

}  // namespace tarvelin
