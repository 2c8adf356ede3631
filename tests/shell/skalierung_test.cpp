// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Moving the window to a screen of another pixel density redraws the whole board once.
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "testfenster.h"

using namespace tarvelin;
using namespace tarvelin::test;

namespace {
// Counts the paint events of every tile canvas, and the scale events the window is sent:
// DevicePixelRatioChange from Qt 6.6 on, ScreenChangeInternal in Qt 6.4.
class Malzähler : public QObject {
public:
    explicit Malzähler(Window1& w) : fenster_(&w) {
        w.installEventFilter(this);
        for (int zeile = 1; zeile <= 9; ++zeile)
            for (int i = 0; i < 16; ++i) w.Canvas(zeile, i)->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == fenster_ && e->type() == Skalierungsereignis) ++skalierungswechsel;
        if (o != fenster_ && e->type() == QEvent::Paint) gemalt.insert(o);
        return false;
    }
    QSet<QObject*> gemalt;
    int skalierungswechsel = 0;

private:
    QObject* fenster_;
};
}  // namespace

class SkalierungTest : public QObject {
    Q_OBJECT
private slots:
    void neuer_Bildschirm_zeichnet_alles_neu();
};

void SkalierungTest::neuer_Bildschirm_zeichnet_alles_neu() {
    const QList<QScreen*> schirme = QGuiApplication::screens();
    QCOMPARE(schirme.size(), 2);
    auto w = gestartetes_Fenster();
    QVERIFY(w);
    QCOMPARE(w->screen(), QGuiApplication::primaryScreen());
    QCOMPARE(w->devicePixelRatioF(), 1.0);
    QScreen* dicht = schirme[0] == w->screen() ? schirme[1] : schirme[0];
    QCOMPARE(dicht->devicePixelRatio(), 2.0);

    // A removed tile's canvas is disabled; the redraw enables every canvas again.
    w->Canvas(4, 4)->setEnabled(false);
    QTest::qWait(50);
    Malzähler zähler(*w);
    // Onto the other screen, as the player drags it there: from Qt 6.6 on a window keeps its
    // logical position when only its screen is set, and at (0, 0) it would lie outside the
    // dense screen, on which it is then exposed only in part.
    w->windowHandle()->setScreen(dicht);
    w->move(dicht->geometry().topLeft() + QPoint(10, 10));
    QTRY_COMPARE(w->devicePixelRatioF(), 2.0);
    QTRY_COMPARE(zähler.gemalt.size(), 144);
    QVERIFY(zähler.skalierungswechsel > 0);
    QVERIFY(w->Canvas(4, 4)->isEnabled());
}

QTEST_MAIN(SkalierungTest)
#include "skalierung_test.moc"
