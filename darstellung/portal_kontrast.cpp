// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "portal_kontrast.h"

namespace tarvelin {

namespace {
// The most recently constructed instance; the destructor clears it only while it still points at
// that instance.
const Portalkontrast* aktiver = nullptr;
}  // namespace

Portalkontrast::Portalkontrast(QObject* eltern)
    : QObject(eltern),
      kontrast_(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("contrast")) {
    aktiver = this;
    connect(&kontrast_, &Portalwert::gewechselt, this, [this] {
        bool zahl = false;
        const unsigned wert = kontrast_.wert().toUInt(&zahl);
        übernimm(zahl ? Kontrastwunsch_des_Portals(wert) : Kontrastwunsch::unbekannt);
    });
    // GNOME's setting is read only after the portal reports the contrast key missing, and only
    // once, because of the guard. Connecting after construction still catches its first answer,
    // which comes back through the event loop.
    connect(&kontrast_, &Portalwert::fehlend, this, [this] {
        if (gnome_) return;
        gnome_ = std::make_unique<Portalwert>(QStringLiteral("org.gnome.desktop.a11y.interface"),
                                              QStringLiteral("high-contrast"));
        connect(gnome_.get(), &Portalwert::gewechselt, this, [this] {
            const QVariant wert = gnome_->wert();
            // Only a bool counts; a value of any other type gives unbekannt.
            übernimm(wert.metaType() == QMetaType::fromType<bool>()
                         ? Kontrastwunsch_von_GNOME(wert.toBool())
                         : Kontrastwunsch::unbekannt);
        });
    });
}

Portalkontrast::~Portalkontrast() {
    if (aktiver == this) aktiver = nullptr;
}

const Portalkontrast* Portalkontrast::laufender() {
    return aktiver;
}

// Either source having answered counts, even if the GNOME reader never existed.
bool Portalkontrast::beantwortet() const {
    return kontrast_.beantwortet() || (gnome_ && gnome_->beantwortet());
}

// Both sources end here, and the signal fires only on a real change of the wish.
void Portalkontrast::übernimm(Kontrastwunsch neu) {
    if (neu == wunsch_) return;
    wunsch_ = neu;
    emit gewechselt();
}

}  // namespace tarvelin
