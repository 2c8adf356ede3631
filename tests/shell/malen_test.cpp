// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Painting a tile: the glyph in its group colour, centred, on its baseline, in proportion to
// the canvas at every board size and scale factor; an empty cell shows nothing.
#include <QImage>
#include <QPainter>
#include <QTest>

#include "testfenster.h"
#include "view/kachel_malen.h"

using namespace tarvelin;
using namespace tarvelin::test;

namespace {

constexpr Code Neun_Bambus = 127000;

struct Tinte {
    QRectF rahmen;  // in canvas points
    QRgb farbe = 0;
    bool leer = true;
};

// Where the glyph left ink on a transparent image, measured in canvas points.
Tinte Tinte_von(const QImage& bild) {
    int links = bild.width(), rechts = -1, oben = bild.height(), unten = -1;
    QRgb deckend = 0;  // the most opaque pixel: its colour is the pen's
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb p = bild.pixel(x, y);
            if (qAlpha(p) == 0) continue;
            links = std::min(links, x), rechts = std::max(rechts, x);
            oben = std::min(oben, y), unten = std::max(unten, y);
            if (qAlpha(p) > qAlpha(deckend)) deckend = p;
        }
    const qreal dpr = bild.devicePixelRatio();
    if (rechts < 0) return {};
    return {QRectF(links / dpr, oben / dpr, (rechts - links + 1) / dpr, (unten - oben + 1) / dpr),
            deckend, false};
}

// The same colour, allowing for the rounding of partly covered pixels.
bool gleiche_Farbe(QRgb p, Farbwert f) {
    const QColor a = QColor::fromRgb(p), b = QColor::fromRgb(f);
    return qAbs(a.red() - b.red()) <= 4 && qAbs(a.green() - b.green()) <= 4 &&
           qAbs(a.blue() - b.blue()) <= 4;
}

QImage male(QSize canvas, qreal dpr, Code code) {
    QImage bild(canvas * dpr, QImage::Format_ARGB32);
    bild.setDevicePixelRatio(dpr);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    male_Kachel(p, canvas, code, QColor::fromRgb(Spielfeld::Farbe(code)), QStringLiteral("Symbola"),
                dpr);
    return bild;
}

}  // namespace

class MalenTest : public QObject {
    Q_OBJECT
private slots:
    void Glyphengroesse_data();
    void Glyphengroesse();
    void Glyphe_sitzt_wie_vorgesehen_data();
    void Glyphe_sitzt_wie_vorgesehen();
    void Kachelflaeche_im_Fenster();
    void Markierung_ohne_Bild_bleibt_sichtbar();
};

void MalenTest::Glyphengroesse_data() {
    QTest::addColumn<int>("höhe");
    QTest::addColumn<qreal>("skalierung");
    QTest::addColumn<int>("größe");
    QTest::newRow("groß, 1") << 100 << 1.0 << 90;
    QTest::newRow("groß, 2") << 100 << 2.0 << 180;
    QTest::newRow("mittel, 1") << 75 << 1.0 << 68;  // 67.5, halves away from zero
    QTest::newRow("mittel, 2") << 75 << 2.0 << 135;
    QTest::newRow("klein, 1") << 50 << 1.0 << 45;
}

void MalenTest::Glyphengroesse() {
    QFETCH(int, höhe);
    QFETCH(qreal, skalierung);
    QFETCH(int, größe);
    QCOMPARE(Glyphengröße(höhe, skalierung), größe);
}

void MalenTest::Glyphe_sitzt_wie_vorgesehen_data() {
    QTest::addColumn<QSize>("canvas");
    QTest::addColumn<qreal>("dpr");
    for (qreal dpr : {1.0, 2.0}) {
        const QByteArray s = dpr == 1.0 ? " @1" : " @2";
        QTest::newRow("groß" + s) << QSize(76, 100) << dpr;
        QTest::newRow("mittel" + s) << QSize(57, 75) << dpr;
        QTest::newRow("klein" + s) << QSize(38, 50) << dpr;
    }
}

