// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "festtext.h"

#include <QAccessible>

namespace tarvelin {

namespace {

QAccessibleInterface* Festtextfabrik(const QString&, QObject* objekt) {
    if (auto* text = qobject_cast<Festtext*>(objekt)) return new Festtextzugang(text);
    return nullptr;
}

}  // namespace

// The factory comes before the first text: a text field's first text makes its accessible
// object, which Qt keeps.
Festtext::Festtext(QWidget* parent) : QTextEdit(parent) {
    static const bool eingerichtet = [] {
        QAccessible::installFactory(Festtextfabrik);
        return true;
    }();
    (void)eingerichtet;
    setReadOnly(true);
}

Festtextzugang::Festtextzugang(Festtext* text) : QAccessibleWidget(text, QAccessible::StaticText) {}

// The lines as one sentence.
QString Festtextzugang::text(QAccessible::Text art) const {
    if (art != QAccessible::Name) return QAccessibleWidget::text(art);
    return static_cast<const QTextEdit*>(widget())->toPlainText().simplified();
}

QAccessible::State Festtextzugang::state() const {
    QAccessible::State zustand = QAccessibleWidget::state();
    zustand.focusable = false;
    return zustand;
}

}  // namespace tarvelin
