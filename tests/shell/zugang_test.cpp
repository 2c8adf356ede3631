// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The board as a screen reader gets it from Qt's accessibility layer, in the process: each cell
// named by kind and place, the selected tile, the cell under the keyboard cursor, a tile's
// action, and the news of each move. What Orca makes of it is xvfb_orca.sh's test.
#include <QAccessible>
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>

#include "dialogs/window3.h"
#include "testfenster.h"
#include "view/brettfokus.h"

using namespace tarvelin;
using namespace tarvelin::test;

namespace {

struct Meldung {
    QAccessible::Event art;
    QObject* objekt;
    QAccessible::State zustand;  // for a state change: the states that changed
    QString text;                // for an announcement
};

QList<Meldung>& Meldungen() {
    static QList<Meldung> liste;
    return liste;
}

// A message for the screen reader is an announcement from Qt 6.8 on, before that a notification
// that appears: both are kept by their text.
void zeichne_auf(QAccessibleEvent* e) {
    Meldung m{e->type(), e->object(), {}, {}};
    if (e->type() == QAccessible::StateChanged)
        m.zustand = static_cast<QAccessibleStateChangeEvent*>(e)->changedStates();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (e->type() == QAccessible::Announcement)
        m.text = static_cast<QAccessibleAnnouncementEvent*>(e)->message();
#endif
    if (e->type() == QAccessible::ObjectShow && e->accessibleInterface() &&
        e->accessibleInterface()->role() == QAccessible::Notification)
        m.text = e->accessibleInterface()->text(QAccessible::Name);
    Meldungen().append(m);
}

QStringList Ansagen() {
    QStringList texte;
    for (const Meldung& m : Meldungen())
        if (!m.text.isEmpty()) texte << m.text;
    return texte;
}

// The events of that kind, as the cells they came from: "(x, y)".
QStringList Zellen_gemeldet(const Window1& w, QAccessible::Event art) {
    QStringList zellen;
    for (const Meldung& m : Meldungen())
        for (int y = 1; y <= 9; ++y)
            for (int x = 1; x <= 16; ++x)
                if (m.art == art && m.objekt == w.Canvas(y, x - 1))
                    zellen << QStringLiteral("(%1, %2)").arg(x).arg(y);
    return zellen;
}

QAccessibleInterface* Zugang(const Window1& w, Zelle z) {
    return QAccessible::queryAccessibleInterface(
        w.Canvas(static_cast<int>(z.y), static_cast<int>(z.x - 1)));
}

QAccessibleInterface* Zugang_des(QObject* objekt) {
    return QAccessible::queryAccessibleInterface(objekt);
}

QString Name(const Window1& w, Zelle z) {
    return Zugang(w, z)->text(QAccessible::Name);
}

bool ausgewählt(QAccessible::State s) {
    return s.selected;
}
bool fokussiert(QAccessible::State s) {
    return s.focused;
}

// The cells that report the state, as "(x, y)".
QStringList Zellen_mit(const Window1& w, bool (*zustand)(QAccessible::State)) {
    QStringList zellen;
    for (int y = 1; y <= 9; ++y)
        for (int x = 1; x <= 16; ++x)
            if (zustand(Zugang(w, {x, y})->state()))
                zellen << QStringLiteral("(%1, %2)").arg(x).arg(y);
    return zellen;
}

bool gemeldet(QAccessible::Event art, const QObject* objekt) {
    for (const Meldung& m : Meldungen())
        if (m.art == art && m.objekt == objekt) return true;
    return false;
}

}  // namespace

class ZugangTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void Namen_nach_Art_und_Platz();
    void gleiche_Art_gleicher_Name_auf_dem_ganzen_Brett();
    void Zelle_liegt_ueber_ihrem_Platz();
    void nur_der_gewaehlte_Stein_ist_selected();
    void nur_die_Zelle_unter_dem_Cursor_hat_den_Fokus();
    void Aktion_wie_ein_Klick_und_was_gemeldet_wird();
    void abgelehntes_Paar_wird_gemeldet();
    void Tab_auf_das_Brett_endet_auf_der_Zelle();
    void Rand_und_Eingabetaste_werden_angesagt();
    void Zaehler_ist_die_Statusleiste();
    void Glueckwunsch_ist_fester_Text();
    void Sieg_erst_der_Dialog_dann_die_Nachricht();

  private:
    std::unique_ptr<Window1> w;
    std::unique_ptr<Tonprotokoll> töne;
};

