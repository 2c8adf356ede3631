// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Random boards for checks and benchmarks: each cell holds a random tile with a given chance.
#pragma once

#include <random>
#include <vector>

#include "model/spielfeld.h"
#include "zelle.h"

namespace tarvelin::test {

// Each cell independently holds a tile of a random kind with probability `dichte`, else is empty.
Brett zufallsbrett(std::mt19937_64& zufall, double dichte);

// Every cell that holds a tile, row by row.
std::vector<Zelle> belegte_Zellen(const Brett& brett);

}  // namespace tarvelin::test
