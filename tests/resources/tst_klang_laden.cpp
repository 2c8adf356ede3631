// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Decoding a sound file: every kind of AIFF gives its samples as floats in their channels;
// anything that is not a readable AIFF with sound in it gives no sound, and never a crash or hang.
#include <sndfile.h>
#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <numbers>
#include <vector>

#include "resources/klang.h"

using namespace tarvelin;

namespace {

// 4410 frames are a tenth of a second at 44.1 kHz.
constexpr int Testframes = 4410;

// A tone whose channels differ in loudness, so that mixed-up channels show.
float Probe(int frame, int kanal, int rate) {
    // Channel 0 peaks at 0.5, channel 1 at 0.25; the tone is 440 Hz at any sample rate.
    return 0.5f / float(kanal + 1) * float(std::sin(2 * std::numbers::pi * 440.0 * frame / rate));
}

// Writes `frames` frames of Probe through libsndfile in the given format, interleaved frame by
// frame; true only when every frame was written and the file closed without error.
bool schreibe_Ton(const QString& pfad, int format, int kanäle, int rate, int frames) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = kanäle;
    info.format = format;
    SNDFILE* datei = sf_open(QFile::encodeName(pfad).constData(), SFM_WRITE, &info);
    if (!datei) return false;
    std::vector<float> samples;
    for (int f = 0; f < frames; ++f) {
        for (int k = 0; k < kanäle; ++k) samples.push_back(Probe(f, k, rate));
    }
    // The file is closed even after a short write, before the result is returned.
    const bool ganz = sf_writef_float(datei, samples.data(), frames) == frames;
    return sf_close(datei) == 0 && ganz;
}

bool schreibe_Bytes(const QString& pfad, const QByteArray& bytes) {
    QFile datei(pfad);
    return datei.open(QIODevice::WriteOnly) && datei.write(bytes) == bytes.size();
}

// A good 16-bit AIFF cut off after its first `länge` bytes.
bool schreibe_abgeschnitten(const QString& pfad, int länge) {
    // The full file is written first and then truncated; 12 bytes leave just the FORM id, its size
    // and the AIFF form type.
    if (!schreibe_Ton(pfad, SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 1, 44100, Testframes)) return false;
    return QFile::resize(pfad, länge);
}

// An AIFF of 16-bit samples written byte by byte, to give it headers no encoder would write.
// rate80 is the sample rate as the 80-bit extended number AIFF uses.
QByteArray AIFF_von_Hand(quint16 kanäle, const QByteArray& rate80) {
    constexpr quint32 frames = 441;
    // Writes `wert` big-endian in `bytes` bytes, as AIFF requires: groß(0x1234, 2) gives 0x12
    // 0x34.
    auto groß = [](quint32 wert, int bytes) {
        QByteArray b;
        for (int i = bytes - 1; i >= 0; --i) b.append(char((wert >> (8 * i)) & 0xff));
        return b;
    };
    // COMM holds channels, frame count, sample size 16 and the 10-byte rate, 18 bytes in all.
    const QByteArray comm = groß(kanäle, 2) + groß(frames, 4) + groß(16, 2) + rate80;
    QByteArray ssnd = groß(0, 4) + groß(0, 4);
    // Masking with 0x3fff keeps every 16-bit sample positive; for two channels this is 882
    // samples, 1764 bytes.
    for (quint32 i = 0; i < frames * kanäle; ++i) ssnd += groß((i * 97) & 0x3fff, 2);
    const QByteArray inhalt =
        "AIFF" + ("COMM" + groß(comm.size(), 4) + comm) + ("SSND" + groß(ssnd.size(), 4) + ssnd);
    // The FORM size counts everything after it, including the AIFF form type.
    return "FORM" + groß(inhalt.size(), 4) + inhalt;
}

// The ways a file named like a sound can fail to be one.
using Vorbereitung = bool (*)(const QString& pfad);

