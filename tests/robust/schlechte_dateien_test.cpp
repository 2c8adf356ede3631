// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game with one spoilt file in its resource folder: it starts, stays playable from the first
// pair to the win and the next deal, opens its About window, and never crashes or hangs.
// One process per case (the pictures and sounds are cached for the whole run); the case is
// the first argument.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/zeichensatz.h"
#include "dialogs/window2.h"
#include "resources/ressourcenordner.h"
#include "schaeden.h"
#include "tests/shell/testfenster.h"

using namespace tarvelin;
using namespace tarvelin::test;

namespace {
QString fall_name;
}

class SchlechteDateienTest : public QObject {
    Q_OBJECT
private slots:
    void spielbar_trotz_Schaden();
};

void SchlechteDateienTest::spielbar_trotz_Schaden() {
    // The game's own files with the delivered font, spoilt as the case says.
    QTemporaryDir ordner;
    const QDir geliefert(QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources"));
    for (const QString& datei : geliefert.entryList(QDir::Files))
        QVERIFY(QFile::copy(geliefert.filePath(datei), QDir(ordner.path()).filePath(datei)));
    QVERIFY2(richte_Schaden_an(ordner.path(), fall_name), qPrintable("unknown case " + fall_name));

    Meldungsprotokoll meldungen;
    setze_Ressourcenordner(ordner.path());
    lade_AppFont_Schriften();
    std::unique_ptr<Window1> w = gestartetes_Fenster(ordner.path());
    if (!w) {  // the first start installed the font and ended: start again, as the player does
        lade_AppFont_Schriften();
        w = gestartetes_Fenster(ordner.path());
    }
    QVERIFY(w);
    QCOMPARE(w->Label1()->text(), QStringLiteral("Reststeine: 144"));

    // A refused pair, a removed pair, a visible mark, the last pair and the next deal.
    const Bild brett{"AB.E", "", "..S.", "", "", "", "", "", "FW"};
    lege_Brett(*w, brett);
    klicke(*w, finde(brett, 'E'));
    QVERIFY(w->Canvas(1, 3)->markiert());
    klicke(*w, finde(brett, 'S'));
    QCOMPARE(w->feld().rest, 6);
    klicke(*w, finde(brett, 'A'));
    klicke(*w, finde(brett, 'B'));
    QCOMPARE(w->Label1()->text(), QStringLiteral("Reststeine: 4"));
    klicke(*w, finde(brett, 'F'));
    klicke(*w, finde(brett, 'W'));
    QCOMPARE(w->feld().rest, 2);
    bool gesehen = false;
    schließe_Gewinnfenster_wenn_offen(Schließen::OK, &gesehen);
    klicke(*w, finde(brett, 'E'));
    klicke(*w, finde(brett, 'S'));
    // E and S are different winds: refused again. Make them a pair by hand and finish.
    w->feld().spielstein[3] = w->feld().spielstein[34];
    klicke(*w, finde(brett, 'E'));
    klicke(*w, finde(brett, 'S'));
    QVERIFY(gesehen);
    QCOMPARE(w->Label1()->text(), QStringLiteral("Reststeine: 144"));

    // The About window opens and closes, whatever its page.
    QTimer::singleShot(100, [] {
        if (QWidget* about = QApplication::activeModalWidget()) about->close();
    });
    ::Window2()->exec();
    QVERIFY(!QApplication::activeModalWidget());
}

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    fall_name = QString::fromUtf8(argv[1]);
    for (int i = 1; i + 1 < argc; ++i) argv[i] = argv[i + 1];
    --argc;
    QApplication app(argc, argv);
    SchlechteDateienTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "schlechte_dateien_test.moc"
