// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The win dialog: a bamboo tile and a congratulation, closed with OK, Return or the close button.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTextEdit;

namespace tarvelin {

class Window3 : public QDialog {
    Q_OBJECT
public:
    explicit Window3(QWidget* parent = nullptr);

    QLabel* Canvas1() const { return canvas1_; }
    QTextEdit* TextField1() const { return textField1_; }
    QPushButton* PushButton1() const { return pushButton1_; }

    static const QString Glückwunsch;  // the three lines of the text field

signals:
    void aktiviert();  // the dialog has become the active window

protected:
    void changeEvent(QEvent* event) override;

private:
    void PushButton1_Action();
    void Textfarbe_übernehmen();

    QLabel* canvas1_;
    QTextEdit* textField1_;
    QPushButton* pushButton1_;
};

}  // namespace tarvelin

// The one instance of the win dialog, created when none exists; it ends when closed.
tarvelin::Window3* Window3();
