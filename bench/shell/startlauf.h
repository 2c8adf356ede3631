// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One measured start of a program: from exec until its window first shows what it finally
// shows, and the peak resident memory of the process.
#pragma once

#include <cstdint>
#include <string>

#include "bildschirmbeobachter.h"

namespace tarvelin::messung {

struct Startlauf_Optionen {
    int mindestens_ms = 800;   // watch at least this long after exec
    int ruhe_ms = 300;         // then until the screen has been quiet this long
    int höchstens_ms = 15000;  // give up after this
    // After settling, the window is grabbed twice this far apart: blocks that differ (a
    // clock ticking in a status bar) are left out of the comparison.
    int nachschau_ms = 1100;
};

struct Startergebnis {
    double start_ms = 0;  // exec → the first picture equal to the settled one
    double peak_mib = 0;  // peak resident set of the process
    Bild endbild;         // the settled window, with pixels
    std::string fehler;   // empty when the measurement worked
};

Startergebnis miss_Start(Bildschirmbeobachter& beobachter, const std::string& programm,
                         const Startlauf_Optionen& optionen);

}  // namespace tarvelin::messung
