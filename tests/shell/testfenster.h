// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window tests share: a started main window, boards laid from pictures, clicks on
// cells, and recorders for the sounds and message boxes the game produces.
#pragma once

#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/meldung.h"
#include "app/window1.h"
#include "resources/tonausgabe.h"
#include "tests/support/bild.h"

namespace tarvelin::test {

// Records the file name of every sound the game starts.
class Tonprotokoll : public Tonausgabe {
public:
    Tonprotokoll();
    ~Tonprotokoll() override;
    void spielen(const Klang& klang) override;
    QStringList gespielt;

private:
    Tonausgabe* vorher_;
};

// Records every message box text instead of showing it.
class Meldungsprotokoll {
public:
    Meldungsprotokoll();
    ~Meldungsprotokoll();
    QStringList texte;

private:
    Meldungsanzeige vorher_;
};

// A copy of the game's files without the tile font, which the system provides to the tests.
QString Testressourcen();

// A main window that has run its open handler on the given resource folder, shown and exposed.
std::unique_ptr<Window1> gestartetes_Fenster(const QString& ressourcen = Testressourcen());

// Lays the picture's board, with nothing selected, as after a deal that left these tiles.
void lege_Brett(Window1& fenster, const Bild& bild);

// A left click in the middle of the canvas of cell (x, y), delivered to the window.
void klicke(Window1& fenster, Zelle zelle);
void klicke(Window1& fenster, std::int64_t x, std::int64_t y);

// Number of cells that hold a tile.
int belegte_Zellen(const Window1& fenster);

// Closes the win dialog, once it shows, by one of its three ways.
enum class Schließen { OK, Eingabetaste, Schließknopf };
// beim_Öffnen runs while the dialog is open, before it is closed.
void schließe_Gewinnfenster_wenn_offen(Schließen wie, bool* gesehen = nullptr,
                                       std::function<void()> beim_Öffnen = {});

// While it lives, closes every win dialog that opens (with OK), for play that may win by chance.
class Gewinnfensterschließer {
public:
    Gewinnfensterschließer();
    ~Gewinnfensterschließer();
    int geschlossen = 0;

private:
    QTimer* uhr_;
};

}  // namespace tarvelin::test
