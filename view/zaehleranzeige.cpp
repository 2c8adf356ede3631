// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zaehleranzeige.h"

#include "zugangsfabrik.h"

namespace tarvelin {

// The text comes only once the factory is there: a label's first text makes its accessible
// object, which Qt keeps.
Zaehleranzeige::Zaehleranzeige(const QString& text, QWidget* parent) : QLabel(parent) {
    Zugang_einrichten();
    setText(text);
}

Zählerzugang::Zählerzugang(Zaehleranzeige* zähler)
    : QAccessibleWidget(zähler, QAccessible::StatusBar) {}

QString Zählerzugang::text(QAccessible::Text art) const {
    if (art != QAccessible::Name) return QAccessibleWidget::text(art);
    return static_cast<const QLabel*>(widget())->text();
}

}  // namespace tarvelin
