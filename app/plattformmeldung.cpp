// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plattformmeldung.h"

#include <QRegularExpression>

namespace tarvelin {

namespace {

bool meldet_unerreichbare_Anzeige(const QString& text) {
    return text.startsWith(QStringLiteral("could not connect to display")) ||
           text.startsWith(QStringLiteral("Failed to create wl_display"));
}

// Qt 6.8 announces in four lines that it switched a C locale to C.UTF-8 (Qt 6.4 switches
// silently): nothing the player has to act on, and it would bury the one line for the player.
bool ist_Hinweis_auf_Zeichenkodierung(QtMsgType typ, const QString& text) {
    return typ == QtWarningMsg && text.startsWith(QStringLiteral("Detected locale")) &&
           text.contains(QStringLiteral("not UTF-8"));
}

}  // namespace

// The Wayland plugins come with Qt's Wayland package (which holds them, or since Qt 6.10
// depends on the client library that does), the VNC one with Qt's extra plugins, X's and the
// rest with Qt's GUI library.
QString Paket_mit_Modul(const QString& modul) {
    if (modul.startsWith(QStringLiteral("wayland"))) return QStringLiteral("qt6-wayland");
    if (modul == QStringLiteral("vnc")) return QStringLiteral("qt6-qpa-plugins");
    return QStringLiteral("libqt6gui6");
}

bool ist_Plattformmeldung(const QByteArray& kategorie, const QString& text) {
    return kategorie == "qt.qpa.xcb" || kategorie == "qt.qpa.plugin" ||
           text.contains(QStringLiteral("platform plugin")) ||
           text.startsWith(QStringLiteral("Failed to create wl_display"));
}

void Plattformsuche::beachten(const QString& text) {
    if (meldet_unerreichbare_Anzeige(text)) Anzeige_unerreichbar_ = true;
    static const QRegularExpression nicht_gefunden(
        QStringLiteral(R"re(^Could not find the Qt platform plugin "([^"]+)")re"));
    static const QRegularExpression nicht_geladen(
        QStringLiteral(R"re(^Could not load the Qt platform plugin "([^"]+)")re"));
    auto treffer = nicht_gefunden.match(text);
    if (!treffer.hasMatch() && !Anzeige_unerreichbar_) treffer = nicht_geladen.match(text);
    if (treffer.hasMatch() && fehlendes_Modul_.isEmpty()) fehlendes_Modul_ = treffer.captured(1);
}

QByteArray Plattformsuche::Zeile() const {
    if (fehlendes_Modul_.isEmpty())
        return "tarvelin2: Keine Anzeige gefunden - das Spiel braucht eine grafische "
               "Oberfläche.\n";
    return QStringLiteral(
               "tarvelin2: Das Qt-Anzeigemodul „%1“ fehlt - bitte das Paket %2 installieren.\n")
        .arg(fehlendes_Modul_, Paket_mit_Modul(fehlendes_Modul_))
        .toUtf8();
}

// A Wayland compositor that cannot be reached, or a missing Wayland plugin, is only a warning:
// the toolkit goes on to X, or ends in the fatal message, whose line then says it all.
Meldungsentscheid Meldungsfilter::entscheiden(QtMsgType typ, const QByteArray& kategorie,
                                              const QString& text) {
    if (ist_Hinweis_auf_Zeichenkodierung(typ, text)) return {Meldungsweg::verschlucken, {}};
    if (!ist_Plattformmeldung(kategorie, text)) return {Meldungsweg::weitergeben, {}};
    suche_.beachten(text);
    if (typ == QtFatalMsg) return {Meldungsweg::beenden, suche_.Zeile()};
    return {Meldungsweg::verschlucken, {}};
}

}  // namespace tarvelin
