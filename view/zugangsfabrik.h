// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The accessible objects of the game's own widgets, as a screen reader meets them: the cells of
// the board, the board's stop in the Tab order, the counter as the window's status bar, and the
// notifications the game sends where Qt has no announcements.
//
// Qt asks the factory only once an assistive technology asks for the tree, or a widget tells
// of a change: a game without one creates hardly any of these objects.
#pragma once

namespace tarvelin {

// Installs the factory, once. Call it before the first of these widgets is made: Qt keeps the
// first accessible object it makes for a widget, and a label makes one as soon as it gets text.
void Zugang_einrichten();

}  // namespace tarvelin
