// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The device half of the audio module.
#pragma once

namespace tarvelin {

class Tonausgabe;

// The system's default audio output; with no server or no device every sound is dropped.
Tonausgabe* Lautsprecher_des_Systems();

}  // namespace tarvelin
