// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "darstellung.h"

#include <QApplication>
#include <QPalette>

namespace tarvelin {

// Compares the HSL lightness of the window and its text in the palette's current group; equal
// lightness counts as light. For example, a 0x24 grey window under white text is dark.
bool dunkle_Darstellung(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() <
           palette.color(QPalette::WindowText).lightness();
}

bool dunkle_Darstellung() {
    return dunkle_Darstellung(QApplication::palette());
}

// A light palette gets plain black whatever its text colour is.
QColor Schwarz_oder_Textfarbe(const QPalette& palette) {
    return dunkle_Darstellung(palette) ? palette.color(QPalette::WindowText) : QColor(Qt::black);
}

}  // namespace tarvelin
