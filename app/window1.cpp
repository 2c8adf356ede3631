// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window1.h"

#include <algorithm>
#include <utility>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

#include "app/version.h"
#include "darstellung/darstellung.h"
#include "dialogs/window3.h"
#include "mainmenubar.h"
#include "resources/bilder.h"
#include "resources/klang.h"
#include "rules/ansage.h"
#include "view/kachel_malen.h"
#include "zeichensatz.h"

namespace tarvelin {

namespace {
const QString Titel = QStringLiteral("Tarvelin2 - Version Beta %1 / %2")
                          .arg(QLatin1String(Version), QLatin1String(Versionsdatum));
constexpr int Steuerzeile_Abstand_unten = 40;  // the row of controls: top = height − 40
constexpr int Label1_Abstand_rechts = 133;     // the counter: left = width − 133
// How long the win dialog waits for a screen reader's echo of the last key: more than it takes
// to get a key on a busy machine, little enough that the player does not wait.
constexpr int Echozeit = 500;  // ms
}  // namespace

Window1::Window1(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint),
      inhalt_(new QWidget(this)),
      pushButton1_(new QPushButton(QStringLiteral("Neues Spiel"), inhalt_)),
      pushButton3_(new QPushButton(QStringLiteral("Groß"), inhalt_)),
      pushButton5_(new QPushButton(QStringLiteral("Mittel"), inhalt_)),
      pushButton4_(new QPushButton(QStringLiteral("Klein"), inhalt_)),
      pushButton2_(new QPushButton(QStringLiteral("Untitled"), inhalt_)),
      checkBox1_(new QCheckBox(QStringLiteral("Untitled"), inhalt_)),
      label1_(new Zaehleranzeige(QStringLiteral("Untitled"), inhalt_)),
      brett_(inhalt_),
      ansager_(label1_) {
    setObjectName(QStringLiteral("Window1"));
    setWindowTitle(QStringLiteral("Untitled"));
    setMenuBar(MainMenuBar::instanz());
    inhalt_->setObjectName(QStringLiteral("Inhalt"));
    setCentralWidget(inhalt_);
    // The player cannot resize the window: it always wraps the content area exactly.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    baue_Steuerelemente();
    setze_Fensterbreite(1331);
    setze_Fensterhöhe(1006);

    brett_.für_alle([this](Kachelfläche& c) {
        c.setze_Handler(
            [this](Kachelfläche& k, QPainter& g) { Canvas_Paint(k.zeile(), k, g); },
            [this](Kachelfläche& k, int x, int y) { return Canvas_MouseDown(k.zeile(), k, x, y); });
        c.setze_Inhaltsquelle([this](const Kachelfläche& k) {
            return feld_.spielstein[k.index() + 16 * (k.zeile() - 1)];
        });
    });
    connect(brett_.Fokus(), &Brettfokus::Ansage, this,
            [this](const QString& text) { ansager_.sage(text); });
}

void Window1::baue_Steuerelemente() {
    const struct {
        QWidget* w;
        const char* name;
        int links, breite;
    } zeile[] = {
        {pushButton1_, "PushButton1", 13, 111}, {pushButton3_, "PushButton3", 141, 60},
        {pushButton5_, "PushButton5", 202, 60}, {pushButton4_, "PushButton4", 263, 60},
        {pushButton2_, "PushButton2", 333, 97}, {checkBox1_, "CheckBox1", 442, 100},
        {label1_, "Label1", 1198, 100},
    };
    for (const auto& s : zeile) {
        s.w->setObjectName(QString::fromLatin1(s.name));
        s.w->setGeometry(s.links, 966, s.breite, 20);
    }
    for (QPushButton* b : {pushButton1_, pushButton2_, pushButton3_, pushButton4_, pushButton5_}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    pushButton2_->setText(QStringLiteral("Quit"));  // the Quit button names itself when made
    Darstellung_übernehmen();
    bei_Wechsel_des_Farbschemas(this, [this] { Darstellung_übernehmen(); });
    label1_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    connect(pushButton1_, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    connect(pushButton2_, &QPushButton::clicked, this, [this] { PushButton2_Action(); });
    connect(pushButton3_, &QPushButton::clicked, this, [this] { PushButton3_Action(); });
    connect(pushButton4_, &QPushButton::clicked, this, [this] { PushButton4_Action(); });
    connect(pushButton5_, &QPushButton::clicked, this, [this] { PushButton5_Action(); });
    connect(checkBox1_, &QCheckBox::clicked, this, [this] { CheckBox1_Action(); });
    // Quit is the window's cancel button: Escape presses it.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, pushButton2_, [this] { pushButton2_->click(); });
    // F10 opens the menu bar, as on the other desktops' programs; Qt itself gives only Alt.
    auto* menü = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menü, &QShortcut::activated, this, [this] {
        const QList<QAction*> einträge = menuBar()->actions();
        for (QAction* a : einträge)
            if (a->menu() && a->isVisible() && a->isEnabled()) {
                menuBar()->setActiveAction(a);
                return;
            }
    });
}

bool Window1::Event_Open() {
    setWindowTitle(Titel);
    zeichensatz_ = QStringLiteral("Symbola");
    if (installiere_Zeichensatz()) return false;
    zeichensatz_ = prüfe_Zeichensatz(zeichensatz_);
    feld_.Stein1_value = Spielfeld::leer;
    feld_.Stein2_value = Spielfeld::leer;
    checkBox1_->setChecked(true);
    CheckBox1_Action();
    feld_.rest = 144;
    label1_->setText(QString::fromStdString(feld_.Reststeine_Text()));
    feld_.mischen();
    // What a screen reader will find on the first deal: no news.
    brett_.für_alle([](Kachelfläche& c) { c.Zugang_auffrischen(); });
    skalierung_ = devicePixelRatioF();
    const QRect verfügbar = QGuiApplication::primaryScreen()->availableGeometry();
    Größe_wählen(verfügbar.width(), verfügbar.height());
    return true;
}

void Window1::Größe_wählen(int verfügbare_breite, int verfügbare_höhe) {
    const Brettgröße größe = Größe_für_Bildschirm(verfügbare_breite, verfügbare_höhe);
    const Maße m = maße(größe);
    if (größe == Brettgröße::groß) {
        setze_Fensterbreite(m.fenster_breite);
        setze_Fensterhöhe(m.fenster_höhe);
        Konstr_Big();
        return;
    }
    pushButton3_->setEnabled(false);
    if (größe == Brettgröße::klein) pushButton5_->setEnabled(false);
    brett_.Konstr(größe);
    setze_Fensterbreite(m.fenster_breite);
    setze_Fensterhöhe(m.fenster_höhe);
}

void Window1::setze_Fensterbreite(int breite) {
    inhalt_->setFixedWidth(breite);
    Steuerzeile_anordnen();
}

void Window1::setze_Fensterhöhe(int höhe) {
    inhalt_->setFixedHeight(höhe);
    Steuerzeile_anordnen();
}

// The row of controls keeps its distance to the bottom edge, the counter to the right edge.
void Window1::Steuerzeile_anordnen() {
    const int oben = inhalt_->height() - Steuerzeile_Abstand_unten;
    for (QWidget* w : {static_cast<QWidget*>(pushButton1_), static_cast<QWidget*>(pushButton3_),
                       static_cast<QWidget*>(pushButton5_), static_cast<QWidget*>(pushButton4_),
                       static_cast<QWidget*>(pushButton2_), static_cast<QWidget*>(checkBox1_)})
        w->move(w->x(), oben);
    label1_->move(inhalt_->width() - Label1_Abstand_rechts, oben);
}

void Window1::PushButton1_Action() {
    ausführen(neues_Spiel(feld_));
    aktivieren();
    Neu_zeichnen();
    brett_.für_alle([](Kachelfläche& c) { c.Zugang_auffrischen(); });
}

void Window1::PushButton2_Action() { QCoreApplication::exit(0); }

void Window1::PushButton3_Action() {
    const Maße groß = maße(Brettgröße::groß);
    setze_Fensterbreite(groß.fenster_breite);
    setze_Fensterhöhe(groß.fenster_höhe);
    Konstr_Big();
}

void Window1::PushButton4_Action() {
    const Maße klein = maße(Brettgröße::klein);
    Konstr_Small();
    setze_Fensterbreite(klein.fenster_breite);
    setze_Fensterhöhe(klein.fenster_höhe);
}

// "Mittel" enlarges a small window before spreading the tiles, and shrinks a big one after.
void Window1::PushButton5_Action() {
    const Maße mittel = maße(Brettgröße::mittel);
    if (inhalt_->width() < mittel.fenster_breite) {
        setze_Fensterbreite(mittel.fenster_breite);
        setze_Fensterhöhe(mittel.fenster_höhe);
    }
    Konstr_Medium();
    if (inhalt_->width() > mittel.fenster_breite) {
        setze_Fensterbreite(mittel.fenster_breite);
        setze_Fensterhöhe(mittel.fenster_höhe);
    }
}

void Window1::CheckBox1_Action() {
    const bool an = checkBox1_->isChecked();
    checkBox1_->setText(an ? QStringLiteral("Ton an") : QStringLiteral("Ton aus"));
    feld_.Töne = an;
}

void Window1::Canvas_Paint(int zeile, Kachelfläche& canvas, QPainter& g) {
    const Code code = feld_.spielstein[canvas.index() + 16 * (zeile - 1)];
    if (code == Spielfeld::leer) return;  // an empty cell shows only its backdrop
    male_Kachel(g, canvas.size(), code, kachelfarben_.Farbe(code, canvas.markiert()), zeichensatz_,
                devicePixelRatioF());
}

bool Window1::Canvas_MouseDown(int zeile, Kachelfläche& canvas, int, int) {
    const Effekte effekte = klick(feld_, canvas.index() + 1, zeile);
    const QString ansage = QString::fromStdString(Ansage(effekte));
    // Told before the effects, but the last pair's news after the win dialog's own text, which the
    // dialog's opening would cut short.
    const bool sieg = std::any_of(effekte.begin(), effekte.end(),
                                  [](const Effekt& e) { return e.art == Effekt::Art::gewonnen; });
    if (sieg)
        siegesnachricht_ = ansage;
    else
        ansager_.sage(ansage);
    ausführen(effekte);
    return false;
}

// After a win the next deal has told the board anew; the emptied board before it is no news.
void Window1::ausführen(const Effekte& effekte) {
    for (const Effekt& e : effekte) ausführen(e);
    Zellen_melden(effekte);
}

// A screen reader hears of the cells only once the move is done: a tile marked and let go
// within it is no news.
void Window1::Zellen_melden(const Effekte& effekte) {
    for (const Effekt& e : effekte)
        if (e.art == Effekt::Art::markiert || e.art == Effekt::Art::freigegeben ||
            e.art == Effekt::Art::geleert)
            Canvas(static_cast<int>(e.y), static_cast<int>(e.x - 1))->Zugang_auffrischen();
}

void Window1::ausführen(const Effekt& e) {
    switch (e.art) {
        case Effekt::Art::markiert:
            Canvas(static_cast<int>(e.y), static_cast<int>(e.x - 1))->setze_Hintergrund(Grau(), true);
            break;
        case Effekt::Art::freigegeben:
            Canvas(static_cast<int>(e.y), static_cast<int>(e.x - 1))
                ->setze_Hintergrund(transparent(), false);
            break;
        case Effekt::Art::geleert: {
            Kachelfläche* c = Canvas(static_cast<int>(e.y), static_cast<int>(e.x - 1));
            c->setEnabled(false);
            c->repaint();
            break;
        }
        case Effekt::Art::Ton:
            spiele(e.ton == Ton::Glass ? Glass() : e.ton == Ton::Basso ? Basso() : Fanfare());
            break;
        case Effekt::Art::Zähler: label1_->setText(QString::fromStdString(e.text)); break;
        case Effekt::Art::gewonnen: gewonnen(); break;
    }
}

void Window1::spiele(Klang* klang) {
    snd_ = klang;
    if (snd_) snd_->play();
}

// The board is cleared: congratulate. A screen reader takes the key that took the last pair a
// moment after the game does, and its echo of the key would cut the dialog's text short: with
// one listening, the dialog waits for it. The dialog is made at once, so that its making is no
// news by the time it shows.
void Window1::gewonnen() {
    if (!QAccessible::isActive()) return Glückwunsch();
    ::Window3();
    QTimer::singleShot(Echozeit, this, [this] { Glückwunsch(); });
}

// Only once the dialog is closed deal anew. The focus goes back where it was, so that a player
// on the keyboard plays on.
void Window1::Glückwunsch() {
    const QPointer<QWidget> fokus = QApplication::focusWidget();
    tarvelin::Window3* dialog = ::Window3();
    // The last pair's news after all that the dialog's opening tells.
    const auto nachricht = [this] { ansager_.sage(std::exchange(siegesnachricht_, QString())); };
    connect(dialog, &tarvelin::Window3::aktiviert, this, nachricht,
            static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    dialog->exec();
    siegesnachricht_.clear();
    PushButton1_Action();
    // The dialog has no parent that the desktop would give the keyboard back to.
    activateWindow();
    if (fokus) fokus->setFocus(Qt::ActiveWindowFocusReason);
}

void Window1::Event_ScaleFactorChanged() { Neu_zeichnen(); }

bool Window1::event(QEvent* e) {
    const bool ergebnis = QMainWindow::event(e);
    if (e->type() == Skalierungsereignis && devicePixelRatioF() != skalierung_) {
        skalierung_ = devicePixelRatioF();
        Event_ScaleFactorChanged();
    }
    return ergebnis;
}

// The desktop switched between light and dark appearance (or changed its theme): the board and
// the counter take the new colours at once; the game itself is left as it is. A switch of the
// colour scheme arrives by its own signal (see the constructor), a new palette here.
void Window1::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::PaletteChange) Darstellung_übernehmen();
}

// The counter is black as designed, but readable on a dark window, as the win dialog's text is.
void Window1::Darstellung_übernehmen() {
    kachelfarben_.übernimm(palette(), Grau);
    QPalette zähler = label1_->palette();
    zähler.setColor(QPalette::WindowText, Schwarz_oder_Textfarbe(palette()));
    label1_->setPalette(zähler);
    brett_.für_alle([](Kachelfläche& c) { c.update(); });
}

void Window1::closeEvent(QCloseEvent* event) {
    event->accept();
    QCoreApplication::exit(0);
}

QAction* Window1::Menüeintrag(const char* name) const {
    auto* leiste = qobject_cast<MainMenuBar*>(menuBar());
    return leiste ? leiste->Eintrag(QString::fromUtf8(name)) : nullptr;
}

QAction* Window1::ÜberTarvelinMenu() const {
    return Menüeintrag("ÜberTarvelinMenu");
}
QAction* Window1::FileMenu() const {
    return Menüeintrag("FileMenu");
}
QAction* Window1::FileQuit() const {
    return Menüeintrag("FileQuit");
}
QAction* Window1::EditMenu() const {
    return Menüeintrag("EditMenu");
}
QAction* Window1::EditUndo() const {
    return Menüeintrag("EditUndo");
}
QAction* Window1::EditSeparator1() const {
    return Menüeintrag("EditSeparator1");
}
QAction* Window1::EditCut() const {
    return Menüeintrag("EditCut");
}
QAction* Window1::EditCopy() const {
    return Menüeintrag("EditCopy");
}
QAction* Window1::EditPaste() const {
    return Menüeintrag("EditPaste");
}
QAction* Window1::EditClear() const {
    return Menüeintrag("EditClear");
}
QAction* Window1::EditSeparator2() const {
    return Menüeintrag("EditSeparator2");
}
QAction* Window1::EditSelectAll() const {
    return Menüeintrag("EditSelectAll");
}

}  // namespace tarvelin
