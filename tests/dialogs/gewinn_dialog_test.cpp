// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The win dialog: its look, its three lines of congratulation, the bamboo tile, and the three
// ways to close it, after each of which the next win gets a fresh dialog.

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>

#include <functional>

#include "darstellung/darstellung.h"
#include "dialogs/window3.h"
#include "dunkle_palette.h"
#include "model/lesbare_farbe.h"
#include "resources/bilder.h"
#include "resources/ressourcenordner.h"

// One way for the player to close the dialog.
using Schliessweg = std::function<void(tarvelin::Window3*)>;
// Lets a Schliessweg serve as a column of QtTest's data table.
Q_DECLARE_METATYPE(Schliessweg)

namespace {

// Shows the dialog modally, as the game does after the last pair, lets `schließen` act on it
// once it is up, and tells whether the modal show returned with the dialog gone.
bool modal_zeigen_und_schließen(const Schliessweg& schließen) {
    // The QPointer turns null once the dialog is deleted, which is what the return value checks.
    QPointer<tarvelin::Window3> dialog = ::Window3();
    // A zero-delay timer fires only once exec() below runs its event loop, so `schließen` acts on
    // a shown dialog; tying the timer to the dialog stops it firing after the dialog is deleted.
    QTimer::singleShot(0, dialog, [&] { schließen(dialog); });
    QTimer::singleShot(5000, dialog, [&] { dialog->done(-1); });  // never hang the run
    const int ergebnis = dialog->exec();
    // True only when the player's action, not the -1 fallback, ended exec() and the dialog was
    // deleted by then; a dialog that merely hides leaves the pointer set and fails.
    return ergebnis != -1 && dialog.isNull();
}

}  // namespace

// QtTest runs the private slots in the order declared, which the first slot relies on.
class GewinnDialogTest : public QObject {
    Q_OBJECT

private slots:
    // First: the picture cache keeps a loaded picture for the rest of the run.
    void Bambusstein_wenn_vorhanden_sonst_leer();
    void Gestalt();
    void drei_Zeilen_Glueckwunsch();
    void Text_ist_schreibgeschuetzt();
    void Text_bleibt_lesbar_bei_dunkler_Darstellung();
    void Text_folgt_dem_Wechsel_bei_offenem_Dialog();
    void OK_ist_der_Standardknopf();
    void drei_Wege_zu_schliessen_data();
    void drei_Wege_zu_schliessen();
};

void GewinnDialogTest::Bambusstein_wenn_vorhanden_sonst_leer() {
    QTemporaryDir ohne_Bilder;
    // An empty temporary folder holds no tile picture, so the accessor finds nothing yet.
    tarvelin::setze_Ressourcenordner(ohne_Bilder.path());
    {
        QPointer<tarvelin::Window3> dialog = ::Window3();
        QVERIFY(dialog->Canvas1()->pixmap().isNull());
        QVERIFY2(modal_zeigen_und_schließen([](auto* d) { d->PushButton1()->click(); }),
                 "the dialog works without its picture");
    }

    // TARVELIN_DATEIEN is the build's folder of shipped files; the missed lookup above did not
    // stick, so the tile is found now.
    tarvelin::setze_Ressourcenordner(QStringLiteral(TARVELIN_DATEIEN));
    auto* dialog = ::Window3();
    QVERIFY(tarvelin::Bamboo_tile_128());
    const QImage gezeigt = dialog->Canvas1()->pixmap().toImage();
    // The tile is shown at its own size and is equal to the cached picture.
    QCOMPARE(gezeigt.size(), QSize(128, 128));
    QCOMPARE(gezeigt, tarvelin::Bamboo_tile_128()->toImage());
    QCOMPARE(dialog->Canvas1()->geometry(), QRect(34, 38, 128, 128));
    QVERIFY(modal_zeigen_und_schließen([](auto* d) { d->PushButton1()->click(); }));
    // An empty folder path undoes the setting for the slots that follow.
    tarvelin::setze_Ressourcenordner(QString());
}

void GewinnDialogTest::Gestalt() {
    auto* dialog = ::Window3();
    dialog->show();
    QCOMPARE(dialog->size(), QSize(486, 198));
    // Asking for 700 by 400 leaves 486 by 198, so the dialog cannot be resized.
    dialog->resize(700, 400);
    QCOMPARE(dialog->size(), QSize(486, 198));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Untitled"));
    QCOMPARE(dialog->TextField1()->geometry(), QRect(207, 34, 225, 99));
    QCOMPARE(dialog->PushButton1()->geometry(), QRect(272, 146, 94, 20));
    dialog->close();
    // Delivers pending deferred deletions, so a dialog that queued its own deletion on close is
    // gone before the next slot.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void GewinnDialogTest::drei_Zeilen_Glueckwunsch() {
    QPointer<tarvelin::Window3> dialog = ::Window3();
    // U+2013 is the en dash; the second line ends in a space after it.
    const QString gedankenstrich(QChar(0x2013));
    const QStringList erwartet{QString(), "Herzlichen Glückwunsch " + gedankenstrich + " ",
                               QStringLiteral("Sie haben Tarvelin2 gelöst!")};

    QStringList zeilen;
    // Walks the document's blocks, one per paragraph, so an empty first paragraph shows up as an
    // empty string.
    for (QTextBlock z = dialog->TextField1()->document()->begin(); z.isValid(); z = z.next()) {
        zeilen << z.text();
        QVERIFY2(z.blockFormat().alignment() & Qt::AlignHCenter, qPrintable(z.text()));
    }
    QCOMPARE(zeilen, erwartet);
    delete dialog;
}

