// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The toolkit's floor for the window benchmarks: a bare Qt window of the game's sizes with a
// painted 16 × 9 grid and two small child widgets. What it needs for a size switch or for two
// cells repainted at once is what no game on this toolkit and X server can go below.
#pragma once

#include <QWidget>

namespace tarvelin::messung {

class Bodenfenster : public QWidget {
  public:
    Bodenfenster();

    // Resizes to the big or the small board's window and returns once it has been painted.
    void wechsle_Größe(bool groß);
    // Has the first cell painted anew at the next turn of the event loop, as a tile's mark is.
    void zeige_Marke();
    // Repaints the two cells at once, one after the other, as the game empties a pair.
    void male_Zellen_neu();

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    QWidget* zellen_[2];
    int gemalt_ = 0;  // paints of the cells
};

}  // namespace tarvelin::messung
