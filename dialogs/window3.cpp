// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window3.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>

#include "darstellung/darstellung.h"
#include "festtext.h"
#include "resources/bilder.h"

namespace tarvelin {

// The text runs over three lines: it opens with a line break, and a second break follows the dash.
const QString Window3::Glückwunsch =
    QStringLiteral("\nHerzlichen Glückwunsch – \nSie haben Tarvelin2 gelöst!");

// Every widget is a child of the dialog, so each one is destroyed with it. The layout is fixed in
// pixels, and setFixedSize keeps the window at exactly that size.
Window3::Window3(QWidget* parent)
    : QDialog(parent),
      canvas1_(new QLabel(this)),
      textField1_(new Festtext(this)),
      pushButton1_(new QPushButton(QStringLiteral("OK"), this)) {
    setObjectName(QStringLiteral("Window3"));
    setWindowTitle(QStringLiteral("Untitled"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setFixedSize(486, 198);
    // Once the dialog is deleted, the QPointer in ::Window3() turns null, so the next call builds
    // a fresh dialog rather than reusing the closed one.
    setAttribute(Qt::WA_DeleteOnClose);

    canvas1_->setObjectName(QStringLiteral("Canvas1"));
    canvas1_->setGeometry(34, 38, 128, 128);
    canvas1_->setFocusPolicy(Qt::NoFocus);
    if (const QPixmap* bild = Bamboo_tile_128()) canvas1_->setPixmap(*bild);

    textField1_->setObjectName(QStringLiteral("TextField1"));
    textField1_->setGeometry(207, 34, 225, 99);
    textField1_->setFrameStyle(QFrame::NoFrame);
    textField1_->viewport()->setAutoFillBackground(false);
    // The colour is applied once here for the current palette; the callback on the next line
    // applies it again whenever the colour scheme changes.
    Textfarbe_übernehmen();
    bei_Wechsel_des_Farbschemas(this, [this] { Textfarbe_übernehmen(); });
    textField1_->setPlainText(Glückwunsch);
    // Centring must come after selectAll: setAlignment acts on every paragraph the selection
    // touches, so all three lines are centred and not only the first. Moving the cursor to the
    // start then clears the selection again.
    textField1_->selectAll();
    textField1_->setAlignment(Qt::AlignHCenter);
    textField1_->moveCursor(QTextCursor::Start);

    pushButton1_->setObjectName(QStringLiteral("PushButton1"));
    pushButton1_->setGeometry(272, 146, 94, 20);
    // As the default button, OK is triggered by Return from anywhere in the dialog.
    pushButton1_->setDefault(true);
    pushButton1_->setAutoDefault(true);
    pushButton1_->setFocus();
    connect(pushButton1_, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
}

// The desktop may switch between light and dark while the dialog is open: the text follows a
// new palette here, a new colour scheme by its signal (see the constructor).
void Window3::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) Textfarbe_übernehmen();
    // This fires only when the dialog becomes active, not when it loses focus.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) emit aktiviert();
}

void Window3::Textfarbe_übernehmen() {
    // With a transparent background, the text lies on the dialog's own background. name() gives
    // the colour in #rrggbb form, which the style sheet accepts.
    textField1_->setStyleSheet(QStringLiteral("background: transparent; color: %1;")
                                   .arg(Schwarz_oder_Textfarbe(QApplication::palette()).name()));
}

// The dialog is ended with Accepted through the global accessor rather than through this.
void Window3::PushButton1_Action() {
    ::Window3()->accept();
}

}  // namespace tarvelin

tarvelin::Window3* Window3() {
    // A QPointer rather than a plain pointer, so a deleted dialog reads as null here. The dialog
    // has no parent.
    static QPointer<tarvelin::Window3> instanz;
    if (!instanz) instanz = new tarvelin::Window3();
    return instanz;
}
