// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Playing through the window: clicks on the tile canvases select, release, remove and refuse
// tiles, with their marks, sounds and counter, up to the win dialog and the next deal.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "dialogs/window3.h"
#include "loeser.h"
#include "resources/bilder.h"
#include "resources/klang.h"
#include "testfenster.h"

using namespace tarvelin;
using namespace tarvelin::test;

// Registering Schließen as a metatype lets it serve as a QTest data column, which
// letztes_Paar_gewinnt_data needs for its three ways of closing the win dialog.
Q_DECLARE_METATYPE(tarvelin::test::Schließen)

namespace {

// True only if the canvas is marked and its background is Grau(). Cells count columns from 1 but
// canvases from 0, so cell {5, 3} is Canvas(3, 4).
bool zeigt_Marke(const Window1& w, Zelle z) {
    const Kachelfläche* c = w.Canvas(static_cast<int>(z.y), static_cast<int>(z.x - 1));
    return c->markiert() && c->Hintergrund() == Grau();
}

// Walks all 9 × 16 = 144 canvases. Each marked one adds its bool as 1, so the result runs from 0
// to 144.
int markierte(const Window1& w) {
    int n = 0;
    for (int zeile = 1; zeile <= 9; ++zeile)
        for (int i = 0; i < 16; ++i) n += w.Canvas(zeile, i)->markiert();
    return n;
}

// The two tiles A and B of a picture, clicked in that order.
void klicke_Paar(Window1& w, const Bild& bild) {
    klicke(w, finde(bild, 'A'));
    klicke(w, finde(bild, 'B'));
}

}  // namespace

class SpielenTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void Auswahl_Freigabe_und_neue_Auswahl();
    void Paare_die_gehen_data();
    void Paare_die_gehen();
    void Paare_die_bleiben_data();
    void Paare_die_bleiben();
    void entfernte_Zellen_bleiben_tot_auch_nach_Neu_zeichnen();
    void ohne_Ton_spielt_nichts();
    void letztes_Paar_gewinnt_data();
    void letztes_Paar_gewinnt();
    void neues_Brett_erst_nach_dem_Gewinnfenster();
    void ganzes_Spiel_bis_zum_Sieg();

private:
    // A fresh window for each case, built in init().
    std::unique_ptr<Window1> w;
    std::unique_ptr<Tonprotokoll> töne;
};

void SpielenTest::init() {
    // Resetting first destroys the old recorder before the new one is built; assigning make_unique
    // straight away would destroy it only after the new one exists.
    töne.reset();  // the recorders restore each other in turn
    töne = std::make_unique<Tonprotokoll>();
    w = gestartetes_Fenster();
    QVERIFY(w);
}

// One tile is clicked three times: select, release, select again. None of these clicks may play a
// sound.
void SpielenTest::Auswahl_Freigabe_und_neue_Auswahl() {
    const Code code = w->feld().zelle(5, 3);
    klicke(*w, 5, 3);
    QVERIFY(zeigt_Marke(*w, {5, 3}));
    QCOMPARE(w->feld().Stein1_value, code);
    QCOMPARE(w->feld().Stein1_x, 5);
    QCOMPARE(w->feld().Stein1_y, 3);

    klicke(*w, 5, 3);
    QCOMPARE(markierte(*w), 0);
    QCOMPARE(w->Canvas(3, 4)->Hintergrund(), transparent());
    QCOMPARE(w->feld().Stein1_value, Spielfeld::leer);

    klicke(*w, 5, 3);
    QVERIFY(zeigt_Marke(*w, {5, 3}));
    QVERIFY(töne->gespielt.isEmpty());
}