// Qt tells the news only while an assistive technology listens: the test runs beside the
// AT-SPI bus (xvfb_zugang.sh), and the news go to the recorder instead of the bus.
void ZugangTest::initTestCase() {
    QAccessible::installUpdateHandler(zeichne_auf);
    QWidget fenster;  // Qt's bridge to the bus starts with the first window
    fenster.show();
    QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(),
                              "no AT-SPI bus: run this test through xvfb_zugang.sh", 20000);
}

void ZugangTest::init() {
    töne.reset();
    töne = std::make_unique<Tonprotokoll>();
    w = gestartetes_Fenster();
    QVERIFY(w);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    Meldungen().clear();
}

void ZugangTest::cleanup() {
    w.reset();
}

void ZugangTest::Namen_nach_Art_und_Platz() {
    lege_Brett(*w, Bild{"EPC#", "", "....S"});
    const struct {
        Zelle zelle;
        const char* name;
    } fälle[] = {
        {{1, 1}, "Ostwind, Spalte 1, Zeile 1"},
        {{2, 1}, "Blüte Pflaume, Spalte 2, Zeile 1"},
        {{3, 1}, "Blüte Chrysantheme, Spalte 3, Zeile 1"},
        {{4, 1}, "Kreis 9, Spalte 4, Zeile 1"},
        {{5, 3}, "Südwind, Spalte 5, Zeile 3"},
        {{4, 3}, "leer, Spalte 4, Zeile 3"},
        {{16, 9}, "leer, Spalte 16, Zeile 9"},
    };
    for (const auto& f : fälle) {
        QCOMPARE(Name(*w, f.zelle), QString::fromUtf8(f.name));
        QCOMPARE(Zugang(*w, f.zelle)->role(), QAccessible::Cell);
    }
    QCOMPARE(Zugang(*w, {1, 1})->actionInterface()->actionNames(),
             QStringList{QAccessibleActionInterface::pressAction()});
    QVERIFY(Zugang(*w, {4, 3})->actionInterface()->actionNames().isEmpty());  // empty: no action
}

// On a dealt board: 144 different names; the kind part of two names is the same exactly when
// the tiles are of one kind.
void ZugangTest::gleiche_Art_gleicher_Name_auf_dem_ganzen_Brett() {
    static const QRegularExpression form(QStringLiteral("^(.+), Spalte (\\d+), Zeile (\\d+)$"));
    QSet<QString> namen;
    QHash<QString, Code> art_zu_code;
    QHash<Code, QString> code_zu_art;
    for (int y = 1; y <= 9; ++y)
        for (int x = 1; x <= 16; ++x) {
            const QString name = Name(*w, {x, y});
            const auto treffer = form.match(name);
            QVERIFY2(treffer.hasMatch(), qPrintable(name));
            QCOMPARE(treffer.captured(2).toInt(), x);
            QCOMPARE(treffer.captured(3).toInt(), y);
            const QString art = treffer.captured(1);
            const Code code = w->feld().zelle(x, y);
            QCOMPARE(art_zu_code.value(art, code), code);
            QCOMPARE(code_zu_art.value(code, art), art);
            art_zu_code.insert(art, code);
            code_zu_art.insert(code, art);
            namen.insert(name);
        }
    QCOMPARE(namen.size(), 144);
    QCOMPARE(art_zu_code.size(), 42);
}

void ZugangTest::Zelle_liegt_ueber_ihrem_Platz() {
    for (Zelle z : {Zelle{1, 1}, Zelle{16, 9}, Zelle{7, 4}}) {
        const QWidget* c = w->Canvas(static_cast<int>(z.y), static_cast<int>(z.x - 1));
        QCOMPARE(Zugang(*w, z)->rect(), QRect(c->mapToGlobal(QPoint(0, 0)), c->size()));
    }
}

