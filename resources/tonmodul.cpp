// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tonmodul.h"

#include <dlfcn.h>

#include <QByteArray>
#include <QFileInfo>
#include <QtGlobal>
#include <atomic>
#include <cstdio>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace tarvelin {

namespace {

std::atomic<bool> Modul_geöffnet{false};

void* öffne_Modul() {
    // Beside the executable first: the build tree and an installed tree both keep it there.
    const QString ordner = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    const QByteArray daneben =
        (ordner + QLatin1Char('/') + QLatin1String(Tonmodul_Datei)).toLocal8Bit();
    if (void* modul = dlopen(daneben.constData(), RTLD_NOW | RTLD_LOCAL)) return modul;
    return dlopen(Tonmodul_Datei, RTLD_NOW | RTLD_LOCAL);
}

const Tonmodul* lade() {
    void* modul = öffne_Modul();
    using Eintritt = const Tonmodul* (*)();
    auto eintritt = modul ? reinterpret_cast<Eintritt>(dlsym(modul, "tarvelin_tonmodul")) : nullptr;
    Modul_geöffnet = modul != nullptr;
    if (!eintritt) {
        qWarning("tarvelin2: no sound: the audio module %s cannot be loaded (%s)", Tonmodul_Datei,
                 dlerror());
        return nullptr;
    }
    return eintritt();
}

}  // namespace

const Tonmodul* Tonmodul_laden() {
    static const Tonmodul* const modul = lade();
    return modul;
}

void Programm_beenden(int code) {
    if (!Modul_geöffnet) std::exit(code);
    std::fflush(nullptr);
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();  // its own exit handler is skipped with the others
#endif
    std::_Exit(code);
}

}  // namespace tarvelin
