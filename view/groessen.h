// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The three board sizes: tile size, window size, and which one the screen allows.
#pragma once

#include <QRect>
#include <initializer_list>

namespace tarvelin {

enum class Brettgröße { groß, mittel, klein };

struct Maße {
    int kachel_breite;
    int kachel_höhe;
    int fenster_breite;  // content area below the menu bar
    int fenster_höhe;
};

constexpr Maße maße(Brettgröße größe) {
    switch (größe) {
        case Brettgröße::groß: return {76, 100, 1256, 980};
        case Brettgröße::mittel: return {57, 75, 952, 755};
        case Brettgröße::klein: break;
    }
    return {38, 50, 648, 530};
}

// The largest size whose window fits strictly inside the screen's available area.
constexpr Brettgröße Größe_für_Bildschirm(int verfügbare_breite, int verfügbare_höhe) {
    for (const Brettgröße größe : {Brettgröße::groß, Brettgröße::mittel}) {
        const Maße m = maße(größe);
        if (verfügbare_breite > m.fenster_breite && verfügbare_höhe > m.fenster_höhe) return größe;
    }
    return Brettgröße::klein;
}

// Where the canvas of cell (x, y) sits: the tiles touch, 20 points from the left and top.
constexpr QRect Kachel_Rechteck(const Maße& m, int x, int y) {
    return {20 + m.kachel_breite * (x - 1), 20 + m.kachel_höhe * (y - 1), m.kachel_breite,
            m.kachel_höhe};
}

}  // namespace tarvelin
