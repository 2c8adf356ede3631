// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The toolkit's messages as the player meets them: what reaches the terminal, and the one line
// and the exit when no display or platform plugin can be had. Each row is a sequence of messages
// in the words Qt uses for them (Qt 6.4 to 6.11).
#include <QTest>

#include "app/plattformmeldung.h"

using namespace tarvelin;

namespace {

// One message as a message handler receives it: its type, its logging category and its text.
struct Meldung {
    QtMsgType typ;
    QByteArray kategorie;
    QString text;
};
using Meldungen = QList<Meldung>;

// The category of the messages from the plugin search; those from the X plugin and those without a
// category differ.
const QByteArray Modulsuche = "qt.qpa.plugin";

const QString Aufgegeben = QStringLiteral(
    "This application failed to start because no Qt platform plugin could be initialized. "
    "Reinstalling the application may fix this problem.\n\nAvailable platform plugins are: "
    "minimal, linuxfb, offscreen, eglfs, vnc, vkkhrdisplay, minimalegl.\n");

// A warning from the plugin search naming a plugin that was not found, with an empty search path.
Meldung nicht_gefunden(const char* modul) {
    return {QtWarningMsg, Modulsuche,
            QStringLiteral("Could not find the Qt platform plugin \"%1\" in \"\"").arg(modul)};
}

// An info message naming a plugin that was found but could not be loaded.
Meldung nicht_geladen(const char* modul) {
    return {QtInfoMsg, Modulsuche,
            QStringLiteral("Could not load the Qt platform plugin \"%1\" in \"\" even though it "
                           "was found.")
                .arg(modul)};
}

const Meldung X_unerreichbar{QtWarningMsg, "qt.qpa.xcb",
                             QStringLiteral("could not connect to display ")};
// The Wayland failure carries no category, so the filter cannot depend on the category alone to
// spot it.
const Meldung Wayland_unerreichbar{QtCriticalMsg,
                                   {},
                                   QStringLiteral("Failed to create wl_display (No such file or "
                                                  "directory)")};
// The fatal message that ends start-up once no platform plugin can be initialized.
const Meldung aufgegeben{QtFatalMsg, "default", Aufgegeben};
// An ordinary warning from the game's own widgets, used to check that such messages are passed on
// untouched.
const Meldung Warnung_des_Spiels{
    QtWarningMsg, "default",
    QStringLiteral("QWidget::setMinimumSize: (/QWidget) Negative sizes (-1,-1) are not possible")};

// The line expected for the player when a plugin is missing, naming the plugin and the package to
// install.
QString fehlt(const char* modul, const char* paket) {
    return QStringLiteral(
               "tarvelin2: Das Qt-Anzeigemodul „%1“ fehlt - bitte das Paket %2 "
               "installieren.\n")
        .arg(modul, paket);
}

// The line expected when no display can be reached.
const QString keine_Anzeige = QStringLiteral(
    "tarvelin2: Keine Anzeige gefunden - das Spiel braucht eine grafische Oberfläche.\n");

}  // namespace

// Meldung is registered as a metatype so that a QList of it can serve as a test data column.
Q_DECLARE_METATYPE(Meldung)

class PlattformmeldungTest : public QObject {
    Q_OBJECT
  private slots:
    void Meldungsfolge_data();
    void Meldungsfolge();
};

