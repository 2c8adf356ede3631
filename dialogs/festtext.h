// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A read-only text field that only shows a message, as the win dialog's congratulation: for a
// screen reader it is what it is to the eye, static text, no stop of its own. A screen reader
// speaks a dialog's static text as the dialog opens; a text field, or text it could move to, it
// leaves for the player to find.
#pragma once

#include <QAccessibleWidget>
#include <QTextEdit>

namespace tarvelin {

// The class name for Qt's meta-objects, which moc can write (it takes no umlauts).
class Festtext : public QTextEdit {
    Q_OBJECT
public:
    explicit Festtext(QWidget* parent);
};

class Festtextzugang : public QAccessibleWidget {
public:
    explicit Festtextzugang(Festtext* text);
    QString text(QAccessible::Text art) const override;
    QAccessible::State state() const override;
};

}  // namespace tarvelin
