// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The application: the toolkit's application object plus the About command. It keeps the game
// in the desktop's light or dark appearance from its start to its end.
#pragma once

#include <QAction>
#include <QApplication>
#include <QPointer>

namespace tarvelin {

class Tarvelin_zwei : public QApplication {
    Q_OBJECT
  public:
    Tarvelin_zwei(int& argc, char** argv);

    // Registers the About handler on the menu bar's "Über Tarvelin2" item.
    void registriere_Über(QAction* eintrag);

    // Shows the About window modally; returns true once it is closed.
    bool ÜberTarvelinMenu_Action();

  private:
    // The widget that last had the keyboard outside the menus: the menu bar holds the keyboard
    // only on the way to a menu item.
    QPointer<QWidget> arbeitsfokus_;
};

}  // namespace tarvelin
