// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kachelfarben.h"

#include <QImage>
#include <QPalette>
#include <QPixmap>

#include "darstellung.h"
#include "model/lesbare_farbe.h"

namespace tarvelin {

Farbwert dunkelstes_Markengrau(const QPixmap* bild) {
    if (!bild || bild->isNull()) return Farbwert_von(Ersatzgrau);
    const QImage pixel = bild->toImage().convertToFormat(QImage::Format_ARGB32);
    Farbwert dunkelstes = Farbwert_von(Ersatzgrau);
    double tiefste = 2;  // above any luminance
    for (int y = 0; y < pixel.height(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(pixel.constScanLine(y));
        for (int x = 0; x < pixel.width(); ++x) {
            const Farbwert farbe = zeile[x] & 0xFFFFFF;
            if (qAlpha(zeile[x]) == 255 && Leuchtdichte(farbe) < tiefste)
                tiefste = Leuchtdichte(farbe), dunkelstes = farbe;
        }
    }
    return dunkelstes;
}

void Kachelfarben::übernimm(const QPalette& palette, const QPixmap* (*marke)()) {
    dunkel_ = dunkle_Darstellung(palette);
    auf_dem_Fenster_.clear();
    auf_der_Marke_.clear();
    if (!dunkel_) return;
    const Farbwert fenster = Farbwert_von(palette.color(QPalette::Active, QPalette::Window));
    const Farbwert karte = dunkelstes_Markengrau(marke());
    // Each group colour once: the searches take a few hundred steps each.
    for (Code code = erster_Code; code <= letzter_Code; ++code) {
        const Farbwert entworfen = Spielfeld::Farbe(code);
        if (auf_dem_Fenster_.contains(entworfen)) continue;
        auf_dem_Fenster_.insert(entworfen, lesbar_auf(entworfen, fenster));
        auf_der_Marke_.insert(entworfen, abgedunkelt_auf(entworfen, karte, Grafikkontrast));
    }
}

QColor Kachelfarben::Farbe(Code code, bool markiert) const {
    const Farbwert entworfen = Spielfeld::Farbe(code);
    if (!dunkel_) return QColor::fromRgb(entworfen);
    const auto& farben = markiert ? auf_der_Marke_ : auf_dem_Fenster_;
    return QColor::fromRgb(farben.value(entworfen, entworfen));
}

}  // namespace tarvelin