// Selected: the state, the selection event that Qt's bridges pass on, and the name, which a
// screen reader speaks on the cell and where the player asks where they are.
void ZugangTest::nur_der_gewaehlte_Stein_ist_selected() {
    lege_Brett(*w, Bild{"", "#AB#", "#ES#"});
    QVERIFY(Zellen_mit(*w, ausgewählt).isEmpty());
    Meldungen().clear();
    klicke(*w, 2, 3);
    QCOMPARE(Zellen_mit(*w, ausgewählt), QStringList{"(2, 3)"});
    QCOMPARE(Name(*w, {2, 3}), QStringLiteral("Ostwind, Spalte 2, Zeile 3, ausgewählt"));
    QCOMPARE(Zellen_gemeldet(*w, QAccessible::NameChanged), QStringList{"(2, 3)"});
    QCOMPARE(Zellen_gemeldet(*w, QAccessible::SelectionAdd), QStringList{"(2, 3)"});
    klicke(*w, 2, 3);  // let go
    QVERIFY(Zellen_mit(*w, ausgewählt).isEmpty());
    QCOMPARE(Name(*w, {2, 3}), QStringLiteral("Ostwind, Spalte 2, Zeile 3"));
    QCOMPARE(Zellen_gemeldet(*w, QAccessible::SelectionRemove), QStringList{"(2, 3)"});
    // No cell calls itself selectable, an empty one is not greyed out: Orca would say so on each.
    QVERIFY(Zellen_mit(*w, [](QAccessible::State s) { return bool(s.selectable); }).isEmpty());
    QVERIFY(Zellen_mit(*w, [](QAccessible::State s) { return bool(s.disabled); }).isEmpty());
}

void ZugangTest::nur_die_Zelle_unter_dem_Cursor_hat_den_Fokus() {
    QVERIFY(Zellen_mit(*w, fokussiert).isEmpty());
    w->PushButton1()->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 12 && !w->Brett()->hasFocus(); ++i)
        QTest::keyClick(w->windowHandle(), Qt::Key_Tab);
    QVERIFY(w->Brett()->hasFocus());
    QCOMPARE(Zellen_mit(*w, fokussiert), QStringList{"(1, 1)"});
    Meldungen().clear();
    QTest::keyClick(w->windowHandle(), Qt::Key_Right);
    QTest::keyClick(w->windowHandle(), Qt::Key_Down);
    QCOMPARE(Zellen_mit(*w, fokussiert), QStringList{"(2, 2)"});
    // A screen reader speaks each new cell, and nothing of the cells it left.
    QCOMPARE(Zellen_gemeldet(*w, QAccessible::Focus), (QStringList{"(2, 1)", "(2, 2)"}));
    QVERIFY(Zellen_gemeldet(*w, QAccessible::StateChanged).isEmpty());
    QTest::keyClick(w->windowHandle(), Qt::Key_Tab);
    QVERIFY(Zellen_mit(*w, fokussiert).isEmpty());
}

// The action of two tiles removes the pair: the cells say "leer", the counter's name follows
// the label, and Qt 6.8 and later announce the outcome.
void ZugangTest::Aktion_wie_ein_Klick_und_was_gemeldet_wird() {
    lege_Brett(*w, Bild{"", "#AB#", "#ES#"});
    w->Label1()->setText(QStringLiteral("Reststeine: 8"));
    Meldungen().clear();
    const QString drücken = QAccessibleActionInterface::pressAction();
    Zugang(*w, {2, 2})->actionInterface()->doAction(drücken);
    QCOMPARE(Zellen_mit(*w, ausgewählt), QStringList{"(2, 2)"});
    Zugang(*w, {3, 2})->actionInterface()->doAction(drücken);
    QCOMPARE(w->feld().rest, 6);
    QCOMPARE(töne->gespielt, QStringList{QStringLiteral("Glass.aiff")});
    QCOMPARE(Name(*w, {2, 2}), QStringLiteral("leer, Spalte 2, Zeile 2"));
    QCOMPARE(Name(*w, {3, 2}), QStringLiteral("leer, Spalte 3, Zeile 2"));
    QVERIFY(gemeldet(QAccessible::NameChanged, w->Canvas(2, 1)));
    QVERIFY(gemeldet(QAccessible::NameChanged, w->Canvas(2, 2)));
    QAccessibleInterface* zähler = QAccessible::queryAccessibleInterface(w->Label1());
    QCOMPARE(zähler->text(QAccessible::Name), QStringLiteral("Reststeine: 6"));
    QVERIFY(gemeldet(QAccessible::NameChanged, w->Label1()));
    QCOMPARE(Ansagen(), QStringList{QStringLiteral("Paar entfernt, Reststeine: 6")});
    // The emptied cells offer nothing any more.
    QVERIFY(Zugang(*w, {2, 2})->actionInterface()->actionNames().isEmpty());
    Zugang(*w, {2, 2})->actionInterface()->doAction(drücken);
    QCOMPARE(w->feld().Stein1_value, Spielfeld::leer);
}

