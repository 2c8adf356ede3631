// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// GNOME's dark style and its High Contrast as the desktop portal tells them, from a portal of the
// test's own on a private session bus (the test runs under dbus-run-session): the answer at the
// start, through the portal's newer call and through Debian 12's older one (which knows no
// contrast but hands out GNOME's own key); a start that does not wait for it; changes during a
// game; the game turning dark as a whole, and light again, on the light palette of a platform
// that does not follow the setting itself (offscreen, like Qt's themes on GNOME); and the game
// in high contrast, board, counter, buttons and dialogs, and back. The real portal with its GTK
// back end is met on an X server by xvfb_desktop.sh.
#include <QApplication>
#include <QCheckBox>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>

#include "ansicht.h"
#include "darstellung/darstellung.h"
#include "darstellung/desktopdarstellung.h"
#include "dialogs/window2.h"
#include "dialogs/window3.h"
#include "model/kontrastfarben.h"
#include "tinte.h"

using namespace tarvelin;
using namespace tarvelin::test;

Q_DECLARE_METATYPE(tarvelin::Farbschema)

namespace {

const QString Pfad = QStringLiteral("/org/freedesktop/portal/desktop");
const QString Schnittstelle = QStringLiteral("org.freedesktop.portal.Settings");
const QString Aussehen = QStringLiteral("org.freedesktop.appearance");
const QString Farbschema_Schlüssel = QStringLiteral("color-scheme");
const QString Kontrast_Schlüssel = QStringLiteral("contrast");
const QString GNOME_Zugang = QStringLiteral("org.gnome.desktop.a11y.interface");
const QString GNOME_Kontrast = QStringLiteral("high-contrast");
const QString Verbindung = QStringLiteral("testportal");

// The desktop portal's Settings, on a bus connection of its own, as the real one answers.
class Testportal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
  public:
    unsigned wert = 0;
    unsigned kontrast = 0;
    bool nur_Read = false;       // xdg-desktop-portal before 1.17 (Debian 12): no ReadOne,
    bool ohne_Kontrast = false;  // no contrast, but GNOME's own key
    bool zurückhalten = false;   // holds its answers back until antworten()
    QList<QDBusMessage> gehalten;

    Testportal() : bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, Verbindung)) {
        bus_.registerObject(Pfad, this, QDBusConnection::ExportAllSlots);
        bus_.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
    }
    ~Testportal() override {
        bus_.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
        bus_.unregisterObject(Pfad);
        QDBusConnection::disconnectFromBus(Verbindung);
    }
    Testportal(const Testportal&) = delete;
    Testportal& operator=(const Testportal&) = delete;

    bool bereit() const { return bus_.isConnected(); }

    void antworten() {
        for (const QDBusMessage& frage : std::as_const(gehalten))
            bus_.send(frage.createReply(
                QVariant::fromValue(Antwort(frage.member(), frage.arguments().at(1).toString()))));
        gehalten.clear();
    }

    // The player changes a setting: the portal signals it to every app.
    void melde(unsigned neu, const QString& bereich = Aussehen,
               const QString& schlüssel = Farbschema_Schlüssel) {
        if (bereich == Aussehen && schlüssel == Farbschema_Schlüssel) wert = neu;
        sende(bereich, schlüssel, QVariant(neu));
    }

    // High Contrast switched: a portal with contrast signals it and GNOME's key, an older one
    // GNOME's key only.
    void melde_Kontrast(bool hoch) {
        kontrast = hoch ? 1 : 0;
        if (!ohne_Kontrast) sende(Aussehen, Kontrast_Schlüssel, QVariant(kontrast));
        sende(GNOME_Zugang, GNOME_Kontrast, QVariant(hoch));
    }

    void sende(const QString& bereich, const QString& schlüssel, const QVariant& wert) {
        QDBusMessage signal =
            QDBusMessage::createSignal(Pfad, Schnittstelle, QStringLiteral("SettingChanged"));
        signal << bereich << schlüssel << QVariant::fromValue(QDBusVariant(wert));
        bus_.send(signal);
    }

  public slots:
    QDBusVariant ReadOne(const QString& bereich, const QString& name) {
        if (nur_Read) {
            sendErrorReply(QDBusError::UnknownMethod, QStringLiteral("No such method"));
            return {};
        }
        return beantworte(bereich, name);
    }
    QDBusVariant Read(const QString& bereich, const QString& name) {
        return beantworte(bereich, name);
    }

  private:
    QDBusVariant beantworte(const QString& bereich, const QString& schlüssel) {
        const bool bekannt =
            (bereich == Aussehen && schlüssel == Farbschema_Schlüssel) ||
            (bereich == Aussehen && schlüssel == Kontrast_Schlüssel && !ohne_Kontrast) ||
            (bereich == GNOME_Zugang && schlüssel == GNOME_Kontrast);
        if (!bekannt) {
            sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                           QStringLiteral("Requested setting not found"));
            return {};
        }
        if (zurückhalten) {
            setDelayedReply(true);
            gehalten.append(message());
            return {};
        }
        return Antwort(message().member(), schlüssel);
    }
    // Read wraps the value in one more variant than ReadOne.
    QDBusVariant Antwort(const QString& methode, const QString& schlüssel) const {
        const QDBusVariant nackt(schlüssel == Farbschema_Schlüssel ? QVariant(wert)
                                 : schlüssel == Kontrast_Schlüssel ? QVariant(kontrast)
                                                                   : QVariant(kontrast == 1));
        return methode == QStringLiteral("Read") ? QDBusVariant(QVariant::fromValue(nackt)) : nackt;
    }

    QDBusConnection bus_;
};