bool nichts(const QString&) {
    return true;
}
bool leer(const QString& p) {
    return schreibe_Bytes(p, {});
}
bool Text(const QString& p) {
    // 80 copies of a 12-byte line, 960 bytes of plain text.
    return schreibe_Bytes(p, QByteArray("Kein Klang.\n").repeated(80));
}
bool WAV(const QString& p) {
    // A good sound, but WAV behind an AIFF name.
    return schreibe_Ton(p, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 44100, Testframes);
}
bool nur_FORM_Kopf(const QString& p) {
    return schreibe_abgeschnitten(p, 12);
}
bool mitten_im_COMM_abgeschnitten(const QString& p) {
    return schreibe_abgeschnitten(p, 30);
}
bool ohne_Samples(const QString& p) {
    // Zero frames: a header with nothing to play.
    return schreibe_Ton(p, SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 1, 44100, 0);
}
bool Müll_nach_dem_Kopf(const QString& p) {
    QByteArray müll = "FORM" + QByteArray::fromHex("0000100c") + "AIFF";
    // 4096 bytes from 0 to 250 with no structure, starting 13, 151.
    for (int i = 0; i < 4096; ++i) müll.append(char((i * 7919 + 13) % 251));
    return schreibe_Bytes(p, müll);
}
bool Abtastrate_null(const QString& p) {
    // Ten zero bytes as the rate field; everything else is written as for an intact file.
    return schreibe_Bytes(p, AIFF_von_Hand(1, QByteArray(10, '\0')));
}
bool tausend_Kanäle(const QString& p) {
    // Samples are written for all 1000 channels, so the file is not short of data.
    return schreibe_Bytes(p, AIFF_von_Hand(1000, QByteArray::fromHex("400eac44000000000000")));
}
bool Ordner(const QString& p) {
    return QDir().mkdir(p);
}
bool benannte_Röhre(const QString& p) {
    // Opening a FIFO for reading blocks until a writer appears, so this row catches a loader that
    // waits on it.
    return mkfifo(QFile::encodeName(p).constData(), 0600) == 0;
}

}  // namespace

Q_DECLARE_METATYPE(Vorbereitung)

class KlangLaden : public QObject {
    Q_OBJECT
  private slots:
    void jedes_AIFF_wird_zu_Float_Samples_data();
    void jedes_AIFF_wird_zu_Float_Samples();
    void von_Hand_geschriebenes_AIFF_mit_heilem_Kopf_klingt();
    void was_kein_AIFF_mit_Klang_ist_gibt_keinen_Klang_data();
    void was_kein_AIFF_mit_Klang_ist_gibt_keinen_Klang();
};

void KlangLaden::jedes_AIFF_wird_zu_Float_Samples_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("kanaele");
    QTest::addColumn<int>("rate");
    QTest::addColumn<double>("toleranz");  // one step of the file's resolution, and a little
    const int aiff = SF_FORMAT_AIFF;
    // Tolerances follow the resolution: one 16-bit step is 1/32768, about 3.1e-5, and one 8-bit
    // step is 1/128, about 7.8e-3.
    QTest::newRow("16 bit mono 44.1 kHz") << (aiff | SF_FORMAT_PCM_16) << 1 << 44100 << 4e-5;
    QTest::newRow("24 bit stereo 48 kHz") << (aiff | SF_FORMAT_PCM_24) << 2 << 48000 << 2e-7;
    QTest::newRow("8 bit mono 22.05 kHz") << (aiff | SF_FORMAT_PCM_S8) << 1 << 22050 << 1e-2;
    QTest::newRow("AIFF-C float stereo") << (aiff | SF_FORMAT_FLOAT) << 2 << 44100 << 1e-7;
    // With SF_ENDIAN_LITTLE, libsndfile writes the 16-bit samples little-endian inside AIFF.
    QTest::newRow("AIFF-C sowt 16 bit")
        << (aiff | SF_FORMAT_PCM_16 | SF_ENDIAN_LITTLE) << 1 << 44100 << 4e-5;
}

