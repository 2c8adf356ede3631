// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The files the game ships, as the build stages them beside the executable: three sounds the
// player can hear and three pictures that fit where they are shown.
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "resources/bilder.h"
#include "resources/klang.h"

using namespace tarvelin;

using Klangzugriff = Klang* (*)();
// Registering the function-pointer type lets a data column carry the accessor of each sound, so
// one test body checks all three rows.
Q_DECLARE_METATYPE(Klangzugriff)

namespace {

// Peak and root-mean-square level of a sound, both on the float samples' own scale.
struct Pegel {
    double spitze = 0;
    double effektiv = 0;
};

// Reads the PCM bytes as 32-bit floats whatever the format says, so the levels only make sense for
// float data; trailing bytes short of a whole float are dropped by the integer division.
Pegel Pegel_von(const Klang& klang) {
    const auto* samples = reinterpret_cast<const float*>(klang.pcm().constData());
    const qsizetype anzahl = klang.pcm().size() / qsizetype(sizeof(float));
    Pegel pegel;
    double quadrate = 0;
    for (qsizetype i = 0; i < anzahl; ++i) {
        // The peak runs over every sample, with all channels interleaved together.
        pegel.spitze = std::max(pegel.spitze, double(std::abs(samples[i])));
        quadrate += double(samples[i]) * samples[i];
    }
    // An empty buffer gives 0 instead of dividing by zero, so it fails the level checks. Samples
    // 0.5 and -0.5 give sqrt(0.5 / 2) = 0.5.
    pegel.effektiv = anzahl ? std::sqrt(quadrate / double(anzahl)) : 0;
    return pegel;
}

// Share of pixels the predicate accepts, rounded down: 3300 hits out of 128 × 128 = 16384 pixels
// give 330000 / 16384 = 20.
int Anteil_in_Prozent(const QImage& bild, bool (*passt)(QColor)) {
    int treffer = 0;
    for (int y = 0; y < bild.height(); ++y) {
        // The bool adds 0 or 1.
        for (int x = 0; x < bild.width(); ++x) treffer += passt(bild.pixelColor(x, y));
    }
    return 100 * treffer / (bild.width() * bild.height());
}

// Opaque, with green above red by more than 40 and above blue by more than 20: (60, 150, 100)
// passes.
bool bambusgrün(QColor c) {
    return c.alpha() == 255 && c.green() > c.red() + 40 && c.green() > c.blue() + 20;
}
// Opaque, light (lightness over 200 of 255) and little saturated (under 100 of 255).
bool elfenbein(QColor c) {
    return c.alpha() == 255 && c.lightness() > 200 && c.saturation() < 100;
}

}  // namespace

// QTEST_MAIN runs each private slot as a test; the _data slot feeds its rows to the slot of the
// same name.
class MitgelieferteDateien : public QObject {
    Q_OBJECT
  private slots:
    void Klang_ist_hoerbar_und_passend_lang_data();
    void Klang_ist_hoerbar_und_passend_lang();
    void Grau_ist_ein_deckendes_Grau_in_Kachelform();
    void transparent_zeigt_nichts_und_deckt_Grau_ab();
    void Bamboo_tile_128_ist_ein_Bambusstein_fuer_die_128er_Flaeche();
};

void MitgelieferteDateien::Klang_ist_hoerbar_und_passend_lang_data() {
    QTest::addColumn<Klangzugriff>("zugriff");
    QTest::addColumn<QString>("datei");
    QTest::addColumn<double>("kuerzeste");  // seconds
    QTest::addColumn<double>("laengste");
    QTest::newRow("Basso: a short refusal")
        << Klangzugriff(&Basso) << QStringLiteral("Basso.aiff") << 0.15 << 0.8;
    QTest::newRow("Glass: a short chime")
        << Klangzugriff(&Glass) << QStringLiteral("Glass.aiff") << 0.1 << 0.6;
    QTest::newRow("Fanfare: a second or two")
        << Klangzugriff(&Fanfare) << QStringLiteral("Fanfare.aif") << 1.0 << 2.5;
}

void MitgelieferteDateien::Klang_ist_hoerbar_und_passend_lang() {
    QFETCH(Klangzugriff, zugriff);
    QFETCH(QString, datei);
    QFETCH(double, kuerzeste);
    QFETCH(double, laengste);

    // The accessor gives null when the sound could not be loaded.
    const Klang* klang = zugriff();
    QVERIFY2(klang, "the staged resource folder holds the sound");
    QCOMPARE(klang->name(), datei);
    // durationForBytes yields microseconds, hence the division by a million.
    const double sekunden = klang->format().durationForBytes(klang->pcm().size()) / 1e6;
    QVERIFY2(sekunden >= kuerzeste && sekunden <= laengste, qPrintable(QString::number(sekunden)));

    const Pegel pegel = Pegel_von(*klang);
    // The peak must exceed 0.3 of full scale without going past 1.0, and the average level must
    // exceed 0.05, so faint or near-silent files fail.
    QVERIFY2(pegel.spitze > 0.3 && pegel.spitze <= 1.0, qPrintable(QString::number(pegel.spitze)));
    QVERIFY2(pegel.effektiv > 0.05, qPrintable(QString::number(pegel.effektiv)));
}

void MitgelieferteDateien::Grau_ist_ein_deckendes_Grau_in_Kachelform() {
    const QPixmap* grau = Grau();
    QVERIFY(grau);
    // Drawn stretched over a tile canvas; tiles are 76 by 100 in every size.
    QCOMPARE(grau->width() * 100, grau->height() * 76);

    const QImage bild = grau->toImage();
    const QColor mitte = bild.pixelColor(bild.width() / 2, bild.height() / 2);
    QCOMPARE(mitte.alpha(), 255);
    QVERIFY2(mitte.saturation() < 20, "grey, not a colour that could be mistaken for a tile's");
    // Light enough for the dark glyphs to stand out, dark enough to be seen on a light window.
    QVERIFY2(mitte.lightness() > 110 && mitte.lightness() < 225,
             qPrintable(QString::number(mitte.lightness())));
    // Up to a tenth of the pixels may be less than opaque.
    QVERIFY(Anteil_in_Prozent(bild, [](QColor c) { return c.alpha() == 255; }) > 90);
}

void MitgelieferteDateien::transparent_zeigt_nichts_und_deckt_Grau_ab() {
    const QPixmap* bild = transparent();
    QVERIFY(bild);
    // Grau is checked before its size is read.
    QVERIFY(Grau());
    QCOMPARE(bild->size(), Grau()->size());
    // Because of the rounding down, one pixel with any alpha in an image of more than 100 pixels
    // already gives 99 and fails.
    QCOMPARE(Anteil_in_Prozent(bild->toImage(), [](QColor c) { return c.alpha() == 0; }), 100);
}

void MitgelieferteDateien::Bamboo_tile_128_ist_ein_Bambusstein_fuer_die_128er_Flaeche() {
    const QPixmap* stein = Bamboo_tile_128();
    QVERIFY(stein);
    QCOMPARE(stein->size(), QSize(128, 128));
    const QImage bild = stein->toImage();
    QVERIFY2(Anteil_in_Prozent(bild, &elfenbein) > 20, "a light tile face");
    QVERIFY2(Anteil_in_Prozent(bild, &bambusgrün) > 8, "green bamboo");
}

QTEST_MAIN(MitgelieferteDateien)
#include "tst_mitgelieferte_dateien.moc"
