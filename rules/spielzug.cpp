// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spielzug.h"

#include <stdexcept>
#include <string>

#include "model/kacheln.h"
#include "pfade.h"

namespace tarvelin {

namespace {

// Builds the counter effect from the board's own remaining-tiles text, so it must be called after
// rest has changed for the label to show the new count.
Effekt Zähler_Effekt(const Spielfeld& feld) {
    return Effekt::Anzeige(feld.Reststeine_Text());
}

// Appends mehr after what ziel already holds, keeping both in order, so the effects are reported
// in the order the steps happened.
void anhängen(Effekte& ziel, const Effekte& mehr) {
    ziel.insert(ziel.end(), mehr.begin(), mehr.end());
}

// Formats a cell for error messages, e.g. x 17, y 3 gives "(17, 3)".
std::string Zellname(std::int64_t x, std::int64_t y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// Visits every cell in the order the canvases are scanned: column by column, each top to bottom.
template <typename Tun>
void jede_markierte_Zelle(Spielfeld& feld, Tun tun) {
    // Column-major order: with marks on (2, 1) and (1, 5), (1, 5) is reported first.
    for (std::int64_t x = 1; x <= Spielfeld::Spalten; ++x)
        for (std::int64_t y = 1; y <= Spielfeld::Zeilen; ++y)
            if (feld.markiert[Spielfeld::index(x, y)]) tun(x, y);
}

// Both tiles must be selected, on the board and on different cells; anything else means Testen was
// reached without a completed second click.
bool gültiges_Paar(const Spielfeld& feld) {
    return feld.Stein1_value != Spielfeld::leer && feld.Stein2_value != Spielfeld::leer &&
           Spielfeld::auf_dem_Brett(feld.Stein1_x, feld.Stein1_y) &&
           Spielfeld::auf_dem_Brett(feld.Stein2_x, feld.Stein2_y) &&
           (feld.Stein1_x != feld.Stein2_x || feld.Stein1_y != feld.Stein2_y);
}

Effekte entfernen(Spielfeld& feld) {
    Effekte effekte;
    // With rest at 2 this removal clears the board, so Glass is skipped and only the Fanfare below
    // is reported.
    const bool letztes_Paar = feld.rest <= 2;
    if (feld.Töne && !letztes_Paar) effekte.push_back(Effekt::Klang(Ton::Glass));
    anhängen(effekte, deselect_und_leeren(feld));
    // The count drops after the cells are emptied and before the counter effect, e.g. 6 becomes 4
    // and the label reads "Reststeine: 4".
    feld.rest -= 2;
    effekte.push_back(Zähler_Effekt(feld));
    // Only Stein1_value decides whether a pair is pending; the Stein2 fields keep their old
    // values.
    feld.Stein1_value = Spielfeld::leer;
    if (feld.rest == 0) {
        if (feld.Töne) effekte.push_back(Effekt::Klang(Ton::Fanfare));
        effekte.push_back(Effekt::Sieg());
    }
    return effekte;
}

// Releasing both marks yields two freigegeben effects, which Ansage reads as a refused pair.
Effekte ablehnen(Spielfeld& feld) {
    Effekte effekte;
    if (feld.Töne) effekte.push_back(Effekt::Klang(Ton::Basso));
    anhängen(effekte, deselect(feld));
    feld.Stein1_value = Spielfeld::leer;
    return effekte;
}

// A pending first tile is released before the deal, as after a refused pair; otherwise it
// would pair with whatever tile the deal puts on its cell.
Effekte Auswahl_aufheben(Spielfeld& feld) {
    Effekte effekte = deselect(feld);
    feld.Stein1_value = Spielfeld::leer;
    return effekte;
}

}  // namespace

Effekte klick(Spielfeld& feld, std::int64_t x, std::int64_t y) {
    if (!Spielfeld::auf_dem_Brett(x, y))
        throw std::out_of_range("klick: cell " + Zellname(x, y) +
                                " is off the board (columns 1 to 16, rows 1 to 9)");
    const int e = Spielfeld::index(x, y);
    const Code code = feld.spielstein[e];
    // An empty cell changes nothing, not even a pending selection.
    if (code == Spielfeld::leer) return {};

    // No first tile yet: this tile becomes Stein1 and waits for a partner.
    if (feld.Stein1_value == Spielfeld::leer) {
        feld.markiert[e] = true;
        feld.Stein1_value = code;
        feld.Stein1_x = x;
        feld.Stein1_y = y;
        return {Effekt::an_Zelle(Effekt::Art::markiert, x, y)};
    }
    // Clicking the pending tile again lets it go instead of pairing it with itself.
    if (feld.Stein1_x == x && feld.Stein1_y == y) {
        feld.markiert[e] = false;
        feld.Stein1_value = Spielfeld::leer;
        return {Effekt::an_Zelle(Effekt::Art::freigegeben, x, y)};
    }
    // Any other tile becomes Stein2 and is tested at once, so its markiert effect comes before the
    // removal or refusal effects.
    feld.markiert[e] = true;
    feld.Stein2_value = code;
    feld.Stein2_x = x;
    feld.Stein2_y = y;
    Effekte effekte{Effekt::an_Zelle(Effekt::Art::markiert, x, y)};
    anhängen(effekte, Testen(feld));
    return effekte;
}

Effekte Testen(Spielfeld& feld) {
    if (!gültiges_Paar(feld))
        throw std::logic_error("Testen: the pair " + Zellname(feld.Stein1_x, feld.Stein1_y) + ", " +
                               Zellname(feld.Stein2_x, feld.Stein2_y) +
                               " is not two selected tiles on different cells");
    // Tiles of different kinds are refused before the board is looked at.
    const bool passt =
        bilden_Paar(feld.Stein1_value, feld.Stein2_value) &&
        verbunden(feld.spielstein, {feld.Stein1_x, feld.Stein1_y, feld.Stein2_x, feld.Stein2_y});
    return passt ? entfernen(feld) : ablehnen(feld);
}

// Releases every marked cell on the board, not only the cells of Stein1 and Stein2.
Effekte deselect(Spielfeld& feld) {
    Effekte effekte;
    jede_markierte_Zelle(feld, [&](std::int64_t x, std::int64_t y) {
        feld.markiert[Spielfeld::index(x, y)] = false;
        effekte.push_back(Effekt::an_Zelle(Effekt::Art::freigegeben, x, y));
    });
    return effekte;
}

Effekte deselect_und_leeren(Spielfeld& feld) {
    Effekte effekte;
    jede_markierte_Zelle(feld, [&](std::int64_t x, std::int64_t y) {
        feld.markiert[Spielfeld::index(x, y)] = false;
        feld.zelle(x, y) = Spielfeld::leer;
        effekte.push_back(Effekt::an_Zelle(Effekt::Art::freigegeben, x, y));
        // Each cell reports freigegeben before geleert.
        effekte.push_back(Effekt::an_Zelle(Effekt::Art::geleert, x, y));
    });
    return effekte;
}

Effekte neues_Spiel(Spielfeld& feld) {
    Effekte effekte = Auswahl_aufheben(feld);
    feld.mischen();
    effekte.push_back(Zähler_Effekt(feld));
    return effekte;
}

// Deals with the caller's generator instead of the one mischen() uses without arguments; the
// counter is then read from the new deal.
Effekte neues_Spiel(Spielfeld& feld, std::mt19937_64& zufall) {
    Effekte effekte = Auswahl_aufheben(feld);
    feld.mischen(zufall);
    effekte.push_back(Zähler_Effekt(feld));
    return effekte;
}

}  // namespace tarvelin
