// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The menu bar: its entries, Quit, the About command over a game in progress, and the Edit
// items, which work on a focused text field and never touch the board.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "app/tarvelin_zwei.h"
#include "dialogs/window2.h"
#include "testfenster.h"

using namespace tarvelin;
using namespace tarvelin::test;

namespace {

struct Erwartet {
    const char* name;
    const char* titel;
    const char* kürzel;
};

// Each action becomes one line of name, text, shortcut and visibility, with "-" in place of a
// separator's text. This lets a whole menu be compared as one list, so a wrong order or a wrong
// shortcut shows in the failure output.
QStringList Beschreibung(const QList<QAction*>& einträge) {
    QStringList zeilen;
    for (const QAction* a : einträge)
        zeilen << QStringLiteral("%1|%2|%3|%4")
                      .arg(a->objectName(), a->isSeparator() ? QStringLiteral("-") : a->text(),
                           a->shortcut().toString(), a->isVisible() ? "sichtbar" : "versteckt");
    return zeilen;
}

}  // namespace

// Every slot works on a fresh started window, which init creates and cleanup destroys, so no state
// of the board carries over between tests.
class MenueTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void Eintraege_in_ihrer_Reihenfolge();
    void Fenster_findet_jeden_Eintrag_beim_Namen();
    void Quit_beendet_mit_Code_0();
    void Ueber_zeigt_das_About_Fenster_und_das_Spiel_geht_weiter();
    void Bearbeiten_aendert_am_Brett_nichts();
    void Bearbeiten_wirkt_auf_ein_Textfeld();

private:
    std::unique_ptr<Window1> w;
};

// The cast relies on qApp being a Tarvelin_zwei, which main constructs before it runs the tests.
void MenueTest::init() {
    w = gestartetes_Fenster();
    QVERIFY(w);
    static_cast<Tarvelin_zwei*>(qApp)->registriere_Über(w->ÜberTarvelinMenu());
}

void MenueTest::cleanup() { w.reset(); }

void MenueTest::Eintraege_in_ihrer_Reihenfolge() {
    QMenuBar* leiste = w->menuBar();
    QCOMPARE(Beschreibung(leiste->actions()),
             (QStringList{"ÜberTarvelinMenu|Über Tarvelin2||sichtbar", "FileMenu|&File||sichtbar",
                          "EditMenu|&Edit||sichtbar"}));
    QCOMPARE(Beschreibung(w->FileMenu()->menu()->actions()),
             QStringList{"FileQuit|&Quit|Ctrl+Q|sichtbar"});
    // QuitRole lets Qt place the entry where the platform puts Quit, for example in the
    // application menu on macOS.
    QCOMPARE(w->FileQuit()->menuRole(), QAction::QuitRole);
    QCOMPARE(Beschreibung(w->EditMenu()->menu()->actions()),
             (QStringList{"EditUndo|&Undo|Ctrl+Z|sichtbar", "EditSeparator1|-||sichtbar",
                          "EditCut|Cu&t|Ctrl+X|sichtbar", "EditCopy|&Copy|Ctrl+C|sichtbar",
                          "EditPaste|&Paste|Ctrl+V|sichtbar", "EditClear|&Delete||sichtbar",
                          "EditSeparator2|-||sichtbar", "EditSelectAll|Select &All|Ctrl+A|sichtbar"}));
}

// QVERIFY2 reports the name of an accessor that returned null before its object name is checked.
void MenueTest::Fenster_findet_jeden_Eintrag_beim_Namen() {
    const QList<QPair<QAction*, const char*>> einträge{
        {w->ÜberTarvelinMenu(), "ÜberTarvelinMenu"}, {w->FileMenu(), "FileMenu"},
        {w->FileQuit(), "FileQuit"},                 {w->EditMenu(), "EditMenu"},
        {w->EditUndo(), "EditUndo"},                 {w->EditSeparator1(), "EditSeparator1"},
        {w->EditCut(), "EditCut"},                   {w->EditCopy(), "EditCopy"},
        {w->EditPaste(), "EditPaste"},               {w->EditClear(), "EditClear"},
        {w->EditSeparator2(), "EditSeparator2"},     {w->EditSelectAll(), "EditSelectAll"}};
    for (const auto& [eintrag, name] : einträge) {
        QVERIFY2(eintrag, name);
        QCOMPARE(eintrag->objectName(), QString::fromUtf8(name));
    }
}

void MenueTest::Quit_beendet_mit_Code_0() {
    // The real exit code is checked on the running game under X; here: Ctrl+Q reaches Quit.
    QSignalSpy ausgelöst(w->FileQuit(), &QAction::triggered);
    QSignalSpy endet(qApp, &QCoreApplication::aboutToQuit);
    int code = -1;
    // The key click is queued so that it runs inside the event loop started below, where Quit can
    // end that loop.
    QTimer::singleShot(0, [&] { QTest::keyClick(w.get(), Qt::Key_Q, Qt::ControlModifier); });
    // If Quit never arrives, this timer ends the loop with 99 so that the test fails instead of
    // hanging.
    QTimer::singleShot(2000, [] { QCoreApplication::exit(99); });  // only if Quit failed
    code = QCoreApplication::exec();
    QCOMPARE(ausgelöst.count(), 1);
    // exec returns the code that Quit passed to the loop, and -1 stays only if exec never ran.
    QCOMPARE(code, 0);
}

