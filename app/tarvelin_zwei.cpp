// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tarvelin_zwei.h"

#include <QAction>
#include <QPointer>

#include "darstellung/desktopdarstellung.h"
#include "dialogs/window2.h"

namespace tarvelin {

Tarvelin_zwei::Tarvelin_zwei(int& argc, char** argv) : QApplication(argc, argv) {
    new Desktopdarstellung(this);  // owned by the application, for as long as it runs
}

void Tarvelin_zwei::registriere_Über(QAction* eintrag) {
    connect(eintrag, &QAction::triggered, this, [this] { ÜberTarvelinMenu_Action(); });
}

// The focus goes back where it was when the page closes, so that a player on the keyboard
// goes on from there.
bool Tarvelin_zwei::ÜberTarvelinMenu_Action() {
    const QPointer<QWidget> fokus = focusWidget();
    ::Window2()->exec();
    // The window has no parent that the desktop would give the keyboard back to.
    if (fokus) {
        fokus->activateWindow();
        fokus->setFocus(Qt::ActiveWindowFocusReason);
    }
    return true;
}

}  // namespace tarvelin
