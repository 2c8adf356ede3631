// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// With no audio server the game stays silent and goes on: playing returns at once, no sink is
// left behind, and the next sound is just as harmless. Run with PULSE_SERVER pointing nowhere.
#include <QAudioSink>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include "resources/klang.h"
#include "resources/tonausgabe.h"
#include "testordner.h"

using namespace tarvelin;

namespace {

// Far longer than any sound start may take; only a hang gets anywhere near it.
constexpr qint64 Hängt_ab_ms = 3000;

}  // namespace

class TonausgabeOhneServer : public QObject {
    Q_OBJECT
  private slots:
    void spielen_kehrt_sofort_zurueck_und_hinterlaesst_nichts();
};

void TonausgabeOhneServer::spielen_kehrt_sofort_zurueck_und_hinterlaesst_nichts() {
    QVERIFY2(qEnvironmentVariable("PULSE_SERVER").startsWith(QStringLiteral("unix:/nonexist")),
             "this test runs with no reachable audio server");
    const auto glass = Klang::laden(mitgeliefert(QStringLiteral("Glass.aiff")));
    const auto fanfare = Klang::laden(mitgeliefert(QStringLiteral("Fanfare.aif")));
    QVERIFY(glass && fanfare);

    for (const Klang* klang : {fanfare.get(), glass.get(), glass.get()}) {
        QElapsedTimer uhr;
        uhr.start();
        klang->play();
        QVERIFY2(uhr.elapsed() < Hängt_ab_ms, qPrintable(klang->name()));
    }
    QTest::qWait(200);  // the event loop goes on, as the game's would
    QTRY_VERIFY(QCoreApplication::instance()->findChildren<QAudioSink*>().isEmpty());
}

QTEST_MAIN(TonausgabeOhneServer)
#include "tst_tonausgabe_ohne_server.moc"
