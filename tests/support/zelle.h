// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A cell of the board as the tests name it: column x 1..16, row y 1..9.
#pragma once

#include <cstdint>
#include <ostream>

namespace tarvelin::test {

struct Zelle {
    std::int64_t x = 0;
    std::int64_t y = 0;

    friend bool operator==(const Zelle&, const Zelle&) = default;
    friend std::ostream& operator<<(std::ostream& aus, const Zelle& z) {
        return aus << '(' << z.x << ", " << z.y << ')';
    }
};

}  // namespace tarvelin::test
