// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Long play through the window: random clicks, size switches, new games and the sound switch
// never break the game; and hundreds of whole games won by clicks leave memory where it was.
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <malloc.h>

#include "loeser.h"
#include "testfenster.h"
#include "tests/support/invarianten.h"

using namespace tarvelin;
using namespace tarvelin::test;

namespace {

// Resident memory of this process in KiB, after the allocator has handed back its free pages,
// so that what is counted is what the game still holds.
long resident_KiB() {
    malloc_trim(0);
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& zeile : status.readAll().split('\n'))
        if (zeile.startsWith("VmRSS:")) return zeile.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// The window shows what the game holds: marks where the core marks, removed cells disabled.
QString Anzeige_weicht_ab(const Window1& w) {
    for (int zeile = 1; zeile <= 9; ++zeile)
        for (int i = 0; i < 16; ++i) {
            const int e = i + 16 * (zeile - 1);
            const Kachelfläche* c = w.Canvas(zeile, i);
            if (c->markiert() != w.feld().markiert[e])
                return QStringLiteral("mark of cell (%1, %2)").arg(i + 1).arg(zeile);
            if (c->isEnabled() != (w.feld().spielstein[e] != Spielfeld::leer))
                return QStringLiteral("enabled state of cell (%1, %2)").arg(i + 1).arg(zeile);
        }
    if (w.Label1()->text() != QString::fromStdString(w.feld().Reststeine_Text()))
        return QStringLiteral("counter");
    return {};
}

void klicke_Zug(Window1& w, const Zug& zug) {
    klicke(w, zug.first);
    klicke(w, zug.second);
}

int Spiele_im_Dauerlauf() {
    const int n = qEnvironmentVariableIntValue("TARVELIN_DAUERLAUF_SPIELE");
    return n > 0 ? n : 200;
}

}  // namespace

class DauerlaufTest : public QObject {
    Q_OBJECT
private slots:
    void zufaellige_Klicks_im_Fenster();
    void viele_ganze_Spiele();
};

void DauerlaufTest::zufaellige_Klicks_im_Fenster() {
    Tonprotokoll töne;
    Gewinnfensterschließer schließer;  // the solver's moves may clear a board now and then
    auto w = gestartetes_Fenster();
    QVERIFY(w);
    std::mt19937_64 zufall(11);
    std::uniform_int_distribution<int> zelle(0, 143);
    int entfernt = 0;
    for (int schritt = 0; schritt < 3000; ++schritt) {
        const Brett vorher = w->feld().spielstein;
        const qsizetype gespielt = töne.gespielt.size();
        const bool Töne = w->feld().Töne;
        const int aktion = static_cast<int>(zufall() % 100);
        if (aktion == 0) {
            w->PushButton1_Action();  // "Neues Spiel", also with a tile selected
        } else if (aktion == 1) {
            QTest::mouseClick(w->CheckBox1(), Qt::LeftButton);
        } else if (aktion == 2) {
            const int k = static_cast<int>(zufall() % 3);
            k == 0 ? w->PushButton3_Action() : k == 1 ? w->PushButton5_Action() : w->PushButton4_Action();
            QCoreApplication::processEvents();  // the window takes its new size, as between clicks
        } else if (aktion < 20) {
            // A move the solver finds, so that tiles really leave the board.
            const int siege = schließer.geschlossen;
            if (const auto zug = nächster_Zug(vorher)) klicke_Zug(*w, *zug);
            // After a win the board is dealt anew: then the last pair must have been a legal one.
            const bool gewann = schließer.geschlossen > siege;
            if (gewann) QCOMPARE(w->feld().rest, 144);
            const Brett nachher = gewann ? Spielfeld::leeres_Brett() : w->feld().spielstein;
            const QString fehler = QString::fromStdString(unerlaubt_entfernt(vorher, nachher));
            QVERIFY2(fehler.isEmpty(), qPrintable(QStringLiteral("step %1: %2").arg(schritt).arg(fehler)));
            entfernt += vorher != w->feld().spielstein;
        } else {
            int i = zelle(zufall);
            // Half the clicks go to a tile of the selected kind, so that pairs really form.
            if (w->feld().Stein1_value != Spielfeld::leer && zufall() % 2 == 0)
                for (int v = 0; v < 200 && !bilden_Paar(vorher[i], w->feld().Stein1_value); ++v)
                    i = zelle(zufall);
            klicke(*w, i % 16 + 1, i / 16 + 1);
            const QString fehler = QString::fromStdString(unerlaubt_entfernt(vorher, w->feld().spielstein));
            QVERIFY2(fehler.isEmpty(), qPrintable(QStringLiteral("step %1: %2").arg(schritt).arg(fehler)));
            entfernt += vorher != w->feld().spielstein;
        }
        if (!Töne) QCOMPARE(töne.gespielt.size(), gespielt);
        const QString fehler = QString::fromStdString(verletzte_Invariante(w->feld()));
        QVERIFY2(fehler.isEmpty(), qPrintable(QStringLiteral("step %1: %2").arg(schritt).arg(fehler)));
        const QString anzeige = Anzeige_weicht_ab(*w);
        QVERIFY2(anzeige.isEmpty(), qPrintable(QStringLiteral("step %1: %2").arg(schritt).arg(anzeige)));
    }
    QVERIFY(entfernt > 20);
}

