// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The audio module's entry: the table of its two halves.
#include <QtGlobal>

#include "klang_dekodieren.h"
#include "lautsprecher.h"
#include "resources/tonmodul.h"

extern "C" Q_DECL_EXPORT const tarvelin::Tonmodul* tarvelin_tonmodul() {
    static constexpr tarvelin::Tonmodul modul{&tarvelin::Klang_dekodieren,
                                              &tarvelin::Lautsprecher_des_Systems};
    return &modul;
}
