// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ressourcenordner.h"

#include <QCoreApplication>
#include <QDir>

namespace tarvelin {

namespace {
// An empty path means no redirection, so Ressourcenordner falls back to the executable's folder.
QString& umgelenkter_Ordner() {
    static QString pfad;
    return pfad;
}
}  // namespace

QString Ressourcenordner() {
    if (!umgelenkter_Ordner().isEmpty()) return umgelenkter_Ordner();
    QDir ordner(QCoreApplication::applicationDirPath());
    ordner.cdUp();
    return QDir::cleanPath(ordner.absoluteFilePath(QStringLiteral("Resources")));
}

void setze_Ressourcenordner(const QString& pfad) {
    // A relative path is resolved against the working directory at this call, so later changes of
    // the working directory do not move it.
    umgelenkter_Ordner() = pfad.isEmpty() ? QString() : QDir(pfad).absolutePath();
}

}  // namespace tarvelin
