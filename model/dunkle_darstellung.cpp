// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dunkle_darstellung.h"

#include "lesbare_farbe.h"

namespace tarvelin {

// Any value other than 1 or 2, such as 0 or 3, gives unbekannt.
Farbschema Farbschema_des_Portals(unsigned wert) {
    switch (wert) {
        case 1:
            return Farbschema::dunkel;
        case 2:
            return Farbschema::hell;
        default:
            return Farbschema::unbekannt;
    }
}

Farbschema Farbschema_aus(Farbschema vom_Toolkit, Farbschema vom_Portal) {
    if (vom_Toolkit == Farbschema::dunkel || vom_Portal == Farbschema::dunkel)
        return Farbschema::dunkel;
    // Neither side said dark here. For example, toolkit hell with portal unbekannt gives hell, and
    // toolkit unbekannt with portal hell also gives hell.
    return vom_Toolkit != Farbschema::unbekannt ? vom_Toolkit : vom_Portal;
}

bool dunkle_Darstellung(Farbschema schema, Farbwert fenster, Farbwert fenstertext) {
    return schema == Farbschema::dunkel || Leuchtdichte(fenster) < Leuchtdichte(fenstertext);
}

}  // namespace tarvelin
