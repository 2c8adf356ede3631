// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "brettansicht.h"

#include "zugangsfabrik.h"

namespace tarvelin {

Brettansicht::Brettansicht(QWidget* parent) {
    Zugang_einrichten();
    for (int zeile = 1; zeile <= 9; ++zeile)
        for (int i = 0; i < 16; ++i) zeilen_[zeile - 1][i] = new Kachelfläche(zeile, i, parent);
    // Made after the canvases, it follows them in the Tab order: after the buttons.
    fokus_ = new Brettfokus(*this, parent);
}

void Brettansicht::Konstr(Brettgröße größe) {
    const Maße m = maße(größe);
    für_alle([&](Kachelfläche& c) { c.setGeometry(Kachel_Rechteck(m, c.index() + 1, c.zeile())); });
    fokus_->an_Brett_anpassen();
}

void Brettansicht::aktivieren() {
    für_alle([](Kachelfläche& c) { c.setEnabled(true); });
}

void Brettansicht::Neu_zeichnen() {
    für_alle([](Kachelfläche& c) {
        c.setEnabled(true);
        c.repaint();
    });
}

}  // namespace tarvelin