void KlangLaden::jedes_AIFF_wird_zu_Float_Samples() {
    QFETCH(int, format);
    QFETCH(int, kanaele);
    QFETCH(int, rate);
    QFETCH(double, toleranz);
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("Ton.aiff"));
    QVERIFY(schreibe_Ton(pfad, format, kanaele, rate, Testframes));

    const auto klang = Klang::laden(pfad);
    QVERIFY(klang);
    QCOMPARE(klang->name(), QStringLiteral("Ton.aiff"));
    QCOMPARE(klang->format().sampleFormat(), QAudioFormat::Float);
    QCOMPARE(klang->format().channelCount(), kanaele);
    QCOMPARE(klang->format().sampleRate(), rate);
    // Float PCM is 4 bytes per sample per channel, so 4410 stereo frames are 35280 bytes.
    QCOMPARE(klang->pcm().size(), qsizetype(Testframes * kanaele * sizeof(float)));

    // Samples are interleaved, so channel k of frame f sits at f * kanaele + k.
    const auto* samples = reinterpret_cast<const float*>(klang->pcm().constData());
    for (int f = 0; f < Testframes; ++f) {
        for (int k = 0; k < kanaele; ++k) {
            const float gelesen = samples[f * kanaele + k];
            // Stops at the first sample off by more than the tolerance and names its frame and
            // channel.
            if (std::abs(gelesen - Probe(f, k, rate)) > toleranz) {
                QFAIL(qPrintable(QStringLiteral("frame %1, channel %2: %3 instead of %4")
                                     .arg(f)
                                     .arg(k)
                                     .arg(gelesen)
                                     .arg(Probe(f, k, rate))));
            }
        }
    }
}

// The broken headers below are this file with one field spoilt.
void KlangLaden::von_Hand_geschriebenes_AIFF_mit_heilem_Kopf_klingt() {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("Glass.aiff"));
    // Two channels, with the rate bytes that the tausend_Kanäle row reuses.
    QVERIFY(schreibe_Bytes(pfad, AIFF_von_Hand(2, QByteArray::fromHex("400eac44000000000000"))));
    const auto klang = Klang::laden(pfad);
    QVERIFY(klang);
    QCOMPARE(klang->format().channelCount(), 2);
    QCOMPARE(klang->format().sampleRate(), 44100);
}

void KlangLaden::was_kein_AIFF_mit_Klang_ist_gibt_keinen_Klang_data() {
    QTest::addColumn<Vorbereitung>("vorbereiten");
    QTest::newRow("missing") << Vorbereitung(&nichts);
    QTest::newRow("empty") << Vorbereitung(&leer);
    QTest::newRow("text") << Vorbereitung(&Text);
    QTest::newRow("a WAV file") << Vorbereitung(&WAV);
    QTest::newRow("only the FORM header") << Vorbereitung(&nur_FORM_Kopf);
    QTest::newRow("cut off in the COMM chunk") << Vorbereitung(&mitten_im_COMM_abgeschnitten);
    QTest::newRow("no samples") << Vorbereitung(&ohne_Samples);
    QTest::newRow("garbage after the header") << Vorbereitung(&Müll_nach_dem_Kopf);
    QTest::newRow("sample rate 0 in the header") << Vorbereitung(&Abtastrate_null);
    QTest::newRow("a thousand channels in the header") << Vorbereitung(&tausend_Kanäle);
    QTest::newRow("a folder") << Vorbereitung(&Ordner);
    QTest::newRow("a named pipe") << Vorbereitung(&benannte_Röhre);
}

void KlangLaden::was_kein_AIFF_mit_Klang_ist_gibt_keinen_Klang() {
    QFETCH(Vorbereitung, vorbereiten);
    QTemporaryDir ordner;
    // Every row uses the proper sound name, so the name cannot be why the file is turned down.
    const QString pfad = ordner.filePath(QStringLiteral("Glass.aiff"));
    QVERIFY(vorbereiten(pfad));
    // A null result is the only accepted outcome; a crash or a hang fails the run.
    QVERIFY(!Klang::laden(pfad));
}

QTEST_MAIN(KlangLaden)
#include "tst_klang_laden.moc"
