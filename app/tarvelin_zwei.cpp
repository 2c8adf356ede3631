// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tarvelin_zwei.h"

#include <QAction>

#include "darstellung/desktopdarstellung.h"
#include "dialogs/window2.h"

namespace tarvelin {

Tarvelin_zwei::Tarvelin_zwei(int& argc, char** argv) : QApplication(argc, argv) {
    new Desktopdarstellung(this);  // owned by the application, for as long as it runs
}

void Tarvelin_zwei::registriere_Über(QAction* eintrag) {
    connect(eintrag, &QAction::triggered, this, [this] { ÜberTarvelinMenu_Action(); });
}

bool Tarvelin_zwei::ÜberTarvelinMenu_Action() {
    ::Window2()->exec();
    return true;
}

}  // namespace tarvelin
