// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The cached tile pictures look as the toolkit would draw the glyph itself: same place, same
// size, same colour, at every board size and scale factor, and through the font fallback.
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <cmath>

#include "model/spielfeld.h"
#include "view/glyphenspeicher.h"

using namespace tarvelin;

namespace {

// The glyph drawn by the toolkit straight from its outline, at the same anchor and size.
QImage vom_Werkzeugkasten(Code code, QColor farbe, const QString& zeichensatz, QSize canvas,
                          qreal s) {
    QImage bild(canvas * s, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    const char32_t zeichen = static_cast<char32_t>(code);
    const QString text = QString::fromUcs4(&zeichen, 1);
    QFont font(zeichensatz);
    font.setPixelSize(static_cast<int>(std::lround(canvas.height() * 0.9 * s)));
    QPainter p(&bild);
    p.setFont(font);
    p.setPen(farbe);
    const QPointF anker(std::lround(canvas.width() / 2.0) * s,
                        std::lround(canvas.height() * 0.75) * s);
    p.drawText(anker - QPointF(QFontMetricsF(font).horizontalAdvance(text) / 2.0, 0), text);
    return bild;
}

// The cached glyph laid on a transparent canvas, as a tile canvas shows it.
QImage auf_Canvas(Code code, QColor farbe, const QString& zeichensatz, QSize canvas, qreal s) {
    const tarvelin::Kachelbild& k = Kachelbild_für(code, farbe, zeichensatz, canvas, s);
    QImage bild(canvas * s, QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(s);
    bild.fill(Qt::transparent);
    QPainter(&bild).drawImage(k.lage, k.glyphe);
    return bild;
}

struct Tinte {
    QRectF rahmen;   // in device pixels, over pixels with at least half coverage
    QPointF schwer;  // centre of the coverage
    double menge = 0;
};

Tinte Tinte_von(const QImage& bild) {
    Tinte t;
    double sx = 0, sy = 0;
    int links = bild.width(), rechts = -1, oben = bild.height(), unten = -1;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const int a = qAlpha(bild.pixel(x, y));
            t.menge += a;
            sx += a * (x + 0.5);
            sy += a * (y + 0.5);
            if (a < 128) continue;
            links = std::min(links, x), rechts = std::max(rechts, x);
            oben = std::min(oben, y), unten = std::max(unten, y);
        }
    if (t.menge > 0) t.schwer = QPointF(sx / t.menge, sy / t.menge);
    t.rahmen = QRectF(links, oben, rechts - links + 1, unten - oben + 1);
    return t;
}

QString beschreibe(const Tinte& t) {
    return QStringLiteral("ink %1,%2 %3x%4 centre %5,%6 amount %7")
        .arg(t.rahmen.x())
        .arg(t.rahmen.y())
        .arg(t.rahmen.width())
        .arg(t.rahmen.height())
        .arg(t.schwer.x(), 0, 'f', 2)
        .arg(t.schwer.y(), 0, 'f', 2)
        .arg(t.menge, 0, 'f', 0);
}

// Within a pixel of each other in place and extent, and within 3 % in the amount of ink: the
// font's rasteriser starts from a whole pixel (up to half a pixel from the toolkit's exact pen)
// and shades edges a little differently from the toolkit's path filler.
void vergleiche(const QImage& gespeichert, const QImage& gezeichnet) {
    const Tinte a = Tinte_von(gespeichert), b = Tinte_von(gezeichnet);
    const QString was = beschreibe(a) + QStringLiteral(" / toolkit ") + beschreibe(b);
    QVERIFY2(b.menge > 0, qPrintable(was));
    QVERIFY2(std::abs(a.schwer.x() - b.schwer.x()) <= 0.75, qPrintable(was));
    QVERIFY2(std::abs(a.schwer.y() - b.schwer.y()) <= 0.75, qPrintable(was));
    QVERIFY2(std::abs(a.rahmen.left() - b.rahmen.left()) <= 1, qPrintable(was));
    QVERIFY2(std::abs(a.rahmen.right() - b.rahmen.right()) <= 1, qPrintable(was));
    QVERIFY2(std::abs(a.rahmen.top() - b.rahmen.top()) <= 1, qPrintable(was));
    QVERIFY2(std::abs(a.rahmen.bottom() - b.rahmen.bottom()) <= 1, qPrintable(was));
    QVERIFY2(std::abs(a.menge - b.menge) <= 0.03 * b.menge, qPrintable(was));
}

}  // namespace

class GlyphenspeicherTest : public QObject {
    Q_OBJECT
  private slots:
    void wie_vom_Werkzeugkasten_gezeichnet_data();
    void wie_vom_Werkzeugkasten_gezeichnet();
    void volle_Deckung_in_genau_der_Gruppenfarbe();
    void folgt_dem_Skalierungsfaktor();
    void Schrift_ohne_die_Glyphe_faellt_zurueck_wie_der_Text();
};

void GlyphenspeicherTest::wie_vom_Werkzeugkasten_gezeichnet_data() {
    QTest::addColumn<Code>("code");
    QTest::addColumn<QSize>("canvas");
    QTest::addColumn<qreal>("skalierung");
    const struct {
        const char* name;
        Code code;
    } kacheln[] = {{"Ostwind", 126976},
                   {"roter Drache", 126980},
                   {"neun Bambus", 127000},
                   {"Pflaume", 127010},
                   {"Winter", 127017}};
    const struct {
        const char* name;
        QSize canvas;
    } größen[] = {{"groß", {76, 100}}, {"mittel", {57, 75}}, {"klein", {38, 50}}};
    for (const auto& k : kacheln)
        for (const auto& g : größen)
            for (qreal s : {1.0, 2.0, 1.5})
                QTest::addRow("%s %s @%.1f", k.name, g.name, s) << k.code << g.canvas << s;
}

void GlyphenspeicherTest::wie_vom_Werkzeugkasten_gezeichnet() {
    QFETCH(Code, code);
    QFETCH(QSize, canvas);
    QFETCH(qreal, skalierung);
    const QColor farbe = QColor::fromRgb(Spielfeld::Farbe(code));
    const QImage bild = auf_Canvas(code, farbe, QStringLiteral("Symbola"), canvas, skalierung);
    QCOMPARE(bild.devicePixelRatio(), skalierung);
    QCOMPARE(bild.size(), canvas * skalierung);
    vergleiche(bild,
               vom_Werkzeugkasten(code, farbe, QStringLiteral("Symbola"), canvas, skalierung));
}

void GlyphenspeicherTest::volle_Deckung_in_genau_der_Gruppenfarbe() {
    for (Code code : {Code{126976}, Code{127000}, Code{127012}}) {
        const QColor farbe = QColor::fromRgb(Spielfeld::Farbe(code));
        const QImage bild = auf_Canvas(code, farbe, QStringLiteral("Symbola"), {76, 100}, 1.0);
        int deckend = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) {
                const QRgb p = bild.pixel(x, y);
                if (qAlpha(p) < 255) continue;
                ++deckend;
                QCOMPARE(p & 0xFFFFFFu, Spielfeld::Farbe(code));
            }
        QVERIFY(deckend > 100);
    }
}

