// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A resource folder of the test's own: the game is pointed at it for the test's lifetime, and it
// is removed afterwards.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace tarvelin {

class Testordner {
  public:
    Testordner();
    ~Testordner();
    Testordner(const Testordner&) = delete;
    Testordner& operator=(const Testordner&) = delete;

    QString pfad(const QString& name) const { return ordner_.filePath(name); }

    // Copies the shipped file quelle (a name in resources/files) into the folder as ziel.
    bool kopiere_mitgeliefert(const QString& quelle, const QString& ziel);
    bool kopiere_mitgeliefert(const QString& name) { return kopiere_mitgeliefert(name, name); }
    bool schreibe(const QString& name, const QByteArray& inhalt);
    bool entferne(const QString& name);

  private:
    QTemporaryDir ordner_;
};

// Path of a file as it lies in resources/files in the source tree.
QString mitgeliefert(const QString& name);

}  // namespace tarvelin
