// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testordner.h"

#include <QFile>

#include "resources/ressourcenordner.h"

namespace tarvelin {

// Points the game's resource folder at the temporary folder created with this object.
Testordner::Testordner() {
    setze_Ressourcenordner(ordner_.path());
}

Testordner::~Testordner() {
    // An empty path undoes the setting; the folder itself is removed afterwards, when ordner_ is
    // destroyed.
    setze_Ressourcenordner({});
}

bool Testordner::kopiere_mitgeliefert(const QString& quelle, const QString& ziel) {
    // QFile::copy does not overwrite an existing file, so the target is removed first.
    QFile::remove(pfad(ziel));
    return QFile::copy(mitgeliefert(quelle), pfad(ziel));
}

bool Testordner::schreibe(const QString& name, const QByteArray& inhalt) {
    QFile datei(pfad(name));
    // Truncate makes shorter contents replace longer ones fully; a failed open or a short write
    // returns false.
    return datei.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           datei.write(inhalt) == inhalt.size();
}

bool Testordner::entferne(const QString& name) {
    return QFile::remove(pfad(name));
}

QString mitgeliefert(const QString& name) {
    return QStringLiteral(TARVELIN_MITGELIEFERT "/") + name;
}

}  // namespace tarvelin
