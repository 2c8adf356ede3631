// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window after start-up, the three board sizes and the switches between them.
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <map>

#include "testfenster.h"

using namespace tarvelin;
using namespace tarvelin::test;

namespace {

// Records, at each change of the content area's size, where the last canvas sits: this shows
// whether the window was resized before or after the tiles were laid out.
class Schrittzeuge : public QObject {
public:
    // The filter is installed in the constructor, so only resizes after this object exists are
    // recorded; a test builds it just before the switch it watches.
    explicit Schrittzeuge(Window1& f) : fenster(f) { f.Inhalt()->installEventFilter(this); }
    // Each Resize event appends the content area's new size and the width the bottom-right canvas
    // (row 9, index 15) has at that moment. Returning false lets the event go on to the area
    // unchanged.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Resize)
            schritte << QStringLiteral("Fenster %1x%2 bei Kachel %3")
                            .arg(fenster.Inhalt()->width())
                            .arg(fenster.Inhalt()->height())
                            .arg(fenster.Canvas(9, 15)->width());
        return false;
    }
    // Held by reference, so the window must outlive this recorder.
    Window1& fenster;
    QStringList schritte;
};

// Presses a size button through its handler: on the small test screen "Groß" and "Mittel"
// are disabled, but their handlers work the same.
void drücke(Window1& w, const QString& knopf) {
    // A name that matches no branch does nothing. In the data tables PushButton3 stands for groß,
    // PushButton5 for mittel and PushButton4 for klein.
    if (knopf == "PushButton3") w.PushButton3_Action();
    if (knopf == "PushButton4") w.PushButton4_Action();
    if (knopf == "PushButton5") w.PushButton5_Action();
}

// The main window's title as the file VERSION gives it, read and converted here rather than by
// the build, so that a build that shows another version or writes the date otherwise is seen.
// Empty when VERSION cannot be read or holds no version and date.
QString Titel_aus_VERSION() {
    // The path comes from the TARVELIN_VERSION_DATEI macro; a file that cannot be opened gives the
    // empty title.
    QFile datei(QStringLiteral(TARVELIN_VERSION_DATEI));
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    const QString text = QString::fromUtf8(datei.readAll());
    // MultilineOption lets ^ and $ match at each line, so both keys may stand on any line of the
    // file. \S+ takes the version up to the first blank.
    const auto version =
        QRegularExpression(QStringLiteral("^version=(\\S+)$"), QRegularExpression::MultilineOption)
            .match(text);
    // Only a date of exactly four, two and two digits matches; any other form leaves the title
    // empty.
    const auto datum = QRegularExpression(QStringLiteral("^datum=(\\d{4})-(\\d{2})-(\\d{2})$"),
                                          QRegularExpression::MultilineOption)
                           .match(text);
    if (!version.hasMatch() || !datum.hasMatch()) return {};
    // The date is written back to front with dots, so datum=YYYY-MM-DD appears as DD.MM.YYYY after
    // the version.
    return QStringLiteral("Tarvelin2 - Version Beta %1 / %2.%3.%4")
        .arg(version.captured(1), datum.captured(3), datum.captured(2), datum.captured(1));
}

// Counts how often each code occurs among the board's cells, the empty code included.
std::map<Code, int> Anzahlen(const Spielfeld& feld) {
    std::map<Code, int> n;
    for (Code c : feld.spielstein) ++n[c];
    return n;
}

}  // namespace

class StartTest : public QObject {
    Q_OBJECT
private slots:
    void nach_dem_Start_steht_ein_volles_Brett_bereit();
    void Geometrie_jeder_Groesse_data();
    void Geometrie_jeder_Groesse();
    void Groessenwahl_nach_Bildschirm_data();
    void Groessenwahl_nach_Bildschirm();
    void Reihenfolge_der_Groessenwechsel_data();
    void Reihenfolge_der_Groessenwechsel();
    void Groessenwechsel_mitten_im_Spiel_laesst_das_Spiel_unberuehrt();
    void Ton_Schalter();
    void Fenster_ist_nicht_veraenderbar();
};

