// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The sounds: each AIFF file decoded at its first use, at most once per run. A sound that
// fails to load gives nullptr for the rest of the run.
#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QString>
#include <memory>
#include <utility>

namespace tarvelin {

class Klang {
public:
    // Decodes the AIFF file at pfad; nullptr when it is missing, unreadable or holds no sound,
    // or when the audio module cannot be loaded.
    static std::unique_ptr<Klang> laden(const QString& pfad);

    // A decoded sound: name is its file name, pcm its float samples in the given format.
    Klang(QString name, QAudioFormat format, QByteArray pcm)
        : name_(std::move(name)), format_(format), pcm_(std::move(pcm)) {}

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
