// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading colours back from rendered pictures: what a glyph or a line of text is inked in, and
// how far it stands out from what lies behind it, as the player sees it on the screen.
#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>

#include "model/lesbare_farbe.h"

namespace tarvelin::test {

// The glyph's solid ink: the colour of the area that lies farthest from the background and
// shows in at least two pixels (a lone pixel is no stroke). Antialiased edges are blends of ink
// and background, so they all lie nearer to the background than the fully covered pixels.
// The background itself when the area holds no ink.
QRgb Tinte(const QImage& bild, const QRegion& bereich, QRgb hintergrund);

// The card of a selection mark drawn over the canvas: without its rounded corners and its
// outermost pixels, which blend with the window behind.
QRegion Karte(const QRect& canvas);

// How many pixels of the area differ from the background.
int Tintenpixel(const QImage& bild, const QRegion& bereich, QRgb hintergrund);

inline double Kontrast_von(QRgb a, QRgb b) {
    return Kontrast(static_cast<Farbwert>(a & 0xFFFFFF), static_cast<Farbwert>(b & 0xFFFFFF));
}

}  // namespace tarvelin::test
