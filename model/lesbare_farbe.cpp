// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesbare_farbe.h"

#include <algorithm>
#include <cmath>

#include "farbraum.h"

namespace tarvelin {

namespace {

// Takes the 8-bit channel at the given shift (16 red, 8 green, 0 blue); for 0x259705 at shift 8
// this gives 0x97.
int kanal(Farbwert farbe, int verschiebung) {
    return static_cast<int>((farbe >> verschiebung) & 0xFF);
}

// Each channel moved the fraction schritt/255 of the way towards the channel value ziel (255 for
// white, 0 for black): the hue stays.
Farbwert gemischt(Farbwert farbe, int ziel, int schritt) {
    Farbwert ergebnis = 0;
    for (int verschiebung : {16, 8, 0}) {
        const int c = kanal(farbe, verschiebung);
        // Schritt 0 keeps c and 255 gives ziel exactly; with c = 128, ziel = 255 and schritt = 51,
        // this is 128 + 127·0.2 = 153.4, rounded to 153.
        const int wert = static_cast<int>(std::lround(c + (ziel - c) * schritt / 255.0));
        ergebnis |= static_cast<Farbwert>(wert) << verschiebung;
    }
    return ergebnis;
}

}  // namespace

double Leuchtdichte(Farbwert farbe) {
    return 0.2126 * linear_sRGB(kanal(farbe, 16)) + 0.7152 * linear_sRGB(kanal(farbe, 8)) +
           0.0722 * linear_sRGB(kanal(farbe, 0));
}

double Kontrast(Farbwert a, Farbwert b) {
    const double la = Leuchtdichte(a);
    const double lb = Leuchtdichte(b);
    // The lighter colour always goes on top, so the order of a and b does not matter; the +0.05
    // keeps black finite, with white on black giving 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Farbwert lesbar_auf(Farbwert farbe, Farbwert hintergrund) {
    Farbwert bester = farbe;
    // Schritt 0 is the colour unchanged, so a colour that already reaches the threshold comes back
    // as it is; schritt 255 is pure white.
    for (int schritt = 0; schritt <= 255; ++schritt) {
        const Farbwert versuch = gemischt(farbe, 255, schritt);
        const double kontrast = Kontrast(versuch, hintergrund);
        if (kontrast >= Mindestkontrast) return versuch;
        // Strict comparison: on a tie the earlier, less lightened mix is kept.
        if (kontrast > Kontrast(bester, hintergrund)) bester = versuch;
    }
    return bester;
}

Farbwert abgedunkelt_auf(Farbwert farbe, Farbwert hintergrund, double kontrast) {
    // The loop stops short of pure black, which is returned after it.
    for (int schritt = 0; schritt < 255; ++schritt) {
        const Farbwert versuch = gemischt(farbe, 0, schritt);
        if (Kontrast(versuch, hintergrund) >= kontrast) return versuch;
    }
    return 0x000000;
}

Farbwert abgehoben_auf(Farbwert farbe, Farbwert hintergrund, double kontrast) {
    // On equal contrast this chooses black.
    const bool heller = Kontrast(0xFFFFFF, hintergrund) > Kontrast(0x000000, hintergrund);
    for (int schritt = 0; schritt < 255; ++schritt) {
        const Farbwert versuch = gemischt(farbe, heller ? 255 : 0, schritt);
        if (Kontrast(versuch, hintergrund) >= kontrast) return versuch;
    }
    // The chosen end is returned even when it also falls short.
    return heller ? 0xFFFFFF : 0x000000;
}

}  // namespace tarvelin