void ZugangTest::abgelehntes_Paar_wird_gemeldet() {
    lege_Brett(*w, Bild{"", "#AB#", "#ES#"});
    Meldungen().clear();
    const QString drücken = QAccessibleActionInterface::pressAction();
    Zugang(*w, {2, 3})->actionInterface()->doAction(drücken);
    Zugang(*w, {3, 3})->actionInterface()->doAction(drücken);
    QCOMPARE(töne->gespielt, QStringList{QStringLiteral("Basso.aiff")});
    QVERIFY(Zellen_mit(*w, ausgewählt).isEmpty());
    // The first tile was selected and is let go; the second, marked and let go within the move,
    // is no news: a screen reader would say "selected, not selected" for it.
    QCOMPARE(Zellen_gemeldet(*w, QAccessible::NameChanged), (QStringList{"(2, 3)", "(2, 3)"}));
    QCOMPARE(Zellen_gemeldet(*w, QAccessible::SelectionAdd), QStringList{"(2, 3)"});
    QCOMPARE(Zellen_gemeldet(*w, QAccessible::SelectionRemove), QStringList{"(2, 3)"});
    QCOMPARE(Ansagen(), QStringList{QStringLiteral("Paar abgelehnt")});
}

// Qt tells the board's own focus after its focus handler: the cell's must come after it, or a
// screen reader ends on the board and never speaks the cell. How to play comes after it, once.
void ZugangTest::Tab_auf_das_Brett_endet_auf_der_Zelle() {
    for (int mal = 1; mal <= 2; ++mal) {
        w->CheckBox1()->setFocus(Qt::TabFocusReason);
        Meldungen().clear();
        QTest::keyClick(w->windowHandle(), Qt::Key_Tab);
        QVERIFY(w->Brett()->hasFocus());
        QTRY_COMPARE(Zellen_gemeldet(*w, QAccessible::Focus), QStringList{"(1, 1)"});
        QObject* zuletzt = nullptr;
        for (const Meldung& m : Meldungen())
            if (m.art == QAccessible::Focus) zuletzt = m.objekt;
        QCOMPARE(zuletzt, static_cast<QObject*>(w->Canvas(1, 0)));
        QCOMPARE(Ansagen(), mal == 1 ? QStringList{Brettfokus::Hinweis} : QStringList{});
    }
    QCOMPARE(Zugang_des(w->Brett())->text(QAccessible::Name), QStringLiteral("Spielbrett"));
}

