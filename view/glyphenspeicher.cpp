#include "glyphenspeicher.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <cmath>

#include "kachel_malen.h"

namespace tarvelin {

namespace {

struct Schlüssel {
    Code code;
    QRgb farbe;
    QString zeichensatz;
    QSize canvas;
    qreal skalierung;
    friend bool operator==(const Schlüssel&, const Schlüssel&) = default;
};

size_t qHash(const Schlüssel& s, size_t saat = 0) {
    return qHashMulti(saat, s.code, s.farbe, s.zeichensatz, s.canvas.width(), s.canvas.height(),
                      s.skalierung);
}

// Three board sizes, two scale factors and 42 kinds stay far below this; the bound only keeps
// odd uses (tests painting many sizes) from growing the cache without end.
constexpr qsizetype Höchstens_Bilder = 2000;

// x · a / 255, rounded, for bytes.
constexpr int mal_Deckung(int x, int a) {
    const int t = x * a + 128;
    return (t + (t >> 8)) >> 8;
}

// The coverage coloured: premultiplied, so a fully covered pixel is exactly the group colour.
QImage gefärbt(const QImage& deckung, QColor farbe) {
    QImage bild(deckung.size(), QImage::Format_ARGB32_Premultiplied);
    const int r = farbe.red(), g = farbe.green(), b = farbe.blue();
    for (int y = 0; y < deckung.height(); ++y) {
        const uchar* a = deckung.constScanLine(y);
        auto* ziel = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (int x = 0; x < deckung.width(); ++x)
            ziel[x] = qRgba(mal_Deckung(r, a[x]), mal_Deckung(g, a[x]), mal_Deckung(b, a[x]), a[x]);
    }
    return bild;
}

// The glyph from the font's own rasteriser, laid at its pen position. The rasteriser draws
// from a whole pixel, so the pen goes to the nearest one.
bool lege_Glyphe(QImage& bild, const QRawFont& schrift, quint32 glyphe, QPointF stift,
                 QColor farbe) {
    const QImage deckung = schrift.alphaMapForGlyph(glyphe, QRawFont::PixelAntialiasing);
    if (deckung.format() != QImage::Format_Alpha8) return false;
    const QRectF rahmen = schrift.boundingRect(glyphe);
    QPainter maler(&bild);
    maler.drawImage(QPointF(std::round(stift.x()) + rahmen.x(), std::round(stift.y()) + rahmen.y()),
                    gefärbt(deckung, farbe));
    return true;
}

QImage rastere(Code code, QColor farbe, const QString& zeichensatz, QSize canvas, qreal s) {
    QImage bild(canvas * s, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    const char32_t zeichen = static_cast<char32_t>(code);
    const QString text = QString::fromUcs4(&zeichen, 1);

    QFont font(zeichensatz);
    font.setPixelSize(std::max(1, Glyphengröße(canvas.height(), s)));
    // In device pixels: the anchor scaled, the glyph centred on it by its advance.
    const QPointF anker(std::lround(canvas.width() / 2.0) * s,
                        std::lround(canvas.height() * 0.75) * s);
    const qreal breite = QFontMetricsF(font).horizontalAdvance(text);

    // The layout picks the font that really holds the glyph, as drawing the text would.
    QTextLayout satz(text, font);
    satz.beginLayout();
    const QTextLine zeile = satz.createLine();
    satz.endLayout();
    const QPointF ursprung(anker.x() - breite / 2.0, anker.y() - zeile.ascent());

    for (const QGlyphRun& lauf : satz.glyphRuns()) {
        const QList<quint32> glyphen = lauf.glyphIndexes();
        const QList<QPointF> stellen = lauf.positions();
        for (qsizetype i = 0; i < glyphen.size(); ++i) {
            if (lege_Glyphe(bild, lauf.rawFont(), glyphen[i], ursprung + stellen[i], farbe))
                continue;
            // Colour or bitmap fonts have no coverage map: let the toolkit draw that glyph.
            QGlyphRun einzeln = lauf;
            einzeln.setGlyphIndexes({glyphen[i]});
            einzeln.setPositions({stellen[i]});
            QPainter maler(&bild);
            maler.setPen(farbe);
            maler.drawGlyphRun(ursprung, einzeln);
        }
    }
    return bild;
}

// Only the ink is kept: a quarter less memory than the whole canvas, and less to copy.
Kachelbild zugeschnitten(const QImage& bild, qreal s) {
    int links = bild.width(), rechts = -1, oben = bild.height(), unten = -1;
    for (int y = 0; y < bild.height(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
        for (int x = 0; x < bild.width(); ++x) {
            if (qAlpha(zeile[x]) == 0) continue;
            links = std::min(links, x), rechts = std::max(rechts, x);
            oben = std::min(oben, y), unten = std::max(unten, y);
        }
    }
    if (rechts < 0) return {};
    Kachelbild k{bild.copy(links, oben, rechts - links + 1, unten - oben + 1),
                 QPointF(links / s, oben / s)};
    k.glyphe.setDevicePixelRatio(s);
    return k;
}

}  // namespace

const Kachelbild& Kachelbild_für(Code code, QColor farbe, const QString& zeichensatz,
                                 QSize canvas, qreal skalierung) {
    static QHash<Schlüssel, Kachelbild> bilder;
    const Schlüssel schlüssel{code, farbe.rgba(), zeichensatz, canvas, skalierung};
    if (const auto gefunden = bilder.constFind(schlüssel); gefunden != bilder.constEnd())
        return *gefunden;
    if (bilder.size() >= Höchstens_Bilder) bilder.clear();
    return *bilder.insert(schlüssel, zugeschnitten(rastere(code, farbe, zeichensatz, canvas,
                                                           skalierung),
                                                   skalierung));
}

}  // namespace tarvelin