void SpielenTest::Paare_die_gehen_data() {
    QTest::addColumn<QStringList>("bild");
    // Neighbours and tiles on one outer line go whatever lies between them.
    QTest::newRow("Nachbarn waagerecht") << QStringList{"#######", "######AB#"};
    QTest::newRow("Nachbarn senkrecht") << QStringList{"######A", "######B#", "########"};
    QTest::newRow("linke Spalte") << QStringList{"", "A###", "#", "#", "#", "#", "#", "B"};
    QTest::newRow("rechte Spalte")
        << QStringList{"", "###############A", "###############", "", "", "", "", "###############B"};
    QTest::newRow("obere Zeile") << QStringList{"A##############B", "################"};
    QTest::newRow("untere Zeile") << QStringList{"", "", "", "", "", "", "", "################",
                                                 "A##############B"};
    QTest::newRow("ein Knick") << QStringList{"#A.#", "#.B#"};
    QTest::newRow("Z") << QStringList{"A..#", "##.#", "##..B"};
    QTest::newRow("Blumen") << QStringList{"", "#PC#"};
    QTest::newRow("Jahreszeiten") << QStringList{"", "#FW#"};
}

void SpielenTest::Paare_die_gehen() {
    QFETCH(QStringList, bild);
    std::vector<std::string> zeilen;
    for (const QString& z : bild) zeilen.push_back(z.toStdString());
    Bild b(zeilen.begin(), zeilen.end());
    // The picture's pair: A and B, or the two flowers, or the two seasons.
    const bool blumen = bild.join("").contains('P');
    const bool jahr = bild.join("").contains('F');
    const Zelle erste = finde(b, blumen ? 'P' : jahr ? 'F' : 'A');
    const Zelle zweite = finde(b, blumen ? 'C' : jahr ? 'W' : 'B');
    lege_Brett(*w, b);
    const int vorher = belegte_Zellen(*w);
    // Suppose the picture lays 40 tiles. Then rest becomes 42 and belegte_Zellen drops to 38,
    // while the label must read "Reststeine: 40", since the counter is taken from rest minus the
    // pair.
    w->feld().rest = vorher + 2;  // not the last pair

    klicke(*w, erste);
    klicke(*w, zweite);

    QCOMPARE(belegte_Zellen(*w), vorher - 2);
    for (Zelle z : {erste, zweite}) {
        QCOMPARE(w->feld().zelle(z.x, z.y), Spielfeld::leer);
        // A removed cell's canvas is disabled, so later clicks on it do nothing.
        QVERIFY(!w->Canvas(static_cast<int>(z.y), static_cast<int>(z.x - 1))->isEnabled());
    }
    QCOMPARE(markierte(*w), 0);
    QCOMPARE(w->Label1()->text(), QStringLiteral("Reststeine: %1").arg(vorher));
    // Exactly one sound is recorded for the pair, and snd() still holds the name of the last one
    // played.
    QCOMPARE(töne->gespielt, QStringList{"Glass.aiff"});
    QCOMPARE(w->snd()->name(), QStringLiteral("Glass.aiff"));
}

void SpielenTest::Paare_die_bleiben_data() {
    QTest::addColumn<QStringList>("bild");
    QTest::addColumn<char>("erste");
    QTest::addColumn<char>("zweite");
    QTest::newRow("verschiedene Winde") << QStringList{"", "#ES#"} << 'E' << 'S';
    QTest::newRow("Blume und Jahreszeit") << QStringList{"", "#PF#"} << 'P' << 'F';
    QTest::newRow("kein Weg") << QStringList{"", ".#A#", ".###", ".#B#", ".###"} << 'A' << 'B';
    QTest::newRow("drei Knicke") << QStringList{"", "#A#", "#.#####", "#...#B#", "#####.#", "#####"}
                                 << 'A' << 'B';
}

