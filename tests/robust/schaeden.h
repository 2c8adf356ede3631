// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The ways a file of the game's resource folder can be spoilt, each with a name that the
// tests and docs/robustness.md share.
#pragma once

#include <QString>
#include <QStringList>

namespace tarvelin::test {

// Every case name, e.g. "Glass.aiff leer" or "alles fehlt".
QStringList Schadensfälle();

// Spoils the folder as the case says. Returns false for an unknown case.
bool richte_Schaden_an(const QString& ordner, const QString& fall);

}  // namespace tarvelin::test
