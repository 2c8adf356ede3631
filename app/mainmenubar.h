// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The menu bar: "Über Tarvelin2", File with Quit, and Edit with the standard editing items,
// which act on a focused text control and never on the board.
#pragma once

#include <QMenuBar>

namespace tarvelin {

class MainMenuBar : public QMenuBar {
    Q_OBJECT
public:
    // The one shared instance, built the first time it is needed.
    static MainMenuBar* instanz();

    // An item (action) or menu's action, found by its name.
    QAction* Eintrag(const QString& name) const;

private:
    MainMenuBar();
    void baue_Über();
    void baue_File();
    void baue_Edit();
    QAction* neuer_Eintrag(QWidget* ziel, const QString& name, const QString& titel,
                           const QKeySequence& kürzel = {});
    void Editierbefehle_anpassen();
};

}  // namespace tarvelin
