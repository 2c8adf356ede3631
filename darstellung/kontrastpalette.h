// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The palette the game takes when the player asks the desktop for high contrast: the palette of
// the appearance (the platform's own, or the game's dark one), with every text colour standing
// out from what it is written on as far as the strictest rule for text asks (7 : 1: the
// counter, the buttons, the check box and the dialogs), disabled text still readable (4.5 : 1),
// and a window (and a view, where the About page shows its tiles) on which the tiles'
// high-contrast colours stand at 7 : 1: the appearance's own where they do, else the window
// those colours were made for.
#pragma once

#include <QPalette>

namespace tarvelin {

QPalette kontrastreiche_Palette(const QPalette& basis, bool dunkel);

}  // namespace tarvelin
