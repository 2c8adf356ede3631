// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The search behind kontrastreiche_Gruppenfarben: a grid of candidates through CIELAB for each
// group, then the smallest allowed move for which the seven groups can be set apart. For each
// allowed move a depth-first search picks one candidate after another, the nearest first, and
// keeps, as bits, only the choices of each group that still stand apart from some choice of
// every other group; that prunes the search enough to run in a test.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <unordered_set>
#include <vector>

#include "farbraum.h"
#include "kontrastfarben.h"
#include "lesbare_farbe.h"

namespace tarvelin {

namespace {

constexpr int Gruppen = 7;

// The grid: hues in steps of 2.5 degrees up to 10 either side (the hue of the rounded colour is
// checked against the full Farbtonspielraum), lightness in steps of 2, chroma in steps of 4.
constexpr double Farbtonschritt = 2.5;
constexpr int Farbtonschritte = 4;
constexpr double Helligkeitsschritt = 2;
constexpr double Buntheitsschritt = 4;

constexpr double Helligkeitsgewicht = 2;  // how a group's move is measured: lightness counts half
constexpr double Bewegungsschritt = 0.5;  // the allowed move grows in these steps

struct Kandidat {
    Farbwert farbe;
    Lab lab;
    double bewegung;  // from the group's own colour
};

using Bits = std::vector<std::uint64_t>;

// Every colour of the grid that the rule allows the group on this window, nearest the design
// first; the first one is then the group's own colour, and each one's move is counted from it.
std::vector<Kandidat> Kandidaten(Farbwert entworfen, Farbwert fenster) {
    const Lab design = Lab_von(entworfen);
    const double farbton = Farbton(design);
    std::vector<Kandidat> kandidaten;
    std::unordered_set<Farbwert> gesehen;
    const auto nimm = [&](Farbwert farbe) {
        if (Kontrast(farbe, fenster) < Hochkontrast || !gesehen.insert(farbe).second) return;
        const Lab lab = Lab_von(farbe);
        if (Farbtonabstand(Farbton(lab), farbton) > Farbtonspielraum) return;
        kandidaten.push_back({farbe, lab, Farbabstand(lab, design, Helligkeitsgewicht)});
    };
    nimm(entworfen);
    for (int i = -Farbtonschritte; i <= Farbtonschritte; ++i) {
        const double h = (farbton + i * Farbtonschritt) * std::numbers::pi / 180;
        for (double L = Helligkeitsschritt; L < 100; L += Helligkeitsschritt)
            for (double C = Buntheitsschritt;; C += Buntheitsschritt) {
                const std::optional<Farbwert> farbe =
                    Farbwert_von({L, C * std::cos(h), C * std::sin(h)});
                if (!farbe) break;  // more chroma lies outside sRGB as well
                nimm(*farbe);
            }
    }
    if (kandidaten.empty()) return kandidaten;
    const auto nach_Bewegung = [](const Kandidat& a, const Kandidat& b) {
        return a.bewegung < b.bewegung || (a.bewegung == b.bewegung && a.farbe < b.farbe);
    };
    std::sort(kandidaten.begin(), kandidaten.end(), nach_Bewegung);
    const Lab eigene = kandidaten.front().lab;
    for (Kandidat& k : kandidaten) k.bewegung = Farbabstand(k.lab, eigene, Helligkeitsgewicht);
    std::sort(kandidaten.begin(), kandidaten.end(), nach_Bewegung);
    return kandidaten;
}

class Suche {
  public:
    explicit Suche(std::array<std::vector<Kandidat>, Gruppen> kandidaten)
        : kandidaten_(std::move(kandidaten)) {
        for (int g = 0; g < Gruppen; ++g) {
            zeilen_[g].resize(kandidaten_[g].size());
            for (auto& fertig : fertig_[g]) fertig.assign(kandidaten_[g].size(), 0);
        }
    }

    // Whether the groups can be set apart with no group moving farther than bewegung; the
    // first such set in the candidates' order is kept.
    bool gelingt(double bewegung) {
        std::array<Bits, Gruppen> wahl;
        for (int g = 0; g < Gruppen; ++g) {
            const auto& k = kandidaten_[g];
            anzahl_[g] = static_cast<std::size_t>(
                std::upper_bound(k.begin(), k.end(), bewegung,
                                 [](double b, const Kandidat& c) { return b < c.bewegung; }) -
                k.begin());
            wahl[g] = alle(anzahl_[g]);
        }
        return suche(std::move(wahl));
    }

    Gruppensatz Satz() const {
        Gruppensatz satz{};
        for (int g = 0; g < Gruppen; ++g) satz[g] = kandidaten_[g][gewählt_[g]].farbe;
        return satz;
    }

  private:
    static Bits alle(std::size_t n) {
        Bits b((n + 63) / 64, ~std::uint64_t{0});
        if (n % 64) b.back() = (std::uint64_t{1} << (n % 64)) - 1;
        return b;
    }