QRgb Knopffarbe(QWidget* knopf) {
    const QImage bild = knopf->grab().toImage();
    return bild.pixel(bild.width() / 2, 3);
}

// A button's caption against its face, the colour most of its inside shows.
double Knopfkontrast(QWidget* knopf) {
    const QImage bild = knopf->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect innen = bild.rect().adjusted(3, 3, -3, -3);
    QMap<QRgb, int> anzahl;
    for (int y = innen.top(); y <= innen.bottom(); ++y)
        for (int x = innen.left(); x <= innen.right(); ++x) ++anzahl[bild.pixel(x, y)];
    const QRgb fläche = std::max_element(anzahl.cbegin(), anzahl.cend()).key();
    return Kontrast_von(Tinte(bild, innen, fläche), fläche);
}

// The colours the About page's text is drawn in, each tile's apart, by its code.
struct Seitenfarben {
    QSet<QRgb> text;
    QMap<char32_t, QRgb> kacheln;
};
Seitenfarben Farben_der_Seite(const QTextDocument& seite) {
    Seitenfarben farben;
    for (QTextBlock block = seite.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QString text = it.fragment().text();
            const QRgb farbe = it.fragment().charFormat().foreground().color().rgb();
            const char32_t code = text.toUcs4().value(0);
            if (code >= erster_Code && code <= letzter_Code)
                farben.kacheln[code] = farbe;
            else if (!text.trimmed().isEmpty())
                farben.text.insert(farbe);
        }
    return farben;
}

}  // namespace

class PortalTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void Antwort_beim_Start_data();
    void Antwort_beim_Start();
    void Start_wartet_nicht();
    void Wechsel_im_Spiel();
    void Spiel_wird_ganz_dunkel();
    void Dunkle_Plattform_bleibt();
    void Kontrast_beim_Start_data();
    void Kontrast_beim_Start();
    void Kontrast_im_Spiel_data();
    void Kontrast_im_Spiel();
    void Spiel_wird_kontrastreich_data();
    void Spiel_wird_kontrastreich();
    void Ohne_Sitzungsbus();

  private:
    bool ohne_Bus_ = false;
    QPalette Plattform_;
    std::unique_ptr<Testportal> portal_;
};

void PortalTest::initTestCase() {
    ohne_Bus_ = qgetenv("DBUS_SESSION_BUS_ADDRESS") == "unix:path=/nonexistent";
    Plattform_ = QApplication::palette();
}

