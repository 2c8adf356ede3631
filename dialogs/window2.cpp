// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window2.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>

#include <algorithm>

#include "darstellung/darstellung.h"
#include "darstellung/kontrastseite.h"
#include "resources/ressourcenordner.h"

namespace tarvelin {

namespace {

constexpr QSize Entwurfsgröße{818, 668};
constexpr QSize Größe_ohne_Hauptfenster{1256, 980};  // the big board
constexpr int Mindesthöhe = 64;
constexpr int Abstand_zum_Hauptfenster = 20;

// The board area of the main window, below its menu bar; the big board when there is none.
QSize Größe_des_Hauptfensters() {
    for (QWidget* fenster : QApplication::topLevelWidgets()) {
        auto* haupt = qobject_cast<QMainWindow*>(fenster);
        if (!haupt || haupt->objectName() != QLatin1String("Window1")) continue;
        return haupt->centralWidget() ? haupt->centralWidget()->size() : haupt->size();
    }
    return Größe_ohne_Hauptfenster;
}

// 67 % of a length, to the nearest whole number (halves round up).
int zwei_Drittel(int länge) {
    return (länge * 67 + 50) / 100;
}

QSize Öffnungsgröße(QSize haupt) {
    return {zwei_Drittel(haupt.width()), zwei_Drittel(haupt.height())};
}

}  // namespace

Window2::Window2(QWidget* parent)
    : QDialog(parent),
      pushButton1_(new QPushButton(QStringLiteral("Schließen"), this)),
      htmlViewer1_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("Window2"));
    setWindowTitle(QStringLiteral("Untitled"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    resize(Entwurfsgröße);

    // Neither default nor cancel button: Return must not close the page while reading it.
    pushButton1_->setObjectName(QStringLiteral("PushButton1"));
    pushButton1_->setAutoDefault(false);
    pushButton1_->setDefault(false);
    connect(pushButton1_, &QPushButton::clicked, this, [this] { PushButton1_Action(); });

    htmlViewer1_->setObjectName(QStringLiteral("HTMLViewer1"));
    htmlViewer1_->setOpenExternalLinks(true);
    htmlViewer1_->setFocus();  // keys scroll the page, and the Edit menu copies from it
    an_die_Kanten_legen();
}

void Window2::showEvent(QShowEvent* event) {
    if (!geöffnet_) Event_Open();
    QDialog::showEvent(event);
}

void Window2::Event_Open() {
    geöffnet_ = true;
    resize(Öffnungsgröße(Größe_des_Hauptfensters()));

    const QString seite =
        dunkle_Darstellung() ? QStringLiteral("index_dark.html") : QStringLiteral("index.html");
    html_file_ = QDir(Ressourcenordner()).filePath(seite);
    htmlViewer1_->setSource(QUrl::fromLocalFile(html_file_));
    if (hoher_Kontrast())
        kontrastreich_färben(*htmlViewer1_->document(), htmlViewer1_->palette(),
                             dunkle_Darstellung());
}

void Window2::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    an_die_Kanten_legen();
    if (geöffnet_) Event_Resizing();
}

// The limits follow the main window: no narrower than at opening, and always 20 smaller than it.
void Window2::Event_Resizing() {
    const QSize haupt = Größe_des_Hauptfensters();
    const int mindestbreite = Öffnungsgröße(haupt).width();
    const QSize mindestens(mindestbreite, Mindesthöhe);
    const QSize höchstens(std::max(mindestbreite, haupt.width() - Abstand_zum_Hauptfenster),
                          std::max(Mindesthöhe, haupt.height() - Abstand_zum_Hauptfenster));
    if (minimumSize() != mindestens) setMinimumSize(mindestens);
    if (maximumSize() != höchstens) setMaximumSize(höchstens);
}

// The viewer fills the width from 20 below the top to 51 above the bottom (nothing of it is left
// in a window lower than 71); the button keeps 17 to the left edge and 19 between its bottom and
// the window's.
void Window2::an_die_Kanten_legen() {
    htmlViewer1_->setGeometry(0, 20, width(), std::max(0, height() - 71));
    pushButton1_->setGeometry(17, height() - 39, 117, 20);
}

// Escape closes the page, as it closes any window one only reads. Return is left to the viewer,
// where a reader may press it on a link, except on "Schließen", which it then presses: the
// button is no default button, so Qt would not.
void Window2::keyPressEvent(QKeyEvent* event) {
    const bool eingabe = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (eingabe && pushButton1_->hasFocus()) {
        pushButton1_->click();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Window2::PushButton1_Action() {
    ::Window2()->close();
}

}  // namespace tarvelin

tarvelin::Window2* Window2() {
    static QPointer<tarvelin::Window2> instanz;
    if (!instanz) instanz = new tarvelin::Window2();
    return instanz;
}
