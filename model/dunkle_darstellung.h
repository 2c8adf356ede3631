// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether the game is shown in dark appearance: the desktop's colour scheme where the toolkit
// reports one, and the window's own colours in any case.
#pragma once

#include "spielfeld.h"

namespace tarvelin {

// The desktop's light or dark preference; unbekannt where the toolkit cannot tell (Qt before
// 6.5, platforms without a scheme).
enum class Farbschema { unbekannt, hell, dunkel };

// The desktop portal's answer for org.freedesktop.appearance color-scheme, as GNOME and other
// desktops give it to their own apps: 1 dark, 2 light, 0 (or anything else) no preference.
Farbschema Farbschema_des_Portals(unsigned wert);

// The desktop's scheme from what the toolkit reports and what the portal says. Either one saying
// dark is enough: a toolkit theme that reads the GTK theme's name reports light beside a GNOME
// set to its dark style, and the portal is silent wherever it is missing. Otherwise the
// toolkit's answer, and the portal's where the toolkit has none.
Farbschema Farbschema_aus(Farbschema vom_Toolkit, Farbschema vom_Portal);

// Dark when the scheme says dark, or when the window is darker than its text (by relative
// luminance), whatever the scheme says.
//
// The scheme can only add darkness, never take it away, because the tile colours are always
// worked out against the window's actual colour: dark appearance lightens each group colour
// just as far as that colour needs (on a light window, not at all) and takes the text colour
// the window's own palette pairs with it, so it reads on any window; light appearance draws the
// designed colours and black text, which vanish on a dark one. A light scheme over a dark
// window (a theme that stays dark, a palette the application was given) is therefore dark, and
// a dark scheme over a light window is dark too and still looks like the designed board.
bool dunkle_Darstellung(Farbschema schema, Farbwert fenster, Farbwert fenstertext);

}  // namespace tarvelin
