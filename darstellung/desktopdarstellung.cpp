// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktopdarstellung.h"

#include <QApplication>
#include <QStyleHints>
#if QT_VERSION >= QT_VERSION_CHECK(6, 10, 0)
#include <QAccessibilityHints>
#endif

#include "darstellung.h"
#include "dunkle_palette.h"
#include "kontrastpalette.h"

namespace tarvelin {

Desktopdarstellung::Desktopdarstellung(QObject* eltern) : QObject(eltern) {
    connect(&portal_, &Portalfarbschema::gewechselt, this, [this] { abgleichen(); });
    connect(&kontrast_, &Portalkontrast::gewechselt, this, [this] { abgleichen(); });
#if QT_VERSION >= QT_VERSION_CHECK(6, 10, 0)
    connect(QGuiApplication::styleHints()->accessibility(),
            &QAccessibilityHints::contrastPreferenceChanged, this, [this] { abgleichen(); });
#endif
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    // Queued: Qt reports the new scheme before it takes the theme's new palette.
    connect(
        QGuiApplication::styleHints(), &QStyleHints::colorSchemeChanged, this,
        [this] { Plattform_neu_abgleichen(); }, Qt::QueuedConnection);
#endif
    abgleichen();
}

// Qt's theme switched its scheme, and may have brought a palette of its own (Qt 6.8's KDE theme
// reads Breeze Dark anew): once Qt has taken it, the platform's palette is looked at again,
// under the game's. A switch that the portal tells before Qt has followed, and that the game
// met with its own dark palette, ends here in the platform's colours, as a start in them would.
void Desktopdarstellung::Plattform_neu_abgleichen() {
    if (eigene_Palette_) {
        QApplication::setPalette(QPalette());
        eigene_Palette_ = false;
    }
    abgleichen();
}

void Desktopdarstellung::abgleichen() {
    const QPalette plattform = eigene_Palette_ ? plattform_ : QApplication::palette();
    QPalette ziel = plattform;
    const auto dunkel = [](const QPalette& p) {
        return dunkle_Darstellung(Farbschema::unbekannt, Farbwert_von(p.color(QPalette::Window)),
                                  Farbwert_von(p.color(QPalette::WindowText)));
    };
    if (Farbschema_des_Desktops() == Farbschema::dunkel && !dunkel(ziel)) ziel = dunkle_Palette();
    if (hoher_Kontrast()) ziel = kontrastreiche_Palette(ziel, dunkle_Darstellung(ziel));
    if (ziel == plattform) {
        // A palette with no colour of its own: the platform's comes back, and follows its
        // theme again.
        if (eigene_Palette_) QApplication::setPalette(QPalette());
        eigene_Palette_ = false;
        return;
    }
    if (!eigene_Palette_) plattform_ = plattform;
    eigene_Palette_ = true;
    if (ziel != QApplication::palette()) QApplication::setPalette(ziel);
}

}  // namespace tarvelin
