// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The tile pictures: each glyph is rasterised once per tile kind, colour, font, canvas size and
// scale factor, and afterwards only copied. Filling a glyph this large from its outline costs
// about half a millisecond, and the toolkit keeps no cache for glyphs of this size: drawn on
// every paint, the 144 tiles alone would take longer than the rest of the start-up together.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>

#include "model/kacheln.h"

namespace tarvelin {

// The glyph of one tile: its ink only, in device pixels of the scale factor (the picture's
// device pixel ratio), and where on the canvas it goes, in canvas points.
struct Kachelbild {
    QImage glyphe;
    QPointF lage;
};

// The glyph of code for a canvas of the given size: centred on round(width / 2), its baseline
// on round(height · 3/4), at a pixel size of round(height · 9/10 · scale factor) device pixels.
// A code without a glyph in the font is drawn by the toolkit's font fallback.
const Kachelbild& Kachelbild_für(Code code, QColor farbe, const QString& zeichensatz, QSize canvas,
                                 qreal skalierung);

}  // namespace tarvelin
