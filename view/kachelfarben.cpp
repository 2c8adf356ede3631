// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kachelfarben.h"

#include <QPalette>

#include "dialogs/darstellung.h"
#include "kachelflaeche.h"
#include "model/lesbare_farbe.h"

namespace tarvelin {

namespace {

// Keeps only the 24 colour bits of the ARGB value that rgb() returns, so the alpha byte never
// takes part in a key: opaque black, 0xFF000000, becomes 0.
Farbwert Farbwert_von(QColor farbe) {
    return static_cast<Farbwert>(farbe.rgb() & 0xFFFFFF);
}

}  // namespace

void Kachelfarben::übernimm(const QPalette& palette, const QPixmap* (*marke)()) {
    // Both tables are emptied first, so in light appearance they stay empty and Farbe returns the
    // designed colour, selected or not.
    dunkel_ = dunkle_Darstellung(palette);
    auf_dem_Fenster_.clear();
    auf_der_Marke_.clear();
    if (!dunkel_) return;
    const Farbwert fenster = Farbwert_von(palette.color(QPalette::Window));
    // The marke callback is called only in dark appearance.
    const Farbwert karte = Farbwert_von(Kachelfläche::dunkelstes_Markengrau(marke()));
    // Each group colour once: the searches take a few hundred steps each.
    for (Code code = erster_Code; code <= letzter_Code; ++code) {
        const Farbwert entworfen = Spielfeld::Farbe(code);
        // Several codes share a group colour; both tables are filled together, so a key found in
        // one is in the other.
        if (auf_dem_Fenster_.contains(entworfen)) continue;
        auf_dem_Fenster_.insert(entworfen, lesbar_auf(entworfen, fenster));
        auf_der_Marke_.insert(entworfen, abgedunkelt_auf(entworfen, karte, Kontrast_auf_der_Marke));
    }
}

QColor Kachelfarben::Farbe(Code code, bool markiert) const {
    const Farbwert entworfen = Spielfeld::Farbe(code);
    if (!dunkel_) return QColor::fromRgb(entworfen);
    const auto& farben = markiert ? auf_der_Marke_ : auf_dem_Fenster_;
    // A colour missing from the table falls back to the designed one.
    return QColor::fromRgb(farben.value(entworfen, entworfen));
}

}  // namespace tarvelin
