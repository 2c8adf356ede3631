// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One of the desktop's settings as the desktop portal tells it (org.freedesktop.portal.Settings:
// a namespace and a key), read in the background and followed while the game runs. The answer
// comes asynchronously and never holds up the start; without a session bus or portal nothing is
// asked, and the value stays unknown.
#pragma once

#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <QVariant>

class QDBusPendingCallWatcher;

namespace tarvelin {

class Portalwert : public QObject {
    Q_OBJECT
  public:
    // Asks the portal at once and listens to its changes from then on.
    Portalwert(QString bereich, QString schlüssel, QObject* eltern = nullptr);

    // The value itself, out of the variants the portal wraps it in; invalid until told.
    QVariant wert() const { return wert_; }
    // Whether the portal has told the value yet, by its answer or by a change.
    bool beantwortet() const { return beantwortet_; }
    // Whether the portal answered that it has no such setting.
    bool fehlt() const { return fehlt_; }

  signals:
    void gewechselt();  // the value was told for the first time, or changed
    void fehlend();     // the portal has no such setting

  private slots:
    void Einstellung_gemeldet(const QDBusMessage& nachricht);

  private:
    void frage(const QString& methode);
    void Antwort(QDBusPendingCallWatcher* antwort, const QString& methode);
    void übernimm(const QVariant& wert);

    QString bereich_, schlüssel_;
    QVariant wert_;
    bool beantwortet_ = false;  // a change signalled before the first answer wins over it
    bool fehlt_ = false;
};

}  // namespace tarvelin
