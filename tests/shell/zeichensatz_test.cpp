// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The tile font on a machine that lacks it: delivered beside the game, moved into AppFont on
// the first run, loaded from there on every later one, and the fallback when it is missing.
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include "app/zeichensatz.h"
#include "resources/ressourcenordner.h"
#include "testfenster.h"

using namespace tarvelin;
using namespace tarvelin::test;

namespace {

// The font file the build points to, copied into a case's folder as the game's delivery.
const QString Systemschrift = QStringLiteral(TARVELIN_SYMBOLA_DATEI);

const QString Installiert =
    QStringLiteral("Der benötigte Zeichensatz \"Symbola\" wurde installiert und steht beim "
                   "nächsten Start des Programms zur Verfügung.\n\nTarvelin wird beendet.");
const QString Fehlt =
    QStringLiteral("Symbola ist nicht installiert. Es wird der Systemzeichensatz verwendet.");

// A resource folder of its own for each case, with the game's pictures and sounds.
class Ordner {
public:
    // Copies only the plain files of the test resources, with no subfolders, so no case inherits
    // an AppFont folder. It then makes the copy the game's resource folder.
    Ordner() {
        const QDir vorlage(Testressourcen());
        for (const QString& datei : vorlage.entryList(QDir::Files))
            QFile::copy(vorlage.filePath(datei), pfad(datei));
        setze_Ressourcenordner(tmp.path());
    }
    // Unregisters every application font, so Symbola loaded by one case is not in the font
    // database when the next case starts.
    ~Ordner() {
        setze_Ressourcenordner({});
        QFontDatabase::removeAllApplicationFonts();
    }
    QString pfad(const QString& name) const { return QDir(tmp.path()).filePath(name); }
    // A failed copy marks the case as failed, but it returns only from this helper.
    void liefere_Schrift(const QString& name = QStringLiteral("Symbola.ttf")) const {
        QVERIFY(QFile::copy(Systemschrift, pfad(name)));
    }

private:
    // Deleted with its contents when the case's Ordner is destroyed.
    QTemporaryDir tmp;
};

// Starts the game as main() does: fonts from AppFont, then the window's open handler.
struct Start {
    // Declared before the window, so message boxes are recorded from the window's creation on, and
    // recording stops only after the window is gone.
    Meldungsprotokoll meldungen;
    std::unique_ptr<Window1> fenster = std::make_unique<Window1>();
    bool weiter = false;
    Start() {
        lade_AppFont_Schriften();
        // False means the start ends here, as after installing the font.
        weiter = fenster->Event_Open();
    }
};

}  // namespace

class ZeichensatzTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void erster_Start_installiert_und_endet();
    void zweiter_Start_laedt_die_Schrift_ohne_Meldung();
    void leerer_AppFont_Ordner_laesst_die_Lieferung_liegen();
    void ohne_Schrift_wird_mit_der_Systemschrift_gespielt();
    void wo_nichts_verschoben_werden_kann_geht_der_Start_weiter_data();
    void wo_nichts_verschoben_werden_kann_geht_der_Start_weiter();
};

void ZeichensatzTest::initTestCase() {
    // These cases need a machine without Symbola; ctest hides it through fontconfig.
    QVERIFY2(!QFontDatabase::families().contains(QStringLiteral("Symbola")),
             "Symbola must be hidden (FONTCONFIG_FILE)");
    QVERIFY(QFile::exists(Systemschrift));
}

void ZeichensatzTest::erster_Start_installiert_und_endet() {
    Ordner ordner;
    ordner.liefere_Schrift();
    Start start;
    QVERIFY(!start.weiter);
    QCOMPARE(start.meldungen.texte, QStringList{Installiert});
    QVERIFY(QFileInfo(ordner.pfad("AppFont/Symbola.ttf")).isFile());
    QVERIFY(!QFile::exists(ordner.pfad("Symbola.ttf")));
    QVERIFY(!start.fenster->isVisible());
    // The label keeps its initial text, so Event_Open returned before dealing.
    QCOMPARE(start.fenster->Label1()->text(), QStringLiteral("Untitled"));  // no later step ran
}

