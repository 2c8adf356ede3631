// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "darstellung.h"

#include <QGuiApplication>
#include <QPalette>
#include <QStyleHints>
#if QT_VERSION >= QT_VERSION_CHECK(6, 10, 0)
#include <QAccessibilityHints>
#endif

#include "portal_farbschema.h"
#include "portal_kontrast.h"

namespace tarvelin {

namespace {

// Qt's Unknown, and any other value, map to unbekannt, as does every Qt before 6.5.
Farbschema Farbschema_von_Qt() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    switch (QGuiApplication::styleHints()->colorScheme()) {
        case Qt::ColorScheme::Dark:
            return Farbschema::dunkel;
        case Qt::ColorScheme::Light:
            return Farbschema::hell;
        default:
            return Farbschema::unbekannt;
    }
#else
    return Farbschema::unbekannt;
#endif
}

// From Qt 6.10 the answer is hoch or normal, never unbekannt. Before 6.10 it is always unbekannt.
Kontrastwunsch Kontrastwunsch_von_Qt() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 10, 0)
    return QGuiApplication::styleHints()->accessibility()->contrastPreference() ==
                   Qt::ContrastPreference::HighContrast
               ? Kontrastwunsch::hoch
               : Kontrastwunsch::normal;
#else
    return Kontrastwunsch::unbekannt;
#endif
}

}  // namespace

// Without a running Portalfarbschema, the portal's part counts as unbekannt, and Farbschema_aus
// decides from Qt's scheme alone.
Farbschema Farbschema_des_Desktops() {
    const Portalfarbschema* portal = Portalfarbschema::laufendes();
    return Farbschema_aus(Farbschema_von_Qt(), portal ? portal->schema() : Farbschema::unbekannt);
}

// The colours of an active window, whether or not the window is active when asked: GTK's dark
// theme greys an inactive window's text (0x919190 for 0xffffff), and the counter's colour, set
// once per switch, must not depend on which window had the focus at that moment.
bool dunkle_Darstellung(const QPalette& palette) {
    // The palette's colours are reduced to 24-bit values, which decide only when the desktop's
    // scheme is unbekannt.
    return dunkle_Darstellung(Farbschema_des_Desktops(),
                              Farbwert_von(palette.color(QPalette::Active, QPalette::Window)),
                              Farbwert_von(palette.color(QPalette::Active, QPalette::WindowText)));
}

// Judges the application-wide palette, not a particular widget's palette.
bool dunkle_Darstellung() {
    return dunkle_Darstellung(QGuiApplication::palette());
}

// Without a running Portalkontrast, only Qt's wish counts.
bool hoher_Kontrast() {
    const Portalkontrast* portal = Portalkontrast::laufender();
    return tarvelin::hoher_Kontrast(Kontrastwunsch_von_Qt(),
                                    portal ? portal->wunsch() : Kontrastwunsch::unbekannt);
}

// Black stays only in light appearance without high contrast.
QColor Schwarz_oder_Textfarbe(const QPalette& palette) {
    return dunkle_Darstellung(palette) || hoher_Kontrast()
               ? palette.color(QPalette::Active, QPalette::WindowText)
               : QColor(Qt::black);
}

// Each connection uses empfänger as its context, so Qt drops it when empfänger is destroyed. The
// lambdas ignore the new value and just call übernehmen.
void bei_Wechsel_des_Farbschemas(QObject* empfänger, std::function<void()> übernehmen) {
    if (const Portalfarbschema* portal = Portalfarbschema::laufendes())
        QObject::connect(portal, &Portalfarbschema::gewechselt, empfänger, übernehmen);
    if (const Portalkontrast* portal = Portalkontrast::laufender())
        QObject::connect(portal, &Portalkontrast::gewechselt, empfänger, übernehmen);
#if QT_VERSION >= QT_VERSION_CHECK(6, 10, 0)
    QObject::connect(QGuiApplication::styleHints()->accessibility(),
                     &QAccessibilityHints::contrastPreferenceChanged, empfänger,
                     [übernehmen](Qt::ContrastPreference) { übernehmen(); });
#endif
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    // The move must stay last, because the connections above hold copies of übernehmen.
    QObject::connect(QGuiApplication::styleHints(), &QStyleHints::colorSchemeChanged, empfänger,
                     [übernehmen = std::move(übernehmen)](Qt::ColorScheme) { übernehmen(); });
#else
    (void)empfänger, (void)übernehmen;
#endif
}

Farbwert Farbwert_von(QColor farbe) {
    // rgb() carries alpha in the top byte. The mask keeps only 0xRRGGBB, so opaque white
    // 0xffffffff becomes 0xffffff.
    return static_cast<Farbwert>(farbe.rgb() & 0xFFFFFF);
}

}  // namespace tarvelin
