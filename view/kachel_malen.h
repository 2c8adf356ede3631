// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Drawing one tile: its glyph, centred on half the canvas width, on a baseline three
// quarters down, nine tenths of the canvas height tall.
#pragma once

#include <QColor>
#include <QSize>
#include <QString>

#include "model/kacheln.h"

class QPainter;

namespace tarvelin {

// The glyph's size in device pixels: canvas height × 9/10 × scale factor, rounded.
int Glyphengröße(int canvas_höhe, qreal skalierung);

void male_Kachel(QPainter& painter, QSize canvas, Code code, QColor farbe,
                 const QString& zeichensatz, qreal skalierung);

}  // namespace tarvelin
