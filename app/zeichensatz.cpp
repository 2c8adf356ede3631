// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zeichensatz.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>

#include "meldung.h"
#include "resources/ressourcenordner.h"

namespace tarvelin {

namespace {
const QString Lieferdatei = QStringLiteral("Symbola.ttf");
const QString Schriftordner = QStringLiteral("AppFont");
}  // namespace

QString Installationsmeldung() {
    const QString zeilenende = QStringLiteral("\n");
    return QStringLiteral("Der benötigte Zeichensatz ") + QChar(34) + QStringLiteral("Symbola") +
           QChar(34) +
           QStringLiteral(
               " wurde installiert und steht beim nächsten Start des Programms zur Verfügung.") +
           zeilenende + zeilenende + QStringLiteral("Tarvelin wird beendet.");
}

QString Fehlt_Meldung(const QString& zeichensatz) {
    return zeichensatz + QStringLiteral(" ist nicht installiert. Es wird der Systemzeichensatz verwendet.");
}

void lade_AppFont_Schriften() {
    const QDir ordner(QDir(Ressourcenordner()).filePath(Schriftordner));
    // A plain suffix test: name filters would have Qt compile a regular expression at every
    // start, which costs more memory than the whole font list.
    for (const QString& datei : ordner.entryList(QDir::Files | QDir::Readable)) {
        if (datei.endsWith(QLatin1String(".ttf"), Qt::CaseInsensitive) ||
            datei.endsWith(QLatin1String(".otf"), Qt::CaseInsensitive))
            QFontDatabase::addApplicationFont(ordner.filePath(datei));
    }
}

bool installiere_Zeichensatz() {
    const QDir ressourcen(Ressourcenordner());
    const QString installiert = ressourcen.filePath(Schriftordner + QLatin1Char('/') + Lieferdatei);
    const QString geliefert = ressourcen.filePath(Lieferdatei);
    const QString ordner = ressourcen.filePath(Schriftordner);

    // Only regular files count: a folder in the font's place is never moved or taken for it.
    if (QFileInfo(installiert).isFile()) return false;
    if (!QFileInfo(geliefert).isFile()) return false;
    if (QFileInfo::exists(ordner)) return false;  // nothing is moved into an existing folder

    if (!QDir().mkdir(ordner)) return false;
    QFile::rename(geliefert, installiert);
    if (!QFileInfo(installiert).isFile()) return false;

    zeige_Meldung(Installationsmeldung());
    return true;
}

QString prüfe_Zeichensatz(const QString& zeichensatz) {
    const QStringList namen = QFontDatabase::families();
    if (namen.contains(zeichensatz)) return zeichensatz;
    zeige_Meldung(Fehlt_Meldung(zeichensatz));
    return QStringLiteral("System");
}

}  // namespace tarvelin
