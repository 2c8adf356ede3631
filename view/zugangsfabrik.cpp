// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zugangsfabrik.h"

#include <QAccessible>

#include "ansager.h"
#include "brettfokus.h"
#include "kachelflaeche.h"
#include "zaehleranzeige.h"
#include "zellenzugang.h"

namespace tarvelin {

namespace {

// Qt asks class name by class name, the most derived first; the objects themselves say which
// of the game's widgets they are.
QAccessibleInterface* Spielzugang(const QString&, QObject* objekt) {
    if (auto* canvas = dynamic_cast<Kachelfläche*>(objekt)) return new Zellenzugang(canvas);
    if (auto* brett = qobject_cast<Brettfokus*>(objekt)) return new Brettzugang(brett);
    if (auto* zähler = qobject_cast<Zaehleranzeige*>(objekt)) return new Zählerzugang(zähler);
    if (auto* meldung = qobject_cast<Meldungsflaeche*>(objekt)) return new Meldungszugang(meldung);
    return nullptr;
}

}  // namespace

void Zugang_einrichten() {
    static const bool eingerichtet = [] {
        QAccessible::installFactory(Spielzugang);
        return true;
    }();
    (void)eingerichtet;
}

}  // namespace tarvelin
