// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// An independent answer to "may these two tiles be joined?": a breadth-first search over the
// board and the frame around it (rows 0..10, columns 0..17) for a path of at most three
// straight segments that crosses only empty cells. It shares nothing with the game's own rule
// and is used to check it.
#pragma once

#include "model/spielfeld.h"
#include "zelle.h"

namespace tarvelin::test {

// `von` and `nach` are two different cells of the board; what they hold does not matter.
bool Weg_mit_höchstens_zwei_Knicken(const Brett& brett, Zelle von, Zelle nach);

}  // namespace tarvelin::test
