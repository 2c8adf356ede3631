// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// On a real Wayland compositor with two outputs, the primary one at scale 1 and the other at
// scale 2, the compositor puts the window on the scale-2 output. The window is made for the
// primary screen's scale first; once the compositor names the new scale (Qt 6.5 on: the
// surface's preferred scale) or the surface enters the other output (Qt 6.4), the window is
// told of the new device pixel ratio, and the whole board is redrawn at scale 2 through the
// scale-factor event: DevicePixelRatioChange from Qt 6.6 on, ScreenChangeInternal in Qt 6.4.
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "resources/ressourcenordner.h"
#include "tests/shell/testfenster.h"

using namespace tarvelin;
using namespace tarvelin::test;

namespace {
// Records the scale changes the window is told of, and which canvases were painted at scale 2.
class Beobachter : public QObject {
  public:
    explicit Beobachter(Window1& w) : fenster_(&w) {
        w.installEventFilter(this);
        for (int zeile = 1; zeile <= 9; ++zeile)
            for (int i = 0; i < 16; ++i) w.Canvas(zeile, i)->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == fenster_ && e->type() == Skalierungsereignis) ++skalierungswechsel;
        if (o != fenster_ && e->type() == QEvent::Paint &&
            static_cast<QWidget*>(o)->devicePixelRatioF() == 2.0)
            gemalt_bei_2.insert(o);
        return false;
    }
    int skalierungswechsel = 0;  // Qt 6.6 on: DevicePixelRatioChange, 6.4: ScreenChangeInternal
    QSet<QObject*> gemalt_bei_2;

  private:
    QObject* fenster_;
};
}  // namespace

class WaylandSkalierungTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void Fenster_auf_der_dichten_Ausgabe_zeichnet_alles_bei_2();
};

void WaylandSkalierungTest::initTestCase() {
    // The compositor sends windows of this app id to the scale-2 output.
    QGuiApplication::setDesktopFileName(QStringLiteral("de.tarvelin.Tarvelin2"));
}

void WaylandSkalierungTest::Fenster_auf_der_dichten_Ausgabe_zeichnet_alles_bei_2() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    QCOMPARE(QGuiApplication::screens().size(), 2);
    QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.0);

    setze_Ressourcenordner(Testressourcen());
    Window1 w;
    QVERIFY(w.Event_Open());
    QCOMPARE(w.devicePixelRatioF(), 1.0);
    // A removed tile's canvas is disabled; only the scale-factor event's redraw enables it.
    w.Canvas(4, 4)->setEnabled(false);
    Beobachter beobachter(w);
    w.show();

    QTRY_VERIFY_WITH_TIMEOUT(w.screen() != QGuiApplication::primaryScreen(), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(w.devicePixelRatioF(), 2.0, 30000);
    QTRY_COMPARE_WITH_TIMEOUT(beobachter.gemalt_bei_2.size(), 144, 30000);
    QVERIFY(beobachter.skalierungswechsel > 0);
    QVERIFY(w.Canvas(4, 4)->isEnabled());
    QCOMPARE(w.Canvas(1, 1)->grab().devicePixelRatio(), 2.0);
}

QTEST_MAIN(WaylandSkalierungTest)
#include "wayland_skalierung_test.moc"
