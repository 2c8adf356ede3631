// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The one seam between the game and the audio device: every sound goes out through the
// current Tonausgabe. Tests install a recorder in its place.
#pragma once

namespace tarvelin {

class Klang;

class Tonausgabe {
public:
    virtual ~Tonausgabe() = default;
    // Starts the sound and returns at once; a sound already playing keeps playing.
    virtual void spielen(const Klang& klang) = 0;
};

// The output in use: the real audio device unless a test has put another in its place.
Tonausgabe& aktuelle_Tonausgabe();

// Puts ausgabe in place (nullptr restores the real device) and returns the one it replaces.
Tonausgabe* setze_Tonausgabe(Tonausgabe* ausgabe);

}  // namespace tarvelin
