// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bildschirmbeobachter.h"

#include <poll.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <xcb/damage.h>
#include <xcb/shm.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <stdexcept>

namespace tarvelin::messung {

namespace {

// xcb hands out replies and events as memory allocated with malloc that the caller must release
// with free; Frei does that for the smart pointer below.
struct Frei {
    void operator()(void* p) const { std::free(p); }
};
// Antwort owns one reply or event, so it is released on every way out of a function, a throw
// included.
template <typename T>
using Antwort = std::unique_ptr<T, Frei>;

// One 64-bit hash per block; a changed pixel changes its block's hash.
std::uint64_t mische(std::uint64_t h, std::uint32_t wert) {
    // Each pixel's colour is folded in by xor and then a multiply, so the hash depends on the
    // order of the pixels as well as on their values.
    h ^= wert;
    h *= 0x100000001b3ULL;
    return h;
}

// Expects breite and höhe already set and quelle holding breite × höhe pixels row after row.
// Blocks on the right and bottom edge cover fewer pixels: a width of 1256 gives (1256 + 15) / 16 =
// 79 blocks per row, the last one 8 pixels wide.
void hashe_Blöcke(Bild& bild, const std::uint32_t* quelle) {
    const int bx = bild.blöcke_je_Zeile();
    const int by = (bild.höhe + Bild::Blockgröße - 1) / Bild::Blockgröße;
    // Every block starts from the same seed, so two blocks with identical pixels end with equal
    // hashes; assign also resizes the vector to this picture.
    bild.blöcke.assign(static_cast<std::size_t>(bx) * by, 0xcbf29ce484222325ULL);
    for (int y = 0; y < bild.höhe; ++y) {
        // The rows are read as packed one after the other from the start of the segment, so row y
        // begins at y × breite.
        const std::uint32_t* zeile = quelle + static_cast<std::size_t>(y) * bild.breite;
        // Sixteen pixel rows in a row share one row of blocks.
        std::uint64_t* block_zeile =
            &bild.blöcke[static_cast<std::size_t>(y / Bild::Blockgröße) * bx];
        for (int x = 0; x < bild.breite; ++x) {
            std::uint64_t& h = block_zeile[x / Bild::Blockgröße];
            // Only the low 24 bits, the colour, are hashed, so whatever the top byte holds cannot
            // make equal pictures differ.
            h = mische(h, zeile[x] & 0xffffffU);
        }
    }
}

}  // namespace

std::int64_t jetzt_ms() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    // Nanoseconds are cut to whole milliseconds: 12 s and 345 678 901 ns give 12345.
    return static_cast<std::int64_t>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

Bildschirmbeobachter::Bildschirmbeobachter() {
    int nummer = 0;
    verbindung_ = xcb_connect(nullptr, &nummer);
    if (xcb_connection_has_error(verbindung_)) throw std::runtime_error("cannot open $DISPLAY");
    auto it = xcb_setup_roots_iterator(xcb_get_setup(verbindung_));
    // xcb_connect reports the screen number taken from $DISPLAY; stepping the roots iterator that
    // many times reaches that screen.
    for (int i = 0; i < nummer; ++i) xcb_screen_next(&it);
    wurzel_ = it.data->root;
    bildschirm_breite_ = it.data->width_in_pixels;
    bildschirm_höhe_ = it.data->height_in_pixels;

    const auto* damage = xcb_get_extension_data(verbindung_, &xcb_damage_id);
    const auto* shm = xcb_get_extension_data(verbindung_, &xcb_shm_id);
    if (!damage || !damage->present) throw std::runtime_error("X server without DAMAGE");
    if (!shm || !shm->present) throw std::runtime_error("X server without MIT-SHM");
    // DAMAGE's event codes are counted from the extension's first event, so this code is only
    // known now, which is why verarbeite tests it before its switch.
    damage_ereignis_ = damage->first_event + XCB_DAMAGE_NOTIFY;
    // The reply is only freed: DAMAGE accepts its other requests once the client has agreed a
    // version with it.
    Antwort<xcb_damage_query_version_reply_t> version(xcb_damage_query_version_reply(
        verbindung_, xcb_damage_query_version(verbindung_, 1, 1), nullptr));

    // A window of our own, never shown: changing a property on it tells the server's time.
    eigenes_Fenster_ = xcb_generate_id(verbindung_);
    // A property change on this window comes back as PropertyNotify stamped with the server's
    // time, which stelle_Uhr uses.
    const std::uint32_t maske[] = {XCB_EVENT_MASK_PROPERTY_CHANGE};
    xcb_create_window(verbindung_, XCB_COPY_FROM_PARENT, eigenes_Fenster_, wurzel_, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, maske);
    // Watching the root's substructure brings creation, moving, mapping, unmapping and destruction
    // of top-level windows, from which verarbeite keeps fenster_.
    const std::uint32_t wurzel_maske[] = {XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY};
    xcb_change_window_attributes(verbindung_, wurzel_, XCB_CW_EVENT_MASK, wurzel_maske);

    // Drawing anywhere on the screen, reported rectangle by rectangle with the server's time.
    damage_ = xcb_generate_id(verbindung_);
    // Raw rectangles report each drawing with its own request number, which greife needs to split
    // drawing before and after a grab.
    xcb_damage_create(verbindung_, damage_, wurzel_, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);

    // Grabs go through shared memory: the server copies, nothing crosses the socket.
    const std::size_t größe = static_cast<std::size_t>(bildschirm_breite_) * bildschirm_höhe_ * 4;
    // Sized for the whole screen at 4 bytes per pixel, so any grab clipped to the screen fits:
    // 1920 × 1080 needs 8 294 400 bytes. Mode 0600 limits access to this user.
    shm_id_ = shmget(IPC_PRIVATE, größe, IPC_CREAT | 0600);
    if (shm_id_ < 0) throw std::runtime_error("shmget failed");
    shm_speicher_ = shmat(shm_id_, nullptr, 0);
    shm_segment_ = xcb_generate_id(verbindung_);
    // The checked request lets a failed attach be caught here through xcb_request_check instead of
    // arriving later as an error event.
    xcb_void_cookie_t angehängt = xcb_shm_attach_checked(verbindung_, shm_segment_, shm_id_, 0);
    if (auto* fehler = xcb_request_check(verbindung_, angehängt)) {
        std::free(fehler);
        throw std::runtime_error("MIT-SHM attach failed");
    }
    // Marked for removal only after the server has attached it; it stays usable until this process
    // and the server both detach, and is not left behind when the process ends.
    shmctl(shm_id_, IPC_RMID, nullptr);  // freed once both sides let go
    // Runs last: it needs the helper window and already passes other events to verarbeite.
    stelle_Uhr();
}

Bildschirmbeobachter::~Bildschirmbeobachter() {
    if (shm_speicher_) shmdt(shm_speicher_);
    // Closing the connection makes the server drop this client's window, damage object and segment
    // attachment.
    xcb_disconnect(verbindung_);
}

// The DAMAGE events carry the server's time in milliseconds. Its offset to our clock is found
// by a few property changes, keeping the one whose round trip was shortest.
void Bildschirmbeobachter::stelle_Uhr() {
    // Starts high so that the first measurement is always taken.
    std::int64_t beste_dauer = 1000000;
    // The server's stamp lies somewhere between vorher and nachher; of eight tries the shortest
    // round trip bounds it most tightly.
    for (int versuch = 0; versuch < 8; ++versuch) {
        const std::int64_t vorher = jetzt_ms();
        xcb_change_property(verbindung_, XCB_PROP_MODE_REPLACE, eigenes_Fenster_, XCB_ATOM_WM_NAME,
                            XCB_ATOM_STRING, 8, 1, "x");
        // Flushed before waiting so the request leaves at once and the round trip is not stretched
        // by buffering.
        xcb_flush(verbindung_);
        for (;;) {
            Antwort<xcb_generic_event_t> e(xcb_wait_for_event(verbindung_));
            if (!e) throw std::runtime_error("X connection lost");
            // The mask drops the bit that marks events sent by SendEvent. Other events arriving in
            // between still go to verarbeite so no window or drawing is lost.
            if ((e->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) {
                verarbeite(e.get());
                continue;
            }
            const std::int64_t nachher = jetzt_ms();
            const auto* p = reinterpret_cast<xcb_property_notify_event_t*>(e.get());
            if (nachher - vorher < beste_dauer) {
                beste_dauer = nachher - vorher;
                // The stamp is taken to fall at the midpoint: vorher 1000, nachher 1004 and a
                // stamp of 50002 give an offset of 49000.
                uhr_versatz_ms_ = static_cast<std::int64_t>(p->time) - (vorher + nachher) / 2;
            }
            break;
        }
    }
    // Drawing reported during calibration is dropped so that the first grab is not dated by it.
    offen_.clear();
}

std::int64_t Bildschirmbeobachter::auf_unsere_Uhr(std::uint32_t serverzeit) const {
    // The server's clock wraps at 2^32 ms; count from its reading now.
    const std::int64_t jetzt = jetzt_ms();
    const auto server_jetzt = static_cast<std::uint32_t>(jetzt + uhr_versatz_ms_);
    // Subtracting as 32-bit values keeps the difference right across the server clock's wrap. With
    // an offset of 49000, at 10000 on our clock the server reads 59000; a stamp of 58950 is 50 ms
    // old and maps to 9950.
    return jetzt - static_cast<std::int32_t>(server_jetzt - serverzeit);
}

void Bildschirmbeobachter::neu_beginnen() {
    // Queued events are taken first so that fenster_ is up to date before it is pruned.
    while (auto* e = xcb_poll_for_event(verbindung_)) {
        verarbeite(e);
        std::free(e);
    }
    // Only windows mapped at this moment are kept; ones unmapped by the earlier run go.
    fenster_.erase(std::remove_if(fenster_.begin(), fenster_.end(),
                                  [](const Fenster& f) { return !f.sichtbar; }),
                   fenster_.end());
    offen_.clear();
    letzte_Zeichnung_ms_ = 0;
}

void Bildschirmbeobachter::merke_Zeichnung(std::uint16_t folge, std::uint32_t serverzeit) {
    offen_.push_back({folge, serverzeit});
    // The maximum keeps the latest moment even when stamps arrive out of order.
    letzte_Zeichnung_ms_ = std::max(letzte_Zeichnung_ms_, auf_unsere_Uhr(serverzeit));
}

void Bildschirmbeobachter::verarbeite(xcb_generic_event_t* e) {
    const std::uint8_t art = e->response_type & 0x7f;
    if (art == damage_ereignis_) {
        const auto* d = reinterpret_cast<xcb_damage_notify_event_t*>(e);
        merke_Zeichnung(d->sequence, d->timestamp);
        return;
    }
    auto finde = [this](xcb_window_t id) {
        return std::find_if(fenster_.begin(), fenster_.end(),
                            [id](const Fenster& f) { return f.id == id; });
    };
    switch (art) {
        case XCB_CREATE_NOTIFY: {
            const auto* c = reinterpret_cast<xcb_create_notify_event_t*>(e);
            // Only children of the root, the top-level windows, are tracked, and never the helper
            // window; they count as hidden until their MapNotify.
            if (c->parent == wurzel_ && c->window != eigenes_Fenster_)
                fenster_.push_back({c->window, c->x, c->y, c->width, c->height, false});
            break;
        }
        case XCB_CONFIGURE_NOTIFY: {
            const auto* c = reinterpret_cast<xcb_configure_notify_event_t*>(e);
            // Configure events for windows not in the list are ignored; the position is relative
            // to the root, the parent of every tracked window.
            if (auto f = finde(c->window); f != fenster_.end())
                *f = {f->id, c->x, c->y, c->width, c->height, f->sichtbar};
            break;
        }
        case XCB_MAP_NOTIFY: {
            const auto* m = reinterpret_cast<xcb_map_notify_event_t*>(e);
            if (auto f = finde(m->window); f != fenster_.end()) f->sichtbar = true;
            break;
        }
        case XCB_UNMAP_NOTIFY: {
            const auto* u = reinterpret_cast<xcb_unmap_notify_event_t*>(e);
            if (auto f = finde(u->window); f != fenster_.end()) f->sichtbar = false;
            break;
        }
        case XCB_DESTROY_NOTIFY: {
            const auto* d = reinterpret_cast<xcb_destroy_notify_event_t*>(e);
            if (auto f = finde(d->window); f != fenster_.end()) fenster_.erase(f);
            break;
        }
        default:
            break;
    }
}

// Each pass waits up to ruhe_ms for the socket and then takes everything queued; it returns as
// soon as a pass adds no drawing, or when höchstens_ms is over. With drawing every 20 ms and
// ruhe_ms of 50 it runs the full höchstens_ms.
void Bildschirmbeobachter::warte_bis_ruhig(int ruhe_ms, int höchstens_ms) {
    const std::int64_t ende = jetzt_ms() + höchstens_ms;
    std::size_t bekannt = offen_.size();
    while (jetzt_ms() < ende) {
        pollfd p{xcb_get_file_descriptor(verbindung_), POLLIN, 0};
        poll(&p, 1, ruhe_ms);
        while (auto* e = xcb_poll_for_event(verbindung_)) {
            verarbeite(e);
            std::free(e);
        }
        // Compared against the count before this pass, so drawing still open from before does not
        // keep it waiting.
        if (offen_.size() == bekannt) return;
        bekannt = offen_.size();
    }
}

// Returns at once with true when drawing from before the call is still open.
bool Bildschirmbeobachter::warte_auf_Zeichnung(int warte_ms) {
    const std::int64_t ende = jetzt_ms() + warte_ms;
    for (;;) {
        while (auto* e = xcb_poll_for_event(verbindung_)) {
            verarbeite(e);
            std::free(e);
        }
        // Checked after draining: a broken connection delivers no events, and without this the
        // loop would only end at the timeout.
        if (xcb_connection_has_error(verbindung_)) throw std::runtime_error("X connection lost");
        const std::int64_t rest = ende - jetzt_ms();
        // Once the time is over the answer is whether any drawing came in.
        if (!offen_.empty() || rest <= 0) return !offen_.empty();
        pollfd p{xcb_get_file_descriptor(verbindung_), POLLIN, 0};
        poll(&p, 1, static_cast<int>(rest));
    }
}

const Bildschirmbeobachter::Fenster* Bildschirmbeobachter::größtes_Fenster() const {
    const Fenster* größtes = nullptr;
    for (const Fenster& f : fenster_) {
        if (!f.sichtbar) continue;
        // Windows are compared by area; on a tie the one earlier in fenster_ is kept.
        if (!größtes || f.breite * f.höhe > größtes->breite * größtes->höhe) größtes = &f;
    }
    return größtes;
}

Bild Bildschirmbeobachter::greife(bool mit_pixeln) {
    Bild bild;
    const Fenster* f = größtes_Fenster();
    if (!f) {
        offen_.clear();  // nothing of a window's drawing: the root's own background
        return bild;
    }
    // The rectangle is clipped to the screen: a window at x = -10 and 100 wide is grabbed from 0
    // and 90 wide.
    bild.x = std::clamp(f->x, 0, bildschirm_breite_ - 1);
    bild.y = std::clamp(f->y, 0, bildschirm_höhe_ - 1);
    bild.breite = std::min(f->x + f->breite, bildschirm_breite_) - bild.x;
    bild.höhe = std::min(f->y + f->höhe, bildschirm_höhe_) - bild.y;

    // The plane mask selects all planes; the image goes to offset 0 of the segment, where
    // hashe_Blöcke reads it.
    const xcb_shm_get_image_cookie_t anfrage = xcb_shm_get_image(
        verbindung_, wurzel_, static_cast<std::int16_t>(bild.x), static_cast<std::int16_t>(bild.y),
        static_cast<std::uint16_t>(bild.breite), static_cast<std::uint16_t>(bild.höhe), ~0U,
        XCB_IMAGE_FORMAT_Z_PIXMAP, shm_segment_, 0);
    // Waiting for the reply means the server has finished copying into the segment.
    Antwort<xcb_shm_get_image_reply_t> antwort(
        xcb_shm_get_image_reply(verbindung_, anfrage, nullptr));
    if (!antwort) throw std::runtime_error("screen grab failed");
    // Only events already read are taken, without reading the socket again: everything the server
    // sent before this reply is already queued, which holds all drawing it did before the grab.
    while (auto* e = xcb_poll_for_queued_event(verbindung_)) {
        verarbeite(e);
        std::free(e);
    }

    // Drawing the server did before it took the grab carries an older request number than the
    // grab: that drawing is in the picture, and the latest of it dates the picture.
    const auto grab_folge = static_cast<std::uint16_t>(anfrage.sequence);
    std::uint32_t späteste = 0;
    bool gefunden = false;
    std::vector<Zeichnung> danach;
    for (const Zeichnung& z : offen_) {
        // Request numbers are 16 bits and wrap, so they are compared by signed difference: number
        // 65530 against a grab at 3 gives -9 and counts as before.
        if (static_cast<std::int16_t>(z.folge - grab_folge) < 0) {
            // Server times are compared the same way so the latest is found across a wrap.
            if (!gefunden || static_cast<std::int32_t>(z.serverzeit - späteste) > 0)
                späteste = z.serverzeit;
            gefunden = true;
        } else {
            danach.push_back(z);
        }
    }
    // Drawing after the grab stays open for the next one.
    offen_ = std::move(danach);
    // Without drawing before the grab the picture carries the time of the latest drawing known.
    bild.ms = gefunden ? auf_unsere_Uhr(späteste) : letzte_Zeichnung_ms_;

    const auto* pixel = static_cast<const std::uint32_t*>(shm_speicher_);
    // The pixels are hashed and copied right away because the next grab overwrites the segment.
    hashe_Blöcke(bild, pixel);
    if (mit_pixeln) {
        bild.pixel.assign(pixel, pixel + static_cast<std::size_t>(bild.breite) * bild.höhe);
        // The top byte is cleared so the pixels hold 0x00RRGGBB as Bild describes.
        for (auto& p : bild.pixel) p &= 0xffffffU;
    }
    return bild;
}

}  // namespace tarvelin::messung
