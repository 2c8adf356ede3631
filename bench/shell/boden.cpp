// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor of the toolkit: the smallest Qt Widgets program that opens one window of the game's
// size and paints a 16 × 9 grid of the big board's cells. The game cannot start faster or
// smaller than this.
#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {

class Gitter : public QWidget {
  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        for (int zeile = 0; zeile < 9; ++zeile)
            for (int spalte = 0; spalte < 16; ++spalte)
                p.drawRect(20 + 76 * spalte, 20 + 100 * zeile, 76, 100);
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Gitter fenster;
    fenster.resize(1256, 1006);
    fenster.show();
    return app.exec();
}
