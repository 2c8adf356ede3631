// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainmenubar.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace tarvelin {

namespace {

// The editing items of the focused control, looked up by slot name.
struct Editierbefehl {
    // Must equal the object name given to the item in baue_Edit, since Eintrag finds the item by
    // this name; the separators are not listed, so their state is never changed here.
    const char* name;
    // The method called by name on the focused control; "clear" is the one entry not called this
    // way.
    const char* slot;
};
constexpr Editierbefehl Editierbefehle[] = {
    {"EditUndo", "undo"},   {"EditCut", "cut"},     {"EditCopy", "copy"},
    {"EditPaste", "paste"}, {"EditClear", "clear"}, {"EditSelectAll", "selectAll"},
};

// qobject_cast on a null pointer yields null, so no focus at all counts as no text control.
bool ist_Textfeld(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w);
}

// Any other widget, null included, counts as read-only.
bool ist_schreibgeschützt(const QWidget* w) {
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->isReadOnly();
    if (auto* e = qobject_cast<const QTextEdit*>(w)) return e->isReadOnly();
    if (auto* e = qobject_cast<const QPlainTextEdit*>(w)) return e->isReadOnly();
    return true;
}

// Delete removes the selection only; the toolkit's clear() would empty the whole field.
void lösche_Auswahl(QWidget* w) {
    // Through the text cursor's copy the selection is removed from the document; without a
    // selection the two text edits are left unchanged.
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->del();
    else if (auto* e = qobject_cast<QTextEdit*>(w)) e->textCursor().removeSelectedText();
    else if (auto* e = qobject_cast<QPlainTextEdit*>(w)) e->textCursor().removeSelectedText();
}

}  // namespace

// The QPointer turns null if the bar is deleted, so the next call builds a new bar instead of
// handing out a dangling pointer.
MainMenuBar* MainMenuBar::instanz() {
    static QPointer<MainMenuBar> leiste;
    if (!leiste) leiste = new MainMenuBar();
    return leiste;
}

// The items must exist before Editierbefehle_anpassen runs, because it looks each one up by name;
// setNativeMenuBar(false) keeps the bar inside the window.
MainMenuBar::MainMenuBar() {
    setObjectName(QStringLiteral("MainMenuBar"));
    setNativeMenuBar(false);
    baue_Über();
    baue_File();
    baue_Edit();
    connect(qApp, &QApplication::focusChanged, this, [this] { Editierbefehle_anpassen(); });
    Editierbefehle_anpassen();
}

// findChild searches recursively, so it also reaches each menu's own action; it returns null when
// no child has the name.
QAction* MainMenuBar::Eintrag(const QString& name) const {
    return findChild<QAction*>(name);
}

// The bar owns every item whatever ziel is; ziel only shows it. An empty kürzel sets no shortcut.
QAction* MainMenuBar::neuer_Eintrag(QWidget* ziel, const QString& name, const QString& titel,
                                    const QKeySequence& kürzel) {
    auto* eintrag = new QAction(titel, this);
    eintrag->setObjectName(name);
    eintrag->setShortcut(kürzel);
    eintrag->setVisible(true);
    ziel->addAction(eintrag);
    return eintrag;
}

void MainMenuBar::baue_Über() {
    // Placed on the bar itself, not inside a menu.
    neuer_Eintrag(this, QStringLiteral("ÜberTarvelinMenu"), QStringLiteral("Über Tarvelin2"))
        ->setMenuRole(QAction::AboutRole);
}

void MainMenuBar::baue_File() {
    auto* menü = addMenu(QStringLiteral("&File"));
    menü->setObjectName(QStringLiteral("FileMenuPopup"));
    menü->menuAction()->setObjectName(QStringLiteral("FileMenu"));
    auto* quit = neuer_Eintrag(menü, QStringLiteral("FileQuit"), QStringLiteral("&Quit"),
                               QKeySequence(QStringLiteral("Ctrl+Q")));
    quit->setMenuRole(QAction::QuitRole);
    // Ctrl+Q works in every window of the application, not only the one showing the bar.
    quit->setShortcutContext(Qt::ApplicationShortcut);
    connect(quit, &QAction::triggered, qApp, [] { QCoreApplication::exit(0); });
}

void MainMenuBar::baue_Edit() {
    auto* menü = addMenu(QStringLiteral("&Edit"));
    menü->setObjectName(QStringLiteral("EditMenuPopup"));
    menü->menuAction()->setObjectName(QStringLiteral("EditMenu"));
    neuer_Eintrag(menü, QStringLiteral("EditUndo"), QStringLiteral("&Undo"), QKeySequence(QStringLiteral("Ctrl+Z")));
    // Separators are named too, so Eintrag can find them.
    neuer_Eintrag(menü, QStringLiteral("EditSeparator1"), QString())->setSeparator(true);
    neuer_Eintrag(menü, QStringLiteral("EditCut"), QStringLiteral("Cu&t"), QKeySequence(QStringLiteral("Ctrl+X")));
    neuer_Eintrag(menü, QStringLiteral("EditCopy"), QStringLiteral("&Copy"), QKeySequence(QStringLiteral("Ctrl+C")));
    neuer_Eintrag(menü, QStringLiteral("EditPaste"), QStringLiteral("&Paste"), QKeySequence(QStringLiteral("Ctrl+V")));
    neuer_Eintrag(menü, QStringLiteral("EditClear"), QStringLiteral("&Delete"));
    neuer_Eintrag(menü, QStringLiteral("EditSeparator2"), QString())->setSeparator(true);
    neuer_Eintrag(menü, QStringLiteral("EditSelectAll"), QStringLiteral("Select &All"), QKeySequence(QStringLiteral("Ctrl+A")));

    for (const Editierbefehl& befehl : Editierbefehle) {
        QAction* eintrag = Eintrag(QString::fromLatin1(befehl.name));
        const QByteArray slot = befehl.slot;
        connect(eintrag, &QAction::triggered, this, [slot] {
            // The focus is read when the item fires, not when it was connected.
            QWidget* fokus = QApplication::focusWidget();
            if (!ist_Textfeld(fokus)) return;
            if (slot == "clear") lösche_Auswahl(fokus);
            else QMetaObject::invokeMethod(fokus, slot.constData());
        });
    }
}

// The editing items are enabled only while a text control that supports them has the focus.
void MainMenuBar::Editierbefehle_anpassen() {
    const QWidget* fokus = QApplication::focusWidget();
    const bool text = ist_Textfeld(fokus);
    // Example: a focused read-only text edit gives text true and schreibbar false, so Copy and
    // Select All are enabled and the other four disabled; a focused button disables all six.
    const bool schreibbar = text && !ist_schreibgeschützt(fokus);
    for (const Editierbefehl& befehl : Editierbefehle) {
        const QByteArray name = befehl.name;
        // The four items that change the text need a writable control.
        const bool ändert = name == "EditUndo" || name == "EditCut" || name == "EditPaste" ||
                            name == "EditClear";
        Eintrag(QString::fromLatin1(name))->setEnabled(ändert ? schreibbar : text);
    }
}

}  // namespace tarvelin
