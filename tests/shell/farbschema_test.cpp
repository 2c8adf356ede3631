// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop's colour scheme, on a real X server in GTK's Adwaita theme, light or dark
// (xvfb_farbschema.sh sets GTK_THEME). What each case checks depends on the Qt version:
// - Qt 6.4 reports no scheme: the palette alone decides, also against the theme.
// - Qt 6.5 and later report the theme's scheme, and a dark scheme makes the game dark even
//   over a light palette; a light scheme never makes it light over a dark one.
// A player sets the theme this way with GTK_THEME. GNOME's own dark style, and a switch of it
// during a game, are what the desktop tests set (xvfb_desktop.sh, portal_test).
#include <QApplication>
#include <QTest>

#include "ansicht.h"
#include "darstellung/darstellung.h"
#include "tinte.h"

using namespace tarvelin;
using namespace tarvelin::test;

namespace {

const bool Thema_dunkel = qgetenv("GTK_THEME").endsWith(":dark");

// Gives the application a palette of its own for as long as it lives, as a program or a user
// style may, whatever the desktop's theme; restores the palette it found.
class Eigene_Palette {
  public:
    Eigene_Palette(QColor fenster, QColor text) : vorher_(QApplication::palette()) {
        QPalette p(vorher_);
        p.setColor(QPalette::Window, fenster);
        p.setColor(QPalette::WindowText, text);
        QApplication::setPalette(p);
        QCoreApplication::processEvents();
    }
    ~Eigene_Palette() {
        QApplication::setPalette(vorher_);
        QCoreApplication::processEvents();
    }
    Eigene_Palette(const Eigene_Palette&) = delete;
    Eigene_Palette& operator=(const Eigene_Palette&) = delete;

  private:
    QPalette vorher_;
};

// Everything the player sees change with the appearance, against what it should be: each
// group's ink, the counter's, and one kind of each group selected on its mark. In dark
// appearance each also stands out as far as it must. Leaves nothing selected.
void prüfe_Farben(Window1& w, bool dunkel) {
    QCOMPARE(dunkle_Darstellung(), dunkel);
    const Sollfarben soll = Sollfarben::für(w, dunkel);
    const QImage bild = Inhaltsbild(w);
    const QRgb hinten = Fensterfarbe(bild, w);
    QCOMPARE(hex(hinten), hex(soll.fenster));
    for (const Gruppe& g : Gruppen) {
        const QRgb tinte = Gruppentinte(bild, w, g, hinten);
        QCOMPARE(hex(tinte), hex(soll.Gruppe(g)));
        if (dunkel && Leuchtdichte(soll.fenster) < Leuchtdichte(soll.Text))
            QVERIFY2(Kontrast_von(tinte, hinten) >= Mindestkontrast, g.name);
    }
    const QRgb zähler = Tinte(bild, Zählerfeld(w), hinten);
    QCOMPARE(hex(zähler), hex(soll.Zähler()));
    QVERIFY(Kontrast_von(zähler, hinten) >= Mindestkontrast);

    if (w.feld().Stein1_value != Spielfeld::leer) klicke(w, w.feld().Stein1_x, w.feld().Stein1_y);
    for (const Gruppe& g : Gruppen) {
        const Marke marke = Marke_von(w, g.erster);
        QCOMPARE(hex(marke.tinte), hex(soll.auf_der_Marke(g.erster)));
        if (dunkel) QVERIFY2(Kontrast_von(marke.tinte, marke.karte) >= Grafikkontrast, g.name);
    }
}

}  // namespace

class FarbschemaTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void Schema_des_Desktops();
    void Palette_gegen_Schema();

  private:
    std::unique_ptr<Tonprotokoll> töne;
    std::unique_ptr<Window1> w;
};

void FarbschemaTest::init() {
    töne = std::make_unique<Tonprotokoll>();
    w = gestartetes_Fenster();
    QVERIFY(w);
    w->PushButton5_Action();  // the medium board, where every colour shows in full
    spiele_an(*w);
}

void FarbschemaTest::cleanup() {
    w.reset();
    töne.reset();
}

// The theme's own scheme and palette agree: the game is light or dark with the theme.
void FarbschemaTest::Schema_des_Desktops() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    QVERIFY(Farbschema_des_Desktops() == (Thema_dunkel ? Farbschema::dunkel : Farbschema::hell));
#else
    QVERIFY(Farbschema_des_Desktops() == Farbschema::unbekannt);
#endif
    prüfe_Farben(*w, Thema_dunkel);
}

// The application's palette says the opposite of the theme's scheme. Qt 6.4 follows the
// palette. From Qt 6.5 on the game is dark either way: over the dark palette because light
// colours would vanish there, over the light one because the scheme is dark; there the
// group colours worked out for the light window are the designed ones.
void FarbschemaTest::Palette_gegen_Schema() {
    const bool Palette_dunkel = !Thema_dunkel;
    Eigene_Palette palette(Palette_dunkel ? QColor(0x32, 0x32, 0x32) : QColor(0xef, 0xef, 0xef),
                           Palette_dunkel ? QColor(0xf0, 0xf0, 0xf0) : QColor(Qt::black));
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    const bool dunkel = true;
#else
    const bool dunkel = Palette_dunkel;
#endif
    prüfe_Farben(*w, dunkel);
    if (!Palette_dunkel) {
        const Sollfarben soll = Sollfarben::für(*w, dunkel);
        for (const Gruppe& g : Gruppen)
            QCOMPARE(hex(soll.Gruppe(g)), hex(Spielfeld::Farbe(g.erster)));
    }
}

QTEST_MAIN(FarbschemaTest)
#include "farbschema_test.moc"
