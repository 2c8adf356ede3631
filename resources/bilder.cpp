// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bilder.h"

#include <QPixmap>

#include "ressourcenordner.h"

namespace tarvelin {

namespace {

// Loads the picture into pic unless it already holds one. The pictures are kept until the
// process ends and deliberately never deleted: a QPixmap must not outlive the application
// object, and static destructors run after it is gone.
const QPixmap* einmal_laden(const QPixmap*& pic, const QString& name) {
    if (!pic) {
        QPixmap bild;
        if (bild.load(Ressourcenordner() + QLatin1Char('/') + name + QStringLiteral(".png"))) {
            pic = new QPixmap(bild);
        }
    }
    return pic;
}

}  // namespace

const QPixmap* Grau() {
    static const QPixmap* pic = nullptr;
    return einmal_laden(pic, QStringLiteral("Grau"));
}

const QPixmap* transparent() {
    static const QPixmap* pic = nullptr;
    return einmal_laden(pic, QStringLiteral("transparent"));
}

const QPixmap* Bamboo_tile_128() {
    static const QPixmap* pic = nullptr;
    return einmal_laden(pic, QStringLiteral("Bamboo_tile_128"));
}

}  // namespace tarvelin
