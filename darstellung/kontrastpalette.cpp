// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kontrastpalette.h"

#include <array>

#include "darstellung.h"
#include "model/kontrastfarben.h"
#include "model/lesbare_farbe.h"

namespace tarvelin {

namespace {

// Each colour that is drawn on others, with what it is drawn on. A button's face is shaded
// between its own colour and the lighter ones (Fusion lightens a dark button's face): its
// caption must read on each of them.
struct Paar {
    QPalette::ColorRole schrift;
    std::array<QPalette::ColorRole, 3> gründe;
};
constexpr Paar Paare[] = {
    {QPalette::WindowText, {QPalette::Window, QPalette::Window, QPalette::Window}},
    {QPalette::Text, {QPalette::Base, QPalette::Base, QPalette::Base}},
    {QPalette::ButtonText, {QPalette::Button, QPalette::Light, QPalette::Midlight}},
    {QPalette::ToolTipText, {QPalette::ToolTipBase, QPalette::ToolTipBase, QPalette::ToolTipBase}},
    {QPalette::PlaceholderText, {QPalette::Base, QPalette::Base, QPalette::Base}},
    {QPalette::Link, {QPalette::Base, QPalette::Base, QPalette::Base}},
    {QPalette::LinkVisited, {QPalette::Base, QPalette::Base, QPalette::Base}},
};

QColor abgehoben(const QColor& schrift, const QColor& grund, double kontrast) {
    return QColor::fromRgb(abgehoben_auf(Farbwert_von(schrift), Farbwert_von(grund), kontrast));
}

}  // namespace

QPalette kontrastreiche_Palette(const QPalette& basis, bool dunkel) {
    QPalette p = basis;
    const Kontrastsatz& satz = Kontrastsatz_für(dunkel);
    for (const auto gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const auto grund : {QPalette::Window, QPalette::Base})
            if (!trägt(satz, Farbwert_von(p.color(gruppe, grund))))
                p.setColor(gruppe, grund, QColor::fromRgb(satz.fenster));
        const double kontrast = gruppe == QPalette::Disabled ? Mindestkontrast : Hochkontrast;
        for (const Paar& paar : Paare)
            for (const auto grund : paar.gründe)
                p.setColor(
                    gruppe, paar.schrift,
                    abgehoben(p.color(gruppe, paar.schrift), p.color(gruppe, grund), kontrast));
        // A selection is drawn with its text on it: the selection gives way.
        p.setColor(gruppe, QPalette::Highlight,
                   abgehoben(p.color(gruppe, QPalette::Highlight),
                             p.color(gruppe, QPalette::HighlightedText), kontrast));
    }
    return p;
}

}  // namespace tarvelin
