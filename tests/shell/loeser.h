// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A small solver for the tests: finds the pairs that clear a board, using the independent
// path search rather than the game's own rule.
#pragma once

#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "model/spielfeld.h"
#include "tests/support/zelle.h"

namespace tarvelin::test {

using Zug = std::pair<Zelle, Zelle>;

// The first pairing, connectable pair in reading order, if any.
std::optional<Zug> nächster_Zug(const Brett& brett);

// Removes pairs greedily; the moves clear the board, or nothing when it got stuck.
std::optional<std::vector<Zug>> Lösung(Brett brett);

// A dealt board that the greedy solver clears, from a seeded generator.
Brett lösbares_Brett(std::mt19937_64& zufall);

}  // namespace tarvelin::test
