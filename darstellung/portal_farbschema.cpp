// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "portal_farbschema.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QDir>
#include <QFileInfo>

namespace tarvelin {

namespace {

const QString Dienst = QStringLiteral("org.freedesktop.portal.Desktop");
const QString Pfad = QStringLiteral("/org/freedesktop/portal/desktop");
const QString Schnittstelle = QStringLiteral("org.freedesktop.portal.Settings");
const QString Bereich = QStringLiteral("org.freedesktop.appearance");
const QString Schlüssel = QStringLiteral("color-scheme");

// A portal that has just been started by the bus needs a moment; one that takes longer than
// this is waiting for a back end that will not come, and the game stays as it is.
constexpr int Wartezeit_ms = 3000;

const Portalfarbschema* aktives = nullptr;

// Without an address libdbus would launch a bus of its own (through X, where dbus-x11 is
// installed): a desktop without a session bus has no portal either, so nothing is asked.
bool Sitzungsbus_vorhanden() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return true;
    const QString laufzeit = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !laufzeit.isEmpty() && QFileInfo::exists(QDir(laufzeit).filePath(QStringLiteral("bus")));
}

// ReadOne gives the value in one variant; Read, the older call, wraps it in a second one.
QVariant ausgepackt(QVariant wert) {
    while (wert.metaType() == QMetaType::fromType<QDBusVariant>())
        wert = qvariant_cast<QDBusVariant>(wert).variant();
    return wert;
}

}  // namespace

Portalfarbschema::Portalfarbschema(QObject* eltern) : QObject(eltern) {
    aktives = this;
    if (!Sitzungsbus_vorhanden()) return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    // No service name: Qt would ask the bus for the portal's owner, and wait for it.
    // The whole message, not its typed arguments: a slot taking a QDBusVariant finds no D-Bus
    // signature until something in the process has registered that type by name, and then
    // the connection silently fails.
    bus.connect(QString(), Pfad, Schnittstelle, QStringLiteral("SettingChanged"), this,
                SLOT(Einstellung_gemeldet(QDBusMessage)));
    frage(QStringLiteral("ReadOne"));
}

Portalfarbschema::~Portalfarbschema() {
    if (aktives == this) aktives = nullptr;
}

const Portalfarbschema* Portalfarbschema::laufendes() {
    return aktives;
}

void Portalfarbschema::frage(const QString& methode) {
    QDBusMessage anfrage = QDBusMessage::createMethodCall(Dienst, Pfad, Schnittstelle, methode);
    anfrage << Bereich << Schlüssel;
    auto* antwort = new QDBusPendingCallWatcher(
        QDBusConnection::sessionBus().asyncCall(anfrage, Wartezeit_ms), this);
    connect(antwort, &QDBusPendingCallWatcher::finished, this,
            [this, methode](QDBusPendingCallWatcher* a) { Antwort(a, methode); });
}

// ReadOne came with xdg-desktop-portal 1.17; an older portal (Debian 12's) knows only Read.
void Portalfarbschema::Antwort(QDBusPendingCallWatcher* antwort, const QString& methode) {
    antwort->deleteLater();
    const QDBusMessage nachricht = antwort->reply();
    if (nachricht.type() == QDBusMessage::ErrorMessage) {
        if (methode == QStringLiteral("ReadOne") &&
            nachricht.errorName() == QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"))
            frage(QStringLiteral("Read"));
        return;
    }
    if (beantwortet_ || nachricht.arguments().isEmpty()) return;
    übernimm(nachricht.arguments().constFirst());
}

// The signal's namespace, key and value; everything else the portal signals is left alone.
void Portalfarbschema::Einstellung_gemeldet(const QDBusMessage& nachricht) {
    const QVariantList teile = nachricht.arguments();
    if (teile.size() != 3 || teile.at(0).toString() != Bereich ||
        teile.at(1).toString() != Schlüssel)
        return;
    übernimm(teile.at(2));
}

void Portalfarbschema::übernimm(const QVariant& wert) {
    beantwortet_ = true;
    bool zahl = false;
    const unsigned nummer = ausgepackt(wert).toUInt(&zahl);
    const Farbschema neu = zahl ? Farbschema_des_Portals(nummer) : Farbschema::unbekannt;
    if (neu == schema_) return;
    schema_ = neu;
    emit gewechselt();
}

}  // namespace tarvelin