// The cases are chosen on the command line: Ohne_Sitzungsbus alone without a bus, the others
// under dbus-run-session.
void PortalTest::init() {
    const bool ohne = QByteArray(QTest::currentTestFunction()) == "Ohne_Sitzungsbus";
    QVERIFY2(ohne == ohne_Bus_, ohne ? "needs DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent"
                                     : "needs the session bus of dbus-run-session");
    if (ohne) return;
    portal_ = std::make_unique<Testportal>();
    QVERIFY(portal_->bereit());
}

void PortalTest::cleanup() {
    portal_.reset();
    QCOMPARE(QApplication::palette(), Plattform_);  // nothing left behind for the next case
}

void PortalTest::Antwort_beim_Start_data() {
    QTest::addColumn<bool>("nur_Read");
    QTest::addColumn<unsigned>("wert");
    QTest::addColumn<Farbschema>("schema");
    QTest::newRow("GNOME dark (ReadOne)") << false << 1U << Farbschema::dunkel;
    QTest::newRow("GNOME default (ReadOne)") << false << 0U << Farbschema::unbekannt;
    QTest::newRow("light preference (ReadOne)") << false << 2U << Farbschema::hell;
    QTest::newRow("GNOME dark (Read only)") << true << 1U << Farbschema::dunkel;
    QTest::newRow("GNOME default (Read only)") << true << 0U << Farbschema::unbekannt;
    QTest::newRow("light preference (Read only)") << true << 2U << Farbschema::hell;
}

void PortalTest::Antwort_beim_Start() {
    QFETCH(bool, nur_Read);
    QFETCH(unsigned, wert);
    QFETCH(Farbschema, schema);
    portal_->nur_Read = nur_Read;
    portal_->wert = wert;
    Portalfarbschema gelesen;
    QTRY_VERIFY(gelesen.beantwortet());
    QVERIFY(gelesen.schema() == schema);
    QVERIFY(Farbschema_des_Desktops() == schema);  // offscreen: Qt itself reports none
}

// The game's start goes on while the portal is still thinking; its answer arrives later and is
// followed then.
void PortalTest::Start_wartet_nicht() {
    portal_->zurückhalten = true;
    portal_->wert = 1;
    Portalfarbschema gelesen;
    QSignalSpy gewechselt(&gelesen, &Portalfarbschema::gewechselt);
    QVERIFY(!gelesen.beantwortet());
    QTRY_COMPARE(portal_->gehalten.size(), 1);
    QVERIFY(gelesen.schema() == Farbschema::unbekannt);
    portal_->antworten();
    QTRY_COMPARE(gewechselt.size(), 1);
    QVERIFY(gelesen.schema() == Farbschema::dunkel);
}

// GNOME's setting switched back and forth during a game; other settings the portal signals
// (an accent colour, GNOME's own keys) change nothing.
void PortalTest::Wechsel_im_Spiel() {
    Portalfarbschema gelesen;
    QTRY_VERIFY(gelesen.beantwortet());
    QList<Farbschema> gesehen;
    connect(&gelesen, &Portalfarbschema::gewechselt, this,
            [&] { gesehen.append(gelesen.schema()); });
    portal_->melde(1);
    QTRY_COMPARE(gesehen.size(), 1);
    portal_->melde(2, Aussehen, QStringLiteral("accent-color"));
    portal_->melde(2, QStringLiteral("org.gnome.desktop.interface"), Farbschema_Schlüssel);
    portal_->melde(0);
    QTRY_COMPARE(gesehen.size(), 2);
    portal_->melde(2);
    QTRY_COMPARE(gesehen.size(), 3);
    QCOMPARE(gesehen,
             (QList<Farbschema>{Farbschema::dunkel, Farbschema::unbekannt, Farbschema::hell}));
}

