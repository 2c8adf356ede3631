// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Light or dark appearance, as the desktop asks for it, and whether it asks for high contrast.
// The desktop's colour scheme comes from Qt (6.5 and later, where its theme reads one) and from
// the desktop portal while the application runs a Portalfarbschema; wherever neither tells a
// scheme, the palette decides: dark when the window is darker than its text. High contrast comes
// from Qt (6.10 and later) and from the portal while a Portalkontrast runs. The rules that join
// them are in model/dunkle_darstellung.h and model/hoher_kontrast.h.
#pragma once

#include <QColor>
#include <functional>

#include "model/dunkle_darstellung.h"

class QObject;
class QPalette;

namespace tarvelin {

// The scheme Qt and the desktop portal report; unbekannt where neither tells one.
Farbschema Farbschema_des_Desktops();

bool dunkle_Darstellung(const QPalette& palette);  // with the desktop's scheme
bool dunkle_Darstellung();                         // of the application's palette

// Whether the player asked the desktop for high contrast.
bool hoher_Kontrast();

// The colour of text designed black (the counter, the win dialog's text): black, but in dark
// appearance and in high contrast the palette's text colour, which its window colour is made to
// carry.
QColor Schwarz_oder_Textfarbe(const QPalette& palette);

// Calls übernehmen whenever the desktop switches its colour scheme, light or dark (through Qt
// 6.5 and later, and through the portal), or its contrast (Qt 6.10 and later, and the portal),
// for as long as empfänger lives. Either may switch without the palette changing; a palette
// switch reaches each widget anyway, as QEvent::PaletteChange.
void bei_Wechsel_des_Farbschemas(QObject* empfänger, std::function<void()> übernehmen);

Farbwert Farbwert_von(QColor farbe);

}  // namespace tarvelin
