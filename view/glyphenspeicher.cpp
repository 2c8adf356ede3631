// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "glyphenspeicher.h"

#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <cmath>
#include <vector>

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
    const int breite = deckung.width(), höhe = deckung.height();
    for (int y = 0; y < höhe; ++y) {
        const uchar* a = deckung.constScanLine(y);
        auto* ziel = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (int x = 0; x < breite; ++x)
            ziel[x] = qRgba(mal_Deckung(r, a[x]), mal_Deckung(g, a[x]), mal_Deckung(b, a[x]), a[x]);
    }
    return bild;
}

// Where a glyph's coverage goes: the rasteriser draws from a whole pixel, so the pen goes to
// the nearest one, and the picture's corner lies at the glyph's bounding box from there.
QPoint Ecke(const QRawFont& schrift, quint32 glyphe, QPointF stift) {
    const QRectF rahmen = schrift.boundingRect(glyphe);
    return QPoint(static_cast<int>(std::round(stift.x()) + rahmen.x()),
                  static_cast<int>(std::round(stift.y()) + rahmen.y()));
}

struct Glyphe {
    quint32 index;
    QRawFont schrift;
    QPointF stift;  // device pixels on the canvas
    QGlyphRun lauf;
};

// The glyphs of the tile's one character, as the text layout finds them: it picks the font that
// really holds the glyph, as drawing the text would.
std::vector<Glyphe> setze(const QString& text, const QFont& font, QPointF anker) {
    QTextLayout satz(text, font);
    satz.beginLayout();
    const QTextLine zeile = satz.createLine();
    satz.endLayout();
    const QPointF ursprung(anker.x() - zeile.horizontalAdvance() / 2.0, anker.y() - zeile.ascent());
    std::vector<Glyphe> glyphen;
    for (const QGlyphRun& lauf : satz.glyphRuns()) {
        const QList<quint32> indizes = lauf.glyphIndexes();
        const QList<QPointF> stellen = lauf.positions();
        for (qsizetype i = 0; i < indizes.size(); ++i) {
            QGlyphRun einzeln = lauf;
            einzeln.setGlyphIndexes({indizes[i]});
            einzeln.setPositions({stellen[i] + ursprung});
            glyphen.push_back({indizes[i], lauf.rawFont(), stellen[i] + ursprung, einzeln});
        }
    }
    return glyphen;
}

// Only the ink of a picture of the whole canvas: a quarter less memory, and less to copy.
Kachelbild zugeschnitten(const QImage& bild, qreal s) {
    const int breite = bild.width(), höhe = bild.height();
    int links = breite, rechts = -1, oben = höhe, unten = -1;
    for (int y = 0; y < höhe; ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
        for (int x = 0; x < breite; ++x) {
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

Kachelbild rastere(Code code, QColor farbe, const QString& zeichensatz, QSize canvas, qreal s) {
    const char32_t zeichen = static_cast<char32_t>(code);
    QFont font(zeichensatz);
    font.setPixelSize(std::max(1, Glyphengröße(canvas.height(), s)));
    // In device pixels: the anchor scaled, the glyph centred on it by its advance.
    const QPointF anker(std::lround(canvas.width() / 2.0) * s,
                        std::lround(canvas.height() * 0.75) * s);
    const std::vector<Glyphe> glyphen = setze(QString::fromUcs4(&zeichen, 1), font, anker);

    // The usual case, one glyph of an outline font: its coverage map is the picture.
    if (glyphen.size() == 1) {
        const Glyphe& g = glyphen.front();
        const QImage deckung = g.schrift.alphaMapForGlyph(g.index, QRawFont::PixelAntialiasing);
        if (deckung.format() == QImage::Format_Alpha8) {
            Kachelbild k{gefärbt(deckung, farbe), QPointF(Ecke(g.schrift, g.index, g.stift)) / s};
            k.glyphe.setDevicePixelRatio(s);
            return k;
        }
    }
    // Anything else (several glyphs, colour or bitmap fonts) the toolkit draws, then it is cut.
    QImage bild(canvas * s, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setPen(farbe);
    for (const Glyphe& g : glyphen) maler.drawGlyphRun(QPointF(0, 0), g.lauf);
    maler.end();
    return zugeschnitten(bild, s);
}

}  // namespace

const Kachelbild& Kachelbild_für(Code code, QColor farbe, const QString& zeichensatz, QSize canvas,
                                 qreal skalierung) {
    static QHash<Schlüssel, Kachelbild> bilder;
    const Schlüssel schlüssel{code, farbe.rgba(), zeichensatz, canvas, skalierung};
    if (const auto gefunden = bilder.constFind(schlüssel); gefunden != bilder.constEnd())
        return *gefunden;
    if (bilder.size() >= Höchstens_Bilder) bilder.clear();
    return *bilder.insert(schlüssel, rastere(code, farbe, zeichensatz, canvas, skalierung));
}

}  // namespace tarvelin