// GNOME dark on a light platform palette: the window, its buttons, check box and counter, the
// board, the open win dialog and the About page turn dark; back on default, the platform's
// palette and the designed light board return exactly.
void PortalTest::Spiel_wird_ganz_dunkel() {
    Tonprotokoll töne;
    Desktopdarstellung darstellung;
    QTRY_VERIFY(Portalfarbschema::laufendes()->beantwortet());
    auto w = gestartetes_Fenster();
    QVERIFY(w);
    w->PushButton5_Action();  // the medium board, where every colour shows in full
    spiele_an(*w);
    const QImage hell = Inhaltsbild(*w);
    const QRgb Knopf_hell = Knopffarbe(w->PushButton1());
    QPointer<tarvelin::Window3> gewonnen = ::Window3();
    gewonnen->show();
    QVERIFY(QTest::qWaitForWindowExposed(gewonnen));

    portal_->melde(1);
    QTRY_VERIFY(darstellung.eigene_Palette());
    QCoreApplication::processEvents();
    QVERIFY(dunkle_Darstellung());
    const QImage bild = Inhaltsbild(*w);
    const QRgb hinten = Fensterfarbe(bild, *w);
    QCOMPARE(hex(hinten), QStringLiteral("#242424"));
    const Sollfarben soll = Sollfarben::für(*w, true);
    for (const Gruppe& g : Gruppen) {
        const QRgb tinte = Gruppentinte(bild, *w, g, hinten);
        QCOMPARE(hex(tinte), hex(soll.Gruppe(g)));
        QVERIFY2(Kontrast_von(tinte, hinten) >= Mindestkontrast, g.name);
    }
    QCOMPARE(hex(Tinte(bild, Zählerfeld(*w), hinten)), QStringLiteral("#ffffff"));
    for (QPushButton* knopf : {w->PushButton1(), w->PushButton3()}) {
        const QRgb farbe = Knopffarbe(knopf);
        QVERIFY2(Leuchtdichte(farbe & 0xFFFFFF) < 0.1,
                 qPrintable(hex(farbe) + QStringLiteral(" was ") + hex(Knopf_hell)));
    }
    const QImage kästchen = w->CheckBox1()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(Kontrast_von(Tinte(kästchen, kästchen.rect(), kästchen.pixel(0, 0)),
                         kästchen.pixel(0, 0)) >= Mindestkontrast);
    QCOMPARE(hex(kästchen.pixel(0, 0)), QStringLiteral("#242424"));
    const QImage dialog = gewonnen->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(hex(dialog.pixel(5, 5)), QStringLiteral("#242424"));
    QCOMPARE(hex(Tinte(dialog, gewonnen->TextField1()->geometry(), dialog.pixel(5, 5))),
             QStringLiteral("#ffffff"));
    {
        QPointer<tarvelin::Window2> über = ::Window2();
        über->show();
        QVERIFY(QTest::qWaitForWindowExposed(über));
        QVERIFY(über->html_file().endsWith(QStringLiteral("index_dark.html")));
        delete über;
    }

    portal_->melde(0);
    QTRY_VERIFY(!darstellung.eigene_Palette());
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::palette(), Plattform_);
    QVERIFY(!dunkle_Darstellung());
    QVERIFY(Inhaltsbild(*w) == hell);
    QCOMPARE(hex(Knopffarbe(w->PushButton1())), hex(Knopf_hell));
    delete gewonnen;
}

// A platform whose palette is dark already (GTK's dark theme, Plasma's Breeze Dark) keeps it,
// and so does a light desktop's.
void PortalTest::Dunkle_Plattform_bleibt() {
    QPalette dunkel(Plattform_);
    dunkel.setColor(QPalette::Window, QColor(0x20, 0x23, 0x26));
    dunkel.setColor(QPalette::WindowText, QColor(0xfc, 0xfc, 0xfc));
    QApplication::setPalette(dunkel);
    portal_->wert = 1;
    {
        Desktopdarstellung darstellung;
        QTRY_VERIFY(Portalfarbschema::laufendes()->beantwortet());
        QVERIFY(!darstellung.eigene_Palette());
        QCOMPARE(QApplication::palette(), dunkel);
    }
    QApplication::setPalette(Plattform_);
    portal_->wert = 2;
    Desktopdarstellung darstellung;
    QTRY_VERIFY(Portalfarbschema::laufendes()->beantwortet());
    QVERIFY(!darstellung.eigene_Palette());
    QCOMPARE(QApplication::palette(), Plattform_);
}

