// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the game tells a screen reader besides the cell under the cursor: how a move ended
// ("Paar entfernt, Reststeine: 142", "Paar abgelehnt"), that the cursor stands at the edge, a
// tile taken or let go with Return. Nothing is sent unless an assistive technology listens.
//
// From Qt 6.8 on this is an announcement. Before, Qt has none: there the counter, the window's
// status bar, holds a notification that appears with each message; a screen reader speaks a
// notification as it appears, and one in a status bar without calling it one.
#pragma once

#include <QAccessibleWidget>
#include <QString>
#include <QWidget>

namespace tarvelin {

class Zaehleranzeige;

// The notification's widget: never shown, it only carries the message for the screen reader.
// The class name for Qt's meta-objects, which moc can write (it takes no umlauts).
class Meldungsflaeche : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    QString meldung;
};

class Meldungszugang : public QAccessibleWidget {
public:
    explicit Meldungszugang(Meldungsflaeche* fläche);
    QString text(QAccessible::Text art) const override;
};

class Ansager {
public:
    explicit Ansager(Zaehleranzeige* statusleiste) : statusleiste_(statusleiste) {}

    void sage(const QString& text);

private:
    Zaehleranzeige* statusleiste_;
    Meldungsflaeche* fläche_ = nullptr;  // made with the first message, where needed at all
};

}  // namespace tarvelin
