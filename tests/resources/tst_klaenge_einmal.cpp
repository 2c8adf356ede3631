// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound accessors load their file once: after the first call nothing on disk matters any
// more. Playing hands the sound to the output in place.
#include <QTemporaryDir>
#include <QTest>
#include <vector>

#include "resources/klang.h"
#include "resources/ressourcenordner.h"
#include "resources/tonausgabe.h"
#include "testordner.h"

using namespace tarvelin;

using Klangzugriff = Klang* (*)();
Q_DECLARE_METATYPE(Klangzugriff)

namespace {

// Notes which sounds were started, in order, instead of playing them.
class Mitschrift : public Tonausgabe {
  public:
    void spielen(const Klang& klang) override { gespielt.push_back(&klang); }
    std::vector<const Klang*> gespielt;
};

}  // namespace

class KlaengeEinmal : public QObject {
    Q_OBJECT
  private slots:
    void Klang_wird_beim_ersten_Aufruf_geladen_und_behalten_data();
    void Klang_wird_beim_ersten_Aufruf_geladen_und_behalten();
    void play_geht_an_die_eingesetzte_Tonausgabe();
};

void KlaengeEinmal::Klang_wird_beim_ersten_Aufruf_geladen_und_behalten_data() {
    QTest::addColumn<Klangzugriff>("zugriff");
    QTest::addColumn<QString>("datei");
    QTest::newRow("Basso") << Klangzugriff(&Basso) << QStringLiteral("Basso.aiff");
    QTest::newRow("Fanfare") << Klangzugriff(&Fanfare) << QStringLiteral("Fanfare.aif");
    QTest::newRow("Glass") << Klangzugriff(&Glass) << QStringLiteral("Glass.aiff");
}

void KlaengeEinmal::Klang_wird_beim_ersten_Aufruf_geladen_und_behalten() {
    QFETCH(Klangzugriff, zugriff);
    QFETCH(QString, datei);
    Testordner ordner;
    QVERIFY(ordner.kopiere_mitgeliefert(datei));

    Klang* klang = zugriff();
    QVERIFY(klang);
    QCOMPARE(klang->name(), datei);
    const QByteArray pcm = klang->pcm();
    QCOMPARE(pcm, Klang::laden(ordner.pfad(datei))->pcm());

    // Neither a spoilt file nor a vanished folder reaches the sound once it is loaded.
    QVERIFY(ordner.schreibe(datei, "verdorben"));
    QCOMPARE(zugriff(), klang);
    {
        QTemporaryDir verschwindet;
        setze_Ressourcenordner(verschwindet.path());
    }
    QCOMPARE(zugriff(), klang);
    QCOMPARE(klang->pcm(), pcm);
}

void KlaengeEinmal::play_geht_an_die_eingesetzte_Tonausgabe() {
    const auto glass = Klang::laden(mitgeliefert(QStringLiteral("Glass.aiff")));
    const auto basso = Klang::laden(mitgeliefert(QStringLiteral("Basso.aiff")));
    QVERIFY(glass && basso);

    Mitschrift mitschrift;
    Tonausgabe* lautsprecher = setze_Tonausgabe(&mitschrift);
    QVERIFY(lautsprecher && lautsprecher != &mitschrift);
    QCOMPARE(&aktuelle_Tonausgabe(), &mitschrift);

    glass->play();
    basso->play();
    glass->play();
    const std::vector<const Klang*> erwartet{glass.get(), basso.get(), glass.get()};
    QVERIFY(mitschrift.gespielt == erwartet);

    QCOMPARE(setze_Tonausgabe(nullptr), &mitschrift);
    QCOMPARE(&aktuelle_Tonausgabe(), lautsprecher);
}

QTEST_MAIN(KlaengeEinmal)
#include "tst_klaenge_einmal.moc"
