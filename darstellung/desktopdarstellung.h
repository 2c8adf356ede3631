// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeps the whole game in the desktop's appearance while it runs. When the desktop asks for dark
// and the platform's palette is light (GNOME's dark style, which Qt's themes do not carry into
// their colours), the application takes the dark palette: window, buttons, check box, counter
// and dialogs turn dark together, and the board follows as in any dark appearance. When the
// desktop asks for high contrast, the application takes the high-contrast palette of its
// appearance (kontrastpalette.h). When the desktop no longer asks for either, the platform's own
// palette comes back. A palette the platform already gives dark, and every light desktop without
// high contrast, are left as they are.
#pragma once

#include <QObject>
#include <QPalette>

#include "portal_farbschema.h"
#include "portal_kontrast.h"

namespace tarvelin {

class Desktopdarstellung : public QObject {
  public:
    explicit Desktopdarstellung(QObject* eltern = nullptr);

    // Whether the game shows a palette of its own in place of the platform's.
    bool eigene_Palette() const { return eigene_Palette_; }

  private:
    void abgleichen();
    void Plattform_neu_abgleichen();

    Portalfarbschema portal_;
    Portalkontrast kontrast_;
    bool eigene_Palette_ = false;
    QPalette plattform_;  // the platform's palette, as it was when the game took its own
};

}  // namespace tarvelin
