// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The About window: its size after the board, its limits while the player resizes it, where its
// controls sit, which page it shows in light and dark appearance, and the pages we ship.

#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QtTest>

#include <memory>

#include "dialogs/window2.h"
#include "dunkle_palette.h"
#include "resources/ressourcenordner.h"

namespace {

const QSize großes_Brett{1256, 980};
const QSize mittleres_Brett{952, 755};
const QSize kleines_Brett{648, 530};

// Stands in for the game's main window: a menu bar above a board area of the given size.
std::unique_ptr<QMainWindow> Hauptfenster(QSize brett, const QString& name = "Window1") {
    // The window is shown and returns with its menu bar, so the board area gets its fixed size
    // once the layout settles. The object name matters: with a name other than "Window1" the About
    // window opens at the large-board size, as the "anderes Fenster zählt nicht" row expects.
    auto fenster = std::make_unique<QMainWindow>();
    fenster->setObjectName(name);
    fenster->menuBar()->addMenu(QStringLiteral("&File"));
    auto* brettfläche = new QWidget;
    brettfläche->setFixedSize(brett);
    fenster->setCentralWidget(brettfläche);
    fenster->show();
    return fenster;
}

// Opens the About window as the About command does (without waiting for it to close) and closes
// it again at the end of the scope, unless the test has closed it.
class OffenesAbout {
public:
    // ::Window2() hands back the single open instance, or makes one. processEvents lets show and
    // the first layout take effect before a test measures anything.
    OffenesAbout() : fenster_(::Window2()) {
        fenster_->show();
        QCoreApplication::processEvents();
    }
    // Posted deletions are flushed after the close, so the window is really gone and the next
    // ::Window2() builds a fresh one that measures the board again.
    ~OffenesAbout() {
        if (fenster_) fenster_->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    OffenesAbout(const OffenesAbout&) = delete;
    OffenesAbout& operator=(const OffenesAbout&) = delete;

    tarvelin::Window2* operator->() const { return fenster_; }
    tarvelin::Window2* get() const { return fenster_; }

private:
    // The QPointer turns null once the window is destroyed, so the destructor skips a window the
    // test has already closed and get() reports whether the instance still exists.
    QPointer<tarvelin::Window2> fenster_;
};

// Points the game at another resource folder for as long as it lives.
class Umgelenkt {
public:
    // The previous folder is remembered before it is replaced and restored in the destructor, so
    // later tests see the shipped pages that initTestCase set.
    explicit Umgelenkt(const QString& ordner) : vorher_(tarvelin::Ressourcenordner()) {
        tarvelin::setze_Ressourcenordner(ordner);
    }
    ~Umgelenkt() { tarvelin::setze_Ressourcenordner(vorher_); }
    Umgelenkt(const Umgelenkt&) = delete;
    Umgelenkt& operator=(const Umgelenkt&) = delete;

private:
    QString vorher_;
};

// A resource folder with two pages that say which one they are.
class Seitenordner {
public:
    // Each page carries text naming itself, so a test can tell from the viewer's plain text which
    // file was loaded.
    Seitenordner() {
        schreibe("index.html", "<html><body><p>Helle Seite</p></body></html>");
        schreibe("index_dark.html", "<html><body><p>Dunkle Seite</p></body></html>");
    }
    QString pfad() const { return ordner_.path(); }

private:
    void schreibe(const char* name, const char* inhalt) {
        QFile datei(ordner_.filePath(QString::fromLatin1(name)));
        // A failing QVERIFY here returns only from schreibe; the failure is still recorded for the
        // running test.
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write(inhalt);
    }
    // The temporary folder and its pages are removed when this object dies. Tests declare it
    // before Umgelenkt, so the folder is restored before the pages vanish.
    QTemporaryDir ordner_;
};

// Mean lightness (0 to 255) of what the viewer shows.
int mittlere_Helligkeit(QWidget* w) {
    // The widget is rendered to an image, and the HSL lightness of every pixel is summed in 64
    // bits. The division by the pixel count, also taken in 64 bits, gives the mean.
    const QImage bild = w->grab().toImage();
    qint64 summe = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) summe += QColor(bild.pixel(x, y)).lightness();
    return int(summe / (qint64(bild.width()) * bild.height()));
}

// The file names of all pictures that the shown page places.
QStringList Bilder_der_Seite(const QTextDocument* dokument) {
    QStringList namen;
    // Each text block is walked fragment by fragment. A fragment with an image format holds one
    // placed picture, and its name is the picture's source as written in the page.
    for (QTextBlock block = dokument->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                namen << it.fragment().charFormat().toImageFormat().name();
    return namen;
}

}  // namespace

// QtTest runs the private slots in declaration order. Each _data slot supplies the rows for the
// slot of the same name without the suffix.
class AboutFensterTest : public QObject {
    Q_OBJECT

private slots:
    // The shipped pages, unless a test prepares its own folder.
    void initTestCase() { tarvelin::setze_Ressourcenordner(QStringLiteral(TARVELIN_DATEIEN)); }
    void Gestalt();
    void Oeffnungsgroesse_folgt_dem_Brett_data();
    void Oeffnungsgroesse_folgt_dem_Brett();
    void Grenzen_beim_Groessenaendern_data();
    void Grenzen_beim_Groessenaendern();
    void Steuerelemente_bleiben_an_ihren_Kanten_data();
    void Steuerelemente_bleiben_an_ihren_Kanten();
    void Schliessen_beendet_das_Fenster_data();
    void Schliessen_beendet_das_Fenster();
    void Tasten_data();
    void Tasten();
    void jedes_Oeffnen_misst_neu();
    void Seite_folgt_der_Darstellung();
    void offenes_Fenster_behaelt_seine_Seite();
    void fehlende_Seite_bleibt_leer();
    void mitgelieferte_Seiten_data();
    void mitgelieferte_Seiten();
    void beide_Seiten_sagen_dasselbe();
};

void AboutFensterTest::Gestalt() {
    OffenesAbout about;
    // The title, the button text and the default flag are checked as the window opens, before any
    // resizing.
    QCOMPARE(about->windowTitle(), QStringLiteral("Untitled"));
    QCOMPARE(about->PushButton1()->text(), QStringLiteral("Schließen"));
    QVERIFY2(!about->PushButton1()->isDefault(), "Return must not press Schließen");
    QVERIFY(about->minimumSize() != about->maximumSize());  // the player may resize it
}

void AboutFensterTest::Oeffnungsgroesse_folgt_dem_Brett_data() {
    QTest::addColumn<QSize>("brett");
    QTest::addColumn<QString>("name_des_Hauptfensters");
    QTest::addColumn<QSize>("erwartet");
    // Each expected size is about two thirds of the board on both axes: 1256x980 gives 842x657,
    // and 648x530 gives 434x355.
    QTest::newRow("groß") << großes_Brett << "Window1" << QSize(842, 657);
    QTest::newRow("mittel") << mittleres_Brett << "Window1" << QSize(638, 506);
    QTest::newRow("klein") << kleines_Brett << "Window1" << QSize(434, 355);
    QTest::newRow("anderes Fenster zählt nicht") << kleines_Brett << "Fremd" << QSize(842, 657);
}

void AboutFensterTest::Oeffnungsgroesse_folgt_dem_Brett() {
    QFETCH(QSize, brett);
    QFETCH(QString, name_des_Hauptfensters);
    QFETCH(QSize, erwartet);
    const auto haupt = Hauptfenster(brett, name_des_Hauptfensters);
    // The test waits until the layout has really given the board area its fixed size; otherwise
    // the About window could measure a board that is not there yet.
    QTRY_COMPARE(haupt->centralWidget()->size(), brett);

    OffenesAbout about;
    QCOMPARE(about->size(), erwartet);
}

void AboutFensterTest::Grenzen_beim_Groessenaendern_data() {
    QTest::addColumn<QSize>("brett");
    QTest::addColumn<QSize>("kleinste");
    QTest::addColumn<QSize>("größte");
    // The largest size is the board less 20 on each side (1256-20=1236, 980-20=960). The smallest
    // keeps the opening width and allows a height of only 64.
    QTest::newRow("groß") << großes_Brett << QSize(842, 64) << QSize(1236, 960);
    QTest::newRow("mittel") << mittleres_Brett << QSize(638, 64) << QSize(932, 735);
    QTest::newRow("klein") << kleines_Brett << QSize(434, 64) << QSize(628, 510);
}

void AboutFensterTest::Grenzen_beim_Groessenaendern() {
    QFETCH(QSize, brett);
    QFETCH(QSize, kleinste);
    QFETCH(QSize, größte);
    const auto haupt = Hauptfenster(brett);
    QTRY_COMPARE(haupt->centralWidget()->size(), brett);
    OffenesAbout about;

    // Requests far outside the limits are clamped to the maximum and then the minimum. The
    // midpoint, for example 1039x512 on the large board, must be taken unchanged.
    about->resize(20000, 20000);
    QCOMPARE(about->size(), größte);
    about->resize(1, 1);
    QCOMPARE(about->size(), kleinste);
    const QSize dazwischen = (kleinste + größte) / 2;
    about->resize(dazwischen);
    QCOMPARE(about->size(), dazwischen);
}

void AboutFensterTest::Steuerelemente_bleiben_an_ihren_Kanten_data() {
    QTest::addColumn<QSize>("größe");
    QTest::newRow("beim Öffnen") << QSize(842, 657);
    QTest::newRow("breiter und niedriger") << QSize(1100, 400);
    QTest::newRow("schmal und hoch") << QSize(842, 950);
    QTest::newRow("niedrigste Höhe") << QSize(900, 64);
}

void AboutFensterTest::Steuerelemente_bleiben_an_ihren_Kanten() {
    QFETCH(QSize, größe);
    OffenesAbout about;  // no main window: sized after the big board
    about->resize(größe);
    QCOMPARE(about->size(), größe);

    const int h = größe.height();
    // The viewer spans the full width from y=20 and ends 51 pixels above the bottom. At h=657 it
    // is 586 high, and at h=64 qMax clamps the negative height to 0. The button stays 17 from the
    // left, with its top 39 above the bottom.
    QCOMPARE(about->HTMLViewer1()->geometry(), QRect(0, 20, größe.width(), qMax(0, h - 71)));
    QCOMPARE(about->PushButton1()->geometry(), QRect(17, h - 39, 117, 20));
}

void AboutFensterTest::Schliessen_beendet_das_Fenster_data() {
    QTest::addColumn<bool>("mit_dem_Knopf");
    QTest::newRow("Schließen") << true;
    QTest::newRow("Schließfeld der Titelleiste") << false;
}

void AboutFensterTest::Schliessen_beendet_das_Fenster() {
    QFETCH(bool, mit_dem_Knopf);
    // A second ::Window2() call while the window is open must return the same object.
    QPointer<tarvelin::Window2> fenster = ::Window2();
    QCOMPARE(::Window2(), fenster.data());  // one instance while it is open

    // The single-shot fires inside exec's event loop and is bound to the window, so the click or
    // close happens while the dialog is running.
    QTimer::singleShot(0, fenster, [&] {
        if (mit_dem_Knopf)
            QTest::mouseClick(fenster->PushButton1(), Qt::LeftButton);
        else
            fenster->close();
    });
    fenster->exec();

    // By the time exec returns, the closed instance is already destroyed. A following open must
    // therefore build a new, visible window.
    QVERIFY2(!fenster, "closing ends the instance");
    OffenesAbout neues;
    QVERIFY(neues->isVisible());
}

// Escape closes the page from anywhere in it; Return presses "Schließen" only when the button
// has the focus: in the viewer it is the reader's key and leaves the page open.
void AboutFensterTest::Tasten_data() {
    QTest::addColumn<bool>("auf_dem_Knopf");
    QTest::addColumn<int>("taste");
    QTest::addColumn<bool>("schließt");
    QTest::newRow("Return im Text") << false << int(Qt::Key_Return) << false;
    QTest::newRow("Enter im Text") << false << int(Qt::Key_Enter) << false;
    QTest::newRow("Leertaste im Text") << false << int(Qt::Key_Space) << false;
    QTest::newRow("Escape im Text") << false << int(Qt::Key_Escape) << true;
    QTest::newRow("Return auf Schließen") << true << int(Qt::Key_Return) << true;
    QTest::newRow("Leertaste auf Schließen") << true << int(Qt::Key_Space) << true;
    QTest::newRow("Escape auf Schließen") << true << int(Qt::Key_Escape) << true;
}

void AboutFensterTest::Tasten() {
    QFETCH(bool, auf_dem_Knopf);
    QFETCH(int, taste);
    QFETCH(bool, schließt);
    OffenesAbout about;
    // The focus decides what a key does: on the viewer Return, Enter and Space stay with the
    // reader, while on the button they press it.
    QWidget* ziel = auf_dem_Knopf ? static_cast<QWidget*>(about->PushButton1())
                                  : static_cast<QWidget*>(about->HTMLViewer1());
    ziel->setFocus();
    QTest::keyClick(ziel, static_cast<Qt::Key>(taste));
    // The deletion posted by the close is flushed, so a closed window shows up as a null pointer
    // at once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(!about.get(), schließt);  // closing ends the instance
}

void AboutFensterTest::jedes_Oeffnen_misst_neu() {
    {
        // The inner scope destroys both the big main window and its About window, so the next open
        // measures only the small board.
        const auto haupt = Hauptfenster(großes_Brett);
        QTRY_COMPARE(haupt->centralWidget()->size(), großes_Brett);
        OffenesAbout about;
        QCOMPARE(about->size(), QSize(842, 657));
    }
    const auto haupt = Hauptfenster(kleines_Brett);
    QTRY_COMPARE(haupt->centralWidget()->size(), kleines_Brett);
    OffenesAbout about;
    QCOMPARE(about->size(), QSize(434, 355));
}

void AboutFensterTest::Seite_folgt_der_Darstellung() {
    Seitenordner seiten;
    Umgelenkt umgelenkt(seiten.pfad());
    {
        OffenesAbout hell;
        // The page is chosen from the palette at opening time: index.html in light appearance,
        // index_dark.html under the dark palette. Leaving a scope restores light, and a later open
        // shows the light page again.
        QVERIFY(hell->html_file().endsWith("/index.html"));
        QCOMPARE(hell->HTMLViewer1()->toPlainText(), QStringLiteral("Helle Seite"));
    }
    {
        DunklePalette dunkel;
        OffenesAbout about;
        QVERIFY(about->html_file().endsWith("/index_dark.html"));
        QCOMPARE(about->HTMLViewer1()->toPlainText(), QStringLiteral("Dunkle Seite"));
    }
    OffenesAbout wieder_hell;
    QCOMPARE(wieder_hell->HTMLViewer1()->toPlainText(), QStringLiteral("Helle Seite"));
}

void AboutFensterTest::offenes_Fenster_behaelt_seine_Seite() {
    Seitenordner seiten;
    Umgelenkt umgelenkt(seiten.pfad());
    OffenesAbout about;
    // The palette changes only after the window has opened. The page it already loaded stays as it
    // is.
    DunklePalette dunkel;
    QCOMPARE(about->HTMLViewer1()->toPlainText(), QStringLiteral("Helle Seite"));
}

void AboutFensterTest::fehlende_Seite_bleibt_leer() {
    QTemporaryDir leerer_Ordner;
    Umgelenkt umgelenkt(leerer_Ordner.path());
    // The warning is announced before the window opens, because the empty folder gives the viewer
    // nothing to load while it is being built.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("QTextBrowser: No document for .*index.html"));
    {
        OffenesAbout about;
        QVERIFY(about->HTMLViewer1()->toPlainText().isEmpty());
        QTest::mouseClick(about->PushButton1(), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(!about.get(), "Schließen still closes the window");
    }
}

void AboutFensterTest::mitgelieferte_Seiten_data() {
    QTest::addColumn<bool>("dunkel");
    QTest::newRow("index.html") << false;
    QTest::newRow("index_dark.html") << true;
}

// The shipped page reads well (dark text on light, or the reverse), names every control of the
// main window, credits the tile font and the libraries, gives the game's licence with its lack of
// warranty and where its full text lies, and every picture it places is there.
void AboutFensterTest::mitgelieferte_Seiten() {
    QFETCH(bool, dunkel);
    // The dark palette exists only for the dark row and lives until the test's end, across the
    // page loads and the grab.
    std::unique_ptr<DunklePalette> palette;
    if (dunkel) palette = std::make_unique<DunklePalette>();
    OffenesAbout about;
    QTextBrowser* seite = about->HTMLViewer1();

    QVERIFY(!seite->documentTitle().isEmpty());
    // A non-breaking space keeps "Qt 6" together on the page; here it is a space like any other.
    const QString text = seite->toPlainText().replace(QChar::Nbsp, u' ');
    for (const char* wort : {"Neues Spiel",
                             "Groß",
                             "Mittel",
                             "Klein",
                             "Quit",
                             "Ton an",
                             "Ton aus",
                             "Reststeine: ",
                             "Blume",
                             "Jahreszeit",
                             "Symbola",
                             "George Douros",
                             "GNU General Public License",
                             "Version 3",
                             "jeder späteren Version",
                             "ohne jede Gewährleistung",
                             "COPYING",
                             "/usr/share/common-licenses/GPL-3",
                             "Qt 6",
                             "LGPL 3 oder GPL 2",
                             "libsndfile",
                             "LGPL 2.1 oder später"})
        QVERIFY2(text.contains(QString::fromUtf8(wort)), wort);

    const QStringList bilder = Bilder_der_Seite(seite->document());
    // The shipped pages are expected to place at least four pictures.
    QVERIFY(bilder.size() >= 4);
    for (const QString& bild : bilder) {
        // A resource can come back as a QImage, a QPixmap or raw bytes. A picture counts as
        // present if any of these forms decodes.
        const QVariant geladen = seite->loadResource(QTextDocument::ImageResource, QUrl(bild));
        QVERIFY2(!geladen.value<QImage>().isNull() || !geladen.value<QPixmap>().isNull() ||
                     !QImage::fromData(geladen.toByteArray()).isNull(),
                 qPrintable(bild));
    }

    // The thresholds leave a wide gap around mid-grey: the dark page must average below 90 and the
    // light page above 170.
    const int helligkeit = mittlere_Helligkeit(seite);
    if (dunkel)
        QVERIFY2(helligkeit < 90, qPrintable(QString::number(helligkeit)));
    else
        QVERIFY2(helligkeit > 170, qPrintable(QString::number(helligkeit)));
}

void AboutFensterTest::beide_Seiten_sagen_dasselbe() {
    QString hell;
    {
        OffenesAbout about;
        hell = about->HTMLViewer1()->toPlainText();
    }
    DunklePalette dunkel;
    OffenesAbout about;
    QCOMPARE(about->HTMLViewer1()->toPlainText(), hell);
}

// QTEST_MAIN supplies main and the application object. The moc include is needed because the
// Q_OBJECT class lives in this .cpp.
QTEST_MAIN(AboutFensterTest)
#include "about_fenster_test.moc"
