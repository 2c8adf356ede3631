// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktopdarstellung.h"

#include <QApplication>

#include "darstellung.h"
#include "dunkle_palette.h"

namespace tarvelin {

Desktopdarstellung::Desktopdarstellung(QObject* eltern) : QObject(eltern) {
    bei_Wechsel_des_Farbschemas(this, [this] { abgleichen(); });
    abgleichen();
}

void Desktopdarstellung::abgleichen() {
    const bool dunkel = Farbschema_des_Desktops() == Farbschema::dunkel;
    if (dunkel && !eigene_Palette_) {
        const QPalette jetzt = QApplication::palette();
        if (dunkle_Darstellung(Farbschema::unbekannt, Farbwert_von(jetzt.color(QPalette::Window)),
                               Farbwert_von(jetzt.color(QPalette::WindowText))))
            return;
        QApplication::setPalette(dunkle_Palette());
        eigene_Palette_ = true;
    } else if (!dunkel && eigene_Palette_) {
        // A palette with no colour of its own: the platform's comes back, and follows its
        // theme again.
        QApplication::setPalette(QPalette());
        eigene_Palette_ = false;
    }
}

}  // namespace tarvelin
