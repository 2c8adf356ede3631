// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop's High Contrast setting as the desktop portal tells it. A portal of 1.17 or later
// with GNOME's back end (Debian 13 and later) gives it as org.freedesktop.appearance contrast;
// an older one (Debian 12) has no such key, but hands out GNOME's own setting,
// org.gnome.desktop.a11y.interface high-contrast, which is then read instead. Like the colour
// scheme it is read in the background and followed while the game runs; until an answer comes,
// and without a session bus or portal, nothing is asked for.
#pragma once

#include <QObject>
#include <memory>

#include "model/hoher_kontrast.h"
#include "portalwert.h"

namespace tarvelin {

class Portalkontrast : public QObject {
    Q_OBJECT
  public:
    // Asks the portal at once and listens to its changes from then on. Only one at a time:
    // the one alive is what hoher_Kontrast() consults.
    explicit Portalkontrast(QObject* eltern = nullptr);
    ~Portalkontrast() override;
    Portalkontrast(const Portalkontrast&) = delete;
    Portalkontrast& operator=(const Portalkontrast&) = delete;

    Kontrastwunsch wunsch() const { return wunsch_; }
    // Whether the portal has told the setting yet, in either of its places.
    bool beantwortet() const;

    // The instance alive, or nullptr.
    static const Portalkontrast* laufender();

  signals:
    void gewechselt();

  private:
    void übernimm(Kontrastwunsch neu);

    Portalwert kontrast_;
    std::unique_ptr<Portalwert> gnome_;  // asked only where the portal has no contrast
    Kontrastwunsch wunsch_ = Kontrastwunsch::unbekannt;
};

}  // namespace tarvelin
