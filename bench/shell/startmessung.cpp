// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up of the game against the toolkit's floor and against KShisen, in one session on one
// X server: each program is started in turn, several times, and the medians are compared with
// the targets. Run by scripts/bench.sh, which provides Xvfb and a session D-Bus.
//
//   startmessung --spiel <game> --boden <floor> [--vergleich <other game>] [--läufe N]
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "bildschirmbeobachter.h"
#include "brett_erkennen.h"
#include "startlauf.h"

using namespace tarvelin::messung;

namespace {

struct Programm {
    Programm(std::string n, std::string p, bool spiel = false)
        : name(std::move(n)), pfad(std::move(p)), ist_Spiel(spiel) {}
    std::string name;
    std::string pfad;
    bool ist_Spiel;
    std::vector<double> start_ms;
    std::vector<double> peak_mib;
};

double median(std::vector<double> werte) {
    std::sort(werte.begin(), werte.end());
    const std::size_t n = werte.size();
    return n % 2 ? werte[n / 2] : (werte[n / 2 - 1] + werte[n / 2]) / 2.0;
}

// Starts the program once; false after printing why the run does not count.
bool ein_Lauf(Bildschirmbeobachter& b, Programm& p, bool zählt) {
    const Startergebnis e = miss_Start(b, p.pfad, Startlauf_Optionen{});
    if (!e.fehler.empty()) {
        std::fprintf(stderr, "  %-10s FAILED: %s\n", p.name.c_str(), e.fehler.c_str());
        return false;
    }
    if (p.ist_Spiel && !zeigt_volles_Brett(e.endbild)) {
        std::fprintf(stderr, "  %-10s FAILED: the settled window does not show 144 tiles\n",
                     p.name.c_str());
        return false;
    }
    std::fprintf(stderr, "  %-10s %7.1f ms %7.1f MiB%s\n", p.name.c_str(), e.start_ms, e.peak_mib,
                 zählt ? "" : "  (warm-up, not counted)");
    if (zählt) {
        p.start_ms.push_back(e.start_ms);
        p.peak_mib.push_back(e.peak_mib);
    }
    return true;
}

void Ziel(const char* was, double wert, const char* einheit, double faktor, const Programm& bezug,
          double bezug_wert, bool& alle) {
    const double grenze = faktor * bezug_wert;
    const bool erfüllt = wert <= grenze;
    alle = alle && erfüllt;
    std::printf("  %-12s %7.1f %-3s  target <= %.1f x %-9s = %7.1f %-3s  %s\n", was, wert, einheit,
                faktor, bezug.name.c_str(), grenze, einheit, erfüllt ? "met" : "MISSED");
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<Programm> programme;
    int läufe = 10;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string schalter = argv[i];
        if (schalter == "--läufe")
            läufe = std::max(1, std::atoi(argv[i + 1]));
        else if (schalter == "--spiel")
            programme.emplace_back("Tarvelin2", argv[i + 1], true);
        else if (schalter == "--boden")
            programme.emplace_back("floor", argv[i + 1]);
        else if (schalter == "--vergleich")
            programme.emplace_back("KShisen", argv[i + 1]);
        else {
            std::fprintf(stderr, "startmessung: unknown option %s\n", argv[i]);
            return 2;
        }
    }
    if (programme.size() < 2 || !programme[0].ist_Spiel || programme[1].name != "floor") {
        std::fprintf(stderr,
                     "usage: startmessung --spiel P --boden P [--vergleich P] [--läufe N]\n");
        return 2;
    }

    try {
        Bildschirmbeobachter beobachter;
        // One start each to fill the file caches, then the runs in turn, rotating the order so
        // that no program always follows the same one.
        for (Programm& p : programme)
            if (!ein_Lauf(beobachter, p, false)) return 1;
        for (int lauf = 0; lauf < läufe; ++lauf) {
            for (std::size_t k = 0; k < programme.size(); ++k) {
                Programm& p = programme[(k + static_cast<std::size_t>(lauf)) % programme.size()];
                ein_Lauf(beobachter, p, true);
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "startmessung: %s\n", e.what());
        return 1;
    }

    std::printf(
        "Start-up: exec -> all tiles painted on the X server, and peak memory (median of %d)\n",
        läufe);
    for (const Programm& p : programme) {
        if (p.start_ms.empty()) {
            std::printf("  %-12s no successful run\n", p.name.c_str());
            return 1;
        }
        std::printf("  %-12s %7.1f ms (%.1f-%.1f)  %7.1f MiB (%.1f-%.1f)  %zu runs\n",
                    p.name.c_str(), median(p.start_ms),
                    *std::min_element(p.start_ms.begin(), p.start_ms.end()),
                    *std::max_element(p.start_ms.begin(), p.start_ms.end()), median(p.peak_mib),
                    *std::min_element(p.peak_mib.begin(), p.peak_mib.end()),
                    *std::max_element(p.peak_mib.begin(), p.peak_mib.end()), p.start_ms.size());
    }
    const Programm& spiel = programme[0];
    bool alle = true;
    for (std::size_t k = 1; k < programme.size(); ++k) {
        const Programm& bezug = programme[k];
        const double faktor_zeit = k == 1 ? 1.5 : 0.5;
        const double faktor_speicher = k == 1 ? 1.3 : 0.5;
        Ziel("start-up", median(spiel.start_ms), "ms", faktor_zeit, bezug, median(bezug.start_ms),
             alle);
        Ziel("peak memory", median(spiel.peak_mib), "MiB", faktor_speicher, bezug,
             median(bezug.peak_mib), alle);
    }
    return 0;
}
