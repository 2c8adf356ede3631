// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dunkle_darstellung.h"

#include "lesbare_farbe.h"

namespace tarvelin {

bool dunkle_Darstellung(Farbschema schema, Farbwert fenster, Farbwert fenstertext) {
    return schema == Farbschema::dunkel || Leuchtdichte(fenster) < Leuchtdichte(fenstertext);
}

}  // namespace tarvelin
