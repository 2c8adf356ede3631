// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The colours the tiles are drawn in, for the window's appearance. In light appearance they are
// the group colours as designed. In dark appearance each group colour becomes the mix of it
// that reads on the window's colour: several were chosen for a light board (the flowers'
// purple, the seasons' brown) and nearly vanish on a dark one.
//
// A selected tile lies on the selection mark, a light grey card in either appearance. On it
// the designed colours read as they always did, while the lightened ones would fade into the
// grey; so a selected tile keeps its designed colour, and looks exactly as in light appearance.
#pragma once

#include <QColor>
#include <QHash>

#include "model/spielfeld.h"

class QPalette;

namespace tarvelin {

// Dark when the window colour is darker than the window text (Qt 6.4 has no colour-scheme
// query; dark desktop themes are recognised by their palette).
bool ist_dunkel(const QPalette& palette);

class Kachelfarben {
public:
    // Takes the appearance and the window colour from the palette of the window.
    void übernimm(const QPalette& palette);

    bool dunkel() const { return dunkel_; }
    QColor Farbe(Code code, bool markiert) const;

private:
    bool dunkel_ = false;
    QHash<Farbwert, Farbwert> lesbar_;  // designed group colour → its readable mix
};

}  // namespace tarvelin
