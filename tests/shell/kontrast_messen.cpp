// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Measures a screenshot of the game's window, as the X server shows it: the contrast of every
// tile's glyph and of the counter against the window's colour, and of the selection mark.
//
// Usage: kontrast_messen [--dunkel|--hell|--hoch-hell|--hoch-dunkel] <picture of the window>
//                        <groß|mittel|klein> [<x> <y> of a selected tile]
// Prints one line per ink colour found and ends with 1 when anything falls short: a glyph or the
// counter below 4.5 : 1 (readable text), the mark below 3 : 1 against the window, or the glyph
// on the mark below 3 : 1 against the mark. With --dunkel the window must also be darker than
// the counter's text (the game in dark appearance). With --hell the picture must show light
// appearance as designed instead: a window lighter than the counter, the counter black and
// every glyph in its group's designed colour (readability is not asked there: the design's
// colours are the design's).
//
// --hoch-hell and --hoch-dunkel ask what high contrast promises, on a light or a dark window:
// seven ink colours on the board, each taken for the group whose designed colour it lies
// nearest (the way a player who knows the design tells them), each at least 7 : 1 on the window
// and within 12 degrees of its group's designed hue, every two at least 20 apart by CIEDE2000
// (Little CMS's formula); the counter and the text of the button "Neues Spiel" at 7 : 1; a
// selected glyph at 4.5 : 1 on its mark, and the mark at 3 : 1 on the window.
#include <lcms2.h>

#include <QImage>
#include <QMap>
#include <QSet>
#include <QTextStream>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <numeric>

