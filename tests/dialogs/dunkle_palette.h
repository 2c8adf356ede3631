// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Puts the application into dark appearance for as long as it lives, the way a dark desktop
// theme does, and restores the palette it found.
#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QPalette>

class DunklePalette {
public:
    DunklePalette() : vorher_(QApplication::palette()) {
        QPalette dunkel;
        dunkel.setColor(QPalette::Window, QColor(0x32, 0x32, 0x32));
        dunkel.setColor(QPalette::WindowText, QColor(0xf0, 0xf0, 0xf0));
        dunkel.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
        dunkel.setColor(QPalette::Text, QColor(0xf0, 0xf0, 0xf0));
        dunkel.setColor(QPalette::Button, QColor(0x3c, 0x3c, 0x3c));
        dunkel.setColor(QPalette::ButtonText, QColor(0xf0, 0xf0, 0xf0));
        QApplication::setPalette(dunkel);
        QCoreApplication::processEvents();
    }
    ~DunklePalette() {
        QApplication::setPalette(vorher_);
        QCoreApplication::processEvents();
    }
    DunklePalette(const DunklePalette&) = delete;
    DunklePalette& operator=(const DunklePalette&) = delete;

private:
    QPalette vorher_;
};
