// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spielfeld.h"

namespace tarvelin {

// The ranges follow the code points listed in kacheln.h. For example, 126990 lies in 126983–126991
// and gives Zahl. Any code outside 126976–127017 falls back to Winde.
Farbwert Spielfeld::Farbe(Code code) {
    if (code >= 126976 && code <= 126979) return Winde;
    if (code >= 126980 && code <= 126982) return Drachen;
    if (code >= 126983 && code <= 126991) return Zahl;
    if (code >= 126992 && code <= 127000) return Bambus;
    if (code >= 127001 && code <= 127009) return Sonne;
    if (code >= 127010 && code <= 127013) return Blumensteine;
    if (code >= 127014 && code <= 127017) return Jahreszeitensteine;
    return Winde;
}

std::string Spielfeld::Reststeine_Text() const {
    // For example, with rest 12 the text is "Reststeine: 12".
    return "Reststeine: " + std::to_string(rest);
}

}  // namespace tarvelin
