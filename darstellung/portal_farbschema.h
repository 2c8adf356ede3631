// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop's light or dark preference as the desktop portal tells it: where GNOME's apps read
// the "Dark" style of GNOME's Appearance settings, also under Qt versions whose themes do not.
// The answer comes asynchronously and never holds up the start: until it arrives, and without a
// session bus or portal, the scheme is unbekannt and the game looks as it would without it.
#pragma once

#include <QObject>

#include "model/dunkle_darstellung.h"
#include "portalwert.h"

namespace tarvelin {

class Portalfarbschema : public QObject {
    Q_OBJECT
  public:
    // Asks the portal at once and listens to its changes from then on. Only one at a time:
    // the one alive is what Farbschema_des_Desktops() consults.
    explicit Portalfarbschema(QObject* eltern = nullptr);
    ~Portalfarbschema() override;
    Portalfarbschema(const Portalfarbschema&) = delete;
    Portalfarbschema& operator=(const Portalfarbschema&) = delete;

    Farbschema schema() const { return schema_; }
    // Whether the portal has told the scheme yet, by its answer or by a change.
    bool beantwortet() const { return wert_.beantwortet(); }

    // The instance alive, or nullptr.
    static const Portalfarbschema* laufendes();

  signals:
    void gewechselt();

  private:
    void übernimm();

    Portalwert wert_;
    Farbschema schema_ = Farbschema::unbekannt;
};

}  // namespace tarvelin
