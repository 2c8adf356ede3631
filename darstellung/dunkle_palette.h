// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The palette the game takes when the desktop asks for dark and the platform hands it a light
// one: GNOME's dark style, which Qt's themes keep light (Qt 6.4 to 6.9 do not read it, 6.10 and
// later report it but keep the light colours). The colours are those of GNOME's own dark apps,
// so that the game sits among them; the board's colours are then worked out against its window
// as in any dark appearance.
#pragma once

#include <QPalette>

namespace tarvelin {

QPalette dunkle_Palette();

}  // namespace tarvelin
