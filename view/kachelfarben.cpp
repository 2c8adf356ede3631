// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kachelfarben.h"

#include <QPalette>

#include "model/lesbare_farbe.h"

namespace tarvelin {

bool ist_dunkel(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() <
           palette.color(QPalette::WindowText).lightness();
}

void Kachelfarben::übernimm(const QPalette& palette) {
    dunkel_ = ist_dunkel(palette);
    lesbar_.clear();
    if (!dunkel_) return;
    const auto fenster = static_cast<Farbwert>(palette.color(QPalette::Window).rgb() & 0xFFFFFF);
    // Each group colour once: the search for a readable mix takes a few hundred steps.
    for (Code code = erster_Code; code <= letzter_Code; ++code) {
        const Farbwert entworfen = Spielfeld::Farbe(code);
        if (!lesbar_.contains(entworfen)) lesbar_.insert(entworfen, lesbar_auf(entworfen, fenster));
    }
}

QColor Kachelfarben::Farbe(Code code, bool markiert) const {
    const Farbwert entworfen = Spielfeld::Farbe(code);
    if (!dunkel_ || markiert) return QColor::fromRgb(entworfen);
    return QColor::fromRgb(lesbar_.value(entworfen, entworfen));
}

}  // namespace tarvelin