void DauerlaufTest::viele_ganze_Spiele() {
    Tonprotokoll töne;
    auto w = gestartetes_Fenster();
    QVERIFY(w);
    const int spiele = Spiele_im_Dauerlauf();
    long nach_zehn = 0;
    int gewonnen = 0, neu_gegeben = 0, Fanfaren = 0;
    while (gewonnen < spiele) {
        const auto züge = Lösung(w->feld().spielstein);
        if (!züge) {  // the greedy solver is stuck on this deal: deal anew, as a player would
            QTest::mouseClick(w->PushButton1(), Qt::LeftButton);
            ++neu_gegeben;
            QVERIFY2(neu_gegeben < 50 * spiele, "no clearable deals");
            continue;
        }
        bool gesehen = false;
        schließe_Gewinnfenster_wenn_offen(static_cast<Schließen>(gewonnen % 3), &gesehen);
        for (const Zug& zug : *züge) klicke_Zug(*w, zug);
        QVERIFY(gesehen);
        QCOMPARE(w->feld().rest, 144);
        // The recorder itself would grow with every sound: count the fanfares and forget the rest.
        Fanfaren += static_cast<int>(töne.gespielt.count(QStringLiteral("Fanfare.aif")));
        töne.gespielt.clear();
        töne.gespielt.squeeze();
        ++gewonnen;
        if (gewonnen == 10) nach_zehn = resident_KiB();
    }
    const long am_Ende = resident_KiB();
    qInfo("%d games won (%d deals skipped): %ld KiB after ten, %ld KiB after the last", gewonnen,
          neu_gegeben, nach_zehn, am_Ende);
    QCOMPARE(Fanfaren, gewonnen);
    QVERIFY(nach_zehn > 0);
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer holds freed memory back in quarantine, so resident memory says nothing
    // here; its leak check at exit speaks instead.
    return;
#endif
    // The allocator keeps partly used pages, so resident memory wanders by a few dozen KiB
    // between runs. A real leak is far larger than the allowance: one small object per click is
    // over 28,000 objects, one win dialog per game over 190 dialogs of tens of KiB each.
    constexpr long Spielraum_KiB = 256;
    QVERIFY2(am_Ende <= nach_zehn + Spielraum_KiB,
             qPrintable(QStringLiteral("grew from %1 to %2 KiB").arg(nach_zehn).arg(am_Ende)));
}

QTEST_MAIN(DauerlaufTest)
#include "dauerlauf_test.moc"