void ZeichensatzTest::zweiter_Start_laedt_die_Schrift_ohne_Meldung() {
    Ordner ordner;
    ordner.liefere_Schrift();
    { Start erster; }
    Start zweiter;
    QVERIFY(zweiter.weiter);
    QVERIFY(zweiter.meldungen.texte.isEmpty());
    QCOMPARE(zweiter.fenster->Zeichensatz(), QStringLiteral("Symbola"));
    QVERIFY(QFontDatabase::families().contains(QStringLiteral("Symbola")));
}

void ZeichensatzTest::leerer_AppFont_Ordner_laesst_die_Lieferung_liegen() {
    Ordner ordner;
    ordner.liefere_Schrift();
    QVERIFY(QDir().mkdir(ordner.pfad("AppFont")));
    Start start;
    QVERIFY(start.weiter);
    QVERIFY(QFile::exists(ordner.pfad("Symbola.ttf")));
    QVERIFY(QDir(ordner.pfad("AppFont")).isEmpty());
    QCOMPARE(start.meldungen.texte, QStringList{Fehlt});
    QCOMPARE(start.fenster->Zeichensatz(), QStringLiteral("System"));
}

void ZeichensatzTest::ohne_Schrift_wird_mit_der_Systemschrift_gespielt() {
    Ordner ordner;
    Start start;
    QVERIFY(start.weiter);
    QCOMPARE(start.meldungen.texte, QStringList{Fehlt});
    QCOMPARE(start.fenster->Zeichensatz(), QStringLiteral("System"));
    QCOMPARE(start.fenster->Label1()->text(), QStringLiteral("Reststeine: 144"));

    start.fenster->show();
    QVERIFY(QTest::qWaitForWindowExposed(start.fenster.get()));
    const Bild brett{"", "#AB#"};
    lege_Brett(*start.fenster, brett);
    // Setting the rest to 10 shows that the label is derived from rest after the pair: 10 − 2 = 8.
    start.fenster->feld().rest = 10;
    klicke(*start.fenster, finde(brett, 'A'));
    klicke(*start.fenster, finde(brett, 'B'));
    QCOMPARE(start.fenster->Label1()->text(), QStringLiteral("Reststeine: 8"));
}

void ZeichensatzTest::wo_nichts_verschoben_werden_kann_geht_der_Start_weiter_data() {
    QTest::addColumn<QString>("fall");
    QTest::newRow("AppFont ist eine Datei") << "AppFont-Datei";
    QTest::newRow("Symbola.ttf ist ein Ordner") << "Schrift-Ordner";
    QTest::newRow("installierte Schrift ist ein Ordner") << "Ziel-Ordner";
}

void ZeichensatzTest::wo_nichts_verschoben_werden_kann_geht_der_Start_weiter() {
    QFETCH(QString, fall);
    Ordner ordner;
    // Each case blocks the move in a different way: AppFont is a file, the delivered font is a
    // folder, or the target inside AppFont is already a folder.
    if (fall == "AppFont-Datei") {
        ordner.liefere_Schrift();
        QFile datei(ordner.pfad("AppFont"));
        // Opening for writing creates an empty file. It is closed when datei leaves the block.
        QVERIFY(datei.open(QIODevice::WriteOnly));
    } else if (fall == "Schrift-Ordner") {
        QVERIFY(QDir().mkdir(ordner.pfad("Symbola.ttf")));
    } else {
        ordner.liefere_Schrift();
        QVERIFY(QDir().mkpath(ordner.pfad("AppFont/Symbola.ttf")));
    }
    Start start;
    QVERIFY(start.weiter);
    QCOMPARE(start.meldungen.texte, QStringList{Fehlt});  // only the font check speaks
    QCOMPARE(start.fenster->Zeichensatz(), QStringLiteral("System"));
    // A full deal of 144 tiles shows that the start went on past the font.
    QCOMPARE(start.fenster->feld().rest, 144);
}

QTEST_MAIN(ZeichensatzTest)
#include "zeichensatz_test.moc"
