#include "klang.h"

#include <sndfile.h>
#include <QFile>
#include <QFileInfo>
#include <memory>

#include "ressourcenordner.h"
#include "tonausgabe.h"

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

std::unique_ptr<Klang> aus_Ressourcenordner(const char* dateiname) {
    return Klang::laden(Ressourcenordner() + QLatin1Char('/') + QLatin1String(dateiname));
}

}  // namespace

std::unique_ptr<Klang> Klang::laden(const QString& pfad) {
    // Only plain files: a folder is never a sound, and opening a named pipe would wait forever.
    if (!QFileInfo(pfad).isFile()) return nullptr;

    SF_INFO info{};
    Tondatei datei(sf_open(QFile::encodeName(pfad).constData(), SFM_READ, &info));
    if (!datei || !taugt(info)) return nullptr;

    auto klang = std::make_unique<Klang>();
    const qsizetype bytes_je_Frame = info.channels * qsizetype(sizeof(float));
    klang->pcm_.resize(qsizetype(info.frames) * bytes_je_Frame);
    // Read as float whatever the file holds: a float AIFF-C read as integers comes out silent.
    const sf_count_t gelesen =
        sf_readf_float(datei.get(), reinterpret_cast<float*>(klang->pcm_.data()), info.frames);
    if (gelesen <= 0) return nullptr;
    klang->pcm_.resize(qsizetype(gelesen) * bytes_je_Frame);

    klang->name_ = QFileInfo(pfad).fileName();
    klang->format_.setSampleRate(info.samplerate);
    klang->format_.setChannelCount(info.channels);
    klang->format_.setSampleFormat(QAudioFormat::Float);
    return klang;
}

void Klang::play() const {
    aktuelle_Tonausgabe().spielen(*this);
}

// Each sound is loaded at its first use and held until the process ends. A static is
// initialised exactly once, so a sound that failed to load is never tried again.
Klang* Basso() {
    static const std::unique_ptr<Klang> permaSound = aus_Ressourcenordner("Basso.aiff");
    return permaSound.get();
}

Klang* Fanfare() {
    static const std::unique_ptr<Klang> permaSound = aus_Ressourcenordner("Fanfare.aif");
    return permaSound.get();
}

Klang* Glass() {
    static const std::unique_ptr<Klang> permaSound = aus_Ressourcenordner("Glass.aiff");
    return permaSound.get();
}

}  // namespace tarvelin
