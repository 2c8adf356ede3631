// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ansage.h"

#include <algorithm>

namespace tarvelin {

namespace {

long anzahl(const Effekte& effekte, Effekt::Art art) {
    return std::count_if(effekte.begin(), effekte.end(),
                         [art](const Effekt& e) { return e.art == art; });
}

}  // namespace

std::string Ansage(const Effekte& effekte) {
    if (anzahl(effekte, Effekt::Art::geleert) > 0) {
        const auto zähler = std::find_if(effekte.begin(), effekte.end(), [](const Effekt& e) {
            return e.art == Effekt::Art::Zähler;
        });
        std::string text = "Paar entfernt";
        if (zähler != effekte.end()) text += ", " + zähler->text;
        if (anzahl(effekte, Effekt::Art::gewonnen) > 0) text += ". Gewonnen!";
        return text;
    }
    // A second tile was marked and both were let go again: the pair was refused. A new game
    // that releases a pending tile lets go of one only.
    if (anzahl(effekte, Effekt::Art::markiert) == 1 &&
        anzahl(effekte, Effekt::Art::freigegeben) == 2)
        return "Paar abgelehnt";
    return {};
}

}  // namespace tarvelin
