// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The device half of the audio module: each sound through a QAudioSink of its own.
#include "lautsprecher.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QPointer>
#include <QTimer>
#include <algorithm>

#include "resources/klang.h"
#include "resources/tonausgabe.h"

namespace tarvelin {

namespace {

// PulseAudio refuses a stream beyond its limit of inputs per sink, and Qt 6.4 then waits for
// the refused stream forever: the game would hang. Far fewer sounds than that ever overlap in
// play; more than this many at once would only be noise, so the next one is left out.
constexpr int Höchstens_gleichzeitig = 16;

// A sink that never reports the end of its sound (a stalled server) is given up this long
// after the sound should have ended, so that it does not linger for the rest of the run.
constexpr qint64 Gnadenfrist_ms = 5000;
// Slack for the server when waiting for the last queued samples to be heard. On a busy
// machine a sound may start late; a sink stopped too early cuts off its end, while one that
// lingers a little longer costs nothing that can be heard.
constexpr qint64 Nachlauf_ms = 250;

// Qt feeds a sink from the game's thread, a fraction of a second ahead of what is heard. When
// that thread stalls for longer (the machine is busy, the next sound's stream opens), the
// sound playing has a gap, and its end is cut off. So the whole sound goes to the server at
// once: it is ours and short. A long one from elsewhere is handed over in slices of this size.
constexpr qint64 Größter_Puffer_us = 3'000'000;
// Below this, Qt's own buffer already holds the whole sound; a smaller one than Qt's own
// leaves sounds silent or unfinished.
constexpr qint64 Qt_Puffer_us = 250'000;

void ganzen_Klang_puffern(QAudioSink* sink, const QAudioFormat& format, qsizetype bytes) {
    const qsizetype puffer = std::min<qsizetype>(bytes, format.bytesForDuration(Größter_Puffer_us));
    if (puffer > format.bytesForDuration(Qt_Puffer_us)) sink->setBufferSize(puffer);
}

// Stops the sink once its whole sound has been heard, and deletes it when it has stopped.
void aufräumen_wenn_verklungen(QAudioSink* sink, qint64 dauer_us) {
    QObject::connect(sink, &QAudioSink::stateChanged, sink, [sink, dauer_us](QAudio::State z) {
        if (z == QAudio::IdleState) {
            // Idle only means the sink has taken the last bytes: up to one buffer is still
            // queued in the server. Stopping now would cut off the end of the sound.
            const qint64 ungehört_us = std::max<qint64>(0, dauer_us - sink->processedUSecs());
            const qint64 puffer_us = sink->format().durationForBytes(sink->bufferSize());
            QTimer::singleShot((ungehört_us + puffer_us) / 1000 + Nachlauf_ms, sink,
                               &QAudioSink::stop);
        } else if (z == QAudio::StoppedState) {
            sink->deleteLater();  // also after a FatalError, when the server went away
        }
    });
    QTimer::singleShot(dauer_us / 1000 + Gnadenfrist_ms, sink, &QAudioSink::stop);
}

void starte(QObject* halter, const QAudioFormat& format, const QByteArray& pcm) {
    if (halter->findChildren<QAudioSink*>(Qt::FindDirectChildrenOnly).size() >=
        Höchstens_gleichzeitig)
        return;
    const QAudioDevice gerät = QMediaDevices::defaultAudioOutput();
    if (gerät.isNull()) return;  // no server or no device: the game goes on in silence

    auto* sink = new QAudioSink(gerät, format, halter);
    auto* quelle = new QBuffer(sink);
    quelle->setData(pcm);
    quelle->open(QIODevice::ReadOnly);
    ganzen_Klang_puffern(sink, format, pcm.size());
    aufräumen_wenn_verklungen(sink, format.durationForBytes(pcm.size()));
    sink->start(quelle);
    // A sink that cannot open its device says so only here; no state change follows.
    if (sink->error() != QAudio::NoError) sink->deleteLater();
}

// The default audio device. Each sound gets a sink of its own, so a sound started while
// another plays leaves that one playing. Opening a sink talks to the audio server and takes
// a millisecond or more: it happens as soon as the event loop runs again, so that a click's
// tiles are gone from the screen first.
class Lautsprecher : public Tonausgabe {
  public:
    void spielen(const Klang& klang) override {
        QObject* halter = sinkhalter();
        if (!halter) return;
        QTimer::singleShot(0, halter, [halter, format = klang.format(), pcm = klang.pcm()] {
            starte(halter, format, pcm);
        });
    }

  private:
    // Parent of the playing sinks. It belongs to the application object, so sinks still
    // playing at the end of the run are deleted together with it.
    QObject* sinkhalter() {
        if (!halter_ && QCoreApplication::instance()) {
            halter_ = new QObject(QCoreApplication::instance());
        }
        return halter_;
    }

    QPointer<QObject> halter_;
};

}  // namespace

Tonausgabe* Lautsprecher_des_Systems() {
    static Lautsprecher ausgabe;
    return &ausgabe;
}

}  // namespace tarvelin
