// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "darstellung.h"

#include <QApplication>
#include <QPalette>

namespace tarvelin {

bool dunkle_Darstellung(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() <
           palette.color(QPalette::WindowText).lightness();
}

bool dunkle_Darstellung() {
    return dunkle_Darstellung(QApplication::palette());
}

}  // namespace tarvelin
