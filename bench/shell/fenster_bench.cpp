// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How fast the board answers once the game runs: the whole board redrawn (Neu_zeichnen), a
// switch of the board size until every tile is painted again, and a click that removes a pair.
// The real main window on the platform it finds (scripts/bench.sh gives it Xvfb), at the scale
// factor of QT_SCALE_FACTOR. Prints Google Benchmark's table, then each figure beside its target.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "app/meldung.h"
#include "app/window1.h"
#include "bodenfenster.h"
#include "resources/ressourcenordner.h"

using namespace tarvelin;

namespace {

// Counts the paint events of the tile canvases, to know when a change is on the screen.
class Malzähler : public QObject {
  public:
    explicit Malzähler(Window1& w) {
        for (int zeile = 1; zeile <= 9; ++zeile)
            for (int i = 0; i < 16; ++i) w.Canvas(zeile, i)->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        gemalt += e->type() == QEvent::Paint;
        return false;
    }
    int gemalt = 0;
};

// Runs the event loop until every canvas has been painted since `vorher`, or a second passed.
void warte_bis_gemalt(const Malzähler& zähler, int vorher) {
    QElapsedTimer uhr;
    uhr.start();
    while (zähler.gemalt - vorher < 144 && uhr.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// A board of 72 pairs, each two equal tiles side by side, with nothing selected.
void lege_Paarbrett(Window1& w) {
    Spielfeld& feld = w.feld();
    for (int i = 0; i < Spielfeld::Zellen; ++i) feld.spielstein[i] = erster_Code + (i / 2) % 34;
    feld.markiert.fill(false);
    feld.Stein1_value = Spielfeld::leer;
    feld.rest = Spielfeld::Zellen;
    w.Neu_zeichnen();
}

QPoint Mitte_im_Fenster(Window1& w, int x, int y) {
    Kachelfläche* c = w.Canvas(y, x - 1);
    return c->mapTo(&w, c->rect().center());
}

// A real mouse-down and -up through the window system's path into the window.
void drücke(Window1& w, QPoint wo) {
    QTest::mousePress(w.windowHandle(), Qt::LeftButton, {}, wo);
}
void lasse_los(Window1& w, QPoint wo) {
    QTest::mouseRelease(w.windowHandle(), Qt::LeftButton, {}, wo);
}

Window1* fenster = nullptr;
Malzähler* zähler = nullptr;

void fenster_global_verstecken() {
    fenster->hide();
}

void BM_Neu_zeichnen(benchmark::State& state) {
    for (auto _ : state) fenster->Neu_zeichnen();
}

void BM_Groessenwechsel(benchmark::State& state, bool nach_klein) {
    QElapsedTimer uhr;
    for (auto _ : state) {
        // Start from the other size, untimed.
        nach_klein ? fenster->PushButton3_Action() : fenster->PushButton4_Action();
        warte_bis_gemalt(*zähler, zähler->gemalt);
        const int vorher = zähler->gemalt;
        uhr.start();
        nach_klein ? fenster->PushButton4_Action() : fenster->PushButton3_Action();
        warte_bis_gemalt(*zähler, vorher);
        state.SetIterationTime(static_cast<double>(uhr.nsecsElapsed()) * 1e-9);
    }
    fenster->PushButton3_Action();
    warte_bis_gemalt(*zähler, zähler->gemalt);
}

// From the mouse-down on the second tile of a pair to both cells repainted empty: the handler
// repaints them before it returns.
void BM_Klick(benchmark::State& state, bool töne) {
    fenster->feld().Töne = töne;
    lege_Paarbrett(*fenster);
    int paar = 0;
    QElapsedTimer uhr;
    for (auto _ : state) {
        if (paar == 70) {  // keep the last pairs: the win dialog is not what is measured
            lege_Paarbrett(*fenster);
            paar = 0;
        }
        const int x = 2 * (paar % 8) + 1, y = paar / 8 + 1;
        const QPoint erste = Mitte_im_Fenster(*fenster, x, y);
        const QPoint zweite = Mitte_im_Fenster(*fenster, x + 1, y);
        drücke(*fenster, erste);
        lasse_los(*fenster, erste);
        // The player's second click comes long after the first tile's mark is on the screen.
        QCoreApplication::processEvents();
        uhr.start();
        drücke(*fenster, zweite);
        state.SetIterationTime(static_cast<double>(uhr.nsecsElapsed()) * 1e-9);
        lasse_los(*fenster, zweite);
        QCoreApplication::processEvents();  // the sound starts, the marks' last repaints
        if (fenster->feld().zelle(x + 1, y) != Spielfeld::leer) state.SkipWithError("pair stayed");
        ++paar;
    }
    fenster->feld().Töne = true;
    QCoreApplication::processEvents();
}

// The same on a bare Qt window: the toolkit's and the X server's share of the figures above.
// Shown only once the game's own benchmarks are done, so that it never covers the game.
messung::Bodenfenster* bodenfenster() {
    static messung::Bodenfenster* fenster = [] {
        fenster_global_verstecken();
        auto* f = new messung::Bodenfenster;
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->show();
        if (!QTest::qWaitForWindowExposed(f)) qFatal("the bare window never showed");
        return f;
    }();
    return fenster;
}

void BM_Boden_Groessenwechsel(benchmark::State& state, bool nach_klein) {
    QElapsedTimer uhr;
    for (auto _ : state) {
        bodenfenster()->wechsle_Größe(nach_klein);
        uhr.start();
        bodenfenster()->wechsle_Größe(!nach_klein);
        state.SetIterationTime(static_cast<double>(uhr.nsecsElapsed()) * 1e-9);
    }
}

void BM_Boden_Zellen(benchmark::State& state) {
    QElapsedTimer uhr;
    for (auto _ : state) {
        // As in the game, what one cell showed last is already on its way to the server.
        bodenfenster()->zeige_Marke();
        QCoreApplication::processEvents();
        uhr.start();
        bodenfenster()->male_Zellen_neu();
        state.SetIterationTime(static_cast<double>(uhr.nsecsElapsed()) * 1e-9);
    }
}

// Google Benchmark 1.8 replaced a run's error flag by the reason it was skipped.
template <class Lauf>
bool ausgefallen(const Lauf& r) {
    if constexpr (requires { r.skipped; })
        return static_cast<bool>(r.skipped);
    else
        return r.error_occurred;
}

// Keeps each benchmark's mean time per iteration for the summary.
class Sammler : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& läufe) override {
        ConsoleReporter::ReportRuns(läufe);
        for (const Run& r : läufe)
            if (r.run_type == Run::RT_Iteration && !ausgefallen(r))
                ms[r.run_name.function_name] =
                    r.GetAdjustedRealTime() * (r.time_unit == benchmark::kMicrosecond ? 1e-3 : 1.0);
    }
    std::map<std::string, double> ms;
};

void Zusammenfassung(const Sammler& s, qreal skalierung) {
    std::printf("\nTargets at scale factor %.0f (mean per call)\n", skalierung);
    const struct {
        const char* name;
        const char* was;
        double ziel_ms;
        const char* boden;  // the same on a bare Qt window
    } ziele[] = {
        {"Neu_zeichnen", "Neu_zeichnen, big board", 16, ""},
        {"Groesse/gross_nach_klein", "size switch big -> small", 16, "Boden/gross_nach_klein"},
        {"Groesse/klein_nach_gross", "size switch small -> big", 16, "Boden/klein_nach_gross"},
        {"Klick/Ton_an", "click, second tile, sound on", 1, "Boden/zwei_Zellen"},
        {"Klick/Ton_aus", "click, second tile, sound off", 1, "Boden/zwei_Zellen"},
    };
    const auto boden_ms = [&](const char* name) {
        const auto gefunden = s.ms.find(name);
        return gefunden == s.ms.end() ? -1.0 : gefunden->second;
    };
    for (const auto& z : ziele) {
        const auto gefunden = s.ms.find(z.name);
        if (gefunden == s.ms.end()) {
            std::printf("  %-32s not measured\n", z.was);
            continue;
        }
        const double ms = gefunden->second;
        std::printf("  %-32s %8.3f ms   target %s %4.0f ms   %-6s", z.was, ms,
                    z.ziel_ms < 2 ? "< " : "<=", z.ziel_ms,
                    (z.ziel_ms < 2 ? ms < z.ziel_ms : ms <= z.ziel_ms) ? "met" : "MISSED");
        if (const double b = boden_ms(z.boden); b >= 0)
            std::printf("   (bare Qt window: %.3f ms)", b);
        std::printf("\n");
    }
}

// The game's files without the tile font, which the system provides here: the game then
// starts as after its first run, without moving the font.
QString Spielordner(const QTemporaryDir& ordner) {
    const QDir geliefert(QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources"));
    for (const QString& datei : geliefert.entryList(QDir::Files))
        if (datei != QStringLiteral("Symbola.ttf"))
            QFile::copy(geliefert.filePath(datei), QDir(ordner.path()).filePath(datei));
    return ordner.path();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    QTemporaryDir ordner;
    setze_Ressourcenordner(Spielordner(ordner));
    setze_Meldungsanzeige(
        [](const QString& text) { std::fprintf(stderr, "message box: %s\n", qPrintable(text)); });

    auto w = std::make_unique<Window1>();
    if (!w->Event_Open()) return 1;
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get())) return 1;
    Malzähler malzähler(*w);
    fenster = w.get();
    zähler = &malzähler;
    if (w->Inhalt()->width() != 1256) {  // the screen was too small: the big board regardless
        w->PushButton3_Action();
        warte_bis_gemalt(malzähler, 0);
    }

    benchmark::RegisterBenchmark("Neu_zeichnen", BM_Neu_zeichnen)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Groesse/gross_nach_klein", BM_Groessenwechsel, true)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Groesse/klein_nach_gross", BM_Groessenwechsel, false)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Klick/Ton_an", BM_Klick, true)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Klick/Ton_aus", BM_Klick, false)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);

    benchmark::RegisterBenchmark("Boden/gross_nach_klein", BM_Boden_Groessenwechsel, true)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Boden/klein_nach_gross", BM_Boden_Groessenwechsel, false)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Boden/zwei_Zellen", BM_Boden_Zellen)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);

    Sammler sammler;
    benchmark::RunSpecifiedBenchmarks(&sammler);
    Zusammenfassung(sammler, w->devicePixelRatioF());
    benchmark::Shutdown();
    return 0;
}