// What no cell's focus tells: the edge, and a tile selected or let go with Return (after Space a
// screen reader speaks the selection itself). The cursor's cell, renamed by its selection, is
// told of its focus again: a screen reader reads it anew without speaking it twice.
void ZugangTest::Rand_und_Eingabetaste_werden_angesagt() {
    lege_Brett(*w, Bild{"AB"});
    w->CheckBox1()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w->windowHandle(), Qt::Key_Tab);
    Meldungen().clear();
    QTest::keyClick(w->windowHandle(), Qt::Key_Up);
    QCOMPARE(Ansagen(), QStringList{QStringLiteral("Rand")});
    QVERIFY(Zellen_gemeldet(*w, QAccessible::Focus).isEmpty());
    const struct {
        Qt::Key taste;
        bool ausgewählt;
        QStringList ansagen;
    } fälle[] = {
        {Qt::Key_Space, true, {}},
        {Qt::Key_Space, false, {}},
        {Qt::Key_Return, true, {QStringLiteral("ausgewählt")}},
        {Qt::Key_Return, false, {QStringLiteral("nicht ausgewählt")}},
    };
    for (const auto& f : fälle) {
        Meldungen().clear();
        QTest::keyClick(w->windowHandle(), f.taste);
        QCOMPARE(Zellen_mit(*w, ausgewählt), f.ausgewählt ? QStringList{"(1, 1)"} : QStringList{});
        QCOMPARE(Ansagen(), f.ansagen);
        QCOMPARE(Zellen_gemeldet(*w, QAccessible::Focus), QStringList{"(1, 1)"});
        QVERIFY(Zellen_gemeldet(*w, QAccessible::NameChanged).isEmpty());
    }
}

// The counter is the window's status bar: a screen reader reads it on its command at any time.
void ZugangTest::Zaehler_ist_die_Statusleiste() {
    QAccessibleInterface* zähler = Zugang_des(w->Label1());
    QCOMPARE(zähler->role(), QAccessible::StatusBar);
    QCOMPARE(zähler->text(QAccessible::Name), QStringLiteral("Reststeine: 144"));
}

// The congratulation is static text, which a screen reader speaks as the dialog opens.
void ZugangTest::Glueckwunsch_ist_fester_Text() {
    QAccessibleInterface* text = Zugang_des(::Window3()->TextField1());
    QCOMPARE(text->role(), QAccessible::StaticText);
    QCOMPARE(text->text(QAccessible::Name),
             QStringLiteral("Herzlichen Glückwunsch – Sie haben Tarvelin2 gelöst!"));
    ::Window3()->deleteLater();
}

// At the win a screen reader speaks the key that took the last pair, then the dialog's text, then
// the last pair's news: the dialog waits a moment for the screen reader's echo of the key, and
// the news waits for the dialog to be up. Either, out of turn, would cut the other short.
void ZugangTest::Sieg_erst_der_Dialog_dann_die_Nachricht() {
    lege_Brett(*w, Bild{"", ".AB"});
    Meldungen().clear();
    bool gesehen = false;
    const QObject* ok = nullptr;  // only compared: the dialog is gone when it is closed
    schließe_Gewinnfenster_wenn_offen(Schließen::OK, &gesehen, [&] {
        ok = ::Window3()->PushButton1();
        // Closed only once it is up and has told what it waited for, as a player would.
        QVERIFY(QTest::qWaitForWindowActive(::Window3()));
        QTRY_VERIFY(!Ansagen().isEmpty());
    });
    const QString drücken = QAccessibleActionInterface::pressAction();
    Zugang(*w, {2, 2})->actionInterface()->doAction(drücken);
    Zugang(*w, {3, 2})->actionInterface()->doAction(drücken);
    QCOMPARE(w->feld().rest, 0);
    QVERIFY2(!QApplication::activeModalWidget(), "the dialog did not wait");
    QVERIFY(Ansagen().isEmpty());

    QTRY_VERIFY_WITH_TIMEOUT(gesehen && !QApplication::activeModalWidget(), 10000);
    QCOMPARE(Ansagen(), QStringList{QStringLiteral("Paar entfernt, Reststeine: 0. Gewonnen!")});
    qsizetype fokus_auf_OK = -1, nachricht = -1;
    for (qsizetype i = 0; i < Meldungen().size(); ++i) {
        const Meldung& m = Meldungen()[i];
        if (m.art == QAccessible::Focus && m.objekt == ok && fokus_auf_OK < 0) fokus_auf_OK = i;
        if (!m.text.isEmpty()) nachricht = i;
    }
    QVERIFY2(fokus_auf_OK >= 0, "the dialog's OK never had the focus");
    QVERIFY2(fokus_auf_OK < nachricht, "the news came before the dialog was up");
}

QTEST_MAIN(ZugangTest)
#include "zugang_test.moc"