void SpielenTest::Paare_die_bleiben() {
    QFETCH(QStringList, bild);
    QFETCH(char, erste);
    QFETCH(char, zweite);
    std::vector<std::string> zeilen;
    for (const QString& z : bild) zeilen.push_back(z.toStdString());
    Bild b(zeilen.begin(), zeilen.end());
    lege_Brett(*w, b);
    // Board and counter are snapshotted to show that a refused pair removes nothing and changes no
    // text.
    const Brett vorher = w->feld().spielstein;
    const QString zähler = w->Label1()->text();

    klicke(*w, finde(b, erste));
    klicke(*w, finde(b, zweite));

    QCOMPARE(töne->gespielt, QStringList{"Basso.aiff"});
    QCOMPARE(markierte(*w), 0);
    // The first tile's mark is cleared when the pair is refused, so its background returns to
    // transparent.
    QCOMPARE(w->Canvas(static_cast<int>(finde(b, erste).y), static_cast<int>(finde(b, erste).x - 1))
                 ->Hintergrund(),
             transparent());
    QCOMPARE(w->feld().spielstein, vorher);
    QCOMPARE(w->Label1()->text(), zähler);
    QCOMPARE(w->feld().Stein1_value, Spielfeld::leer);

    klicke(*w, finde(b, zweite));  // the next click selects anew
    QVERIFY(zeigt_Marke(*w, finde(b, zweite)));
}

void SpielenTest::entfernte_Zellen_bleiben_tot_auch_nach_Neu_zeichnen() {
    const Bild b{"", "#AB#", "#EE#"};
    lege_Brett(*w, b);
    // Many tiles are left on the counter, so this pair is not the last and no new deal follows.
    w->feld().rest = 40;
    klicke_Paar(*w, b);
    QVERIFY(!w->Canvas(2, 1)->isEnabled());

    w->Neu_zeichnen();  // as after a change of the scale factor: every canvas enabled again
    QVERIFY(w->Canvas(2, 1)->isEnabled());
    const Spielfeld vorher = w->feld();
    // Cell (2, 2) held A, removed above. Its canvas is enabled again, yet the click must select
    // nothing.
    klicke(*w, 2, 2);  // nothing selected
    QCOMPARE(w->feld().Stein1_value, Spielfeld::leer);
    QCOMPARE(markierte(*w), 0);

    // E at (2, 3) is selected, then the cell where B was is clicked. The selection must stay and
    // nothing may be removed.
    klicke(*w, 2, 3);  // a tile selected, then the empty cell
    klicke(*w, 3, 2);
    QVERIFY(zeigt_Marke(*w, {2, 3}));
    QCOMPARE(markierte(*w), 1);
    QCOMPARE(w->feld().rest, vorher.rest);
    // Only the removed pair made a sound; the clicks on empty cells made none.
    QCOMPARE(töne->gespielt, QStringList{"Glass.aiff"});
}

void SpielenTest::ohne_Ton_spielt_nichts() {
    // Clicking the check box turns the sounds off; the next line checks that Töne follows it.
    QTest::mouseClick(w->CheckBox1(), Qt::LeftButton);
    QVERIFY(!w->feld().Töne);
    lege_Brett(*w, Bild{"", "#AB#", "#ES#"});
    w->feld().rest = 10;
    // The shorter picture puts A and B where the laid board has them, so the pair is removed. The
    // E and S at (2, 3) and (3, 3) are then refused: rest falls from 10 to 8 only.
    klicke_Paar(*w, Bild{"", "#AB#"});
    klicke(*w, 2, 3);
    klicke(*w, 3, 3);
    QCOMPARE(w->feld().rest, 8);
    QVERIFY(töne->gespielt.isEmpty());
    // No sound was ever started, so snd() was never set.
    QCOMPARE(w->snd(), nullptr);
}

void SpielenTest::letztes_Paar_gewinnt_data() {
    QTest::addColumn<Schließen>("wie");
    QTest::newRow("OK") << Schließen::OK;
    QTest::newRow("Eingabetaste") << Schließen::Eingabetaste;
    QTest::newRow("Schließknopf") << Schließen::Schließknopf;
}

