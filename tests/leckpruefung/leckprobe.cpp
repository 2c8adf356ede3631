// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A window that loses one block of memory in its timer handler, where the game's own handlers
// run: inside Qt's event loop, which on Debian runs inside GLib's. The leak check of the sanitizer
// build must report it by the name of the function that lost it; if it does not, the list of
// what other libraries may keep hides the game's own leaks too.

#include <QApplication>
#include <QPaintEvent>
#include <QTimer>
#include <QTimerEvent>
#include <QWidget>

#include <cstdio>

namespace {

// Written through a volatile pointer, so that no optimiser drops the allocation.
char* volatile zuletzt_verloren = nullptr;

// The name the leak report must show.
[[gnu::noinline]] void Leckprobe_verliert_Block_im_Zeitgeber() {
    zuletzt_verloren = new char[4096];
    zuletzt_verloren[0] = 1;
    zuletzt_verloren = nullptr;
}

class Leckprobe : public QWidget {
  public:
    // The timer starts once the platform has drawn the window, so that its plugin has done its
    // work by then (connection, buffers, theme) as it has when a player clicks; a compositor that
    // never asks for a picture only delays it.
    void starte_Zeitgeber() {
        if (zeitgeber == 0) zeitgeber = startTimer(20);
    }

  protected:
    void paintEvent(QPaintEvent* /*ereignis*/) override { starte_Zeitgeber(); }

    void timerEvent(QTimerEvent* ereignis) override {
        if (ereignis->timerId() != zeitgeber) return;
        killTimer(zeitgeber);
        Leckprobe_verliert_Block_im_Zeitgeber();
        std::puts("Zeitgeber gelaufen");
        std::fflush(stdout);
        QApplication::quit();
    }

  private:
    int zeitgeber = 0;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Leckprobe fenster;
    fenster.resize(320, 200);
    fenster.show();
    QTimer::singleShot(5000, &fenster, [&fenster] { fenster.starte_Zeitgeber(); });
    return QApplication::exec();
}
