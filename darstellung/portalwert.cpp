// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "portalwert.h"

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

// A portal that has just been started by the bus needs a moment; one that takes longer than
// this is waiting for a back end that will not come, and the game stays as it is.
constexpr int Wartezeit_ms = 3000;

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

Portalwert::Portalwert(QString bereich, QString schlüssel, QObject* eltern)
    : QObject(eltern), bereich_(std::move(bereich)), schlüssel_(std::move(schlüssel)) {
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

void Portalwert::frage(const QString& methode) {
    QDBusMessage anfrage = QDBusMessage::createMethodCall(Dienst, Pfad, Schnittstelle, methode);
    anfrage << bereich_ << schlüssel_;
    auto* antwort = new QDBusPendingCallWatcher(
        QDBusConnection::sessionBus().asyncCall(anfrage, Wartezeit_ms), this);
    connect(antwort, &QDBusPendingCallWatcher::finished, this,
            [this, methode](QDBusPendingCallWatcher* a) { Antwort(a, methode); });
}

// ReadOne came with xdg-desktop-portal 1.17; an older portal (Debian 12's) knows only Read.
void Portalwert::Antwort(QDBusPendingCallWatcher* antwort, const QString& methode) {
    antwort->deleteLater();
    const QDBusMessage nachricht = antwort->reply();
    if (nachricht.type() == QDBusMessage::ErrorMessage) {
        if (methode == QStringLiteral("ReadOne") &&
            nachricht.errorName() == QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"))
            frage(QStringLiteral("Read"));
        else if (!beantwortet_ &&
                 nachricht.errorName() == QStringLiteral("org.freedesktop.portal.Error.NotFound"))
            fehlt_ = true, emit fehlend();
        return;
    }
    if (beantwortet_ || nachricht.arguments().isEmpty()) return;
    übernimm(nachricht.arguments().constFirst());
}

// The signal's namespace, key and value; everything else the portal signals is left alone.
void Portalwert::Einstellung_gemeldet(const QDBusMessage& nachricht) {
    const QVariantList teile = nachricht.arguments();
    if (teile.size() != 3 || teile.at(0).toString() != bereich_ ||
        teile.at(1).toString() != schlüssel_)
        return;
    übernimm(teile.at(2));
}

void Portalwert::übernimm(const QVariant& wert) {
    const QVariant neu = ausgepackt(wert);
    const bool erstes_Mal = !beantwortet_;
    beantwortet_ = true;
    fehlt_ = false;
    if (!erstes_Mal && neu == wert_) return;
    wert_ = neu;
    emit gewechselt();
}

}  // namespace tarvelin
