// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The decoder half of the audio module: AIFF files to float samples with libsndfile.
#include <sndfile.h>

#include <QFile>
#include <QFileInfo>
#include <memory>

#include "klang_dekodieren.h"
#include "resources/klang.h"

namespace tarvelin {

namespace {

// The game's sounds last a second or two; anything claiming more than this is a broken header,
// and believing it would only allocate memory for noise.
constexpr sf_count_t längste_Dauer_in_Sekunden = 60;
constexpr int meiste_Kanäle = 8;
// Sample rates outside what audio hardware plays; libsndfile reports a rate of 0 as 1.
constexpr int kleinste_Abtastrate = 4000;
constexpr int größte_Abtastrate = 384000;

struct Datei_schließen {
    void operator()(SNDFILE* datei) const { sf_close(datei); }
};
using Tondatei = std::unique_ptr<SNDFILE, Datei_schließen>;

bool taugt(const SF_INFO& info) {
    return (info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_AIFF && info.channels > 0 &&
           info.channels <= meiste_Kanäle && info.samplerate >= kleinste_Abtastrate &&
           info.samplerate <= größte_Abtastrate && info.frames > 0 &&
           info.frames <= längste_Dauer_in_Sekunden * info.samplerate;
}

}  // namespace

std::unique_ptr<Klang> Klang_dekodieren(const QString& pfad) {
    // Only plain files: a folder is never a sound, and opening a named pipe would wait forever.
    if (!QFileInfo(pfad).isFile()) return nullptr;

    SF_INFO info{};
    Tondatei datei(sf_open(QFile::encodeName(pfad).constData(), SFM_READ, &info));
    if (!datei || !taugt(info)) return nullptr;

    QByteArray pcm;
    const qsizetype bytes_je_Frame = info.channels * qsizetype(sizeof(float));
    pcm.resize(qsizetype(info.frames) * bytes_je_Frame);
    // Read as float whatever the file holds: a float AIFF-C read as integers comes out silent.
    const sf_count_t gelesen =
        sf_readf_float(datei.get(), reinterpret_cast<float*>(pcm.data()), info.frames);
    if (gelesen <= 0) return nullptr;
    pcm.resize(qsizetype(gelesen) * bytes_je_Frame);

    QAudioFormat format;
    format.setSampleRate(info.samplerate);
    format.setChannelCount(info.channels);
    format.setSampleFormat(QAudioFormat::Float);
    return std::make_unique<Klang>(QFileInfo(pfad).fileName(), format, std::move(pcm));
}

}  // namespace tarvelin
