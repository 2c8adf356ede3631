// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Playing without a mouse: the board is one stop of the Tab order, the arrow keys move a
// cursor over its cells, Space and Return do what a click does. The cursor shows only for a
// player who presses keys, and the focus comes back to it after the dialogs.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <algorithm>
#include <random>

#include "app/tarvelin_zwei.h"
#include "dialogs/window2.h"
#include "loeser.h"
#include "testfenster.h"
#include "view/brettfokus.h"

using namespace tarvelin;
using namespace tarvelin::test;

namespace {

// A key as a real one comes: to the window, which hands it to the focused widget.
void taste(Window1& w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::keyClick(w.windowHandle(), k, m);
}

// Every canvas that draws the cursor's frame now.
QList<Zelle> Cursorzellen(const Window1& w) {
    QList<Zelle> zellen;
    for (int zeile = 1; zeile <= 9; ++zeile)
        for (int i = 0; i < 16; ++i)
            if (w.Canvas(zeile, i)->trägt_Cursor()) zellen.append(Zelle{i + 1, zeile});
    return zellen;
}

// The cursor's cell, checked to be the one cell that draws the frame.
Zelle gezeigter_Cursor(const Window1& w) {
    const QList<Zelle> zellen = Cursorzellen(w);
    if (zellen.size() != 1) return Zelle{0, 0};
    return zellen.first();
}

// Moves the cursor with the arrow keys (it shows already).
void gehe_zu(Window1& w, Zelle z) {
    while (w.Brett()->Spalte() < z.x) taste(w, Qt::Key_Right);
    while (w.Brett()->Spalte() > z.x) taste(w, Qt::Key_Left);
    while (w.Brett()->Zeile() < z.y) taste(w, Qt::Key_Down);
    while (w.Brett()->Zeile() > z.y) taste(w, Qt::Key_Up);
}

// Tabs from the first button to the board; false when the board is not in the Tab order.
bool tabbe_zum_Brett(Window1& w) {
    w.PushButton1()->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 12 && !w.Brett()->hasFocus(); ++i) taste(w, Qt::Key_Tab);
    return w.Brett()->hasFocus();
}

// After a dialog: the window is active again and the board has the focus.
void zurück_im_Fenster(Window1& w) {
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTRY_VERIFY(w.Brett()->hasFocus());
}

bool zeigt_Marke(const Window1& w, Zelle z) {
    return w.Canvas(static_cast<int>(z.y), static_cast<int>(z.x - 1))->markiert();
}

}  // namespace

class TastaturTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void das_Brett_ist_ein_Halt_der_Tabfolge();
    void ohne_Tasten_kein_Cursor();
    void Pfeiltasten_data();
    void Pfeiltasten();
    void Leertaste_und_Eingabe_waehlen_und_geben_frei();
    void Paare_mit_Tasten();
    void leere_Zelle_tut_nichts_und_wird_ueberquert();
    void Klick_versteckt_den_Cursor_bis_zur_naechsten_Taste();
    void ganzes_Spiel_bis_zum_Gewinnfenster_und_weiter();
    void Fokus_zurueck_nach_dem_About_Fenster();
    void Fokus_zurueck_nach_dem_About_Fenster_aus_dem_Menue();
    void Fenster_zurueck_zeigt_den_Cursor_wie_zuvor();
    void Escape_beendet_auch_auf_dem_Brett();
    void F10_oeffnet_das_Menue();

  private:
    std::unique_ptr<Window1> w;
    std::unique_ptr<Tonprotokoll> töne;
};

void TastaturTest::init() {
    töne.reset();
    töne = std::make_unique<Tonprotokoll>();
    w = gestartetes_Fenster();
    QVERIFY(w);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
}

void TastaturTest::cleanup() {
    w.reset();
}

// The board comes once in a round of Tab, right after the sound switch; no canvas ever holds
// the focus itself, and the cursor starts on the top-left cell.
void TastaturTest::das_Brett_ist_ein_Halt_der_Tabfolge() {
    QVERIFY(Cursorzellen(*w).isEmpty());
    w->PushButton1()->setFocus(Qt::TabFocusReason);
    QWidgetList runde;
    do {
        taste(*w, Qt::Key_Tab);
        QWidget* f = QApplication::focusWidget();
        QVERIFY(f);
        QVERIFY2(!dynamic_cast<Kachelfläche*>(f), qPrintable(f->objectName()));
        runde.append(f);
    } while (runde.last() != w->PushButton1() && runde.size() < 20);
    QCOMPARE(runde.last(), w->PushButton1());
    QCOMPARE(runde.count(w->Brett()), 1);
    const auto stelle = runde.indexOf(w->Brett());
    QVERIFY(stelle > 0);
    QCOMPARE(runde[stelle - 1], static_cast<QWidget*>(w->CheckBox1()));

    QVERIFY(tabbe_zum_Brett(*w));
    QCOMPARE(gezeigter_Cursor(*w), (Zelle{1, 1}));
    taste(*w, Qt::Key_Tab);  // leaving the board takes the cursor away
    QVERIFY(Cursorzellen(*w).isEmpty());
    taste(*w, Qt::Key_Backtab);
    QVERIFY(w->Brett()->hasFocus());
    QCOMPARE(gezeigter_Cursor(*w), (Zelle{1, 1}));
}