void StartTest::nach_dem_Start_steht_ein_volles_Brett_bereit() {
    // Created before the window, so any message shown during start-up lands in its list.
    Meldungsprotokoll meldungen;
    auto fenster = gestartetes_Fenster();
    QVERIFY(fenster);
    const QString titel = Titel_aus_VERSION();
    QVERIFY2(!titel.isEmpty(), "VERSION names no version=… and datum=YYYY-MM-DD");
    QCOMPARE(fenster->windowTitle(), titel);
    QVERIFY(fenster->CheckBox1()->isChecked());
    QCOMPARE(fenster->CheckBox1()->text(), QStringLiteral("Ton an"));
    QVERIFY(fenster->feld().Töne);
    QCOMPARE(fenster->Label1()->text(), QStringLiteral("Reststeine: 144"));
    QCOMPARE(fenster->PushButton2()->text(), QStringLiteral("Quit"));
    QCOMPARE(fenster->feld().Stein1_value, Spielfeld::leer);

    const auto n = Anzahlen(fenster->feld());
    QCOMPARE(n.count(Spielfeld::leer), size_t{0});
    // 34 codes with four tiles each and 8 codes with one tile give 136 + 8 = 144, the count in
    // Label1. at() throws for an absent code, which also fails the test.
    for (Code c = 126976; c <= 127009; ++c) QCOMPARE(n.at(c), 4);
    for (Code c = 127010; c <= 127017; ++c) QCOMPARE(n.at(c), 1);

    // The offscreen screen is 800 × 800: the small board, "Groß" and "Mittel" disabled.
    QCOMPARE(fenster->Inhalt()->size(), QSize(648, 530));
    // Small cells are 38 × 50 from an origin of (20, 20). The last cell, index 15 in row 9, lies
    // at 20 + 15·38 = 590 and 20 + 8·50 = 420.
    QCOMPARE(fenster->Canvas(9, 15)->geometry(), QRect(590, 420, 38, 50));
    QVERIFY(!fenster->PushButton3()->isEnabled());
    QVERIFY(!fenster->PushButton5()->isEnabled());
    QVERIFY(fenster->PushButton4()->isEnabled());
    QVERIFY(meldungen.texte.isEmpty());  // Symbola is there: no message
}

void StartTest::Geometrie_jeder_Groesse_data() {
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<QSize>("fenster");
    QTest::addColumn<QRect>("zelle_16_1");
    QTest::addColumn<QRect>("zelle_8_5");
    QTest::addColumn<QRect>("zelle_16_9");
    QTest::addColumn<int>("steuerzeile_oben");
    QTest::addColumn<int>("label_links");
    // Width is 20 + 16 cells + 20, and the control row sits 20 below the nine rows; a 20-high row
    // and a 20 margin end the area. For groß's 76 × 100 cells that is 1256 wide, the control row
    // at 920 + 20 = 940, and 980 high. The label sits at 1256 − 133 = 1123.
    QTest::newRow("groß") << "PushButton3" << QSize(1256, 980) << QRect(1160, 20, 76, 100)
                          << QRect(552, 420, 76, 100) << QRect(1160, 820, 76, 100) << 940 << 1123;
    // Mittel's 57 × 75 cells give 20 + 912 + 20 = 952, a control row at 20 + 675 + 20 = 715, a
    // height of 755 and the label at 952 − 133 = 819.
    QTest::newRow("mittel") << "PushButton5" << QSize(952, 755) << QRect(875, 20, 57, 75)
                            << QRect(419, 320, 57, 75) << QRect(875, 620, 57, 75) << 715 << 819;
    QTest::newRow("klein") << "PushButton4" << QSize(648, 530) << QRect(590, 20, 38, 50)
                           << QRect(286, 220, 38, 50) << QRect(590, 420, 38, 50) << 490 << 515;
}

