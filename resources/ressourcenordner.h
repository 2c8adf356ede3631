// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the game's files live: the folder "Resources" beside the executable's folder.
#pragma once

#include <QString>

namespace tarvelin {

// Absolute path of <folder of the executable>/../Resources, or of the folder set below.
QString Ressourcenordner();

// Points the game at another folder (tests prepare their own); an empty path restores the default.
void setze_Ressourcenordner(const QString& pfad);

}  // namespace tarvelin