void PortalTest::Kontrast_beim_Start_data() {
    QTest::addColumn<bool>("alt");
    QTest::addColumn<bool>("hoch");
    QTest::newRow("High Contrast (contrast)") << false << true;
    QTest::newRow("normal (contrast)") << false << false;
    QTest::newRow("High Contrast (Debian 12: GNOME's key)") << true << true;
    QTest::newRow("normal (Debian 12: GNOME's key)") << true << false;
}

// Where the portal has no contrast of its own (Debian 12's), GNOME's key tells it.
void PortalTest::Kontrast_beim_Start() {
    QFETCH(bool, alt);
    QFETCH(bool, hoch);
    portal_->nur_Read = alt;
    portal_->ohne_Kontrast = alt;
    portal_->kontrast = hoch ? 1 : 0;
    Portalkontrast gelesen;
    QTRY_VERIFY(gelesen.beantwortet());
    QCOMPARE(gelesen.wunsch(), hoch ? Kontrastwunsch::hoch : Kontrastwunsch::normal);
    QCOMPARE(hoher_Kontrast(), hoch);  // offscreen: Qt itself tells none
}

void PortalTest::Kontrast_im_Spiel_data() {
    QTest::addColumn<bool>("alt");
    QTest::newRow("contrast") << false;
    QTest::newRow("Debian 12: GNOME's key") << true;
}

// High Contrast switched on and off during a game. Where the portal has contrast, that is what
// counts: GNOME's key alone does not switch it.
void PortalTest::Kontrast_im_Spiel() {
    QFETCH(bool, alt);
    portal_->nur_Read = alt;
    portal_->ohne_Kontrast = alt;
    Portalfarbschema schema;
    Portalkontrast gelesen;
    QTRY_VERIFY(gelesen.beantwortet() && schema.beantwortet());
    QList<bool> gesehen;
    connect(&gelesen, &Portalkontrast::gewechselt, this, [&] { gesehen.append(hoher_Kontrast()); });
    portal_->melde_Kontrast(true);
    QTRY_COMPARE(gesehen.size(), 1);
    if (!alt) {
        portal_->sende(GNOME_Zugang, GNOME_Kontrast, QVariant(false));
        portal_->melde(1);  // comes after it: once the scheme is seen, so is GNOME's key
        QTRY_VERIFY(schema.schema() == Farbschema::dunkel);
    }
    portal_->sende(Aussehen, QStringLiteral("accent-color"), QVariant(1U));
    portal_->melde_Kontrast(false);
    QTRY_COMPARE(gesehen.size(), 2);
    QCOMPARE(gesehen, (QList<bool>{true, false}));
}

void PortalTest::Spiel_wird_kontrastreich_data() {
    QTest::addColumn<bool>("dunkel");
    QTest::newRow("light") << false;
    QTest::newRow("GNOME dark") << true;
}

