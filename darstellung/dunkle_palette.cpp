// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dunkle_palette.h"

#include <QColor>

namespace tarvelin {

namespace {

// Adwaita's dark style: the window, the views and cards in it, the buttons, the accent.
const QColor Fenster(0x24, 0x24, 0x24);
const QColor Ansicht(0x1e, 0x1e, 0x1e);
const QColor Knopf(0x3a, 0x3a, 0x3a);
const QColor Text(0xff, 0xff, 0xff);
const QColor Gedämpft(0x91, 0x91, 0x91);  // white at half strength on the window
const QColor Akzent(0x35, 0x84, 0xe4);
const QColor Verweis(0x78, 0xae, 0xed);

}  // namespace

QPalette dunkle_Palette() {
    QPalette p(Knopf, Fenster);  // button and window; Qt derives the bevel shades from them
    for (const auto gruppe : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(gruppe, QPalette::WindowText, Text);
        p.setColor(gruppe, QPalette::Text, Text);
        p.setColor(gruppe, QPalette::ButtonText, Text);
        p.setColor(gruppe, QPalette::BrightText, Text);
        p.setColor(gruppe, QPalette::Base, Ansicht);
        p.setColor(gruppe, QPalette::AlternateBase, Fenster);
        p.setColor(gruppe, QPalette::ToolTipBase, Knopf);
        p.setColor(gruppe, QPalette::ToolTipText, Text);
        p.setColor(gruppe, QPalette::PlaceholderText, Gedämpft);
        p.setColor(gruppe, QPalette::Highlight, Akzent);
        p.setColor(gruppe, QPalette::HighlightedText, Text);
        p.setColor(gruppe, QPalette::Link, Verweis);
        p.setColor(gruppe, QPalette::LinkVisited, Verweis);
    }
    p.setColor(QPalette::Disabled, QPalette::Base, Fenster);
    for (const auto rolle :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::PlaceholderText})
        p.setColor(QPalette::Disabled, rolle, Gedämpft);
    p.setColor(QPalette::Disabled, QPalette::Highlight, Knopf);
    p.setColor(QPalette::Disabled, QPalette::HighlightedText, Gedämpft);
    return p;
}

}  // namespace tarvelin
