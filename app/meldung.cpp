// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "meldung.h"

#include <QMessageBox>

namespace tarvelin {

namespace {
Meldungsanzeige& umgelenkte_Anzeige() {
    // Built on first use and empty at first, so the message box is used until a display is set.
    static Meldungsanzeige anzeige;
    return anzeige;
}
}  // namespace

void zeige_Meldung(const QString& text) {
    // A display that is set takes over completely: no box appears.
    if (umgelenkte_Anzeige()) {
        umgelenkte_Anzeige()(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Tarvelin2"), text, QMessageBox::Ok);
    box.exec();
}

Meldungsanzeige setze_Meldungsanzeige(Meldungsanzeige anzeige) {
    // Handing back the previous display lets a caller put it back afterwards.
    return std::exchange(umgelenkte_Anzeige(), std::move(anzeige));
}

}  // namespace tarvelin
