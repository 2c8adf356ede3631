// The sounds: each AIFF file decoded at its first use, at most once per run. A sound that
// fails to load gives nullptr for the rest of the run.
#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QString>
#include <memory>

namespace tarvelin {

class Klang {
public:
    // Decodes the AIFF file at pfad; nullptr when it is missing, unreadable or holds no sound.
    static std::unique_ptr<Klang> laden(const QString& pfad);

    // Starts playing through the current sound output and returns at once.
    void play() const;

    const QString& name() const { return name_; }  // file name, e.g. "Glass.aiff"
    const QAudioFormat& format() const { return format_; }
    const QByteArray& pcm() const { return pcm_; }  // float samples, interleaved

private:
    QString name_;
    QAudioFormat format_;
    QByteArray pcm_;
};

Klang* Basso();    // a pair is refused
Klang* Fanfare();  // the board is cleared
Klang* Glass();    // a pair is removed

}  // namespace tarvelin
