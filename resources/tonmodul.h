// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The audio stack, the AIFF decoder (libsndfile) and the audio device (Qt Multimedia), lives in
// a module of its own that is loaded at the first sound. Linked into the game, its two dozen
// libraries would be loaded and relocated at every start, before the first tile is drawn:
// about 3 MiB and several milliseconds, for sounds that come only with the first pair.
#pragma once

#include <memory>

class QString;

namespace tarvelin {

class Klang;
class Tonausgabe;

struct Tonmodul {
    // Klang::laden: the decoded sound, or nullptr.
    std::unique_ptr<Klang> (*dekodieren)(const QString& pfad);
    // The default audio device.
    Tonausgabe* (*lautsprecher)();
};

// The module's file name; it lies beside the game's executable.
inline constexpr char Tonmodul_Datei[] = "libtarvelin_ton.so";

// The module, loaded at the first call; nullptr when it cannot be loaded, and then the game
// stays silent. Every later call gives the same answer.
const Tonmodul* Tonmodul_laden();

// Ends the program with the exit code, once the application object is gone. Qt Multimedia 6.4
// tears its PulseAudio connection down in a library destructor at exit, without the lock of
// the audio thread that still runs: now and then, after a sound, libpulse aborted and the
// game ended with a core dump instead of its exit code. So once the audio module is loaded,
// the program ends without running the libraries' exit handlers; it has nothing to save.
[[noreturn]] void Programm_beenden(int code);

}  // namespace tarvelin

// The one symbol the module exports.
extern "C" const tarvelin::Tonmodul* tarvelin_tonmodul();