// High Contrast switched on during a game, light or dark: each group in its colour of the
// high-contrast set, the counter, the buttons (a disabled one too) and the open win dialog's
// text in the palette's high-contrast colours, the selected flower readable on a mark that
// stands out, the About page in the palette's colours; switched off, everything as before.
void PortalTest::Spiel_wird_kontrastreich() {
    QFETCH(bool, dunkel);
    Tonprotokoll töne;
    portal_->wert = dunkel ? 1 : 0;
    Desktopdarstellung darstellung;
    QTRY_VERIFY(Portalfarbschema::laufendes()->beantwortet() &&
                Portalkontrast::laufender()->beantwortet());
    auto w = gestartetes_Fenster();
    QVERIFY(w);
    w->PushButton5_Action();  // the medium board: every colour in full, "Groß" disabled
    spiele_an(*w);
    QCoreApplication::processEvents();
    const QImage vorher = Inhaltsbild(*w);
    const QPalette Palette_vorher = QApplication::palette();
    QPointer<tarvelin::Window3> gewonnen = ::Window3();
    gewonnen->show();
    QVERIFY(QTest::qWaitForWindowExposed(gewonnen));

    portal_->melde_Kontrast(true);
    QTRY_VERIFY(hoher_Kontrast());
    QCoreApplication::processEvents();
    QCOMPARE(dunkle_Darstellung(), dunkel);
    const Kontrastsatz& satz = Kontrastsatz_für(dunkel);
    const QImage bild = Inhaltsbild(*w);
    const QRgb hinten = Fensterfarbe(bild, *w);
    QCOMPARE(hex(hinten), hex(satz.fenster));
    for (const Gruppe& g : Gruppen)
        QCOMPARE(hex(Gruppentinte(bild, *w, g, hinten)),
                 hex(satz.Farbe(Spielfeld::Farbe(g.erster))));
    QVERIFY(Kontrast_von(Tinte(bild, Zählerfeld(*w), hinten), hinten) >= Hochkontrast);
    QVERIFY(Knopfkontrast(w->PushButton1()) >= Hochkontrast);
    QVERIFY(!w->PushButton3()->isEnabled());
    const double ausgegraut = Knopfkontrast(w->PushButton3());
    QVERIFY2(ausgegraut >= Mindestkontrast, qPrintable(QString::number(ausgegraut)));
    const QRect feld = Feld(*w, Markiert);
    const QRgb karte = bild.pixel(feld.left() + 1, feld.center().y());
    QVERIFY2(Kontrast_von(karte, hinten) >= Grafikkontrast, qPrintable(hex(karte)));
    const QRgb auf_der_Karte = Tinte(bild, Karte(feld), karte);
    QVERIFY2(Kontrast_von(auf_der_Karte, karte) >= Mindestkontrast,
             qPrintable(hex(auf_der_Karte) + QStringLiteral(" on ") + hex(karte)));
    const QImage dialog = gewonnen->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb Dialoggrund = dialog.pixel(5, 5);
    QVERIFY(Kontrast_von(Tinte(dialog, gewonnen->TextField1()->geometry(), Dialoggrund),
                         Dialoggrund) >= Hochkontrast);
    {
        QPointer<tarvelin::Window2> über = ::Window2();
        über->show();
        QVERIFY(QTest::qWaitForWindowExposed(über));
        const QPalette& p = über->HTMLViewer1()->palette();
        const Seitenfarben farben = Farben_der_Seite(*über->HTMLViewer1()->document());
        for (const QRgb farbe : farben.text)
            QVERIFY2(
                farbe == p.color(QPalette::Text).rgb() || farbe == p.color(QPalette::Link).rgb(),
                qPrintable(hex(farbe)));
        QVERIFY(Kontrast_von(p.color(QPalette::Text).rgb(), p.color(QPalette::Base).rgb()) >=
                Hochkontrast);
        QVERIFY(!farben.kacheln.isEmpty());
        for (auto it = farben.kacheln.cbegin(); it != farben.kacheln.cend(); ++it)
            QCOMPARE(hex(it.value()), hex(satz.Farbe(Spielfeld::Farbe(it.key()))));
        const QImage seite = über->HTMLViewer1()->viewport()->grab().toImage();
        QCOMPARE(hex(seite.pixel(2, 2)), hex(p.color(QPalette::Base).rgb()));
        delete über;
    }

    portal_->melde_Kontrast(false);
    QTRY_VERIFY(!hoher_Kontrast());
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::palette(), Palette_vorher);
    QVERIFY(Inhaltsbild(*w) == vorher);
    delete gewonnen;
    portal_->melde(0);
    QTRY_VERIFY(!dunkle_Darstellung());
}

// Without a session bus nothing is asked and nothing changes.
void PortalTest::Ohne_Sitzungsbus() {
    Desktopdarstellung darstellung;
    QCoreApplication::processEvents();
    QVERIFY(!Portalfarbschema::laufendes()->beantwortet());
    QVERIFY(Farbschema_des_Desktops() == Farbschema::unbekannt);
    QVERIFY(!darstellung.eigene_Palette());
}

QTEST_MAIN(PortalTest)
#include "portal_test.moc"