void MenueTest::Ueber_zeigt_das_About_Fenster_und_das_Spiel_geht_weiter() {
    // A tile is selected first so the test can check that the selection survives the dialog.
    klicke(*w, 4, 2);
    const Spielfeld vorher = w->feld();
    QString gezeigt;
    bool modal = false;
    // trigger blocks in the modal dialog's own loop, so this timer is what inspects the dialog and
    // closes it. If no modal widget is up, gezeigt stays empty and the comparison below fails.
    QTimer::singleShot(50, [&] {
        QWidget* fenster = QApplication::activeModalWidget();
        if (!fenster) return;
        gezeigt = fenster->metaObject()->className();
        modal = fenster->isModal();
        klicke(*w, 9, 9);  // the board takes no clicks meanwhile
        fenster->close();
    });
    w->ÜberTarvelinMenu()->trigger();
    QCOMPARE(gezeigt, QStringLiteral("tarvelin::Window2"));
    QVERIFY(modal);
    // The tiles, the selection and the first chosen stone all match the state from before the
    // dialog, so the click made while the dialog was open had no effect.
    QCOMPARE(w->feld().spielstein, vorher.spielstein);
    QCOMPARE(w->feld().markiert, vorher.markiert);
    QCOMPARE(w->feld().Stein1_value, vorher.Stein1_value);
    QVERIFY(w->Canvas(2, 3)->markiert());

    // The handler itself reports the command as handled once the window is closed.
    QTimer::singleShot(50, [] {
        if (QWidget* fenster = QApplication::activeModalWidget()) fenster->close();
    });
    QVERIFY(static_cast<Tarvelin_zwei*>(qApp)->ÜberTarvelinMenu_Action());
}

void MenueTest::Bearbeiten_aendert_am_Brett_nichts() {
    // A tile is selected and a canvas takes the focus, so the Edit commands have a board widget as
    // their target.
    klicke(*w, 7, 5);
    w->Canvas(5, 6)->setFocus();
    const Spielfeld vorher = w->feld();
    const QString zähler = w->Label1()->text();
    for (QAction* a : {w->EditUndo(), w->EditCut(), w->EditCopy(), w->EditPaste(), w->EditClear(),
                       w->EditSelectAll()}) {
        // Each action must be disabled, and triggering it anyway must leave everything unchanged.
        QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));  // the board supports none
        a->trigger();
    }
    // The shortcuts are sent as key presses as well, so that keyboard handling on the board cannot
    // change it either.
    for (auto taste : {Qt::Key_Z, Qt::Key_X, Qt::Key_C, Qt::Key_V, Qt::Key_A})
        QTest::keyClick(w.get(), taste, Qt::ControlModifier);
    QCOMPARE(w->feld().spielstein, vorher.spielstein);
    QCOMPARE(w->feld().markiert, vorher.markiert);
    QCOMPARE(w->feld().Stein1_value, vorher.Stein1_value);
    QCOMPARE(w->feld().rest, vorher.rest);
    QCOMPARE(w->Label1()->text(), zähler);
}

void MenueTest::Bearbeiten_wirkt_auf_ein_Textfeld() {
    // The line edit is placed inside the window's content so that the Edit actions act on it.
    QLineEdit feld(QStringLiteral("Reststeine"), w->Inhalt());
    feld.show();
    feld.setFocus();
    // Focus can arrive only after the window is activated, so the test waits for it instead of
    // checking at once.
    QTRY_VERIFY(feld.hasFocus());
    QVERIFY(w->EditSelectAll()->isEnabled());
    w->EditSelectAll()->trigger();
    QCOMPARE(feld.selectedText(), QStringLiteral("Reststeine"));
    w->EditCut()->trigger();
    QCOMPARE(feld.text(), QString());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Reststeine"));
    w->EditPaste()->trigger();
    // Pasting twice after the cut doubles the text, which shows that the cut really filled the
    // clipboard.
    w->EditPaste()->trigger();
    QCOMPARE(feld.text(), QStringLiteral("ReststeineReststeine"));
    // Selecting the first four characters, "Rest", lets Delete leave "steineReststeine", and Undo
    // then restores the text from before the delete.
    feld.setSelection(0, 4);
    w->EditClear()->trigger();  // Delete removes the selection, not the whole text
    QCOMPARE(feld.text(), QStringLiteral("steineReststeine"));
    w->EditUndo()->trigger();
    QCOMPARE(feld.text(), QStringLiteral("ReststeineReststeine"));
}

int main(int argc, char** argv) {
    // The application is built here instead of with QTEST_MAIN so that qApp is a Tarvelin_zwei,
    // which the casts in init and in the About test need.
    Tarvelin_zwei app(argc, argv);
    MenueTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "menue_test.moc"