void StartTest::Geometrie_jeder_Groesse() {
    QFETCH(QString, knopf);
    QFETCH(QSize, fenster);
    QFETCH(QRect, zelle_16_1);
    QFETCH(QRect, zelle_8_5);
    QFETCH(QRect, zelle_16_9);
    QFETCH(int, steuerzeile_oben);
    QFETCH(int, label_links);

    auto w = gestartetes_Fenster();
    QVERIFY(w);
    drücke(*w, knopf);
    QCOMPARE(w->Inhalt()->size(), fenster);
    // Canvas takes the row first and a 0-based column index; the first cell starts at (20, 20) in
    // every size.
    QCOMPARE(w->Canvas(1, 0)->geometry().topLeft(), QPoint(20, 20));
    QCOMPARE(w->Canvas(1, 15)->geometry(), zelle_16_1);
    QCOMPARE(w->Canvas(5, 7)->geometry(), zelle_8_5);
    QCOMPARE(w->Canvas(9, 15)->geometry(), zelle_16_9);
    // All seven controls share one row whose top moves with the board. PushButton1 and CheckBox1
    // keep the same x in every size.
    for (QWidget* c : {static_cast<QWidget*>(w->PushButton1()), static_cast<QWidget*>(w->PushButton3()),
                       static_cast<QWidget*>(w->PushButton5()), static_cast<QWidget*>(w->PushButton4()),
                       static_cast<QWidget*>(w->PushButton2()), static_cast<QWidget*>(w->CheckBox1()),
                       static_cast<QWidget*>(w->Label1())})
        QCOMPARE(c->y(), steuerzeile_oben);
    QCOMPARE(w->Label1()->x(), label_links);
    QCOMPARE(w->PushButton1()->geometry(), QRect(13, steuerzeile_oben, 111, 20));
    QCOMPARE(w->CheckBox1()->geometry(), QRect(442, steuerzeile_oben, 100, 20));
    // The window wraps the content area and the menu bar exactly.
    QTRY_COMPARE(w->size(), QSize(fenster.width(), fenster.height() + w->menuBar()->height()));
}

void StartTest::Groessenwahl_nach_Bildschirm_data() {
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("höhe");
    QTest::addColumn<QSize>("fenster");
    QTest::addColumn<bool>("groß_an");
    QTest::addColumn<bool>("mittel_an");
    // Groß needs a screen larger than 1256 × 980 in both directions, and mittel one larger than
    // 952 × 755. So 1256 × 981 and 1257 × 980 fall to mittel, while 952 × 755 and 953 × 755 fall
    // to klein; klein is always enabled.
    QTest::newRow("1920x1080") << 1920 << 1080 << QSize(1256, 980) << true << true;
    QTest::newRow("1257x981") << 1257 << 981 << QSize(1256, 980) << true << true;
    QTest::newRow("1256x981") << 1256 << 981 << QSize(952, 755) << false << true;
    QTest::newRow("1257x980") << 1257 << 980 << QSize(952, 755) << false << true;
    QTest::newRow("953x756") << 953 << 756 << QSize(952, 755) << false << true;
    QTest::newRow("952x755") << 952 << 755 << QSize(648, 530) << false << false;
    QTest::newRow("953x755") << 953 << 755 << QSize(648, 530) << false << false;
    QTest::newRow("800x600") << 800 << 600 << QSize(648, 530) << false << false;
}

void StartTest::Groessenwahl_nach_Bildschirm() {
    QFETCH(int, breite);
    QFETCH(int, höhe);
    QFETCH(QSize, fenster);
    QFETCH(bool, groß_an);
    QFETCH(bool, mittel_an);
    // This window is neither opened nor shown; Größe_wählen is called directly with each row's
    // screen size.
    Window1 w;
    w.Größe_wählen(breite, höhe);
    QCOMPARE(w.Inhalt()->size(), fenster);
    // Cell width is the content width less two 20-pixel margins, over 16 columns: (648 − 40) / 16
    // = 38.
    QCOMPARE(w.Canvas(1, 1)->width(), (fenster.width() - 40) / 16);
    QCOMPARE(w.PushButton3()->isEnabled(), groß_an);
    QCOMPARE(w.PushButton5()->isEnabled(), mittel_an);
    QVERIFY(w.PushButton4()->isEnabled());
}

