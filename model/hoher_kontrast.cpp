// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hoher_kontrast.h"

namespace tarvelin {

Kontrastwunsch Kontrastwunsch_des_Portals(unsigned wert) {
    // Only 1 gives hoch; 0, 2 and anything else give normal. The result is never unbekannt.
    return wert == 1 ? Kontrastwunsch::hoch : Kontrastwunsch::normal;
}

Kontrastwunsch Kontrastwunsch_von_GNOME(bool hoher_kontrast) {
    return hoher_kontrast ? Kontrastwunsch::hoch : Kontrastwunsch::normal;
}

bool hoher_Kontrast(Kontrastwunsch vom_Toolkit, Kontrastwunsch vom_Portal) {
    // unbekannt from either side counts just like normal.
    return vom_Toolkit == Kontrastwunsch::hoch || vom_Portal == Kontrastwunsch::hoch;
}

}  // namespace tarvelin
