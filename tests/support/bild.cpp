// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bild.h"

#include <stdexcept>
#include <string>

namespace tarvelin::test {

namespace {

constexpr std::int64_t Spalten = 16;
constexpr std::int64_t Zeilen = 9;

void prüfe_Größe(const Bild& bild) {
    // The size is checked before any indexing, so a line or character beyond the board cannot
    // write past it; shorter pictures pass.
    if (std::ssize(bild) > Zeilen) throw std::invalid_argument("picture has more than 9 lines");
    for (std::string_view zeile : bild)
        if (std::ssize(zeile) > Spalten)
            throw std::invalid_argument("picture line longer than 16: " + std::string(zeile));
}

}  // namespace

// 'A', 'B' and 'E' give the same code, so the pair under test is always of one kind and also
// matches any 'E'.
Code code_von(char zeichen) {
    switch (zeichen) {
        case '.':
            return Spielfeld::leer;
        case 'A':
        case 'B':
        case 'E':
            return 126976;
        case 'S':
            return 126977;
        case 'P':
            return 127010;
        case 'C':
            return 127013;
        case 'F':
            return 127014;
        case 'W':
            return 127017;
        case '#':
            return 127009;
        default:
            // A space is an unknown character too, so empty cells must be written as '.' and not
            // as blanks.
            throw std::invalid_argument(std::string("unknown picture character '") + zeichen + "'");
    }
}

Brett brett_aus_Bild(const Bild& bild) {
    prüfe_Größe(bild);
    // Starting from the empty board leaves empty every cell past the end of a short line or below
    // the last line.
    Brett brett = Spielfeld::leeres_Brett();
    for (std::size_t zeile = 0; zeile < bild.size(); ++zeile)
        for (std::size_t spalte = 0; spalte < bild[zeile].size(); ++spalte)
            brett[zeile * Spalten + spalte] = code_von(bild[zeile][spalte]);
    return brett;
}

Zelle finde(const Bild& bild, char zeichen) {
    prüfe_Größe(bild);
    std::vector<Zelle> treffer;
    for (std::size_t zeile = 0; zeile < bild.size(); ++zeile)
        for (std::size_t spalte = 0; spalte < bild[zeile].size(); ++spalte)
            if (bild[zeile][spalte] == zeichen)
                treffer.push_back(
                    {static_cast<std::int64_t>(spalte) + 1, static_cast<std::int64_t>(zeile) + 1});
    // No match and several matches both throw, so a test cannot silently use the wrong cell.
    if (treffer.size() != 1)
        throw std::invalid_argument(std::string("picture must hold exactly one '") + zeichen + "'");
    return treffer.front();
}

// The output is always 9 lines of 16 characters each, whatever the board holds.
std::string zeichne(const Brett& brett, Zelle a, Zelle b) {
    std::string bild;
    for (std::int64_t y = 1; y <= Zeilen; ++y) {
        for (std::int64_t x = 1; x <= Spalten; ++x) {
            const Zelle z{x, y};
            // a and b are tested before the board, so they are drawn as 'A' and 'B' even on an
            // empty cell.
            if (z == a)
                bild += 'A';
            else if (z == b)
                bild += 'B';
            else
                bild += brett[(y - 1) * Spalten + (x - 1)] == Spielfeld::leer ? '.' : '#';
        }
        bild += '\n';
    }
    return bild;
}

}  // namespace tarvelin::test
