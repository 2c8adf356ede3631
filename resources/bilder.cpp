// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bilder.h"

#include <QImage>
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

// The mark as loaded, and the one shown: the same, or its negative.
const QPixmap* Grau_entworfen = nullptr;
QPixmap* Grau_gezeigt = nullptr;
bool Grau_negativ = false;

}  // namespace

const QPixmap* Grau() {
    if (!Grau_gezeigt && einmal_laden(Grau_entworfen, QStringLiteral("Grau"))) {
        Grau_gezeigt = new QPixmap(*Grau_entworfen);
        if (Grau_negativ) {
            Grau_negativ = false;
            zeige_Grau_negativ(true);
        }
    }
    return Grau_gezeigt;
}

void zeige_Grau_negativ(bool negativ) {
    const bool geändert = negativ != Grau_negativ;
    Grau_negativ = negativ;
    if (!Grau_gezeigt || !geändert) return;
    QImage bild = Grau_entworfen->toImage().convertToFormat(QImage::Format_ARGB32);
    if (negativ) bild.invertPixels(QImage::InvertRgb);
    Grau_gezeigt->convertFromImage(bild);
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
