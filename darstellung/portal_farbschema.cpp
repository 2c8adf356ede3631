// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "portal_farbschema.h"

namespace tarvelin {

namespace {
// The most recently constructed instance; a destructor clears it only if no newer instance has
// replaced it.
const Portalfarbschema* aktives = nullptr;
}  // namespace

Portalfarbschema::Portalfarbschema(QObject* eltern)
    : QObject(eltern),
      wert_(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme")) {
    aktives = this;
    connect(&wert_, &Portalwert::gewechselt, this, &Portalfarbschema::übernimm);
}

Portalfarbschema::~Portalfarbschema() {
    if (aktives == this) aktives = nullptr;
}

const Portalfarbschema* Portalfarbschema::laufendes() {
    return aktives;
}

// A value that is no unsigned number counts as unbekannt. The signal fires only when the mapped
// scheme changes, so a new number mapping to the same scheme stays silent.
void Portalfarbschema::übernimm() {
    bool zahl = false;
    const unsigned nummer = wert_.wert().toUInt(&zahl);
    const Farbschema neu = zahl ? Farbschema_des_Portals(nummer) : Farbschema::unbekannt;
    if (neu == schema_) return;
    schema_ = neu;
    emit gewechselt();
}

}  // namespace tarvelin
