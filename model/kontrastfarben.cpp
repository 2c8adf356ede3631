// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kontrastfarben.h"

#include <algorithm>

#include "lesbare_farbe.h"

namespace tarvelin {

// What kontrastreiche_Gruppenfarben gives for the two windows (tests/core/kontrastfarben_test.cpp
// runs it and prints these lines when they no longer agree). In the order of the group colours:
// Winde, Drachen, Zahl, Bambus, Sonne, Blumensteine, Jahreszeitensteine.
const Kontrastsatz Kontrastsatz_hell{
    0xEFEFEF, {0x574E4E, 0x903000, 0xA10738, 0x035E05, 0x0848B5, 0x800080, 0x563E04}};
const Kontrastsatz Kontrastsatz_dunkel{
    0x242424, {0xB8AEAF, 0xFD9661, 0xFE919F, 0x5CC73D, 0x90AFFF, 0xFC83F7, 0xFAD18C}};

Farbwert Kontrastsatz::Farbe(Farbwert entworfen) const {
    const auto& gruppen = Spielfeld::Gruppenfarben;
    const auto* it = std::find(gruppen.begin(), gruppen.end(), entworfen);
    return it == gruppen.end() ? entworfen : this->gruppen[it - gruppen.begin()];
}

const Kontrastsatz& Kontrastsatz_für(bool dunkel) {
    return dunkel ? Kontrastsatz_dunkel : Kontrastsatz_hell;
}

bool trägt(const Kontrastsatz& satz, Farbwert fenster) {
    return std::all_of(satz.gruppen.begin(), satz.gruppen.end(), [fenster](Farbwert farbe) {
        return Kontrast(farbe, fenster) >= Hochkontrast;
    });
}

Farbwert auf_der_Marke(Farbwert entworfen, Farbwert hellstes, Farbwert dunkelstes) {
    const bool dunkle_Karte = Kontrast(0xFFFFFF, hellstes) > Kontrast(0x000000, dunkelstes);
    return dunkle_Karte ? abgehoben_auf(entworfen, hellstes, Mindestkontrast)
                        : abgehoben_auf(entworfen, dunkelstes, Mindestkontrast);
}

}  // namespace tarvelin