void PlattformmeldungTest::Meldungsfolge_data() {
    // Each row gives the incoming messages in order, the texts that should reach Qt, the player's
    // line, and whether the game ends.
    QTest::addColumn<Meldungen>("meldungen");
    QTest::addColumn<QStringList>("weitergegeben");
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<bool>("beendet");

    QTest::newRow("a warning of the game's own goes on")
        << Meldungen{Warnung_des_Spiels} << QStringList{Warnung_des_Spiels.text} << QString()
        << false;
    const Meldung ohne_Kategorie{
        QtCriticalMsg, {}, QStringLiteral("QSocketNotifier: Invalid socket specified")};
    QTest::newRow("a message without a category goes on")
        << Meldungen{ohne_Kategorie} << QStringList{ohne_Kategorie.text} << QString() << false;
    const Meldung fremder_Abbruch{QtFatalMsg, "default",
                                  QStringLiteral("ASSERT: \"i < size()\" in file qlist.h")};
    QTest::newRow("a fatal message not of the platform is Qt's to handle")
        << Meldungen{fremder_Abbruch} << QStringList{fremder_Abbruch.text} << QString() << false;
    QTest::newRow("Qt 6.8's note on a C locale is swallowed")
        << Meldungen{{QtWarningMsg, "default",
                      QStringLiteral(
                          "Detected locale \"C\" with character encoding \"ANSI_X3.4-1968\", "
                          "which is not UTF-8.\nQt depends on a UTF-8 locale, and has switched "
                          "to \"C.UTF-8\" instead.\nIf this causes problems, reconfigure your "
                          "locale. See the locale(1) manual\nfor more information.")},
                     Warnung_des_Spiels}
        << QStringList{Warnung_des_Spiels.text} << QString() << false;
    // An X error during play is neither passed on nor ends the game; it simply disappears.
    QTest::newRow("an X error during the game is swallowed")
        << Meldungen{{QtWarningMsg, "qt.qpa.xcb",
                      QStringLiteral("QXcbConnection: XCB error: 3 (BadWindow), sequence: 1234, "
                                     "resource id: 4194309, major code: 18 (ChangeProperty), "
                                     "minor code: 0")}}
        << QStringList() << QString() << false;
    QTest::newRow("no compositor in a Wayland session: X takes over, quietly")
        << Meldungen{Wayland_unerreichbar, nicht_geladen("wayland"), Warnung_des_Spiels}
        << QStringList{Warnung_des_Spiels.text} << QString() << false;

    // The package in each line depends on the plugin: wayland and wayland-egl map to qt6-wayland,
    // vnc to qt6-qpa-plugins, and the rest, such as xcb and eglfs, to libqt6gui6.
    QTest::newRow("X asked for, without X's plugin")
        << Meldungen{nicht_gefunden("xcb"), aufgegeben} << QStringList()
        << fehlt("xcb", "libqt6gui6") << true;
    QTest::newRow("Wayland asked for, without Wayland's plugins")
        << Meldungen{nicht_gefunden("wayland"), aufgegeben} << QStringList()
        << fehlt("wayland", "qt6-wayland") << true;
    // A plugin that was not found earlier outweighs the later failure to reach X, so the line
    // still names the missing plugin.
    QTest::newRow("a Wayland session without X, without Wayland's plugins")
        << Meldungen{nicht_gefunden("wayland"), X_unerreichbar, nicht_geladen("xcb"), aufgegeben}
        << QStringList() << fehlt("wayland", "qt6-wayland") << true;
    QTest::newRow("the first plugin missing is named")
        << Meldungen{nicht_gefunden("wayland-egl"), nicht_gefunden("xcb"), aufgegeben}
        << QStringList() << fehlt("wayland-egl", "qt6-wayland") << true;
    QTest::newRow("VNC's plugin comes with Qt's extra plugins")
        << Meldungen{nicht_gefunden("vnc"), aufgegeben} << QStringList()
        << fehlt("vnc", "qt6-qpa-plugins") << true;
    QTest::newRow("the other plugins come with Qt's GUI library")
        << Meldungen{nicht_gefunden("eglfs"), aufgegeben} << QStringList()
        << fehlt("eglfs", "libqt6gui6") << true;
    // When a plugin was found but not loaded and no display was tried before, the result counts as
    // a missing plugin rather than a missing display.
    QTest::newRow("a plugin found but not loaded, with no display tried, is missing")
        << Meldungen{nicht_geladen("xcb"), aufgegeben} << QStringList()
        << fehlt("xcb", "libqt6gui6") << true;

    // Here a display failure comes before the load failure, so the same final messages now yield
    // the no-display line. This shows that the filter remembers earlier messages.
    QTest::newRow("no display at all")
        << Meldungen{X_unerreichbar, nicht_geladen("xcb"), aufgegeben} << QStringList()
        << keine_Anzeige << true;
    QTest::newRow("Wayland asked for, its plugin there, no compositor")
        << Meldungen{Wayland_unerreichbar, nicht_geladen("wayland"), aufgegeben} << QStringList()
        << keine_Anzeige << true;
    // A fatal message with nothing before it falls back to the no-display line.
    QTest::newRow("the fatal message alone")
        << Meldungen{aufgegeben} << QStringList() << keine_Anzeige << true;
}

void PlattformmeldungTest::Meldungsfolge() {
    QFETCH(Meldungen, meldungen);
    QFETCH(QStringList, weitergegeben);
    QFETCH(QString, zeile);
    QFETCH(bool, beendet);

    // One filter sees the whole sequence, since its decision on the fatal message depends on what
    // came before.
    Meldungsfilter filter;
    QStringList an_Qt;
    QString für_den_Spieler;
    bool Spiel_beendet = false;
    for (const Meldung& m : meldungen) {
        // Checked before each message, so a decision to end on any but the last message fails the
        // row.
        QVERIFY2(!Spiel_beendet, "the game ended before the last message");
        const Meldungsentscheid entscheid = filter.entscheiden(m.typ, m.kategorie, m.text);
        // A message that is neither passed on nor ends the game is swallowed and adds nothing.
        if (entscheid.weg == Meldungsweg::weitergeben) an_Qt << m.text;
        if (entscheid.weg == Meldungsweg::beenden) {
            für_den_Spieler = QString::fromUtf8(entscheid.zeile);
            Spiel_beendet = true;
        } else {
            // Only a decision to end the game may carry a line for the player.
            QVERIFY2(entscheid.zeile.isEmpty(), "a line for the player, and the game goes on");
        }
    }
    QCOMPARE(an_Qt, weitergegeben);
    QCOMPARE(für_den_Spieler, zeile);
    QCOMPARE(Spiel_beendet, beendet);
}

// No QApplication is created, because the filter is tested on its own and needs no display.
QTEST_GUILESS_MAIN(PlattformmeldungTest)
#include "plattformmeldung_test.moc"