    static std::size_t zähle(const Bits& b) {
        std::size_t n = 0;
        for (std::uint64_t w : b) n += static_cast<std::size_t>(std::popcount(w));
        return n;
    }

    // Which of the first anzahl_[h] candidates of group h stand Gruppenabstand from candidate
    // i of group g; worked out once per candidate, and extended as the allowed move grows.
    const Bits& Zeile(int g, std::size_t i, int h) {
        Bits& zeile = zeilen_[g][i][h];
        std::size_t& fertig = fertig_[g][h][i];
        if (zeile.size() * 64 < anzahl_[h]) zeile.resize((anzahl_[h] + 63) / 64, 0);
        for (; fertig < anzahl_[h]; ++fertig)
            if (Farbabstand(kandidaten_[g][i].lab, kandidaten_[h][fertig].lab) >= Gruppenabstand)
                zeile[fertig / 64] |= std::uint64_t{1} << (fertig % 64);
        return zeile;
    }

    static bool schneidet(const Bits& a, const Bits& b) {
        for (std::size_t w = 0; w < a.size(); ++w)
            if (a[w] & b[w]) return true;
        return false;
    }

    // Drops every choice of g that no choice left to h stands apart from; whether any is left.
    bool abgleichen(std::array<Bits, Gruppen>& wahl, int g, int h, bool& geändert) {
        bool übrig = false;
        for (std::size_t wort = 0; wort < wahl[g].size(); ++wort)
            for (std::uint64_t rest = wahl[g][wort]; rest; rest &= rest - 1) {
                const int bit = std::countr_zero(rest);
                if (schneidet(Zeile(g, wort * 64 + static_cast<std::size_t>(bit), h), wahl[h])) {
                    übrig = true;
                } else {
                    wahl[g][wort] &= ~(std::uint64_t{1} << bit);
                    geändert = true;
                }
            }
        return übrig;
    }

    // Every choice left to a group stands apart from some choice left to each other group, or
    // some group has none left (false).
    bool verträglich(std::array<Bits, Gruppen>& wahl) {
        for (bool geändert = true; geändert;) {
            geändert = false;
            for (int g = 0; g < Gruppen; ++g)
                for (int h = 0; h < Gruppen; ++h)
                    if (g != h && !abgleichen(wahl, g, h, geändert)) return false;
        }
        return true;
    }

    bool suche(std::array<Bits, Gruppen> wahl) {
        if (!verträglich(wahl)) return false;
        int g = -1;  // the undecided group with the fewest choices left goes next
        std::size_t wenigste = 0;
        for (int h = 0; h < Gruppen; ++h) {
            const std::size_t n = zähle(wahl[h]);
            if (n > 1 && (g < 0 || n < wenigste)) g = h, wenigste = n;
        }
        if (g < 0) {  // one choice each, and those stand apart
            for (int h = 0; h < Gruppen; ++h)
                for (std::size_t w = 0; w < wahl[h].size(); ++w)
                    if (wahl[h][w])
                        gewählt_[h] = static_cast<int>(w * 64) + std::countr_zero(wahl[h][w]);
            return true;
        }
        for (std::size_t wort = 0; wort < wahl[g].size(); ++wort)
            for (std::uint64_t rest = wahl[g][wort]; rest; rest &= rest - 1) {
                std::array<Bits, Gruppen> danach = wahl;
                std::fill(danach[g].begin(), danach[g].end(), 0);
                danach[g][wort] = rest & -rest;
                if (suche(std::move(danach))) return true;
            }
        return false;
    }

    std::array<std::vector<Kandidat>, Gruppen> kandidaten_;
    std::array<std::size_t, Gruppen> anzahl_{};
    std::array<int, Gruppen> gewählt_{};
    std::array<std::vector<std::array<Bits, Gruppen>>, Gruppen> zeilen_;
    std::array<std::array<std::vector<std::size_t>, Gruppen>, Gruppen> fertig_;
};

}  // namespace

std::optional<Gruppensatz> kontrastreiche_Gruppenfarben(Farbwert fenster) {
    std::array<std::vector<Kandidat>, Gruppen> kandidaten;
    double weiteste = 0;
    for (int g = 0; g < Gruppen; ++g) {
        kandidaten[g] = Kandidaten(Spielfeld::Gruppenfarben[g], fenster);
        if (kandidaten[g].empty()) return std::nullopt;
        weiteste = std::max(weiteste, kandidaten[g].back().bewegung);
    }
    Suche suche(std::move(kandidaten));
    for (double bewegung = 0; bewegung <= weiteste + Bewegungsschritt; bewegung += Bewegungsschritt)
        if (suche.gelingt(bewegung)) return suche.Satz();
    return std::nullopt;
}

}  // namespace tarvelin
