// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether a grabbed picture of the game's window shows the whole big board.
#pragma once

#include "bildschirmbeobachter.h"

namespace tarvelin::messung {

// True when every one of the 16 × 9 cells of 76 × 100 pixels, laid out 20 pixels in from the
// corner of the content area below the menu bar, holds the ink of a glyph.
bool zeigt_volles_Brett(const Bild& bild);

}  // namespace tarvelin::messung
