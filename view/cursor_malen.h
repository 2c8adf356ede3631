// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard cursor: a frame along the inside of its cell, of two lines, one dark and one
// light. Whatever lies beside the frame (the board, the selection mark, a glyph of any group
// colour, in light or dark appearance) stands out from one of the two lines. The outer line
// is the one that contrasts with the window, so the frame reads as a ring around the cell.
#pragma once

#include <QColor>
#include <QRect>

class QPainter;
class QPalette;

namespace tarvelin {

struct Cursorfarben {
    QColor außen;
    QColor innen;
};

Cursorfarben Cursorfarben_für(const QPalette& palette);

inline constexpr int Cursorlinie = 2;  // width of each of the two lines, in logical pixels

void male_Cursor(QPainter& painter, QRect zelle, const QPalette& palette);

}  // namespace tarvelin
