// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether a window is shown in dark appearance. Qt 6.4 has no colour-scheme query, so the
// palette decides: dark when the window colour is darker than its text.
#pragma once

class QColor;
class QPalette;

namespace tarvelin {

bool dunkle_Darstellung(const QPalette& palette);
bool dunkle_Darstellung();  // of the application's palette

// The colour of text designed black (the counter, the win dialog's text): black, but on a dark
// window, where black would vanish, the palette's text colour.
QColor Schwarz_oder_Textfarbe(const QPalette& palette);

}  // namespace tarvelin