// A player who only clicks sees the board as ever: no cursor, before or after play.
void TastaturTest::ohne_Tasten_kein_Cursor() {
    klicke(*w, 3, 3);
    klicke(*w, 3, 3);
    klicke(*w, 9, 5);
    QVERIFY(w->Brett()->hasFocus());  // a click still gives the board the focus
    QVERIFY(Cursorzellen(*w).isEmpty());
    QVERIFY(!w->Brett()->Cursor_gezeigt());
}

void TastaturTest::Pfeiltasten_data() {
    QTest::addColumn<QString>("tasten");  // l r o u: left, right, up, down
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::newRow("keine") << "" << 1 << 1;
    QTest::newRow("links und oben am Rand") << "lloo" << 1 << 1;
    QTest::newRow("eins rechts") << "r" << 2 << 1;
    QTest::newRow("eins hinunter") << "u" << 1 << 2;
    QTest::newRow("hin und zurück") << "rrruul" << 3 << 3;
    QTest::newRow("rechter Rand") << QString(20, QLatin1Char('r')) << 16 << 1;
    QTest::newRow("unterer Rand") << QString(12, QLatin1Char('u')) << 1 << 9;
    QTest::newRow("Ecke unten rechts")
        << QString(20, QLatin1Char('r')) + QString(12, QLatin1Char('u')) << 16 << 9;
    QTest::newRow("zurück aus der Ecke")
        << QString(20, QLatin1Char('r')) + QString(12, QLatin1Char('u')) + "lo" << 15 << 8;
}

void TastaturTest::Pfeiltasten() {
    QFETCH(QString, tasten);
    QFETCH(int, x);
    QFETCH(int, y);
    QVERIFY(tabbe_zum_Brett(*w));
    const Spielfeld vorher = w->feld();
    for (QChar t : tasten) {
        const Qt::Key k = t == u'l'   ? Qt::Key_Left
                          : t == u'r' ? Qt::Key_Right
                          : t == u'o' ? Qt::Key_Up
                                      : Qt::Key_Down;
        taste(*w, k);
    }
    QCOMPARE(gezeigter_Cursor(*w), (Zelle{x, y}));
    QCOMPARE(w->Brett()->Spalte(), x);
    QCOMPARE(w->Brett()->Zeile(), y);
    QVERIFY(w->Brett()->hasFocus());
    QCOMPARE(w->feld().markiert, vorher.markiert);  // moving selects nothing
}

