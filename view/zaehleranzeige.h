// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The counter of the tiles left ("Reststeine: 142"): a label, and for a screen reader the
// window's status bar, which a player reads at any time with the screen reader's command for
// it. The game's notifications (see ansager.h) belong to it.
#pragma once

#include <QAccessibleWidget>
#include <QLabel>

namespace tarvelin {

// The class name for Qt's meta-objects, which moc can write (it takes no umlauts).
class Zaehleranzeige : public QLabel {
    Q_OBJECT
public:
    explicit Zaehleranzeige(const QString& text, QWidget* parent);
};

class Zählerzugang : public QAccessibleWidget {
public:
    explicit Zählerzugang(Zaehleranzeige* zähler);
    QString text(QAccessible::Text art) const override;
};

}  // namespace tarvelin
