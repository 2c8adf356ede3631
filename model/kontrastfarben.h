// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The tile colours for a player who asked the desktop for high contrast. Each group is drawn in
// one colour that stands out from the window as far as the strictest rule for text asks (7 : 1),
// keeps the hue of its designed colour within a few degrees, and stays far enough from every
// other group that a group is still told by its colour. Darkening (or lightening) alone does not
// do it: the orange dragons and the brown seasons, darkened to 7 : 1 on a light window, become
// one brown. So the colours are searched for.
//
// The search takes a while, so the game draws with two sets that the search found once, for
// its light window and for its dark one; a test runs the search and compares.
#pragma once

#include <array>
#include <optional>

#include "spielfeld.h"

namespace tarvelin {

inline constexpr double Hochkontrast = 7.0;       // a glyph or text on its window (WCAG's AAA)
inline constexpr double Gruppenabstand = 20.0;    // CIEDE2000 between any two groups
inline constexpr double Farbtonspielraum = 12.0;  // degrees of CIELAB hue from the design's

using Gruppensatz = std::array<Farbwert, 7>;  // in the order of Spielfeld::Gruppenfarben

// The rule. Of the colours a group may take (its designed hue within Farbtonspielraum, at
// least Hochkontrast on the window), the one nearest the design is the group's own; where two
// groups' own colours come closer than Gruppenabstand, some must move. The set chosen moves the
// group that moves farthest as little as it can (distances in CIEDE2000, a change of lightness
// counting half, as the eye keeps a colour that only got darker), and every other group no
// farther than that. None when no set exists on the window.
std::optional<Gruppensatz> kontrastreiche_Gruppenfarben(Farbwert fenster);

// A set for one window, as the rule gave it.
struct Kontrastsatz {
    Farbwert fenster;
    Gruppensatz gruppen;

    // The colour for a designed group colour; any other colour stays as it is.
    Farbwert Farbe(Farbwert entworfen) const;
};

// For the game's light window (Qt's own light palette) and its dark one (GNOME's dark style).
extern const Kontrastsatz Kontrastsatz_hell;
extern const Kontrastsatz Kontrastsatz_dunkel;

const Kontrastsatz& Kontrastsatz_für(bool dunkel);

// Whether every colour of the set stands Hochkontrast on this window: then the game may keep it.
bool trägt(const Kontrastsatz& satz, Farbwert fenster);

// A selected tile's glyph in high contrast, on a mark whose card ranges from its hellstes to its
// dunkelstes grey: the designed group colour, lightened on a dark card and darkened on a light
// one, until it reads as text (Mindestkontrast) on every grey of the card.
Farbwert auf_der_Marke(Farbwert entworfen, Farbwert hellstes, Farbwert dunkelstes);

}  // namespace tarvelin
