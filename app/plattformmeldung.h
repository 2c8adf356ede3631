// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What becomes of the toolkit's messages while the game starts and runs. Without a display, or
// without the platform plugin that was asked for, the toolkit gives up with a fatal message and a
// core dump; the player gets one plain line and a non-zero exit instead. The decision is made
// here; the message handler only carries it out.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace tarvelin {

// The Debian package that brings the platform plugin named modul.
QString Paket_mit_Modul(const QString& modul);

// Whether the message is the platform's: a plugin searched for, loaded or failed, a display
// server not reached.
bool ist_Plattformmeldung(const QByteArray& kategorie, const QString& text);

// What the toolkit said on its way to the fatal message: the first platform plugin it did not
// find or could not load, and whether a display server could not be reached. A plugin that was
// found but failed after such an attempt (X's plugin when no X server answers) is not missing.
class Plattformsuche {
  public:
    void beachten(const QString& text);
    // The one line for the player: what to install, or that there is no display.
    QByteArray Zeile() const;

  private:
    QString fehlendes_Modul_;
    bool Anzeige_unerreichbar_ = false;
};

enum class Meldungsweg {
    weitergeben,   // to the toolkit's own handler
    verschlucken,  // said nothing the player has to act on
    beenden,       // the line goes out and the game ends with 1
};

struct Meldungsentscheid {
    Meldungsweg weg;
    QByteArray zeile;  // the line for the player when the game ends
};

// Decides message after message, remembering what the platform's messages said so far.
class Meldungsfilter {
  public:
    Meldungsentscheid entscheiden(QtMsgType typ, const QByteArray& kategorie, const QString& text);

  private:
    Plattformsuche suche_;
};

}  // namespace tarvelin
