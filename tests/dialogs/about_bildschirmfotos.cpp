// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Saves pictures of the About window with the shipped pages, light and dark, for the docs:
//   QT_QPA_PLATFORM=offscreen about_bildschirmfotos <folder>
// writes <folder>/about_light.png and <folder>/about_dark.png.

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QPointer>
#include <QTextStream>

#include "dialogs/window2.h"
#include "dunkle_palette.h"
#include "resources/ressourcenordner.h"

namespace {

bool fotografieren(const QString& datei) {
    QPointer<tarvelin::Window2> about = ::Window2();
    about->show();
    QCoreApplication::processEvents();
    const bool gespeichert = about->grab().save(datei);
    about->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return gespeichert;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: about_bildschirmfotos <folder>\n";
        return 2;
    }
    const QDir ziel(QString::fromLocal8Bit(argv[1]));
    tarvelin::setze_Ressourcenordner(QStringLiteral(TARVELIN_DATEIEN));

    bool gut = fotografieren(ziel.filePath(QStringLiteral("about_light.png")));
    {
        DunklePalette dunkel;
        gut = fotografieren(ziel.filePath(QStringLiteral("about_dark.png"))) && gut;
    }
    return gut ? 0 : 1;
}
