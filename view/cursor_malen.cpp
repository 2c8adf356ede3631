// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cursor_malen.h"

#include <QPainter>

#include "darstellung/darstellung.h"

namespace tarvelin {

Cursorfarben Cursorfarben_für(const QPalette& palette) {
    // On a dark appearance the outer line is white and the inner line black; otherwise the colours
    // are swapped.
    if (dunkle_Darstellung(palette)) return {Qt::white, Qt::black};
    return {Qt::black, Qt::white};
}

void male_Cursor(QPainter& painter, QRect zelle, const QPalette& palette) {
    const Cursorfarben farben = Cursorfarben_für(palette);
    const QRect außen = zelle;
    // Each inset is Cursorlinie wide. For a 40×40 cell, the outer ring runs from 40×40 down to
    // 36×36, and the inner ring from 36×36 down to 32×32.
    const QRect innen = zelle.adjusted(Cursorlinie, Cursorlinie, -Cursorlinie, -Cursorlinie);
    const QRect frei = innen.adjusted(Cursorlinie, Cursorlinie, -Cursorlinie, -Cursorlinie);
    painter.save();
    // The clip limits each fill to its ring, so the centre of the cell stays untouched. save and
    // restore give the caller back its own clip.
    painter.setClipRegion(QRegion(außen).subtracted(QRegion(innen)));
    painter.fillRect(außen, farben.außen);
    painter.setClipRegion(QRegion(innen).subtracted(QRegion(frei)));
    painter.fillRect(innen, farben.innen);
    painter.restore();
}

}  // namespace tarvelin
