// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The tile font: delivered as Resources/Symbola.ttf, moved on the first run into
// Resources/AppFont, from where every start makes it available to the game.
#pragma once

#include <QString>

namespace tarvelin {

// Makes every font file in Resources/AppFont available to the application.
void lade_AppFont_Schriften();

// Moves the delivered font into AppFont when it is not installed yet. Returns true when it
// did so and told the player: the game then ends and finds the font at its next start.
// Where the folder cannot be made or the file cannot be moved, nothing is shown.
bool installiere_Zeichensatz();

// The font to draw the tiles in: zeichensatz when the application knows a family of that
// name, otherwise "System", after telling the player.
QString prüfe_Zeichensatz(const QString& zeichensatz);

QString Installationsmeldung();
QString Fehlt_Meldung(const QString& zeichensatz);

}  // namespace tarvelin
