// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Measures the keyboard cursor in two screenshots of the window: one with the cursor on a cell,
// one with the cursor elsewhere and the cell otherwise the same. The cursor reads where, all
// along the cell's edge, the frame's band changes what lies there by at least 3 : 1 (a
// picture's contrast): at each point of the edge the band's pixel that changed most counts, so
// a glyph or the selection mark under one of the frame's two lines is read by the other.
//
// Usage: cursor_kontrast <with cursor.png> <without cursor.png> <x> <y> <width> <height> <band>
//                        [<least contrast>]
// Prints the lowest contrast along the edge, and ends with 1 when it is below the least
// contrast asked for (3 : 1 unless given; high contrast asks 4.5) or when the band shows no
// change at all.
#include <QCoreApplication>
#include <QImage>
#include <QTextStream>
#include <algorithm>

#include "tinte.h"

using namespace tarvelin::test;

namespace {

// The strongest change across the band at one point of the edge, going inward from (x, y).
double Wechsel_quer(const QImage& mit, const QImage& ohne, QPoint rand, QPoint innen, int band) {
    double best = 1.0;
    for (int i = 0; i < band; ++i) {
        const QPoint p = rand + innen * i;
        best = std::max(best, Kontrast_von(mit.pixel(p), ohne.pixel(p)));
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    // Only pictures are read: no display and no platform theme, whose libraries keep memory to
    // the end (GTK's under GNOME's settings).
    QCoreApplication app(argc, argv);
    QTextStream aus(stdout);
    const QStringList a = QCoreApplication::arguments();
    if (a.size() != 8 && a.size() != 9) {
        aus << "usage: cursor_kontrast MIT.png OHNE.png X Y W H BAND [MINDESTENS]\n";
        return 2;
    }
    const double mindestens = a.size() == 9 ? a[8].toDouble() : 3.0;
    const QImage mit(a[1]), ohne(a[2]);
    const QRect zelle(a[3].toInt(), a[4].toInt(), a[5].toInt(), a[6].toInt());
    const int band = a[7].toInt();
    if (mit.isNull() || ohne.isNull() || !mit.rect().contains(zelle) || mit.size() != ohne.size()) {
        aus << "unreadable pictures, or the cell lies outside\n";
        return 2;
    }
    double tiefst = 1e9;
    const auto kante = [&](QPoint von, QPoint schritt, int länge, QPoint innen) {
        for (int i = 0; i < länge; ++i)
            tiefst = std::min(tiefst, Wechsel_quer(mit, ohne, von + schritt * i, innen, band));
    };
    const int r = zelle.right(), u = zelle.bottom();
    kante(zelle.topLeft(), {1, 0}, zelle.width(), {0, 1});
    kante(QPoint(zelle.left(), u), {1, 0}, zelle.width(), {0, -1});
    kante(zelle.topLeft(), {0, 1}, zelle.height(), {1, 0});
    kante(QPoint(r, zelle.top()), {0, 1}, zelle.height(), {-1, 0});
    aus << QString::number(tiefst, 'f', 2) << "\n";
    return tiefst >= mindestens ? 0 : 1;
}
