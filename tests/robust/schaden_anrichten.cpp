// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Prepares a spoilt resource folder for the tests that start the real game:
//   schaden_anrichten --liste          prints every case, one a line
//   schaden_anrichten <ordner> <fall>  spoils the folder as the case says
#include <QCoreApplication>
#include <QTextStream>

#include "schaeden.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream aus(stdout);
    if (args.size() == 2 && args[1] == "--liste") {
        for (const QString& fall : tarvelin::test::Schadensfälle()) aus << fall << '\n';
        return 0;
    }
    if (args.size() == 3 && tarvelin::test::richte_Schaden_an(args[1], args[2])) return 0;
    QTextStream(stderr) << "usage: schaden_anrichten --liste | <ordner> <fall>\n";
    return 2;
}
