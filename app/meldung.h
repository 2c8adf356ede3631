// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every message box of the game goes through here, so that tests can read the text.
#pragma once

#include <QString>
#include <functional>

namespace tarvelin {

using Meldungsanzeige = std::function<void(const QString& text)>;

// Shows text in a modal message box with one OK button and returns once it is dismissed.
void zeige_Meldung(const QString& text);

// Puts anzeige in place of the message box (an empty one restores it); returns the previous.
Meldungsanzeige setze_Meldungsanzeige(Meldungsanzeige anzeige);

}  // namespace tarvelin
