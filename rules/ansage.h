// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is told of a move's outcome, for a player who hears the board rather
// than sees it: a removed pair with the tiles left, or a refused pair. Selecting and releasing
// a tile say nothing here: the tile's own "selected" state tells them.
#pragma once

#include <string>

#include "spielzug.h"

namespace tarvelin {

// "Paar entfernt, Reststeine: 142", "Paar abgelehnt", or empty when there is nothing to tell.
std::string Ansage(const Effekte& effekte);

}  // namespace tarvelin
