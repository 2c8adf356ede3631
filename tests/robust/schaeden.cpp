// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "schaeden.h"

#include <QDir>
#include <QFile>

namespace tarvelin::test {

namespace {

// Each sound gets four kinds of damage, each picture only garbage.
const QStringList Klänge{"Basso.aiff", "Glass.aiff", "Fanfare.aif"};
const QStringList Bilder{"Grau.png", "transparent.png", "Bamboo_tile_128.png"};

// True only when the file opened, with any old content truncated, and every byte was written; a
// directory at the path fails to open.
bool schreibe(const QString& pfad, const QByteArray& inhalt) {
    QFile datei(pfad);
    return datei.open(QIODevice::WriteOnly | QIODevice::Truncate) && datei.write(inhalt) == inhalt.size();
}

// An unreadable or missing file reads as empty, so truncating it then writes an empty file.
QByteArray lies(const QString& pfad) {
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

// Not a picture, not a sound, not a font: what a broken download leaves behind.
QByteArray Müll() {
    // The same 4096 bytes on every call, so every run spoils a file alike.
    QByteArray m;
    for (int i = 0; i < 4096; ++i) m.append(static_cast<char>((i * 7919) % 251));
    return m;
}

}  // namespace

// 1 + 3 × 4 + 3 + 4 = 20 names, each of a file and a kind joined by one space, as
// richte_Schaden_an splits them.
QStringList Schadensfälle() {
    QStringList fälle{"alles fehlt"};
    for (const QString& k : Klänge)
        for (const char* art : {"leer", "abgeschnitten", "kein AIFF", "ein Ordner"})
            fälle << k + QLatin1Char(' ') + QLatin1String(art);
    for (const QString& b : Bilder) fälle << b + " Müll";
    fälle << "Seiten fehlen" << "Symbola.ttf ein Ordner" << "Symbola.ttf Müll" << "AppFont eine Datei";
    return fälle;
}

bool richte_Schaden_an(const QString& ordner, const QString& fall) {
    const QDir dir(ordner);
    if (fall == "alles fehlt") {
        // Removes files and subfolders, leaving the folder itself.
        for (const QString& name : dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
            QFileInfo(dir.filePath(name)).isDir() ? QDir(dir.filePath(name)).removeRecursively()
                                                   : QFile::remove(dir.filePath(name));
        return true;
    }
    // False when either page is missing; the dark page is removed only after the light one was.
    if (fall == "Seiten fehlen")
        return QFile::remove(dir.filePath("index.html")) && QFile::remove(dir.filePath("index_dark.html"));
    if (fall == "Symbola.ttf ein Ordner")
        return (!QFile::exists(dir.filePath("Symbola.ttf")) || QFile::remove(dir.filePath("Symbola.ttf"))) &&
               dir.mkdir("Symbola.ttf");
    if (fall == "Symbola.ttf Müll") return schreibe(dir.filePath("Symbola.ttf"), Müll());
    if (fall == "AppFont eine Datei") return schreibe(dir.filePath("AppFont"), "kein Ordner");

    // "Glass.aiff kein AIFF" splits into "Glass.aiff" and "kein AIFF": the part before the first
    // space, then all the rest.
    const QString datei = fall.section(' ', 0, 0);
    const QString art = fall.section(' ', 1);
    const QString pfad = dir.filePath(datei);
    if (Bilder.contains(datei) && art == "Müll") return schreibe(pfad, Müll());
    if (!Klänge.contains(datei)) return false;
    if (art == "leer") return schreibe(pfad, {});
    if (art == "abgeschnitten") return schreibe(pfad, lies(pfad).left(100));
    if (art == "kein AIFF") return schreibe(pfad, "Dies ist keine Tondatei, nur Text.\n");
    // Fails when the sound file is absent, because remove then returns false.
    if (art == "ein Ordner") return QFile::remove(pfad) && dir.mkdir(datei);
    return false;
}

}  // namespace tarvelin::test
