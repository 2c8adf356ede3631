// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures, each loaded on first use and the same object returned ever after.
// A picture that fails to load gives nullptr and is tried again at the next call.
#pragma once

class QPixmap;

namespace tarvelin {

const QPixmap* Grau();             // backdrop of a selected tile, as the appearance shows it
const QPixmap* transparent();      // backdrop of a released tile
const QPixmap* Bamboo_tile_128();  // decoration of the win dialog

// Shows the selection mark as its picture (false) or as the picture's negative (true), which a
// light window needs in high contrast. Grau() stays the same object, so a canvas that holds it
// shows the new picture when it is next painted.
void zeige_Grau_negativ(bool negativ);

}  // namespace tarvelin
