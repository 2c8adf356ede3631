// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QString>
#include <cstdio>
#include <cstdlib>

#include "resources/tonmodul.h"
#include "tarvelin_zwei.h"
#include "window1.h"
#include "zeichensatz.h"

namespace {

QtMessageHandler vorheriger_Handler = nullptr;

// Without a display the toolkit gives up with a fatal message and a core dump; the player
// gets one plain line and a non-zero exit instead. A Wayland compositor that cannot be
// reached is only a warning: the toolkit goes on to X, or ends in the fatal message.
void Meldungen(QtMsgType typ, const QMessageLogContext& kontext, const QString& text) {
    const QByteArray kategorie(kontext.category ? kontext.category : "");
    const bool keine_Anzeige = kategorie == "qt.qpa.xcb" || kategorie == "qt.qpa.plugin" ||
                               text.contains(QStringLiteral("platform plugin")) ||
                               text.startsWith(QStringLiteral("Failed to create wl_display"));
    if (typ == QtFatalMsg && keine_Anzeige) {
        std::fputs(
            "tarvelin2: Keine Anzeige gefunden - das Spiel braucht eine grafische Oberfläche.\n",
            stderr);
        std::_Exit(1);
    }
    if (keine_Anzeige) return;  // the fatal line above says it all
    // Qt 6.8 announces in four lines that it switched a C locale to C.UTF-8 (Qt 6.4 switches
    // silently): nothing the player has to act on, and it would bury the one line above.
    if (typ == QtWarningMsg && text.startsWith(QStringLiteral("Detected locale")) &&
        text.contains(QStringLiteral("not UTF-8")))
        return;
    vorheriger_Handler(typ, kontext, text);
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
