// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Light or dark appearance, as the desktop asks for it. From Qt 6.5 on the desktop's colour
// scheme is followed; Qt 6.4 has no such query, and there, as wherever the platform reports no
// scheme, the palette decides: dark when the window is darker than its text. The rule that
// joins the two is dunkle_Darstellung in model/dunkle_darstellung.h.
#pragma once

#include <QColor>
#include <functional>

#include "model/dunkle_darstellung.h"

class QObject;
class QPalette;

namespace tarvelin {

// The scheme the platform reports (Qt 6.5 and later); unbekannt on Qt 6.4.
Farbschema Farbschema_des_Desktops();

bool dunkle_Darstellung(const QPalette& palette);  // with the desktop's scheme
bool dunkle_Darstellung();                         // of the application's palette

// The colour of text designed black (the counter, the win dialog's text): black, but in dark
// appearance the palette's text colour, which its window colour is made to carry.
QColor Schwarz_oder_Textfarbe(const QPalette& palette);

// Calls übernehmen whenever the desktop switches its colour scheme (Qt 6.5 and later; never on
// Qt 6.4), for as long as empfänger lives. A scheme may switch without the palette changing;
// a palette switch reaches each widget anyway, as QEvent::PaletteChange.
void bei_Wechsel_des_Farbschemas(QObject* empfänger, std::function<void()> übernehmen);

Farbwert Farbwert_von(QColor farbe);

}  // namespace tarvelin
