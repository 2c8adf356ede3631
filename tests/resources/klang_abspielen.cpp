// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays the game's sounds through the real audio output, for the end-to-end sound test:
//   klang_abspielen Glass            plays Glass at once
//   klang_abspielen Fanfare Glass@300  starts Glass 300 ms after Fanfare, while it still plays
//   klang_abspielen Fanfare Ende@200   quits 200 ms after Fanfare started, in the middle of it
// Ends once every sound has been played and its sink is gone: 0 then, 1 when a sink is left
// over, 2 when a sound cannot be loaded.
#include <QAudioSink>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QTimer>

#include "resources/klang.h"
#include "resources/tonmodul.h"

using namespace tarvelin;

namespace {

constexpr int Aufgeben_nach_ms = 15000;

Klang* Klang_namens(const QString& name) {
    if (name == QLatin1String("Basso")) return Basso();
    if (name == QLatin1String("Fanfare")) return Fanfare();
    if (name == QLatin1String("Glass")) return Glass();
    return nullptr;
}

bool spielt_noch() {
    return !qApp->findChildren<QAudioSink*>().isEmpty();
}

// Plays what the arguments ask for; returns the exit code.
int abspielen(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream fehler(stderr);
    const QStringList auftrag = app.arguments().mid(1);
    int ausstehend = int(auftrag.size());

    for (const QString& eintrag : auftrag) {
        const QString name = eintrag.section(QLatin1Char('@'), 0, 0);
        const int ab_ms = eintrag.section(QLatin1Char('@'), 1, 1).toInt();
        if (name == QLatin1String("Ende")) {
            QTimer::singleShot(ab_ms, &app, [] { QCoreApplication::exit(0); });
            --ausstehend;
            continue;
        }
        Klang* klang = Klang_namens(name);
        if (!klang) {
            fehler << "no sound " << name << "\n";
            return 2;
        }
        QTimer::singleShot(ab_ms, &app, [klang, &ausstehend, &fehler] {
            QElapsedTimer uhr;
            uhr.start();
            klang->play();
            fehler << klang->name() << ": play() returned after " << uhr.nsecsElapsed() / 1000
                   << " µs\n";
            --ausstehend;
        });
    }

    QTimer warten;
    QObject::connect(&warten, &QTimer::timeout, &app, [&ausstehend] {
        if (ausstehend == 0 && !spielt_noch()) QCoreApplication::exit(0);
    });
    warten.start(20);
    QTimer::singleShot(Aufgeben_nach_ms, &app, [&fehler] {
        fehler << "a sink is still there after " << Aufgeben_nach_ms << " ms\n";
        QCoreApplication::exit(1);
    });
    return app.exec();
}

}  // namespace

// Ends as the game does, once the application object is gone.
int main(int argc, char* argv[]) {
    Programm_beenden(abspielen(argc, argv));
}
