// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window: owns the game's state and shows the board, the row of buttons, the sound
// switch and the counter. Its handlers pass clicks to the core and carry out what it reports.
#pragma once

#include <QEvent>
#include <QMainWindow>

#include "darstellung/kachelfarben.h"
#include "model/spielfeld.h"
#include "rules/spielzug.h"
#include "view/ansager.h"
#include "view/brettansicht.h"
#include "view/zaehleranzeige.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace tarvelin {

class Klang;

// The event that tells the window of a new device pixel ratio. From Qt 6.6 on it is its own
// event, sent also when the window stays on its screen and only the scale changes (a fractional
// scale on Wayland, or the output's scale set anew). Qt 6.4 knows the ratio changing only
// together with the screen, and says so with its internal screen-change event.
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
inline constexpr QEvent::Type Skalierungsereignis = QEvent::DevicePixelRatioChange;
#else
inline constexpr QEvent::Type Skalierungsereignis = QEvent::ScreenChangeInternal;
#endif

class Window1 : public QMainWindow {
    Q_OBJECT
public:
    explicit Window1(QWidget* parent = nullptr);

    // Title, tile font, initial values, first deal, board size. Returns false when the game
    // has to end at once (the tile font was just installed).
    bool Event_Open();

    Spielfeld& feld() { return feld_; }
    const Spielfeld& feld() const { return feld_; }
    const QString& Zeichensatz() const { return zeichensatz_; }
    Klang* snd() const { return snd_; }
    QWidget* Inhalt() const { return inhalt_; }  // the content area below the menu bar

    QPushButton* PushButton1() const { return pushButton1_; }  // "Neues Spiel"
    QPushButton* PushButton2() const { return pushButton2_; }  // "Quit"
    QPushButton* PushButton3() const { return pushButton3_; }  // "Groß"
    QPushButton* PushButton4() const { return pushButton4_; }  // "Klein"
    QPushButton* PushButton5() const { return pushButton5_; }  // "Mittel"
    QCheckBox* CheckBox1() const { return checkBox1_; }
    QLabel* Label1() const { return label1_; }
    Kachelfläche* Canvas(int zeile, int i) const { return brett_.Canvas(zeile, i); }
    Brettfokus* Brett() const { return brett_.Fokus(); }  // the board's stop in the Tab order

    // The menu items, looked up by name in the window's menu bar.
    QAction* ÜberTarvelinMenu() const;
    QAction* FileMenu() const;
    QAction* FileQuit() const;
    QAction* EditMenu() const;
    QAction* EditUndo() const;
    QAction* EditSeparator1() const;
    QAction* EditCut() const;
    QAction* EditCopy() const;
    QAction* EditPaste() const;
    QAction* EditClear() const;
    QAction* EditSeparator2() const;
    QAction* EditSelectAll() const;

    void PushButton1_Action();  // new game
    void PushButton2_Action();  // quit
    void PushButton3_Action();  // big board
    void PushButton4_Action();  // small board
    void PushButton5_Action();  // medium board
    void CheckBox1_Action();    // sound on or off

    void Canvas_Paint(int zeile, Kachelfläche& canvas, QPainter& g);
    bool Canvas_MouseDown(int zeile, Kachelfläche& canvas, int x, int y);

    void aktivieren() { brett_.aktivieren(); }
    void Neu_zeichnen() { brett_.Neu_zeichnen(); }
    void Konstr_Big() { brett_.Konstr_Big(); }
    void Konstr_Medium() { brett_.Konstr_Medium(); }
    void Konstr_Small() { brett_.Konstr_Small(); }

    // The size the board starts in, from the available area of the screen.
    void Größe_wählen(int verfügbare_breite, int verfügbare_höhe);

    void Event_ScaleFactorChanged();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void baue_Steuerelemente();
    void setze_Fensterbreite(int breite);
    void setze_Fensterhöhe(int höhe);
    void Steuerzeile_anordnen();
    void Darstellung_übernehmen();
    void ausführen(const Effekte& effekte);
    void ausführen(const Effekt& effekt);
    void Zellen_melden(const Effekte& effekte);
    void spiele(Klang* klang);
    void gewonnen();
    void Glückwunsch();
    QAction* Menüeintrag(const char* name) const;

    Spielfeld feld_;
    QString zeichensatz_ = QStringLiteral("Symbola");
    Klang* snd_ = nullptr;
    qreal skalierung_ = 1.0;
    Kachelfarben kachelfarben_;

    QWidget* inhalt_;
    QPushButton* pushButton1_;
    QPushButton* pushButton3_;
    QPushButton* pushButton5_;
    QPushButton* pushButton4_;
    QPushButton* pushButton2_;
    QCheckBox* checkBox1_;
    Zaehleranzeige* label1_;
    Brettansicht brett_;
    Ansager ansager_;
    QString siegesnachricht_;  // the last pair's news, told once the win dialog is up
};

}  // namespace tarvelin
