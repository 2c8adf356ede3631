// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tonausgabe.h"

#include "tonmodul.h"

namespace tarvelin {

namespace {

// The real audio device, in the audio module, which the first sound loads. Without the
// module the game goes on in silence.
class Lautsprecher : public Tonausgabe {
  public:
    void spielen(const Klang& klang) override {
        if (const Tonmodul* modul = Tonmodul_laden()) modul->lautsprecher()->spielen(klang);
    }
};

Lautsprecher& lautsprecher() {
    static Lautsprecher ausgabe;
    return ausgabe;
}

Tonausgabe*& eingesetzte_Tonausgabe() {
    static Tonausgabe* ausgabe = nullptr;
    return ausgabe;
}

}  // namespace

Tonausgabe& aktuelle_Tonausgabe() {
    Tonausgabe* eingesetzt = eingesetzte_Tonausgabe();
    return eingesetzt ? *eingesetzt : lautsprecher();
}

Tonausgabe* setze_Tonausgabe(Tonausgabe* ausgabe) {
    Tonausgabe* vorher = &aktuelle_Tonausgabe();
    eingesetzte_Tonausgabe() = ausgabe;
    return vorher;
}

}  // namespace tarvelin
