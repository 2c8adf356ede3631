// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The application: the toolkit's application object plus the About command. It keeps the game
// in the desktop's light or dark appearance from its start to its end.
#pragma once

#include <QAction>
#include <QApplication>

namespace tarvelin {

class Tarvelin_zwei : public QApplication {
    Q_OBJECT
  public:
    Tarvelin_zwei(int& argc, char** argv);

    // Registers the About handler on the menu bar's "Über Tarvelin2" item.
    void registriere_Über(QAction* eintrag);

    // Shows the About window modally; returns true once it is closed.
    bool ÜberTarvelinMenu_Action();
};

}  // namespace tarvelin
