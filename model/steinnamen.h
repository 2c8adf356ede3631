// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The German name of every tile kind, and of a cell, as a screen reader speaks them. A name
// gives the kind first: tiles of one kind sound alike, tiles of different kinds never do.
#pragma once

#include <cstdint>
#include <string>

#include "kacheln.h"

namespace tarvelin {

// "Ostwind", "Roter Drache", "Zeichen 3", "Bambus 3", "Kreis 3", "Blüte Bambus",
// "Jahreszeit Frühling"; "leer" for an empty cell and for any code outside the tile set.
std::string Steinname(Code code);

// The kind, then the place, column before row: "Bambus 3, Spalte 5, Zeile 2"; a selected tile
// ends with it, "Bambus 3, Spalte 5, Zeile 2, ausgewählt", so that whoever moves onto it or asks
// where they are hears it. An unselected tile says nothing of it: most tiles are.
std::string Zellenname(Code code, std::int64_t x, std::int64_t y, bool ausgewählt = false);

}  // namespace tarvelin
