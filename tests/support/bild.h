// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Boards written as pictures: up to 9 lines of up to 16 characters, row 1 on top. Missing
// lines and the rest of short lines are empty cells, so a picture shows only what matters.
//
//   '.'  empty cell
//   'A'  tile 1 of the pair under test (east wind)
//   'B'  tile 2 of the pair under test (east wind)
//   'E'  east wind         'S'  south wind
//   'P'  plum (flower)     'C'  chrysanthemum (flower)
//   'F'  spring (season)   'W'  winter (season)
//   '#'  a tile in the way (nine of circles)
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/spielfeld.h"
#include "zelle.h"

namespace tarvelin::test {

using Bild = std::vector<std::string_view>;

// The board a picture shows; throws std::invalid_argument for a picture too large or an
// unknown character.
Brett brett_aus_Bild(const Bild& bild);

// The one cell that bears the character; throws std::invalid_argument unless there is exactly one.
Zelle finde(const Bild& bild, char zeichen);

// The board drawn back as a picture, tile 1 as 'A', tile 2 as 'B' and every other tile as '#',
// one line per row: a failing check shows the board it failed on.
std::string zeichne(const Brett& brett, Zelle a, Zelle b);

// The code a picture character stands for (Spielfeld::leer for '.').
Code code_von(char zeichen);

}  // namespace tarvelin::test
