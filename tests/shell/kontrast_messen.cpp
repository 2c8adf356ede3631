// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Measures a screenshot of the game's window, as the X server shows it: the contrast of every
// tile's glyph and of the counter against the window's colour, and of the selection mark.
//
// Usage: kontrast_messen [--dunkel|--hell] <picture of the window> <groß|mittel|klein>
//                        [<x> <y> of a selected tile]
// Prints one line per ink colour found and ends with 1 when anything falls short: a glyph or the
// counter below 4.5 : 1 (readable text), the mark below 3 : 1 against the window, or the glyph
// on the mark below 3 : 1 against the mark. With --dunkel the window must also be darker than
// the counter's text (the game in dark appearance). With --hell the picture must show light
// appearance as designed instead: a window lighter than the counter, the counter black and
// every glyph in its group's designed colour (readability is not asked there: the design's
// colours are the design's).
#include <QImage>
#include <QMap>
#include <QSet>
#include <QTextStream>
#include <cstdlib>

#include "model/spielfeld.h"
#include "tinte.h"
#include "view/groessen.h"

using namespace tarvelin;
using namespace tarvelin::test;

namespace {

QTextStream aus(stdout);

QString hex(QRgb farbe) {
    return QColor::fromRgb(farbe).name();
}

bool Brettgröße_von(const QString& name, Brettgröße& größe) {
    if (name == QStringLiteral("groß") || name == QStringLiteral("gross"))
        return größe = Brettgröße::groß, true;
    if (name == QStringLiteral("mittel")) return größe = Brettgröße::mittel, true;
    if (name == QStringLiteral("klein")) return größe = Brettgröße::klein, true;
    return false;
}

struct Messung {
    const QImage& bild;
    Maße m;
    QPoint inhalt;  // the content area's corner: the menu bar lies above it
    QRgb hinten;