// Space selects, Return releases, Return selects anew: exactly what clicks do.
void TastaturTest::Leertaste_und_Eingabe_waehlen_und_geben_frei() {
    QVERIFY(tabbe_zum_Brett(*w));
    gehe_zu(*w, {5, 3});
    const Code code = w->feld().zelle(5, 3);
    taste(*w, Qt::Key_Space);
    QVERIFY(zeigt_Marke(*w, {5, 3}));
    QCOMPARE(w->feld().Stein1_value, code);
    QCOMPARE(w->feld().Stein1_x, 5);
    QCOMPARE(w->feld().Stein1_y, 3);
    taste(*w, Qt::Key_Return);
    QVERIFY(!zeigt_Marke(*w, {5, 3}));
    QCOMPARE(w->feld().Stein1_value, Spielfeld::leer);
    taste(*w, Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(zeigt_Marke(*w, {5, 3}));
    QCOMPARE(gezeigter_Cursor(*w), (Zelle{5, 3}));  // the cursor stays on the selected tile
}

// A pair removed and a pair refused by keys, with their sounds and the counter.
void TastaturTest::Paare_mit_Tasten() {
    lege_Brett(*w, Bild{"", "#AB#", "#ES#"});
    QVERIFY(tabbe_zum_Brett(*w));
    gehe_zu(*w, {2, 3});
    taste(*w, Qt::Key_Space);
    taste(*w, Qt::Key_Right);
    taste(*w, Qt::Key_Return);
    QCOMPARE(töne->gespielt, QStringList{QStringLiteral("Basso.aiff")});
    QVERIFY(!zeigt_Marke(*w, {2, 3}) && !zeigt_Marke(*w, {3, 3}));
    QCOMPARE(w->feld().rest, 8);

    gehe_zu(*w, {2, 2});
    taste(*w, Qt::Key_Return);
    taste(*w, Qt::Key_Right);
    taste(*w, Qt::Key_Space);
    QCOMPARE(töne->gespielt.last(), QStringLiteral("Glass.aiff"));
    QCOMPARE(w->feld().zelle(2, 2), Spielfeld::leer);
    QCOMPARE(w->feld().zelle(3, 2), Spielfeld::leer);
    QCOMPARE(w->Label1()->text(), QStringLiteral("Reststeine: 6"));
    QCOMPARE(gezeigter_Cursor(*w), (Zelle{3, 2}));  // on the emptied cell, still shown
}

void TastaturTest::leere_Zelle_tut_nichts_und_wird_ueberquert() {
    lege_Brett(*w, Bild{"E..E", "SS"});
    QVERIFY(tabbe_zum_Brett(*w));
    taste(*w, Qt::Key_Space);  // (1, 1) selected
    gehe_zu(*w, {2, 1});
    for (Qt::Key k : {Qt::Key_Space, Qt::Key_Return}) taste(*w, k);
    QCOMPARE(w->feld().Stein1_value, w->feld().zelle(1, 1));
    QVERIFY(zeigt_Marke(*w, {1, 1}));
    QVERIFY(!zeigt_Marke(*w, {2, 1}));
    QVERIFY(töne->gespielt.isEmpty());
    gehe_zu(*w, {4, 1});  // over the second empty cell
    QCOMPARE(gezeigter_Cursor(*w), (Zelle{4, 1}));
    taste(*w, Qt::Key_Space);
    QCOMPARE(w->feld().rest, 2);  // the pair went
}

// A click hides the cursor; the next key only shows it again where it was, and does nothing else.
void TastaturTest::Klick_versteckt_den_Cursor_bis_zur_naechsten_Taste() {
    QVERIFY(tabbe_zum_Brett(*w));
    gehe_zu(*w, {4, 2});
    klicke(*w, 9, 6);
    QVERIFY(zeigt_Marke(*w, {9, 6}));
    QVERIFY(Cursorzellen(*w).isEmpty());
    QVERIFY(w->Brett()->hasFocus());
    taste(*w, Qt::Key_Right);
    QCOMPARE(gezeigter_Cursor(*w), (Zelle{4, 2}));
    taste(*w, Qt::Key_Right);
    QCOMPARE(gezeigter_Cursor(*w), (Zelle{5, 2}));

    klicke(*w, 9, 6);  // released by the mouse
    QVERIFY(Cursorzellen(*w).isEmpty());
    for (Qt::Key k : {Qt::Key_Space, Qt::Key_Return}) {
        taste(*w, k);  // shows the cursor, selects nothing
        QCOMPARE(gezeigter_Cursor(*w), (Zelle{5, 2}));
        QCOMPARE(w->feld().Stein1_value, Spielfeld::leer);
        klicke(*w, 9, 6);
        klicke(*w, 9, 6);
    }
    taste(*w, Qt::Key_Space);
    taste(*w, Qt::Key_Space);  // the cursor shows already: this one selects
    QVERIFY(zeigt_Marke(*w, {5, 2}));
}

// A whole game by keys alone: every pair found with the arrow keys, taken with Space or
// Return; the win dialog closed with Return; the board has the focus again, with the cursor
// where it was, on the next deal.
void TastaturTest::ganzes_Spiel_bis_zum_Gewinnfenster_und_weiter() {
    std::mt19937_64 zufall(2024);
    w->feld().spielstein = lösbares_Brett(zufall);
    w->Neu_zeichnen();
    const auto züge = Lösung(w->feld().spielstein);
    QVERIFY(züge);
    QVERIFY(tabbe_zum_Brett(*w));
    bool gesehen = false;
    schließe_Gewinnfenster_wenn_offen(Schließen::Eingabetaste, &gesehen);
    bool leertaste = true;
    for (const auto& [a, b] : *züge) {
        for (Zelle z : {a, b}) {
            gehe_zu(*w, z);
            taste(*w, leertaste ? Qt::Key_Space : Qt::Key_Return);
            leertaste = !leertaste;
        }
    }
    QVERIFY(gesehen);
    QCOMPARE(töne->gespielt.last(), QStringLiteral("Fanfare.aif"));
    QCOMPARE(w->Label1()->text(), QStringLiteral("Reststeine: 144"));
    QCOMPARE(belegte_Zellen(*w), 144);
    zurück_im_Fenster(*w);
    QCOMPARE(gezeigter_Cursor(*w), züge->back().second);
    taste(*w, Qt::Key_Left);  // and play goes on
    taste(*w, Qt::Key_Space);
    const Zelle letzte = züge->back().second;
    QCOMPARE(w->feld().Stein1_x, std::max<std::int64_t>(1, letzte.x - 1));
    QCOMPARE(w->feld().Stein1_y, letzte.y);
}

void TastaturTest::Fokus_zurueck_nach_dem_About_Fenster() {
    QVERIFY(tabbe_zum_Brett(*w));
    gehe_zu(*w, {6, 4});
    bool offen = false;
    QTimer::singleShot(50, [&offen] {
        if (auto* about = qobject_cast<tarvelin::Window2*>(QApplication::activeModalWidget())) {
            offen = true;
            QTest::keyClick(about->HTMLViewer1(), Qt::Key_Escape);
        }
    });
    static_cast<Tarvelin_zwei*>(qApp)->ÜberTarvelinMenu_Action();
    QVERIFY(offen);
    zurück_im_Fenster(*w);
    QCOMPARE(gezeigter_Cursor(*w), (Zelle{6, 4}));
    taste(*w, Qt::Key_Down);
    QCOMPARE(gezeigter_Cursor(*w), (Zelle{6, 5}));
}

// The About window chosen from the menu bar by keys, as a player without a mouse opens it: the
// keyboard comes back to the board, not to the menu bar.
void TastaturTest::Fokus_zurueck_nach_dem_About_Fenster_aus_dem_Menue() {
    static_cast<Tarvelin_zwei*>(qApp)->registriere_Über(w->ÜberTarvelinMenu());
    QVERIFY(tabbe_zum_Brett(*w));
    gehe_zu(*w, {6, 4});
    bool offen = false;
    QTimer schließer;
    connect(&schließer, &QTimer::timeout, [&offen] {
        if (auto* about = qobject_cast<tarvelin::Window2*>(QApplication::activeModalWidget())) {
            offen = true;
            QTest::keyClick(about->HTMLViewer1(), Qt::Key_Escape);
        }
    });
    schließer.start(20);
    for (Qt::Key k : {Qt::Key_F10, Qt::Key_Escape, Qt::Key_Left, Qt::Key_Return}) taste(*w, k);
    QTRY_VERIFY(offen);
    zurück_im_Fenster(*w);
    QCOMPARE(gezeigter_Cursor(*w), (Zelle{6, 4}));
    taste(*w, Qt::Key_Down);
    QCOMPARE(gezeigter_Cursor(*w), (Zelle{6, 5}));
}

// Another window takes the focus and gives it back: the cursor is as it was, shown or hidden.
void TastaturTest::Fenster_zurueck_zeigt_den_Cursor_wie_zuvor() {
    QWidget anderes;
    anderes.setFocusPolicy(Qt::StrongFocus);
    const auto weg_und_zurück = [&] {
        anderes.show();
        anderes.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&anderes));
        QVERIFY(Cursorzellen(*w).isEmpty());
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QTRY_VERIFY(w->Brett()->hasFocus());
    };
    QVERIFY(tabbe_zum_Brett(*w));
    gehe_zu(*w, {7, 7});
    weg_und_zurück();
    QCOMPARE(gezeigter_Cursor(*w), (Zelle{7, 7}));

    klicke(*w, 2, 2);  // hidden by the mouse: stays hidden
    weg_und_zurück();
    QVERIFY(Cursorzellen(*w).isEmpty());
    taste(*w, Qt::Key_Up);
    QCOMPARE(gezeigter_Cursor(*w), (Zelle{7, 7}));
}

void TastaturTest::Escape_beendet_auch_auf_dem_Brett() {
    QVERIFY(tabbe_zum_Brett(*w));
    QSignalSpy quit(w->PushButton2(), &QPushButton::clicked);
    taste(*w, Qt::Key_Escape);
    QCOMPARE(quit.count(), 1);
}

// F10 opens the first menu; Escape then closes the menu only, and the board keeps the focus.
void TastaturTest::F10_oeffnet_das_Menue() {
    QVERIFY(tabbe_zum_Brett(*w));
    QSignalSpy quit(w->PushButton2(), &QPushButton::clicked);
    taste(*w, Qt::Key_F10);
    QTRY_VERIFY(QApplication::activePopupWidget());
    auto* menü = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menü);
    QCOMPARE(menü->menuAction(), w->FileMenu());
    QTest::keyClick(menü, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(quit.count(), 0);
}

// The About handler belongs to the application: the test runs in the game's own.
int main(int argc, char** argv) {
    Tarvelin_zwei app(argc, argv);
    TastaturTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tastatur_test.moc"
