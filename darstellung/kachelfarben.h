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
//
// In high contrast, light or dark, each group takes its colour from the high-contrast set of the
// appearance (model/kontrastfarben.h): 7 : 1 on the window, and every two groups apart. The
// mark must stand out from the window too: on a dark window the grey card does, on a light one
// its negative is shown, a dark card. A selected glyph is the group colour lightened on the dark
// card, darkened on the light one, until it reads as text on every grey of it.
#pragma once

#include <QColor>
#include <QHash>

#include "model/spielfeld.h"

class QPalette;
class QPixmap;

namespace tarvelin {

inline const QColor Ersatzgrau(0xB4, 0xB4, 0xB4);  // the mark when its picture is missing

// The lightest and the darkest grey (by relative luminance) a mark drawn from this picture shows
// under a glyph: of its opaque pixels, or Ersatzgrau for a missing picture.
struct Markengrau {
    Farbwert hellstes, dunkelstes;
};
Markengrau Markengrau_von(const QPixmap* bild);
Farbwert dunkelstes_Markengrau(const QPixmap* bild);

class Kachelfarben {
  public:
    // Takes the appearance (dunkle_Darstellung, hoher_Kontrast) and the window colour from the
    // palette of the window, shows the mark for it, and asks for the mark's picture where the
    // glyphs on it need its greys.
    void übernimm(const QPalette& palette, const QPixmap* (*marke)());

    QColor Farbe(Code code, bool markiert) const;

  private:
    bool wie_entworfen_ = true;
    QHash<Farbwert, Farbwert> auf_dem_Fenster_;  // designed group colour → on the window
    QHash<Farbwert, Farbwert> auf_der_Marke_;    // designed group colour → on the mark
};

}  // namespace tarvelin
