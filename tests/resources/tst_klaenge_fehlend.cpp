// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A sound whose file is missing at its first use stays silent for the whole run, even when the
// file turns up later. A file with the other spelling of the extension does not count.
#include <QTest>

#include "resources/klang.h"
#include "testordner.h"

using namespace tarvelin;

using Klangzugriff = Klang* (*)();
Q_DECLARE_METATYPE(Klangzugriff)

class KlaengeFehlend : public QObject {
    Q_OBJECT
  private slots:
    void fehlender_Klang_bleibt_aus_data();
    void fehlender_Klang_bleibt_aus();
};

void KlaengeFehlend::fehlender_Klang_bleibt_aus_data() {
    QTest::addColumn<Klangzugriff>("zugriff");
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("falsch_benannt");
    QTest::newRow("Basso") << Klangzugriff(&Basso) << QStringLiteral("Basso.aiff")
                           << QStringLiteral("Basso.aif");
    QTest::newRow("Fanfare") << Klangzugriff(&Fanfare) << QStringLiteral("Fanfare.aif")
                             << QStringLiteral("Fanfare.aiff");
    QTest::newRow("Glass") << Klangzugriff(&Glass) << QStringLiteral("Glass.aiff")
                           << QStringLiteral("Glass.aif");
}

void KlaengeFehlend::fehlender_Klang_bleibt_aus() {
    QFETCH(Klangzugriff, zugriff);
    QFETCH(QString, datei);
    QFETCH(QString, falsch_benannt);
    Testordner ordner;
    QVERIFY(ordner.kopiere_mitgeliefert(datei, falsch_benannt));

    QVERIFY2(!zugriff(), "only the other spelling is there");

    QVERIFY(ordner.kopiere_mitgeliefert(datei));
    QVERIFY2(Klang::laden(ordner.pfad(datei)), "the file put back is a good sound");
    QVERIFY2(!zugriff(), "a failed sound is not tried again");
    QVERIFY(!zugriff());
}

QTEST_MAIN(KlaengeFehlend)
#include "tst_klaenge_fehlend.moc"
