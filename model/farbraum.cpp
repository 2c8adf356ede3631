// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "farbraum.h"

#include <array>
#include <cmath>
#include <numbers>

namespace tarvelin {

namespace {

// Multiply by this to turn degrees into radians; divide by it to turn radians into degrees.
constexpr double Grad = std::numbers::pi / 180;

// D65, the white of sRGB, in XYZ.
constexpr std::array<double, 3> Weiß{0.95047, 1.0, 1.08883};

// This matrix turns linear sRGB into XYZ for D65; its middle row gives luminance Y. von_XYZ is its
// inverse.
constexpr std::array<std::array<double, 3>, 3> nach_XYZ{{
    {0.4124564, 0.3575761, 0.1804375},
    {0.2126729, 0.7151522, 0.0721750},
    {0.0193339, 0.1191920, 0.9503041},
}};
constexpr std::array<std::array<double, 3>, 3> von_XYZ{{
    {3.2404542, -1.5371385, -0.4985314},
    {-0.9692660, 1.8760108, 0.0415560},
    {0.0556434, -0.2040259, 1.0572252},
}};

// CIELAB's threshold. Above Delta³ (about 0.008856), f is the cube root. Below it, f is a straight
// line, which keeps the slope finite near black.
constexpr double Delta = 6.0 / 29;

double f(double t) {
    return t > Delta * Delta * Delta ? std::cbrt(t) : t / (3 * Delta * Delta) + 4.0 / 29;
}

// This undoes f. The threshold Delta here is the point that Delta³ maps to under f.
double f_umgekehrt(double t) {
    return t > Delta ? t * t * t : 3 * Delta * Delta * (t - 4.0 / 29);
}

// This undoes linear_sRGB's decoding curve.
double sRGB_Kurve(double linear) {
    return linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
}

// x⁷ computed with four multiplications.
double hoch7(double x) {
    const double x2 = x * x;
    return x2 * x2 * x2 * x;
}

}  // namespace

// For example, 255 gives 1.0, and 10 gives 0.0392 / 12.92 ≈ 0.00304 on the linear segment.
double linear_sRGB(int kanal) {
    const double c = kanal / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Channels are read from 0xRRGGBB. Dividing by Weiß maps white to XYZ (1, 1, 1), so 0xFFFFFF gives
// L = 116 − 16 = 100 with a = b = 0.
Lab Lab_von(Farbwert farbe) {
    const std::array<double, 3> rgb{linear_sRGB(static_cast<int>(farbe >> 16 & 0xFF)),
                                    linear_sRGB(static_cast<int>(farbe >> 8 & 0xFF)),
                                    linear_sRGB(static_cast<int>(farbe & 0xFF))};
    std::array<double, 3> xyz{};
    for (int i = 0; i < 3; ++i)
        xyz[i] =
            (nach_XYZ[i][0] * rgb[0] + nach_XYZ[i][1] * rgb[1] + nach_XYZ[i][2] * rgb[2]) / Weiß[i];
    const double fx = f(xyz[0]), fy = f(xyz[1]), fz = f(xyz[2]);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

std::optional<Farbwert> Farbwert_von(const Lab& farbe) {
    // This runs Lab_von backwards: from Lab to f-values, then to XYZ scaled by white, then to
    // linear RGB.
    const double fy = (farbe.L + 16) / 116;
    const std::array<double, 3> xyz{Weiß[0] * f_umgekehrt(fy + farbe.a / 500),
                                    Weiß[1] * f_umgekehrt(fy),
                                    Weiß[2] * f_umgekehrt(fy - farbe.b / 200)};
    Farbwert ergebnis = 0;
    for (int i = 0; i < 3; ++i) {
        const double linear =
            von_XYZ[i][0] * xyz[0] + von_XYZ[i][1] * xyz[1] + von_XYZ[i][2] * xyz[2];
        // A negative linear value stays on the linear segment, because pow of a negative base
        // would give NaN. The negative result then fails the range check.
        const double wert = linear < 0 ? 12.92 * linear : sRGB_Kurve(linear);
        const long kanal = std::lround(wert * 255);
        // For example, a red of 255.4 rounds to 255 and is accepted, but 255.6 rounds to 256 and
        // yields none.
        if (kanal < 0 || kanal > 255) return std::nullopt;
        // Red enters first and is shifted up twice, giving 0xRRGGBB.
        ergebnis = ergebnis << 8 | static_cast<Farbwert>(kanal);
    }
    return ergebnis;
}

double Farbton(const Lab& farbe) {
    // atan2 gives −180 to 180, so negatives are moved up. For example, a = 0, b = −10 gives −90,
    // which becomes 270.
    const double h = std::atan2(farbe.b, farbe.a) / Grad;
    return h < 0 ? h + 360 : h;
}

double Buntheit(const Lab& farbe) {
    return std::hypot(farbe.a, farbe.b);
}

double Farbtonabstand(double a, double b) {
    // For example, hues 350 and 10 differ by 340, which is reported as 20.
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180 ? 360 - d : d;
}

// Sharma, Wu and Dalal, "The CIEDE2000 color-difference formula: implementation notes"
// (2005), with k_C = k_H = 1.
double Farbabstand(const Lab& eins, const Lab& zwei, double Helligkeitsgewicht) {
    const double C_mittel = (Buntheit(eins) + Buntheit(zwei)) / 2;
    // G stretches the a axis for colours of low mean chroma, since near grey the eye separates
    // those hues more finely.
    const double G = 0.5 * (1 - std::sqrt(hoch7(C_mittel) / (hoch7(C_mittel) + hoch7(25))));
    const double a1 = (1 + G) * eins.a, a2 = (1 + G) * zwei.a;
    const double C1 = std::hypot(a1, eins.b), C2 = std::hypot(a2, zwei.b);
    const auto winkel = [](double b, double a) {
        // A colour with no chroma gets hue 0.
        if (a == 0 && b == 0) return 0.0;
        const double h = std::atan2(b, a) / Grad;
        return h < 0 ? h + 360 : h;
    };
    const double h1 = winkel(eins.b, a1), h2 = winkel(zwei.b, a2);

    const double dL = zwei.L - eins.L;
    const double dC = C2 - C1;
    double dh = 0;
    // Where either colour is grey, the hue difference counts as 0.
    if (C1 * C2 != 0) {
        dh = h2 - h1;
        if (dh > 180) dh -= 360;
        if (dh < -180) dh += 360;
    }
    const double dH = 2 * std::sqrt(C1 * C2) * std::sin(dh / 2 * Grad);

    const double L_mittel = (eins.L + zwei.L) / 2;
    const double C_strich = (C1 + C2) / 2;
    // If either chroma is zero, the formula takes the plain sum h1 + h2 as the mean.
    double h_mittel = h1 + h2;
    if (C1 * C2 != 0) {
        // The mean hue is taken across the 0/360 seam. For example, h1 = 350 and h2 = 10 differ by
        // more than 180 and sum to 360, so the mean is (360 − 360) / 2 = 0.
        if (std::fabs(h1 - h2) <= 180)
            h_mittel = (h1 + h2) / 2;
        else if (h1 + h2 < 360)
            h_mittel = (h1 + h2 + 360) / 2;
        else
            h_mittel = (h1 + h2 - 360) / 2;
    }
    const double T =
        1 - 0.17 * std::cos((h_mittel - 30) * Grad) + 0.24 * std::cos(2 * h_mittel * Grad) +
        0.32 * std::cos((3 * h_mittel + 6) * Grad) - 0.20 * std::cos((4 * h_mittel - 63) * Grad);
    // dTheta peaks at 30 for a hue of 275 and fades within about 50 degrees of it, in the blue
    // region.
    const double dTheta = 30 * std::exp(-std::pow((h_mittel - 275) / 25, 2));
    const double R_C = 2 * std::sqrt(hoch7(C_strich) / (hoch7(C_strich) + hoch7(25)));
    const double L50 = (L_mittel - 50) * (L_mittel - 50);
    const double S_L = 1 + 0.015 * L50 / std::sqrt(20 + L50);
    const double S_C = 1 + 0.045 * C_strich;
    const double S_H = 1 + 0.015 * C_strich * T;
    // This rotation term couples chroma and hue differences for blues.
    const double R_T = -std::sin(2 * dTheta * Grad) * R_C;
    const double l = dL / (Helligkeitsgewicht * S_L), c = dC / S_C, h = dH / S_H;
    return std::sqrt(l * l + c * c + h * h + R_T * c * h);
}

double Farbabstand(Farbwert eins, Farbwert zwei) {
    // Both colours are measured with weight 1.
    return Farbabstand(Lab_von(eins), Lab_von(zwei));
}

}  // namespace tarvelin
