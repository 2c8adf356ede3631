// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What must hold between any two clicks of a game, whatever was clicked before.
#pragma once

#include <string>

#include "model/spielfeld.h"

namespace tarvelin::test {

// Empty when the game is sound; otherwise what is wrong, in words:
// rest counts the tiles on the board and is even; the tiles are a part of the full set;
// at most one cell is marked, and then it is the first selected tile's.
std::string verletzte_Invariante(const Spielfeld& feld);

// The tiles that left the board between vorher and nachher must be a connectable pair of one
// kind, as the independent path search sees it on the board before; empty when so.
std::string unerlaubt_entfernt(const Brett& vorher, const Brett& nachher);

}  // namespace tarvelin::test