void SpielenTest::letztes_Paar_gewinnt() {
    QFETCH(Schließen, wie);
    // With only A and B on the board, rest is 2 and this pair is the last.
    const Bild b{"", "", "", "", ".....A..B"};
    lege_Brett(*w, b);
    QCOMPARE(w->feld().rest, 2);

    bool gesehen = false;
    QString zähler_im_Dialog;
    // The handler is armed before the clicks because the dialog opens during the second one. Its
    // callback reads the counter while the dialog is open, before the new deal resets it.
    schließe_Gewinnfenster_wenn_offen(wie, &gesehen,
                                      [&] { zähler_im_Dialog = w->Label1()->text(); });
    klicke_Paar(*w, b);

    QVERIFY(gesehen);
    QCOMPARE(zähler_im_Dialog, QStringLiteral("Reststeine: 0"));
    QCOMPARE(töne->gespielt, QStringList{"Fanfare.aif"});
    QCOMPARE(w->Label1()->text(), QStringLiteral("Reststeine: 144"));
    QCOMPARE(w->feld().rest, 144);
    QCOMPARE(belegte_Zellen(*w), 144);
    QCOMPARE(markierte(*w), 0);
    QCOMPARE(w->feld().Stein1_value, Spielfeld::leer);
    for (int zeile = 1; zeile <= 9; ++zeile)
        for (int i = 0; i < 16; ++i) QVERIFY(w->Canvas(zeile, i)->isEnabled());
    // Whichever way the dialog was closed, no modal window may remain.
    QTRY_VERIFY(!QApplication::activeModalWidget());
}

void SpielenTest::neues_Brett_erst_nach_dem_Gewinnfenster() {
    const Bild b{"A", "B"};
    lege_Brett(*w, b);
    Brett im_Dialog{};
    bool aktiv_im_Dialog = true;
    // The callback runs while the dialog is open. At that moment the board must be empty and a
    // canvas disabled; the new deal of 144 comes only after the dialog closes.
    schließe_Gewinnfenster_wenn_offen(Schließen::OK, nullptr, [&] {
        im_Dialog = w->feld().spielstein;
        aktiv_im_Dialog = w->Canvas(1, 0)->isEnabled();
    });
    klicke_Paar(*w, b);
    QCOMPARE(im_Dialog, Spielfeld::leeres_Brett());
    QVERIFY(!aktiv_im_Dialog);
    QCOMPARE(w->feld().rest, 144);
    QVERIFY(w->Canvas(1, 0)->isEnabled());
}

void SpielenTest::ganzes_Spiel_bis_zum_Sieg() {
    // A fixed seed gives the same solvable board on every run, and the solution removes 144 tiles
    // in 72 pairs.
    std::mt19937_64 zufall(2024);
    w->feld().spielstein = lösbares_Brett(zufall);
    w->Neu_zeichnen();
    const auto züge = Lösung(w->feld().spielstein);
    QVERIFY(züge);
    QCOMPARE(züge->size(), size_t{72});

    bool gesehen = false;
    schließe_Gewinnfenster_wenn_offen(Schließen::OK, &gesehen);
    for (const auto& [a, b] : *züge) {
        klicke(*w, a);
        klicke(*w, b);
        // The label is checked only while rest lies strictly between 0 and 144. After the last
        // pair the board is dealt anew, and that case is checked at the end.
        if (w->feld().rest > 0 && w->feld().rest < 144)
            QCOMPARE(w->Label1()->text(), QStringLiteral("Reststeine: %1").arg(w->feld().rest));
    }
    QVERIFY(gesehen);
    // 72 pairs give 71 removal sounds plus the fanfare for the last one.
    QStringList erwartet(71, QStringLiteral("Glass.aiff"));
    erwartet << QStringLiteral("Fanfare.aif");
    QCOMPARE(töne->gespielt, erwartet);
    QCOMPARE(w->Label1()->text(), QStringLiteral("Reststeine: 144"));
    QCOMPARE(belegte_Zellen(*w), 144);
}

QTEST_MAIN(SpielenTest)
#include "spielen_test.moc"
