// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tarvelin_zwei.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include "darstellung/desktopdarstellung.h"
#include "dialogs/window2.h"

namespace tarvelin {

Tarvelin_zwei::Tarvelin_zwei(int& argc, char** argv) : QApplication(argc, argv) {
    new Desktopdarstellung(this);  // owned by the application, for as long as it runs
    connect(this, &QApplication::focusChanged, this, [this](QWidget*, QWidget* jetzt) {
        if (jetzt && !qobject_cast<QMenuBar*>(jetzt) && !qobject_cast<QMenu*>(jetzt))
            arbeitsfokus_ = jetzt;
    });
}

void Tarvelin_zwei::registriere_Über(QAction* eintrag) {
    connect(eintrag, &QAction::triggered, this, [this] { ÜberTarvelinMenu_Action(); });
}

// The focus goes back where it was when the page closes, so that a player on the keyboard
// goes on from there; chosen from the menu bar by keys, that is where the player was before the
// menu bar took the keyboard.
bool Tarvelin_zwei::ÜberTarvelinMenu_Action() {
    const QPointer<QWidget> fokus = arbeitsfokus_ ? arbeitsfokus_.data() : focusWidget();
    ::Window2()->exec();
    // The window has no parent that the desktop would give the keyboard back to.
    if (fokus) {
        fokus->activateWindow();
        fokus->setFocus(Qt::ActiveWindowFocusReason);
    }
    return true;
}

}  // namespace tarvelin
