// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bodenfenster.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPainter>

namespace tarvelin::messung {

namespace {

// A cell like a tile canvas: transparent, painting a little of its own. Children are painted
// after their window, so the last cell's paint ends the window's.
class Zelle : public QWidget {
  public:
    Zelle(QWidget* eltern, int* gemalt) : QWidget(eltern), gemalt_(gemalt) {}

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(10, 10, 20, 20, Qt::gray);
        ++*gemalt_;
    }

  private:
    int* gemalt_;
};

}  // namespace

Bodenfenster::Bodenfenster() {
    for (int i = 0; i < 2; ++i) {
        zellen_[i] = new Zelle(this, &gemalt_);
        zellen_[i]->setGeometry(20 + 76 * i, 20, 76, 100);
    }
    resize(1256, 1006);
}

void Bodenfenster::paintEvent(QPaintEvent*) {
    QPainter p(this);
    for (int zeile = 0; zeile < 9; ++zeile)
        for (int spalte = 0; spalte < 16; ++spalte)
            p.drawRect(20 + 76 * spalte, 20 + 100 * zeile, 76, 100);
}

void Bodenfenster::wechsle_Größe(bool groß) {
    const int vorher = gemalt_;
    groß ? resize(1256, 1006) : resize(648, 556);
    QElapsedTimer uhr;
    uhr.start();
    while (gemalt_ - vorher < 2 && uhr.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void Bodenfenster::zeige_Marke() {
    zellen_[0]->update();
}

void Bodenfenster::male_Zellen_neu() {
    for (QWidget* z : zellen_) z->repaint();
}

}  // namespace tarvelin::messung
