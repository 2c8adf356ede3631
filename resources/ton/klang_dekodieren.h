// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The decoder half of the audio module.
#pragma once

#include <memory>

class QString;

namespace tarvelin {

class Klang;

// Decodes the AIFF file at pfad; nullptr when it is missing, unreadable or holds no sound.
std::unique_ptr<Klang> Klang_dekodieren(const QString& pfad);

}  // namespace tarvelin
