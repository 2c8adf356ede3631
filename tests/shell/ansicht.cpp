// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ansicht.h"

#include <QColor>
#include <QLabel>

#include "darstellung/darstellung.h"
#include "darstellung/kachelfarben.h"
#include "resources/bilder.h"
#include "tinte.h"

namespace tarvelin::test {

// The ranges run without gap from 126976 to 127017, 42 codes in all, which the i % 42 of
// lege_Musterbrett relies on.
const std::array<Gruppe, 7> Gruppen{{
    {"Winde", 126976, 126979},
    {"Drachen", 126980, 126982},
    {"Zahl", 126983, 126991},
    {"Bambus", 126992, 127000},
    {"Sonne", 127001, 127009},
    {"Blumensteine", 127010, 127013},
    {"Jahreszeitensteine", 127014, 127017},
}};

void lege_Musterbrett(Window1& w) {
    Spielfeld& f = w.feld();
    // Cell 1 would hold 126977; copying cell 0 into it makes Geleert1 and Geleert2 a pair.
    for (int i = 0; i < Spielfeld::Zellen; ++i) f.spielstein[i] = 126976 + i % 42;
    f.spielstein[1] = f.spielstein[0];
    // No selection, no marks and a full count, so the board starts fresh before it is redrawn.
    f.markiert.fill(false);
    f.Stein1_value = Spielfeld::leer;
    f.rest = Spielfeld::Zellen;
    w.Neu_zeichnen();
}

void spiele_an(Window1& w) {
    lege_Musterbrett(w);
    klicke(w, Geleert1);
    klicke(w, Geleert2);
    klicke(w, Markiert);
}

QImage Inhaltsbild(const Window1& w) {
    // RGB32 drops alpha, so pixels compare as plain colours.
    return w.Inhalt()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QRect Feld(const Window1& w, Zelle z) {
    // Canvas takes the row and a zero-based column, while Zelle counts x from 1; the origin is
    // mapped into the content area's coordinates.
    const QWidget* c = w.Canvas(static_cast<int>(z.y), static_cast<int>(z.x - 1));
    return QRect(c->mapTo(w.Inhalt(), QPoint(0, 0)), c->size());
}

QRect Zählerfeld(const Window1& w) {
    return w.Label1()->geometry();
}

QRgb Fensterfarbe(const QImage& bild, const Window1& w) {
    // Valid only after spiele_an has removed the first cell's tile.
    return bild.pixel(Feld(w, Geleert1).center());
}

QString hex(QRgb farbe) {
    return QColor::fromRgb(farbe).name();
}

QRgb Gruppentinte(const QImage& bild, const Window1& w, const Gruppe& g, QRgb hinten) {
    // A group with no unselected tile on the board yields the background itself.
    QRgb tinte = hinten;
    for (std::int64_t y = 1; y <= Spielfeld::Zeilen; ++y)
        for (std::int64_t x = 1; x <= Spielfeld::Spalten; ++x) {
            const Code code = w.feld().zelle(x, y);
            if (code < g.erster || code > g.letzter || w.feld().markiert[Spielfeld::index(x, y)])
                continue;
            const QRgb hier = Tinte(bild, Feld(w, {x, y}), hinten);
            // The tile whose ink differs most from the background wins, so tiles with only thin
            // strokes don't lower the result.
            if (Kontrast_von(hier, hinten) > Kontrast_von(tinte, hinten)) tinte = hier;
        }
    return tinte;
}

Marke Marke_von(Window1& w, Code code) {
    Zelle zelle;
    // Walking downward leaves the lowest index holding the code; with no such cell the default
    // Zelle is clicked.
    for (int i = Spielfeld::Zellen - 1; i >= 0; --i)
        if (w.feld().spielstein[i] == code)
            zelle = {i % Spielfeld::Spalten + 1, i / Spielfeld::Spalten + 1};
    // Selected, photographed, released: the board ends as it began.
    klicke(w, zelle);
    const bool markiert = w.feld().markiert[Spielfeld::index(zelle.x, zelle.y)];
    const QImage bild = Inhaltsbild(w);
    klicke(w, zelle);
    // A click that marked nothing yields an empty Marke.
    if (!markiert) return {};
    const QRgb hinten = Fensterfarbe(bild, w);
    const QRect feld = Feld(w, zelle);
    double am_wenigsten = 21;
    // Scans the column one pixel inside the left edge, skipping a tenth at top and bottom, for the
    // weakest contrast to the window.
    for (int y = feld.top() + feld.height() / 10; y < feld.bottom() - feld.height() / 10; ++y)
        am_wenigsten = std::min(am_wenigsten, Kontrast_von(bild.pixel(feld.left() + 1, y), hinten));
    const QRgb karte = bild.pixel(feld.left() + 1, feld.center().y());
    return {karte, Tinte(bild, Karte(feld), karte), am_wenigsten};
}

Sollfarben Sollfarben::für(const Window1& w, bool dunkel) {
    const QPalette& p = w.palette();
    // The active palette's window and text colours; the mark grey is taken from the darkest grey
    // of the Grau picture.
    return {dunkel, Farbwert_von(p.color(QPalette::Active, QPalette::Window)),
            Farbwert_von(p.color(QPalette::Active, QPalette::WindowText)),
            dunkelstes_Markengrau(Grau())};
}

Farbwert Sollfarben::Gruppe(const test::Gruppe& g) const {
    const Farbwert entworfen = Spielfeld::Farbe(g.erster);
    // Light returns the designed colour unchanged; dark adapts it to the window colour.
    return dunkel ? lesbar_auf(entworfen, fenster) : entworfen;
}

Farbwert Sollfarben::auf_der_Marke(Code code) const {
    const Farbwert entworfen = Spielfeld::Farbe(code);
    // Dark darkens the colour against the mark grey until it reaches Grafikkontrast.
    return dunkel ? abgedunkelt_auf(entworfen, Markengrau, Grafikkontrast) : entworfen;
}

}  // namespace tarvelin::test
