// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures, each loaded on first use and the same object returned ever after.
// A picture that fails to load gives nullptr and is tried again at the next call.
#pragma once

class QPixmap;

namespace tarvelin {

const QPixmap* Grau();             // backdrop of a selected tile
const QPixmap* transparent();      // backdrop of a released tile
const QPixmap* Bamboo_tile_128();  // decoration of the win dialog

}  // namespace tarvelin