void GewinnDialogTest::Text_ist_schreibgeschuetzt() {
    QPointer<tarvelin::Window3> dialog = ::Window3();
    dialog->show();
    QTextEdit* text = dialog->TextField1();
    const QString vorher = text->toPlainText();
    // Focus sends the keys to the text field; insertions and both deletions must leave the text
    // unchanged.
    text->setFocus();
    QTest::keyClicks(text, QStringLiteral("abc"));
    QTest::keyClick(text, Qt::Key_Backspace);
    QTest::keyClick(text, Qt::Key_Delete);
    QCOMPARE(text->toPlainText(), vorher);
    delete dialog;
}

void GewinnDialogTest::Text_bleibt_lesbar_bei_dunkler_Darstellung() {
    // A fresh dialog each time takes whatever application palette is current at that moment.
    const auto Textfarbe = [] {
        QPointer<tarvelin::Window3> dialog = ::Window3();
        dialog->show();
        const QColor farbe = dialog->TextField1()->palette().color(QPalette::Text);
        const QColor grund = dialog->palette().color(QPalette::Window);
        delete dialog;
        return std::pair{farbe, grund};
    };
    const auto [hell_text, hell_grund] = Textfarbe();
    QCOMPARE(hell_text, QColor(Qt::black));

    DunklePalette dunkel;
    const auto [dunkel_text, dunkel_grund] = Textfarbe();
    // Only the contrast ratio against the window background is checked here, not a fixed colour.
    QVERIFY(tarvelin::Kontrast(tarvelin::Farbwert_von(dunkel_text),
                               tarvelin::Farbwert_von(dunkel_grund)) >= tarvelin::Mindestkontrast);
}

// The desktop switches to dark and back while the dialog is open.
void GewinnDialogTest::Text_folgt_dem_Wechsel_bei_offenem_Dialog() {
    QPointer<tarvelin::Window3> dialog = ::Window3();
    dialog->show();
    const auto Kontrast_des_Texts = [&] {
        return tarvelin::Kontrast(
            tarvelin::Farbwert_von(dialog->TextField1()->palette().color(QPalette::Text)),
            tarvelin::Farbwert_von(dialog->palette().color(QPalette::Window)));
    };
    {
        DunklePalette dunkel;
        QVERIFY(Kontrast_des_Texts() >= tarvelin::Mindestkontrast);
    }
    // Back in light appearance the text returns to black rather than keeping a colour chosen for
    // dark.
    QCOMPARE(dialog->TextField1()->palette().color(QPalette::Text), QColor(Qt::black));
    delete dialog;
}

void GewinnDialogTest::OK_ist_der_Standardknopf() {
    QPointer<tarvelin::Window3> dialog = ::Window3();
    QCOMPARE(dialog->PushButton1()->text(), QStringLiteral("OK"));
    // Return in the dialog presses its default button, which the Return rows of
    // drei_Wege_zu_schliessen rely on.
    QVERIFY(dialog->PushButton1()->isDefault());
    delete dialog;
}

void GewinnDialogTest::drei_Wege_zu_schliessen_data() {
    QTest::addColumn<Schliessweg>("schließen");
    QTest::newRow("OK") << Schliessweg(
        [](tarvelin::Window3* d) { QTest::mouseClick(d->PushButton1(), Qt::LeftButton); });
    QTest::newRow("Return") << Schliessweg([](tarvelin::Window3* d) {
        // Return goes to whichever widget has focus, or to the dialog itself when none has.
        QWidget* fokus = d->focusWidget() ? d->focusWidget() : d;
        QTest::keyClick(fokus, Qt::Key_Return);
    });
    QTest::newRow("Return im Textfeld") << Schliessweg([](tarvelin::Window3* d) {
        // Here the text field holds focus and receives Return itself, so the dialog must close
        // from there too.
        d->TextField1()->setFocus();
        QTest::keyClick(d->TextField1(), Qt::Key_Return);
    });
    QTest::newRow("Schließfeld der Titelleiste")
        << Schliessweg([](tarvelin::Window3* d) { d->close(); });
}

void GewinnDialogTest::drei_Wege_zu_schliessen() {
    QFETCH(Schliessweg, schließen);
    // The failure message gives the round, so a failure only on the second round shows as "2".
    for (int sieg = 1; sieg <= 2; ++sieg) {  // each win gets its own dialog
        QVERIFY2(modal_zeigen_und_schließen(schließen), qPrintable(QString::number(sieg)));
    }
}

QTEST_MAIN(GewinnDialogTest)
#include "gewinn_dialog_test.moc"