// After the window moves to a denser screen, the same tile comes at the new density, not as
// the old picture stretched.
void GlyphenspeicherTest::folgt_dem_Skalierungsfaktor() {
    const QColor grün = QColor::fromRgb(Spielfeld::Bambus);
    const QImage einfach = auf_Canvas(127000, grün, QStringLiteral("Symbola"), {57, 75}, 1.0);
    const QImage doppelt = auf_Canvas(127000, grün, QStringLiteral("Symbola"), {57, 75}, 2.0);
    QCOMPARE(einfach.size(), QSize(57, 75));
    QCOMPARE(doppelt.size(), QSize(114, 150));
    const Tinte a = Tinte_von(einfach), b = Tinte_von(doppelt);
    QVERIFY2(std::abs(b.rahmen.height() - 2 * a.rahmen.height()) <= 2,
             qPrintable(beschreibe(a) + " / " + beschreibe(b)));
    vergleiche(auf_Canvas(127000, grün, QStringLiteral("Symbola"), {57, 75}, 1.0), einfach);
}

// "System" is no font of its own: the glyph comes from whichever font holds it, exactly as
// the toolkit's text drawing finds it.
void GlyphenspeicherTest::Schrift_ohne_die_Glyphe_faellt_zurueck_wie_der_Text() {
    const QColor farbe = QColor::fromRgb(Spielfeld::Winde);
    const QImage bild = auf_Canvas(126977, farbe, QStringLiteral("System"), {76, 100}, 1.0);
    vergleiche(bild, vom_Werkzeugkasten(126977, farbe, QStringLiteral("System"), {76, 100}, 1.0));
}

QTEST_MAIN(GlyphenspeicherTest)
#include "glyphenspeicher_test.moc"
