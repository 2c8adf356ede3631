// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <cstdio>
#include <cstdlib>

#include "resources/tonmodul.h"
#include "tarvelin_zwei.h"
#include "window1.h"
#include "zeichensatz.h"

namespace {

QtMessageHandler vorheriger_Handler = nullptr;

// The Debian package that brings a platform plugin of Qt: the Wayland ones come with Qt's
// Wayland package (which holds them, or since Qt 6.10 depends on the client library that
// does), the VNC one with Qt's extra plugins, X's and the rest with Qt's GUI library.
QString Paket_mit_Modul(const QString& modul) {
    if (modul.startsWith(QStringLiteral("wayland"))) return QStringLiteral("qt6-wayland");
    if (modul == QStringLiteral("vnc")) return QStringLiteral("qt6-qpa-plugins");
    return QStringLiteral("libqt6gui6");
}

// What the toolkit said on its way to the fatal message: the first platform plugin it did not
// find or could not load, and whether a display server could not be reached. A plugin that was
// found but failed after such an attempt (X's plugin when no X server answers) is not missing.
struct Plattformsuche {
    QString fehlendes_Modul;
    bool Anzeige_unerreichbar = false;

    void beachten(const QString& text) {
        if (text.startsWith(QStringLiteral("could not connect to display")) ||
            text.startsWith(QStringLiteral("Failed to create wl_display")))
            Anzeige_unerreichbar = true;
        static const QRegularExpression nicht_gefunden(
            QStringLiteral(R"re(^Could not find the Qt platform plugin "([^"]+)")re"));
        static const QRegularExpression nicht_geladen(
            QStringLiteral(R"re(^Could not load the Qt platform plugin "([^"]+)")re"));
        auto treffer = nicht_gefunden.match(text);
        if (!treffer.hasMatch() && !Anzeige_unerreichbar) treffer = nicht_geladen.match(text);
        if (treffer.hasMatch() && fehlendes_Modul.isEmpty()) fehlendes_Modul = treffer.captured(1);
    }

    // The one line for the player: what to install, or that there is no display.
    QByteArray Zeile() const {
        if (fehlendes_Modul.isEmpty())
            return "tarvelin2: Keine Anzeige gefunden - das Spiel braucht eine grafische "
                   "Oberfläche.\n";
        return QStringLiteral(
                   "tarvelin2: Das Qt-Anzeigemodul „%1“ fehlt - bitte das Paket %2 "
                   "installieren.\n")
            .arg(fehlendes_Modul, Paket_mit_Modul(fehlendes_Modul))
            .toUtf8();
    }
};
Plattformsuche plattformsuche;

// Without a display, or without the platform plugin that was asked for, the toolkit gives up
// with a fatal message and a core dump; the player gets one plain line and a non-zero exit
// instead. A Wayland compositor that cannot be reached, or a missing Wayland plugin, is only a
// warning: the toolkit goes on to X, or ends in the fatal message.
void Meldungen(QtMsgType typ, const QMessageLogContext& kontext, const QString& text) {
    const QByteArray kategorie(kontext.category ? kontext.category : "");
    const bool Plattformmeldung = kategorie == "qt.qpa.xcb" || kategorie == "qt.qpa.plugin" ||
                                  text.contains(QStringLiteral("platform plugin")) ||
                                  text.startsWith(QStringLiteral("Failed to create wl_display"));
    // Qt 6.8 announces in four lines that it switched a C locale to C.UTF-8 (Qt 6.4 switches
    // silently): nothing the player has to act on, and it would bury the one line below.
    if (typ == QtWarningMsg && text.startsWith(QStringLiteral("Detected locale")) &&
        text.contains(QStringLiteral("not UTF-8")))
        return;
    if (!Plattformmeldung) {
        vorheriger_Handler(typ, kontext, text);
        return;
    }
    plattformsuche.beachten(text);
    if (typ == QtFatalMsg) {
        std::fputs(plattformsuche.Zeile().constData(), stderr);
        std::_Exit(1);
    }
    // Otherwise silent: the fatal line above says it all, or the toolkit found another way.
}

// The whole run, from the application object to its end; returns the exit code.
int spielen(int argc, char** argv) {
    tarvelin::Tarvelin_zwei app(argc, argv);
    // Lets Wayland desktops match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("de.tarvelin.Tarvelin2"));
    tarvelin::lade_AppFont_Schriften();

    tarvelin::Window1 fenster;
    app.registriere_Über(fenster.ÜberTarvelinMenu());
    if (!fenster.Event_Open()) return 0;
    fenster.show();
    return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
    vorheriger_Handler = qInstallMessageHandler(Meldungen);
    tarvelin::Programm_beenden(spielen(argc, argv));
}
