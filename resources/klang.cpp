// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "klang.h"

#include "ressourcenordner.h"
#include "tonausgabe.h"
#include "tonmodul.h"

namespace tarvelin {

namespace {

std::unique_ptr<Klang> aus_Ressourcenordner(const char* dateiname) {
    return Klang::laden(Ressourcenordner() + QLatin1Char('/') + QLatin1String(dateiname));
}

}  // namespace

// The decoding itself happens in the audio module, loaded here at the first sound.
std::unique_ptr<Klang> Klang::laden(const QString& pfad) {
    const Tonmodul* modul = Tonmodul_laden();
    return modul ? modul->dekodieren(pfad) : nullptr;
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
