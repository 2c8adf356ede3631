// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the player sees of the game's appearance, read from the pixels of the main window: the
// window's colour, each tile group's ink, the counter's ink, and a selected tile on its mark;
// and the colours the game is meant to draw in, light or dark, for the window's palette.
#pragma once

#include <QImage>
#include <QString>
#include <array>

#include "testfenster.h"

namespace tarvelin::test {

// The seven tile groups by their codes.
struct Gruppe {
    const char* name;
    Code erster, letzter;
};
extern const std::array<Gruppe, 7> Gruppen;

inline constexpr Zelle Geleert1{1, 1}, Geleert2{2, 1};  // the pair removed before every check
inline constexpr Zelle Markiert{5, 3};  // a flower, the group that fares worst on dark

// A board with every kind in view, each of them twice or more (cell i holds kind i mod 42), the
// first two cells a pair side by side.
void lege_Musterbrett(Window1& w);

// Mid-game: one pair removed (the counter says 142) and a flower selected.
void spiele_an(Window1& w);

QImage Inhaltsbild(const Window1& w);

// Where a cell's canvas and the counter lie in the picture of the content area.
QRect Feld(const Window1& w, Zelle z);
QRect Zählerfeld(const Window1& w);

// The window's own colour, read from the canvas of a removed tile, which shows only the window.
QRgb Fensterfarbe(const QImage& bild, const Window1& w);

QString hex(QRgb farbe);

// The ink of a group: its glyphs' solid ink, over every unselected tile of the group. On the
// small board some glyphs have only strokes thinner than a pixel (the two of bamboo's sticks,
// the tile frames), so the pure colour shows only where a glyph has broader ink.
QRgb Gruppentinte(const QImage& bild, const Window1& w, const Gruppe& g, QRgb hinten);

// A tile of the given kind, selected by a click and released again after the picture.
struct Marke {
    QRgb karte;                   // the card's grey beside the glyph
    QRgb tinte;                   // the glyph's ink on it
    double Kontrast_zum_Fenster;  // the least contrast of the card's left edge to the window
};
Marke Marke_von(Window1& w, Code code);

// The colours the game is meant to draw in, for the window's palette in the given appearance:
// light, as designed (group colours, black counter, group colours on the mark); dark, each
// group lightened just as far as it needs on this window, the counter in the palette's text
// colour, a selected tile darkened as far as it needs on the mark.
struct Sollfarben {
    bool dunkel;
    Farbwert fenster, Text, Markengrau;

    static Sollfarben für(const Window1& w, bool dunkel);
    Farbwert Gruppe(const test::Gruppe& g) const;
    Farbwert auf_der_Marke(Code code) const;
    Farbwert Zähler() const { return dunkel ? Text : 0x000000; }
};

}  // namespace tarvelin::test
