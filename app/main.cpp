// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <cstdlib>

#include "plattformmeldung.h"
#include "resources/tonmodul.h"
#include "tarvelin_zwei.h"
#include "window1.h"
#include "zeichensatz.h"

namespace {

QtMessageHandler vorheriger_Handler = nullptr;
tarvelin::Meldungsfilter meldungsfilter;

// Carries out the filter's decision. The exit comes at once: after a fatal message the toolkit
// would abort and dump core.
void Meldungen(QtMsgType typ, const QMessageLogContext& kontext, const QString& text) {
    const auto entscheid = meldungsfilter.entscheiden(typ, QByteArray(kontext.category), text);
    switch (entscheid.weg) {
        case tarvelin::Meldungsweg::weitergeben:
            vorheriger_Handler(typ, kontext, text);
            return;
        case tarvelin::Meldungsweg::verschlucken:
            return;
        case tarvelin::Meldungsweg::beenden:
            std::fputs(entscheid.zeile.constData(), stderr);
            std::_Exit(1);
    }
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
