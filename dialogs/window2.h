// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The About window: the game's own page in a viewer, sized after the main window, and a button
// that closes it. Each opening is a fresh instance that picks the light or dark page anew, and
// in high contrast shows it in the palette's colours.
#pragma once

#include <QDialog>
#include <QSize>
#include <QString>

class QPushButton;
class QTextBrowser;

namespace tarvelin {

class Window2 : public QDialog {
    Q_OBJECT
public:
    explicit Window2(QWidget* parent = nullptr);

    QPushButton* PushButton1() const { return pushButton1_; }
    QTextBrowser* HTMLViewer1() const { return htmlViewer1_; }

    // The page shown: index.html or index_dark.html in the resource folder, once opened.
    const QString& html_file() const { return html_file_; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Event_Open();
    void Event_Resizing();
    void PushButton1_Action();
    void an_die_Kanten_legen();

    QPushButton* pushButton1_;
    QTextBrowser* htmlViewer1_;
    QString html_file_;
    bool geöffnet_ = false;
};

}  // namespace tarvelin

// The one instance of the About window, created when none exists; it ends when closed.
tarvelin::Window2* Window2();
