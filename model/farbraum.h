// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Colours as the eye tells them apart: CIELAB (for sRGB's white, D65) and the CIEDE2000 colour
// difference. Contrast says whether a glyph stands out from its window; these say whether two
// tile groups still look like two colours, and whether a colour still has its group's hue.
#pragma once

#include <optional>

#include "spielfeld.h"

namespace tarvelin {

struct Lab {
    double L = 0;  // lightness, 0 (black) to 100 (white)
    double a = 0;  // green (−) to red (+)
    double b = 0;  // blue (−) to yellow (+)
};

// One sRGB channel (0 to 255) as linear light, 0 to 1.
double linear_sRGB(int kanal);

Lab Lab_von(Farbwert farbe);

// The nearest sRGB colour of 8 bits a channel; none when the colour lies outside sRGB by more
// than the rounding.
std::optional<Farbwert> Farbwert_von(const Lab& farbe);

// The hue angle h_ab in degrees, 0 to 360, and the chroma C_ab.
double Farbton(const Lab& farbe);
double Buntheit(const Lab& farbe);

// How far apart two hue angles lie, 0 to 180 degrees.
double Farbtonabstand(double a, double b);

// The CIEDE2000 colour difference ΔE00: about 1 is the least that an eye sees side by side,
// about 20 sets two colours clearly apart. With Helligkeitsgewicht 2 (the formula's k_L, as
// textile matching uses it) a difference in lightness alone counts half.
double Farbabstand(const Lab& eins, const Lab& zwei, double Helligkeitsgewicht = 1);
double Farbabstand(Farbwert eins, Farbwert zwei);

}  // namespace tarvelin
