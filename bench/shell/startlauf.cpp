// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startlauf.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <utility>
#include <vector>

namespace tarvelin::messung {

namespace {

// Forks, and in the child puts the program in a new process group with its own pid as the group
// id, sends its standard output and error to /dev/null, and execs it with only its path as
// argument. If exec fails, the child exits with 127. The parent gets the child's pid, or -1 when
// fork failed.
pid_t starte(const std::string& programm) {
    const pid_t kind = fork();
    if (kind == 0) {
        setpgid(0, 0);  // its own group, so that helpers it starts end with it
        const int nichts = open("/dev/null", O_WRONLY);
        dup2(nichts, STDOUT_FILENO);
        dup2(nichts, STDERR_FILENO);
        execl(programm.c_str(), programm.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return kind;
}

// Ends the program and returns its peak resident set in KiB (0 when it could not be reaped).
long beende(pid_t kind) {
    // The negative pid reaches the whole group set up in starte. The direct kill covers the case
    // where setpgid did not take effect.
    kill(-kind, SIGTERM);
    kill(kind, SIGTERM);
    rusage verbrauch{};
    int status = 0;
    // 200 polls of 10 ms give the program about two seconds to end on SIGTERM before SIGKILL
    // follows.
    for (int i = 0; i < 200; ++i) {
        if (wait4(kind, &status, WNOHANG, &verbrauch) == kind) return verbrauch.ru_maxrss;
        usleep(10000);
    }
    kill(-kind, SIGKILL);
    kill(kind, SIGKILL);
    return wait4(kind, &status, 0, &verbrauch) == kind ? verbrauch.ru_maxrss : 0;
}

// Only fehler is set, so start_ms and peak_mib stay 0.
Startergebnis Fehlschlag(std::string warum) {
    Startergebnis e;
    e.fehler = std::move(warum);
    return e;
}

// Blocks are compared by index, so b and wechselnd must have at least as many entries as a.blöcke.
bool gleich_ausser(const Bild& a, const Bild& b, const std::vector<bool>& wechselnd) {
    if (a.x != b.x || a.y != b.y || a.breite != b.breite || a.höhe != b.höhe) return false;
    for (std::size_t i = 0; i < a.blöcke.size(); ++i)
        if (!wechselnd[i] && a.blöcke[i] != b.blöcke[i]) return false;
    return true;
}

}  // namespace

Startergebnis miss_Start(Bildschirmbeobachter& beobachter, const std::string& programm,
                         const Startlauf_Optionen& o) {
    Startergebnis ergebnis;
    beobachter.neu_beginnen();
    const std::int64_t exec_ms = jetzt_ms();
    const pid_t kind = starte(programm);
    // fork returned -1, so there is no child to end.
    if (kind < 0) return Fehlschlag("fork failed");

    std::vector<Bild> bilder;
    for (;;) {
        if (beobachter.warte_auf_Zeichnung(20)) {
            beobachter.warte_bis_ruhig(3, 15);
            Bild b = beobachter.greife();
            if (!b.blöcke.empty()) bilder.push_back(std::move(b));
        }
        const std::int64_t jetzt = jetzt_ms();
        int status = 0;
        if (waitpid(kind, &status, WNOHANG) == kind)
            return Fehlschlag(programm + " ended by itself");
        if (jetzt - exec_ms > o.höchstens_ms) {
            beende(kind);
            return Fehlschlag(programm + " never settled");
        }
        const std::int64_t zuletzt = beobachter.letzte_Zeichnung_ms();
        // Settled means all three: at least mindestens_ms since exec, at least one drawing seen,
        // and ruhe_ms without drawing. With the defaults and a last drawing 900 ms after exec, the
        // loop ends 1200 ms after exec at the earliest.
        if (jetzt - exec_ms >= o.mindestens_ms && zuletzt > 0 && jetzt - zuletzt >= o.ruhe_ms)
            break;
    }

    ergebnis.endbild = beobachter.greife(true);
    const std::int64_t nachschau_ende = jetzt_ms() + o.nachschau_ms;
    while (jetzt_ms() < nachschau_ende) {
        if (beobachter.warte_auf_Zeichnung(20)) beobachter.greife();
    }
    const Bild später = beobachter.greife();
    // The program is ended only after the look-after, so the peak covers the whole run. KiB
    // divided by 1024 gives MiB, and 0 is reported when the child could not be reaped.
    ergebnis.peak_mib = static_cast<double>(beende(kind)) / 1024.0;

    const Bild& ende = ergebnis.endbild;
    if (ende.blöcke.empty() || später.blöcke.size() != ende.blöcke.size())
        return Fehlschlag(programm + " showed no steady window");
    // The settled picture goes last, without its pixels. It always matches itself, so the backward
    // scan stops at a valid index.
    bilder.push_back(Bild{ende.ms, ende.x, ende.y, ende.breite, ende.höhe, ende.blöcke, {}});
    // Blocks that changed between the settled grab and the later one, such as a clock, are not
    // compared.
    std::vector<bool> wechselnd(ende.blöcke.size());
    for (std::size_t i = 0; i < wechselnd.size(); ++i)
        wechselnd[i] = ende.blöcke[i] != später.blöcke[i];

    // The start ends with the first picture from which on the window stayed as it settled.
    std::size_t erstes = bilder.size();
    while (erstes > 0 && gleich_ausser(bilder[erstes - 1], ende, wechselnd)) --erstes;
    // Example: pictures at 100, 250 and 400 ms, then the settled copy. If the ones at 250 and 400
    // match it, the scan stops at 250, which gives start_ms = 250 − exec.
    ergebnis.start_ms = static_cast<double>(bilder[erstes].ms - exec_ms);
    return ergebnis;
}

}  // namespace tarvelin::messung
