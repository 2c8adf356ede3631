// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kachelfarben.h"

#include <QImage>
#include <QPalette>
#include <QPixmap>

#include "darstellung.h"
#include "model/kontrastfarben.h"
#include "model/lesbare_farbe.h"
#include "resources/bilder.h"

namespace tarvelin {

// Keeps the colour of the lowest and of the highest relative luminance among the pixels with alpha
// 255; partly transparent pixels are skipped. A null pointer or an empty picture gives Ersatzgrau
// for both ends. So does a picture with no fully opaque pixel, because neither comparison ever
// fires.
Markengrau Markengrau_von(const QPixmap* bild) {
    const Farbwert ersatz = Farbwert_von(Ersatzgrau);
    if (!bild || bild->isNull()) return {ersatz, ersatz};
    const QImage pixel = bild->toImage().convertToFormat(QImage::Format_ARGB32);
    Markengrau grau{ersatz, ersatz};
    double höchste = -1, tiefste = 2;  // beyond any luminance
    for (int y = 0; y < pixel.height(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(pixel.constScanLine(y));
        for (int x = 0; x < pixel.width(); ++x) {
            if (qAlpha(zeile[x]) != 255) continue;
            // Alpha is masked off, so the result compares and hashes as plain RGB.
            const Farbwert farbe = zeile[x] & 0xFFFFFF;
            const double l = Leuchtdichte(farbe);
            if (l < tiefste) tiefste = l, grau.dunkelstes = farbe;
            if (l > höchste) höchste = l, grau.hellstes = farbe;
        }
    }
    return grau;
}

Farbwert dunkelstes_Markengrau(const QPixmap* bild) {
    return Markengrau_von(bild).dunkelstes;
}

// The order matters: the mark's negative is set and both tables are emptied before the early
// return, so tables from an earlier dark or high-contrast appearance never outlive a switch back
// to light.
void Kachelfarben::übernimm(const QPalette& palette, const QPixmap* (*marke)()) {
    const bool dunkel = dunkle_Darstellung(palette);
    const bool hoch = hoher_Kontrast();
    zeige_Grau_negativ(hoch && !dunkel);
    wie_entworfen_ = !dunkel && !hoch;
    auf_dem_Fenster_.clear();
    auf_der_Marke_.clear();
    // Light appearance without high contrast returns here, so marke() is never called and the
    // tiles use the designed colours unchanged.
    if (wie_entworfen_) return;
    // The window colour comes from the Active group, whatever group the widget is currently in.
    const Farbwert fenster = Farbwert_von(palette.color(QPalette::Active, QPalette::Window));
    const Markengrau karte = Markengrau_von(marke());
    const Kontrastsatz& satz = Kontrastsatz_für(dunkel);
    // Each group colour once: the dark searches take a few hundred steps each.
    for (const Farbwert entworfen : Spielfeld::Gruppenfarben) {
        // In high contrast, the window colours come from the appearance's contrast set, and the
        // mark colours are tested against both card greys. Otherwise, window colours are mixed to
        // read on the window, and mark colours are darkened against the card's darkest grey only.
        if (hoch) {
            auf_dem_Fenster_.insert(entworfen, satz.Farbe(entworfen));
            auf_der_Marke_.insert(entworfen,
                                  auf_der_Marke(entworfen, karte.hellstes, karte.dunkelstes));
        } else {
            auf_dem_Fenster_.insert(entworfen, lesbar_auf(entworfen, fenster));
            auf_der_Marke_.insert(entworfen,
                                  abgedunkelt_auf(entworfen, karte.dunkelstes, Grafikkontrast));
        }
    }
}

QColor Kachelfarben::Farbe(Code code, bool markiert) const {
    const Farbwert entworfen = Spielfeld::Farbe(code);
    if (wie_entworfen_) return QColor::fromRgb(entworfen);
    const auto& farben = markiert ? auf_der_Marke_ : auf_dem_Fenster_;
    // Marked tiles look up the mark table, others the window table. A group colour missing from
    // the table falls back to its designed colour.
    return QColor::fromRgb(farben.value(entworfen, entworfen));
}

}  // namespace tarvelin
