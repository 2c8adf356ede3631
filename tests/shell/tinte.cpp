// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tinte.h"

#include <QHash>

namespace tarvelin::test {

namespace {

// Converts the picture to RGB32 first, so every pixel reads as one opaque RGB value, and visits
// only the part of the area that lies inside the picture. Colours are compared on their low 24
// bits, so alpha never counts, and f sees every pixel that is not exactly the background.
template <typename F>
void für_Tinte(const QImage& bild, const QRegion& bereich, QRgb hintergrund, F&& f) {
    const QImage rgb = bild.convertToFormat(QImage::Format_RGB32);
    for (const QRect& r : bereich.intersected(rgb.rect()))
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QRgb p = rgb.pixel(x, y) & 0xFFFFFF;
                if (p != (hintergrund & 0xFFFFFF)) f(p);
            }
}

}  // namespace

// Counts how often each colour occurs, then keeps the colour farthest from the background by
// squared RGB distance that occurs at least twice. Starting from the background means an empty or
// inkless area returns it. Example: on white, black lies 3 × 255² = 195075 away.
QRgb Tinte(const QImage& bild, const QRegion& bereich, QRgb hintergrund) {
    QHash<QRgb, int> anzahl;
    für_Tinte(bild, bereich, hintergrund, [&](QRgb p) { ++anzahl[p]; });
    const auto abstand = [hintergrund](QRgb p) {
        const int r = qRed(p) - qRed(hintergrund), g = qGreen(p) - qGreen(hintergrund),
                  b = qBlue(p) - qBlue(hintergrund);
        return r * r + g * g + b * b;
    };
    QRgb fernste = hintergrund & 0xFFFFFF;
    for (auto it = anzahl.cbegin(); it != anzahl.cend(); ++it)
        if (it.value() >= 2 && abstand(it.key()) > abstand(fernste)) fernste = it.key();
    return fernste;
}

QRegion Karte(const QRect& canvas) {
    // For a canvas 100 pixels wide this is 15, so a 15 × 15 square is cut from each corner.
    const int ecke = canvas.width() * 15 / 100;  // the card's corner radius is 12 % of its width
    // Drops the two outermost pixels on every side.
    QRegion karte(canvas.adjusted(2, 2, -2, -2));
    // Each point is the top left of a square that sits flush in one corner: the right edge is
    // reached by going back ecke − 1 pixels from right().
    for (const QPoint& p : {canvas.topLeft(), canvas.topRight() - QPoint(ecke - 1, 0),
                            canvas.bottomLeft() - QPoint(0, ecke - 1),
                            canvas.bottomRight() - QPoint(ecke - 1, ecke - 1)})
        karte -= QRect(p, QSize(ecke, ecke));
    return karte;
}

// Counts every differing pixel, not every distinct colour.
int Tintenpixel(const QImage& bild, const QRegion& bereich, QRgb hintergrund) {
    int n = 0;
    für_Tinte(bild, bereich, hintergrund, [&](QRgb) { ++n; });
    return n;
}

}  // namespace tarvelin::test
