// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The colours the tiles are drawn in, for the window's appearance. In light appearance they are
// the group colours as designed, on the board and on the selection mark alike.
//
// In dark appearance each group colour becomes the mix of it that reads on the window's colour:
// several were chosen for a light board (the flowers' purple, the seasons' brown) and nearly
// vanish on a dark one. A selected tile lies on the mark, a light grey card in either
// appearance, where the lightened colours would fade into the grey (under 2 : 1). There the
// group colour is darkened instead, keeping its hue, until the glyph stands out from the
// card's darkest grey as a picture must (Grafikkontrast); colours that do so already stay as
// designed. Light appearance never changes.
#pragma once

#include <QColor>
#include <QHash>

#include "model/spielfeld.h"

class QPalette;
class QPixmap;

namespace tarvelin {

inline const QColor Ersatzgrau(0xB4, 0xB4, 0xB4);  // the mark when its picture is missing

// The darkest grey (by relative luminance) a mark drawn from this picture shows under a glyph:
// of its opaque pixels, or Ersatzgrau for a missing picture.
Farbwert dunkelstes_Markengrau(const QPixmap* bild);

class Kachelfarben {
  public:
    // Takes the appearance (dunkle_Darstellung) and the window colour from the palette of the
    // window; the picture of the selection mark is asked for only in dark appearance.
    void übernimm(const QPalette& palette, const QPixmap* (*marke)());

    QColor Farbe(Code code, bool markiert) const;

  private:
    bool dunkel_ = false;
    QHash<Farbwert, Farbwert> auf_dem_Fenster_;  // designed group colour → readable on the window
    QHash<Farbwert, Farbwert> auf_der_Marke_;    // designed group colour → visible on the mark
};

}  // namespace tarvelin