void MalenTest::Glyphe_sitzt_wie_vorgesehen() {
    QFETCH(QSize, canvas);
    QFETCH(qreal, dpr);
    const Tinte t = Tinte_von(male(canvas, dpr, Neun_Bambus));
    QVERIFY(!t.leer);
    QVERIFY(gleiche_Farbe(t.farbe, Spielfeld::Bambus));
    const qreal h = canvas.height();
    // Centred on round(width / 2); the framed glyph spans most of the canvas height, from just
    // below the top to below the baseline at three quarters, at every size and scale alike.
    QVERIFY2(qAbs(t.rahmen.center().x() - std::lround(canvas.width() / 2.0)) <= 1.5,
             qPrintable(QString::number(t.rahmen.center().x())));
    QVERIFY2(qAbs(t.rahmen.top() / h - 0.06) < 0.03, qPrintable(QString::number(t.rahmen.top())));
    QVERIFY2(qAbs(t.rahmen.bottom() / h - 0.92) < 0.03,
             qPrintable(QString::number(t.rahmen.bottom())));
    QVERIFY(t.rahmen.bottom() > std::lround(h * 0.75));
    QVERIFY(t.rahmen.right() <= canvas.width() && t.rahmen.left() >= 0);
}

void MalenTest::Kachelflaeche_im_Fenster() {
    auto w = gestartetes_Fenster();
    QVERIFY(w);
    w->PushButton3_Action();  // big board
    Kachelfläche* c = w->Canvas(1, 0);
    w->feld().spielstein[0] = Neun_Bambus;
    w->feld().spielstein[1] = Spielfeld::leer;
    w->Neu_zeichnen();

    const QImage mit = c->grab().toImage();
    const QImage ohne = w->Canvas(1, 1)->grab().toImage();
    QCOMPARE(mit.devicePixelRatio(), w->devicePixelRatioF());
    QCOMPARE(mit.size(), QSize(76, 100) * w->devicePixelRatioF());

    // The empty cell shows the window behind it and nothing else.
    const QRgb hinten = ohne.pixel(0, 0);
    bool einfarbig = true;
    for (int y = 0; y < ohne.height(); ++y)
        for (int x = 0; x < ohne.width(); ++x) einfarbig &= ohne.pixel(x, y) == hinten;
    QVERIFY(einfarbig);

    // The tile shows green ink, centred, in the same place at any scale factor.
    int links = mit.width(), rechts = 0, grün = 0;
    for (int y = 0; y < mit.height(); ++y)
        for (int x = 0; x < mit.width(); ++x)
            if (mit.pixel(x, y) != hinten) {
                links = std::min(links, x), rechts = std::max(rechts, x);
                grün += (mit.pixel(x, y) & 0xFFFFFF) == Spielfeld::Bambus;
            }
    QVERIFY(grün > 50);
    const qreal mitte = (links + rechts + 1) / 2.0 / mit.devicePixelRatio();
    QVERIFY2(qAbs(mitte - 38) <= 1.5, qPrintable(QString::number(mitte)));
    QVERIFY((rechts - links) / mit.devicePixelRatio() > 76 * 0.8);
}

void MalenTest::Markierung_ohne_Bild_bleibt_sichtbar() {
    QWidget eltern;
    Kachelfläche c(1, 0, &eltern);
    c.setGeometry(0, 0, 38, 50);
    c.setze_Hintergrund(nullptr, true);
    const QImage bild = c.grab().toImage();
    const QColor mitte = bild.pixelColor(bild.width() / 2, bild.height() / 2);
    QCOMPARE(mitte.red(), mitte.green());
    QVERIFY(mitte.red() > 100 && mitte.red() < 220);
    QCOMPARE(mitte.alpha(), 255);
}

QTEST_MAIN(MalenTest)
#include "malen_test.moc"
