// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testfenster.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "dialogs/window3.h"
#include "resources/klang.h"
#include "resources/ressourcenordner.h"

namespace tarvelin::test {

// Installs this object as the sound output and keeps the previous one; the destructor puts that
// back. Several of these must therefore end in reverse order of creation.
Tonprotokoll::Tonprotokoll() : vorher_(setze_Tonausgabe(this)) {}
Tonprotokoll::~Tonprotokoll() { setze_Tonausgabe(vorher_); }
// Only the sound's name is recorded here.
void Tonprotokoll::spielen(const Klang& klang) { gespielt << klang.name(); }

// Same pattern for messages: each shown text is appended to texte while this object lives.
Meldungsprotokoll::Meldungsprotokoll()
    : vorher_(setze_Meldungsanzeige([this](const QString& text) { texte << text; })) {}
Meldungsprotokoll::~Meldungsprotokoll() { setze_Meldungsanzeige(vorher_); }

QString Testressourcen() {
    // Static, so one temporary folder serves the whole test process and is removed when the
    // process ends.
    static QTemporaryDir ordner;
    // The lambda runs only on the first call. It copies each file from ../Resources beside the
    // executable into the folder.
    static const bool bereit = [] {
        const QDir geliefert(QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources"));
        for (const QString& datei : geliefert.entryList(QDir::Files)) {
            if (datei == QStringLiteral("Symbola.ttf")) continue;  // the font comes from the system
            QFile::copy(geliefert.filePath(datei), QDir(ordner.path()).filePath(datei));
        }
        return true;
    }();
    Q_UNUSED(bereit);
    return ordner.path();
}

// Sets the resource folder before the window is created. Returns nullptr when Event_Open reports
// failure or the window is never exposed; callers check this with QVERIFY.
std::unique_ptr<Window1> gestartetes_Fenster(const QString& ressourcen) {
    setze_Ressourcenordner(ressourcen);
    auto fenster = std::make_unique<Window1>();
    if (!fenster->Event_Open()) return nullptr;
    fenster->show();
    if (!QTest::qWaitForWindowExposed(fenster.get())) return nullptr;
    return fenster;
}

void lege_Brett(Window1& fenster, const Bild& bild) {
    Spielfeld& feld = fenster.feld();
    feld.spielstein = brett_aus_Bild(bild);
    feld.markiert.fill(false);
    feld.Stein1_value = Spielfeld::leer;
    feld.rest = belegte_Zellen(fenster);
    fenster.Neu_zeichnen();
    // A removed tile's canvas is disabled, as the game leaves it; a screen reader is told of the
    // new board as of a new deal.
    for (int zeile = 1; zeile <= 9; ++zeile)
        for (int i = 0; i < 16; ++i) {
            Kachelfläche* c = fenster.Canvas(zeile, i);
            // Cells are stored row by row, 16 to a row, so row 3, index 4 is element 4 + 32 = 36.
            c->setEnabled(feld.spielstein[i + 16 * (zeile - 1)] != Spielfeld::leer);
            c->Zugang_auffrischen();
        }
}

void klicke(Window1& fenster, Zelle zelle) { klicke(fenster, zelle.x, zelle.y); }

// x is the 1-based column and y the row, so the canvas index is x − 1. The click point is the
// canvas centre mapped into window coordinates.
void klicke(Window1& fenster, std::int64_t x, std::int64_t y) {
    // Through the window system, as a real click comes: a modal window then blocks it.
    QWidget* canvas = fenster.Canvas(static_cast<int>(y), static_cast<int>(x - 1));
    QTest::mouseClick(fenster.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      canvas->mapTo(&fenster, canvas->rect().center()));
}

int belegte_Zellen(const Window1& fenster) {
    int n = 0;
    // Each non-empty cell adds 1 through the bool-to-int conversion.
    for (Code c : fenster.feld().spielstein) n += c != Spielfeld::leer;
    return n;
}

namespace {
// Polls for the win dialog every 10 ms, rescheduling itself with one attempt fewer while none is
// open; after the last attempt it stops silently. When it finds the dialog, it sets the optional
// flag, runs the optional callback and closes it the chosen way.
void schließe_später(Schließen wie, bool* gesehen, std::function<void()> beim_Öffnen,
                     int versuche) {
    // Captures are by value because the call returns long before the timer fires.
    QTimer::singleShot(10, qApp, [wie, gesehen, beim_Öffnen, versuche] {
        auto* dialog = qobject_cast<tarvelin::Window3*>(QApplication::activeModalWidget());
        if (!dialog) {
            if (versuche > 0) schließe_später(wie, gesehen, beim_Öffnen, versuche - 1);
            return;
        }
        if (gesehen) *gesehen = true;
        if (beim_Öffnen) beim_Öffnen();
        switch (wie) {
            case Schließen::OK: dialog->PushButton1()->click(); break;
            case Schließen::Eingabetaste: QTest::keyClick(dialog, Qt::Key_Return); break;
            case Schließen::Schließknopf: dialog->close(); break;
        }
    });
}
}  // namespace

// Unlike schließe_später, this timer runs for the object's whole life, clicking OK on every win
// dialog it finds and counting each one.
Gewinnfensterschließer::Gewinnfensterschließer() : uhr_(new QTimer) {
    QObject::connect(uhr_, &QTimer::timeout, [this] {
        if (auto* dialog = qobject_cast<tarvelin::Window3*>(QApplication::activeModalWidget())) {
            ++geschlossen;
            dialog->PushButton1()->click();
        }
    });
    uhr_->start(10);
}

// Deleting the timer stops it, so its lambda never runs with a destroyed this.
Gewinnfensterschließer::~Gewinnfensterschließer() { delete uhr_; }

void schließe_Gewinnfenster_wenn_offen(Schließen wie, bool* gesehen,
                                       std::function<void()> beim_Öffnen) {
    // 6000 attempts 10 ms apart come to about 60 seconds.
    schließe_später(wie, gesehen, std::move(beim_Öffnen), 6000);  // up to a minute
}

}  // namespace tarvelin::test