#include "model/farbraum.h"
#include "model/kontrastfarben.h"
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
bool Kacheln_lesbar(const Messung& mess, QPoint markiert, double mindestens,
                    QMap<QRgb, int>& tinten) {
    bool gut = true;
    for (int y = 1; y <= 9; ++y)
        for (int x = 1; x <= 16; ++x) {
            if (QPoint(x, y) == markiert) continue;
            const QRgb tinte = Tinte(mess.bild, mess.Feld(x, y), mess.hinten);
            ++tinten[tinte & 0xFFFFFF];
            if (Kontrast_von(tinte, mess.hinten) < mindestens) {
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

bool Zähler_lesbar(const Messung& mess, double mindestens) {
    const QRect feld = Zählerfeld(mess);
    const QRgb tinte = Tinte(mess.bild, feld, mess.hinten);
    const double k = Kontrast_von(tinte, mess.hinten);
    aus << "counter in " << hex(tinte) << ", contrast " << QString::number(k, 'f', 2) << " : 1\n";
    return Tintenpixel(mess.bild, feld, mess.hinten) > 20 && k >= mindestens;
}

// The button "Neues Spiel": its text against its face, the face being the colour most of the
// button's inside shows.
bool Knopf_lesbar(const Messung& mess, double mindestens) {
    const QRect knopf(mess.inhalt.x() + 13, mess.inhalt.y() + mess.m.fenster_höhe - 40, 111, 20);
    const QRect innen = knopf.adjusted(3, 3, -3, -3);
    QMap<QRgb, int> anzahl;
    for (int y = innen.top(); y <= innen.bottom(); ++y)
        for (int x = innen.left(); x <= innen.right(); ++x) ++anzahl[mess.bild.pixel(x, y)];
    const QRgb fläche = std::max_element(anzahl.cbegin(), anzahl.cend()).key();
    const QRgb tinte = Tinte(mess.bild, innen, fläche);
    const double k = Kontrast_von(tinte, fläche);
    aus << "button text " << hex(tinte) << " on " << hex(fläche) << ", contrast "
        << QString::number(k, 'f', 2) << " : 1\n";
    return Tintenpixel(mess.bild, innen, fläche) > 20 && k >= mindestens;
}

// The mark against the window along its left edge, and the glyph on it against the card.
bool Marke_sichtbar(const Messung& mess, QPoint zelle, double Glyphe_mindestens) {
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
    return am_wenigsten >= 3.0 && auf_karte >= Glyphe_mindestens;
}

double CIEDE2000(QRgb eins, QRgb zwei) {
    const Lab a = Lab_von(eins & 0xFFFFFF), b = Lab_von(zwei & 0xFFFFFF);
    cmsCIELab x{a.L, a.a, a.b}, y{b.L, b.a, b.b};
    return cmsCIE2000DeltaE(&x, &y, 1, 1, 1);
}

const char* const Gruppennamen[] = {"Winde", "Drachen", "Zahl", "Bambus",
                                    "Sonne", "Blumensteine", "Jahreszeitensteine"};

// The seven inks of a high-contrast board, each taken for a group: of all ways to give each
// group one ink, the one whose inks lie nearest their groups' designed colours in sum.
bool Gruppen_unterscheidbar(const QMap<QRgb, int>& tinten) {
    if (tinten.size() != 7) {
        aus << "FAIL: " << tinten.size() << " ink colours on the board, not one for each of the "
            << "seven groups\n";
        return false;
    }
    const QList<QRgb> farben = tinten.keys();
    std::array<int, 7> wahl{}, beste{};
    std::iota(wahl.begin(), wahl.end(), 0);
    double kleinste = 1e9;
    do {
        double summe = 0;
        for (int g = 0; g < 7; ++g)
            summe += CIEDE2000(farben[wahl[g]], Spielfeld::Gruppenfarben[g]);
        if (summe < kleinste) kleinste = summe, beste = wahl;
    } while (std::next_permutation(wahl.begin(), wahl.end()));
    bool gut = true;
    for (int g = 0; g < 7; ++g) {
        const QRgb farbe = farben[beste[g]];
        const double farbton = Farbtonabstand(Farbton(Lab_von(farbe & 0xFFFFFF)),
                                              Farbton(Lab_von(Spielfeld::Gruppenfarben[g])));
        const bool nah = farbton <= Farbtonspielraum;
        aus << (nah ? "" : "FAIL: ") << Gruppennamen[g] << " in " << hex(farbe) << ", hue "
            << QString::number(farbton, 'f', 1) << " degrees from "
            << hex(Spielfeld::Gruppenfarben[g]) << '\n';
        gut = gut && nah;
    }
    double nächste = 1e9;
    QString paar;
    for (int g = 0; g < 7; ++g)
        for (int h = g + 1; h < 7; ++h) {
            const double abstand = CIEDE2000(farben[beste[g]], farben[beste[h]]);
            if (abstand < Gruppenabstand)
                aus << "FAIL: " << Gruppennamen[g] << " and " << Gruppennamen[h] << " only "
                    << QString::number(abstand, 'f', 2) << " apart\n";
            if (abstand < nächste)
                nächste = abstand,
                paar = QStringLiteral("%1 and %2").arg(QLatin1String(Gruppennamen[g]),
                                                       QLatin1String(Gruppennamen[h]));
        }
    aus << "closest groups: " << paar << ", " << QString::number(nächste, 'f', 2)
        << " apart (CIEDE2000)\n";
    return gut && nächste >= Gruppenabstand;
}

QRgb Zählertinte(const Messung& mess) {
    return Tinte(mess.bild, Zählerfeld(mess), mess.hinten);
}

bool Fenster_dunkel(const Messung& mess, bool soll = true) {
    const bool dunkel =
        Leuchtdichte(mess.hinten & 0xFFFFFF) < Leuchtdichte(Zählertinte(mess) & 0xFFFFFF);
    if (dunkel != soll)
        aus << "FAIL: the window is " << (soll ? "not darker" : "darker") << " than its text\n";
    return dunkel == soll;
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
    const bool hoch_hell = art == QStringLiteral("--hoch-hell");
    const bool hoch_dunkel = art == QStringLiteral("--hoch-dunkel");
    const bool hoch = hoch_hell || hoch_dunkel;
    if (hell || dunkel || hoch) --argc, ++argv;
    Brettgröße größe{};
    if ((argc != 3 && argc != 5) || !Brettgröße_von(QString::fromLocal8Bit(argv[2]), größe)) {
        aus << "usage: kontrast_messen [--dunkel|--hell|--hoch-hell|--hoch-dunkel] <picture> "
               "<groß|mittel|klein> [<x> <y>]\n";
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
    const double Schrift = hoch ? Hochkontrast : Mindestkontrast;
    QMap<QRgb, int> tinten;
    bool gut = Kacheln_lesbar(mess, markiert, Schrift, tinten);
    gut = Zähler_lesbar(mess, Schrift) && gut;
    if (argc == 5) gut = Marke_sichtbar(mess, markiert, hoch ? Mindestkontrast : 3.0) && gut;
    if (dunkel || hoch) gut = Fenster_dunkel(mess, !hoch_hell) && gut;
    if (hoch) gut = Gruppen_unterscheidbar(tinten) && Knopf_lesbar(mess, Hochkontrast) && gut;
    aus << (gut ? "readable\n" : "FAIL: not readable\n");
    return gut ? 0 : 1;
}
