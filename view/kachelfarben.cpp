// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kachelfarben.h"

#include <QPalette>
#include <cmath>

#include "kachelflaeche.h"
#include "model/lesbare_farbe.h"

namespace tarvelin {

namespace {

Farbwert Farbwert_von(QColor farbe) {
    return static_cast<Farbwert>(farbe.rgb() & 0xFFFFFF);
}

// Each channel moved the fraction schritt/255 of the way towards black.
Farbwert zu_Schwarz(Farbwert farbe, int schritt) {
    Farbwert ergebnis = 0;
    for (int verschiebung : {16, 8, 0}) {
        const int c = static_cast<int>((farbe >> verschiebung) & 0xFF);
        const auto gemischt = static_cast<Farbwert>(std::lround(c * (255 - schritt) / 255.0));
        ergebnis |= gemischt << verschiebung;
    }
    return ergebnis;
}

}  // namespace

bool ist_dunkel(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() <
           palette.color(QPalette::WindowText).lightness();
}

Farbwert abgedunkelt_auf(Farbwert farbe, Farbwert hintergrund, double kontrast) {
    for (int schritt = 0; schritt < 255; ++schritt) {
        const Farbwert versuch = zu_Schwarz(farbe, schritt);
        if (Kontrast(versuch, hintergrund) >= kontrast) return versuch;
    }
    return 0;
}

void Kachelfarben::übernimm(const QPalette& palette, const QPixmap* (*marke)()) {
    dunkel_ = ist_dunkel(palette);
    auf_dem_Fenster_.clear();
    auf_der_Marke_.clear();
    if (!dunkel_) return;
    const Farbwert fenster = Farbwert_von(palette.color(QPalette::Window));
    const Farbwert karte = Farbwert_von(Kachelfläche::dunkelstes_Markengrau(marke()));
    // Each group colour once: the searches take a few hundred steps each.
    for (Code code = erster_Code; code <= letzter_Code; ++code) {
        const Farbwert entworfen = Spielfeld::Farbe(code);
        if (auf_dem_Fenster_.contains(entworfen)) continue;
        auf_dem_Fenster_.insert(entworfen, lesbar_auf(entworfen, fenster));
        auf_der_Marke_.insert(entworfen, abgedunkelt_auf(entworfen, karte, Kontrast_auf_der_Marke));
    }
}

QColor Kachelfarben::Farbe(Code code, bool markiert) const {
    const Farbwert entworfen = Spielfeld::Farbe(code);
    if (!dunkel_) return QColor::fromRgb(entworfen);
    const auto& farben = markiert ? auf_der_Marke_ : auf_dem_Fenster_;
    return QColor::fromRgb(farben.value(entworfen, entworfen));
}

}  // namespace tarvelin