    QRect Feld(int x, int y) const { return Kachel_Rechteck(m, x, y).translated(inhalt); }
};

// Every tile's ink against the window, gathered by colour.
bool Kacheln_lesbar(const Messung& mess, QPoint markiert) {
    QMap<QRgb, int> tinten;
    bool gut = true;
    for (int y = 1; y <= 9; ++y)
        for (int x = 1; x <= 16; ++x) {
            if (QPoint(x, y) == markiert) continue;
            const QRgb tinte = Tinte(mess.bild, mess.Feld(x, y), mess.hinten);
            ++tinten[tinte & 0xFFFFFF];
            if (Kontrast_von(tinte, mess.hinten) < Mindestkontrast) {
                aus << "FAIL: tile (" << x << ", " << y << ") " << hex(tinte) << '\n';
                gut = false;
            }
        }
    for (auto it = tinten.cbegin(); it != tinten.cend(); ++it)
        aus << "tiles in " << hex(it.key()) << ": " << it.value() << ", contrast "
            << QString::number(Kontrast_von(it.key(), mess.hinten), 'f', 2) << " : 1\n";
    return gut;
}

QRect Zählerfeld(const Messung& mess) {
    return {mess.inhalt.x() + mess.m.fenster_breite - 133,
            mess.inhalt.y() + mess.m.fenster_höhe - 40, 100, 20};
}

bool Zähler_lesbar(const Messung& mess) {
    const QRect feld = Zählerfeld(mess);
    const QRgb tinte = Tinte(mess.bild, feld, mess.hinten);
    const double k = Kontrast_von(tinte, mess.hinten);
    aus << "counter in " << hex(tinte) << ", contrast " << QString::number(k, 'f', 2) << " : 1\n";
    return Tintenpixel(mess.bild, feld, mess.hinten) > 20 && k >= Mindestkontrast;
}

// The mark against the window along its left edge, and the glyph on it against the card.
bool Marke_sichtbar(const Messung& mess, QPoint zelle) {
    const QRect feld = mess.Feld(zelle.x(), zelle.y());
    double am_wenigsten = 21;
    for (int y = feld.top() + feld.height() / 10; y < feld.bottom() - feld.height() / 10; ++y)
        am_wenigsten =
            std::min(am_wenigsten, Kontrast_von(mess.bild.pixel(feld.left() + 1, y), mess.hinten));
    const QRgb karte = mess.bild.pixel(feld.left() + 1, feld.center().y());
    const QRgb tinte = Tinte(mess.bild, Karte(feld), karte);
    const double auf_karte = Kontrast_von(tinte, karte);
    aus << "mark " << hex(karte) << ", contrast to the window at least "
        << QString::number(am_wenigsten, 'f', 2) << " : 1; glyph on it " << hex(tinte) << ", "
        << QString::number(auf_karte, 'f', 2) << " : 1\n";
    return am_wenigsten >= 3.0 && auf_karte >= 3.0;
}

QRgb Zählertinte(const Messung& mess) {
    return Tinte(mess.bild, Zählerfeld(mess), mess.hinten);
}

bool Fenster_dunkel(const Messung& mess) {
    const bool dunkel =
        Leuchtdichte(mess.hinten & 0xFFFFFF) < Leuchtdichte(Zählertinte(mess) & 0xFFFFFF);
    if (!dunkel) aus << "FAIL: the window is not darker than its text\n";
    return dunkel;
}

// Light appearance as designed: black counter on a lighter window, each tile in a group colour.
bool wie_entworfen(const Messung& mess) {
    QSet<QRgb> entworfen;
    for (Code code = 126976; code <= 127017; ++code) entworfen.insert(Spielfeld::Farbe(code));
    const QRgb zähler = Zählertinte(mess) & 0xFFFFFF;
    aus << "counter in " << hex(zähler) << '\n';
    bool gut = zähler == 0 && Leuchtdichte(mess.hinten & 0xFFFFFF) > Leuchtdichte(zähler);
    QMap<QRgb, int> tinten;
    for (int y = 1; y <= 9; ++y)
        for (int x = 1; x <= 16; ++x)
            ++tinten[Tinte(mess.bild, mess.Feld(x, y), mess.hinten) & 0xFFFFFF];
    for (auto it = tinten.cbegin(); it != tinten.cend(); ++it) {
        const bool Gruppenfarbe = entworfen.contains(it.key());
        aus << (Gruppenfarbe ? "" : "FAIL: ") << "tiles in " << hex(it.key()) << ": " << it.value()
            << (Gruppenfarbe ? ", a designed colour\n" : ", no designed colour\n");
        gut = gut && Gruppenfarbe;
    }
    aus << (gut ? "light as designed\n" : "FAIL: not light as designed\n");
    return gut;
}

}  // namespace

int main(int argc, char** argv) {
    const QString art = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const bool hell = art == QStringLiteral("--hell");
    const bool dunkel = art == QStringLiteral("--dunkel");
    if (hell || dunkel) --argc, ++argv;
    Brettgröße größe{};
    if ((argc != 3 && argc != 5) || !Brettgröße_von(QString::fromLocal8Bit(argv[2]), größe)) {
        aus << "usage: kontrast_messen [--dunkel|--hell] <picture> <groß|mittel|klein> [<x> "
               "<y>]\n";
        return 2;
    }
    const QImage bild =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    const Maße m = maße(größe);
    if (bild.width() != m.fenster_breite || bild.height() < m.fenster_höhe) {
        aus << "FAIL: the picture is " << bild.width() << " x " << bild.height()
            << ", not the window of that board\n";
        return 1;
    }
    const QPoint inhalt(0, bild.height() - m.fenster_höhe);
    const Messung mess{bild, m, inhalt, bild.pixel(inhalt + QPoint(5, 5))};
    aus << "window " << hex(mess.hinten) << '\n';
    if (hell) return wie_entworfen(mess) ? 0 : 1;
    const QPoint markiert = argc == 5 ? QPoint(std::atoi(argv[3]), std::atoi(argv[4])) : QPoint();
    bool gut = Kacheln_lesbar(mess, markiert);
    gut = Zähler_lesbar(mess) && gut;
    if (argc == 5) gut = Marke_sichtbar(mess, markiert) && gut;
    if (dunkel) gut = Fenster_dunkel(mess) && gut;
    aus << (gut ? "readable\n" : "FAIL: not readable\n");
    return gut ? 0 : 1;
}
