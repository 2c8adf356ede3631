// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The picture accessors: one object for the whole run, and a picture that is not there yet is
// looked for again at the next call.
#include <QPixmap>
#include <QTest>

#include "resources/bilder.h"
#include "testordner.h"

using namespace tarvelin;

using Bildzugriff = const QPixmap* (*)();
Q_DECLARE_METATYPE(Bildzugriff)

class Bilder : public QObject {
    Q_OBJECT
  private slots:
    void fehlendes_Bild_wird_gesucht_bis_es_da_ist_und_dann_behalten_data();
    void fehlendes_Bild_wird_gesucht_bis_es_da_ist_und_dann_behalten();
};

void Bilder::fehlendes_Bild_wird_gesucht_bis_es_da_ist_und_dann_behalten_data() {
    QTest::addColumn<Bildzugriff>("zugriff");
    QTest::addColumn<QString>("datei");
    QTest::newRow("Grau") << Bildzugriff(&Grau) << QStringLiteral("Grau.png");
    QTest::newRow("transparent") << Bildzugriff(&transparent) << QStringLiteral("transparent.png");
    QTest::newRow("Bamboo_tile_128")
        << Bildzugriff(&Bamboo_tile_128) << QStringLiteral("Bamboo_tile_128.png");
}

void Bilder::fehlendes_Bild_wird_gesucht_bis_es_da_ist_und_dann_behalten() {
    QFETCH(Bildzugriff, zugriff);
    QFETCH(QString, datei);
    Testordner ordner;

    QVERIFY2(!zugriff(), "no file yet");
    QVERIFY(ordner.schreibe(datei, "kein Bild"));
    QVERIFY2(!zugriff(), "a file that is no picture");

    QVERIFY(ordner.kopiere_mitgeliefert(datei));
    const QPixmap* bild = zugriff();
    QVERIFY2(bild, "the picture is back and is found");
    QVERIFY(!bild->isNull());
    const QSize größe = bild->size();

    // Later calls give the very same object, whatever happens to the file meanwhile.
    QCOMPARE(zugriff(), bild);
    QPixmap anderes(3, 3);
    anderes.fill(Qt::red);
    QVERIFY(anderes.save(ordner.pfad(datei), "PNG"));
    QCOMPARE(zugriff(), bild);
    QCOMPARE(bild->size(), größe);
    QVERIFY(ordner.entferne(datei));
    QCOMPARE(zugriff(), bild);
}

QTEST_MAIN(Bilder)
#include "tst_bilder.moc"
