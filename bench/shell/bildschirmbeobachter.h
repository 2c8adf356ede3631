// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Watches an X screen while a program starts. Every batch of drawing the server reports is
// grabbed from the screen together with the moment it was drawn, so that afterwards one can tell
// when the window first looked the way it finally does. It only looks at the screen: the
// program under test runs unchanged.
#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tarvelin::messung {

// What a window showed at one moment: its place on the screen and a hash of each 16 × 16 block.
struct Bild {
    std::int64_t ms = 0;  // when the last drawing before the grab happened, on our clock
    int x = 0, y = 0, breite = 0, höhe = 0;
    std::vector<std::uint64_t> blöcke;  // row by row, blocks of Blockgröße pixels
    std::vector<std::uint32_t> pixel;   // only kept when asked for: 0x00RRGGBB row by row

    static constexpr int Blockgröße = 16;
    int blöcke_je_Zeile() const { return (breite + Blockgröße - 1) / Blockgröße; }
};

// Milliseconds on CLOCK_MONOTONIC.
std::int64_t jetzt_ms();

class Bildschirmbeobachter {
  public:
    // Connects to $DISPLAY; throws std::runtime_error when the server lacks DAMAGE or MIT-SHM.
    Bildschirmbeobachter();
    ~Bildschirmbeobachter();
    Bildschirmbeobachter(const Bildschirmbeobachter&) = delete;
    Bildschirmbeobachter& operator=(const Bildschirmbeobachter&) = delete;

    // Forgets the windows and drawing of an earlier run.
    void neu_beginnen();

    // Waits up to warte_ms for drawing on the screen. Returns true when some happened since the
    // last grab.
    bool warte_auf_Zeichnung(int warte_ms);

    // Goes on taking the server's reports until no drawing came for ruhe_ms (at most
    // höchstens_ms): a grab costs the server a copy of the window, so one grab per burst of
    // drawing keeps the observer from slowing the program it watches.
    void warte_bis_ruhig(int ruhe_ms, int höchstens_ms);

    // The largest mapped top-level window as it is now; empty blöcke when none is mapped.
    Bild greife(bool mit_pixeln = false);

    // When the last drawing happened (our clock), or 0 when none since neu_beginnen.
    std::int64_t letzte_Zeichnung_ms() const { return letzte_Zeichnung_ms_; }

  private:
    struct Fenster {
        xcb_window_t id;
        int x, y, breite, höhe;
        bool sichtbar;
    };

    void verarbeite(xcb_generic_event_t* ereignis);
    void merke_Zeichnung(std::uint16_t folge, std::uint32_t serverzeit);
    std::int64_t auf_unsere_Uhr(std::uint32_t serverzeit) const;
    void stelle_Uhr();
    const Fenster* größtes_Fenster() const;

    xcb_connection_t* verbindung_ = nullptr;
    xcb_window_t wurzel_ = 0;
    xcb_window_t eigenes_Fenster_ = 0;
    int bildschirm_breite_ = 0, bildschirm_höhe_ = 0;
    std::uint8_t damage_ereignis_ = 0;
    std::uint32_t damage_ = 0;
    std::uint32_t shm_segment_ = 0;
    int shm_id_ = -1;
    void* shm_speicher_ = nullptr;
    std::int64_t uhr_versatz_ms_ = 0;  // server time minus our clock

    std::vector<Fenster> fenster_;
    // Drawing reported but not yet covered by a grab: request sequence and server time.
    struct Zeichnung {
        std::uint16_t folge;
        std::uint32_t serverzeit;
    };
    std::vector<Zeichnung> offen_;
    std::int64_t letzte_Zeichnung_ms_ = 0;
};

}  // namespace tarvelin::messung