void StartTest::Reihenfolge_der_Groessenwechsel_data() {
    QTest::addColumn<QStringList>("von");
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<QStringList>("schritte");
    // "Mittel" enlarges a small window first and shrinks a big one last.
    QTest::newRow("klein nach mittel")
        << QStringList{"PushButton4"} << "PushButton5"
        << QStringList{"Fenster 952x530 bei Kachel 38", "Fenster 952x755 bei Kachel 38"};
    // From groß the tiles already have mittel's width 57 at the first resize, so they shrink
    // before the window does. Width changes in a step of its own before height.
    QTest::newRow("groß nach mittel")
        << QStringList{"PushButton3"} << "PushButton5"
        << QStringList{"Fenster 952x980 bei Kachel 57", "Fenster 952x755 bei Kachel 57"};
    // A switch to the size already shown resizes nothing, so no step is recorded.
    QTest::newRow("mittel nach mittel") << QStringList{"PushButton3", "PushButton5"}
                                        << "PushButton5" << QStringList{};
    QTest::newRow("klein nach groß")
        << QStringList{"PushButton4"} << "PushButton3"
        << QStringList{"Fenster 1256x530 bei Kachel 38", "Fenster 1256x980 bei Kachel 38"};
    // From groß to klein the tile width is already 38 when the width shrinks to 648.
    QTest::newRow("groß nach klein")
        << QStringList{"PushButton3"} << "PushButton4"
        << QStringList{"Fenster 648x980 bei Kachel 38", "Fenster 648x530 bei Kachel 38"};
}

void StartTest::Reihenfolge_der_Groessenwechsel() {
    QFETCH(QStringList, von);
    QFETCH(QString, knopf);
    QFETCH(QStringList, schritte);
    auto w = gestartetes_Fenster();
    QVERIFY(w);
    for (const QString& name : von) drücke(*w, name);
    // Made only after the starting presses, so the recorded steps belong to the last press alone.
    Schrittzeuge zeuge(*w);
    drücke(*w, knopf);
    QCOMPARE(zeuge.schritte, schritte);
}

void StartTest::Groessenwechsel_mitten_im_Spiel_laesst_das_Spiel_unberuehrt() {
    auto w = gestartetes_Fenster();
    QVERIFY(w);
    w->feld().spielstein[0] = Spielfeld::leer;  // as if a pair had gone
    w->feld().spielstein[1] = Spielfeld::leer;
    // The count is set by hand to match the two emptied cells: 144 − 2 = 142.
    w->feld().rest = 142;
    // Clicks column 5, row 3, selecting that tile; its canvas is Canvas(3, 4) with a 0-based
    // index.
    klicke(*w, 5, 3);
    const Spielfeld vorher = w->feld();
    const QString zähler = w->Label1()->text();

    // All three sizes in turn, ending on klein, where the test screen starts.
    w->PushButton3_Action();
    w->PushButton5_Action();
    w->PushButton4_Action();

    QCOMPARE(w->feld().spielstein, vorher.spielstein);
    QCOMPARE(w->feld().Stein1_value, vorher.Stein1_value);
    QCOMPARE(w->feld().markiert, vorher.markiert);
    QVERIFY(w->Canvas(3, 4)->markiert());
    QCOMPARE(w->feld().rest, 142);
    QCOMPARE(w->Label1()->text(), zähler);
}

void StartTest::Ton_Schalter() {
    auto w = gestartetes_Fenster();
    QVERIFY(w);
    // Real mouse clicks toggle the check box; its text and the board's sound flag follow each
    // click.
    QTest::mouseClick(w->CheckBox1(), Qt::LeftButton);
    QCOMPARE(w->CheckBox1()->text(), QStringLiteral("Ton aus"));
    QVERIFY(!w->feld().Töne);
    QTest::mouseClick(w->CheckBox1(), Qt::LeftButton);
    QCOMPARE(w->CheckBox1()->text(), QStringLiteral("Ton an"));
    QVERIFY(w->feld().Töne);
}

void StartTest::Fenster_ist_nicht_veraenderbar() {
    auto w = gestartetes_Fenster();
    QVERIFY(w);
    const QSize vorher = w->size();
    // The attempt to grow by 100 × 100 must be undone. QTRY_COMPARE waits because the window
    // system applies sizes later.
    w->resize(vorher + QSize(100, 100));
    QTRY_COMPARE(w->size(), vorher);
    // Of the title-bar buttons checked, only the close button is allowed.
    QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(w->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
}

QTEST_MAIN(StartTest)
#include "start_test.moc"
