// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ansager.h"

#include <QAccessible>
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif

#include "zaehleranzeige.h"

namespace tarvelin {

Meldungszugang::Meldungszugang(Meldungsflaeche* fläche)
    : QAccessibleWidget(fläche, QAccessible::Notification) {}

QString Meldungszugang::text(QAccessible::Text art) const {
    // Only the name carries the message; every other text comes from the base class.
    if (art != QAccessible::Name) return QAccessibleWidget::text(art);
    return static_cast<const Meldungsflaeche*>(widget())->meldung;
}

void Ansager::sage(const QString& text) {
    // Empty text or no listener: nothing is sent, and before Qt 6.8 no widget is made.
    if (text.isEmpty() || !QAccessible::isActive()) return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent ansage(statusleiste_, text);
    QAccessible::updateAccessibility(&ansage);
#else
    if (!fläche_) {
        // The widget is made on the first message as a child of the status bar, with no size and
        // hidden. Later messages reuse it.
        fläche_ = new Meldungsflaeche(statusleiste_);
        fläche_->setGeometry(0, 0, 0, 0);
        fläche_->hide();
    }
    // The message is set before the event is sent, so the name read on the event is the new text.
    fläche_->meldung = text;
    // It appears for the screen reader alone: it is never drawn.
    QAccessibleEvent erscheint(fläche_, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&erscheint);
#endif
}

}  // namespace tarvelin
