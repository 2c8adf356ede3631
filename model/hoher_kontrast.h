// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether the player asked the desktop for high contrast (GNOME: Settings → Accessibility →
// High Contrast). Desktops tell it in different places; this joins what they say.
#pragma once

namespace tarvelin {

enum class Kontrastwunsch { unbekannt, normal, hoch };

// The desktop portal's org.freedesktop.appearance contrast: 1 higher contrast, 0 no
// preference; anything newer counts as no preference too.
Kontrastwunsch Kontrastwunsch_des_Portals(unsigned wert);

// GNOME's own key, org.gnome.desktop.a11y.interface high-contrast, which an older portal
// (Debian 12's) hands out where it has no contrast of its own.
Kontrastwunsch Kontrastwunsch_von_GNOME(bool hoher_kontrast);

// High when the toolkit or the portal says so: a toolkit that does not read the setting (Qt
// before 6.10, or a theme that ignores it) says nothing against a portal that does.
bool hoher_Kontrast(Kontrastwunsch vom_Toolkit, Kontrastwunsch vom_Portal);

}  // namespace tarvelin
