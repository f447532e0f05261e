/*
 * Drives the prospectus page through its named controls, as a user would, and checks both what the
 * page shows and what it writes back to the system. Each test builds its own TAmbientePrincipale
 * first and then a TPagina on it, because the page works on that environment's context. System
 * values set before TPagina are seen at construction, while later ones are picked up through
 * Prepara or after a dialog closes. Previews end up as page counts in a list, messages and file
 * choices go through the environment's Ui, and printed output is checked by reading the PDF back.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include "aiutidialoghi.h"
#include "ambienteprincipale.h"
#include "model/gestorelistacolonne.h"
#include "printing/registratorepagine.h"
#include "ui/principale/finestrecomandi.h"
#include "ui/stampa/gruppostampante.h"
#include "ui/stampa/paginaprospetto.h"

namespace {

// The step's pieces around the page: the printer group (with its PDF entry) and the columns.
struct TPagina {
    // The environment must outlive this object: the group, the page and the participants handler
    // all refer to it.
    explicit TPagina(TAmbientePrincipale& a)
        : Gruppo(a.Contesto->Stampanti(), nullptr), Pagina(*a.Contesto, Gruppo, Colonne, nullptr) {
        Gruppo.Prepara();
        // As the printing step does: the page asks, the step runs the participants dialog.
        QObject::connect(&Pagina, &TPaginaProspetto::PartecipantiRichiesti, &Pagina,
                         [&a, this] { FinestreComandi::Partecipanti(*a.Contesto, &Pagina); });
        // Replaces the preview window with a record of page counts and titles, so a preview
        // neither blocks the test nor needs closing.
        Pagina.MostraAnteprima = [this](const TRegistratorePagine& pagine, const QString& titolo) {
            Anteprime << pagine.NumeroPagine();
            Titoli << titolo;
        };
    }
    // Returns null when no child has that name and type. The tests use the result unchecked, so a
    // renamed control crashes them; nomiDeiControlli is the one that reports the missing name.
    template <typename T> T* W(const char* nome) { return Pagina.findChild<T*>(QString::fromLatin1(nome)); }
    TGruppoStampante Gruppo;
    // Declared before Pagina because members are built in declaration order and the page's
    // constructor receives both Gruppo and Colonne. Destruction runs the other way, so the page
    // goes first.
    T_GestoreListaColonne Colonne;
    TPaginaProspetto Pagina;
    QList<int> Anteprime;
    QStringList Titoli;
};

// Fills the grid with the numbers 1 to 20, which the page needs before it will preview or print. A
// failed QVERIFY here returns from this helper only; the calling test is marked failed but keeps
// running.
void Completa(TAmbientePrincipale& a) {
    TCombinazione numeri;
    for (int n = 1; n <= 20; ++n)
        numeri.Aggiungi(static_cast<std::uint8_t>(n));
    a.Cruciverba().Esplora();
    QVERIFY(a.Cruciverba().InserisciNumeri(1, 1, numeri, TCombinazione(), false));
}

} // namespace

class TestPaginaProspetto : public QObject {
    Q_OBJECT
private slots:
    void nomiDeiControlli() {
        TAmbientePrincipale a;
        TPagina p(a);
        for (const char* nome :
             {"RadioCed",       "RadioCedA4", "ComboNumCed", "RadioA4",         "CheckCommento",
              "BtnCommento",    "CheckTab",   "BtnImp",      "EditIniziale",    "EditFinale",
              "EditLogo",       "BtnSelLogo", "CheckColore", "SpinNumConc",     "DataConcorso",
              "RadioCopiaPart", "RadioSpec",  "SpinCopie",   "BtnPartecipanti", "StampaBtn",
              "BtnAnteprima"})
            QVERIFY2(p.W<QWidget>(nome) != nullptr, nome);
        QVERIFY(p.W<QRadioButton>("RadioA4")->isChecked());
        QCOMPARE(p.W<QComboBox>("ComboNumCed")->currentText(), QStringLiteral("3 cedole per foglio"));
        QCOMPARE(p.W<QSpinBox>("SpinCopie")->maximum(), 120);
        QCOMPARE(p.W<QSpinBox>("SpinNumConc")->maximum(), 366);
    }

    void progressivoDalConcorso() {
        TAmbientePrincipale a;
        a.Sistema().NumeroConcorso = 111;
        TPagina p(a);
        // Draw 111 is proposed as 01110 in both fields straight from the constructor, with no
        // Prepara call.
        QCOMPARE(p.W<QLineEdit>("EditIniziale")->text(), QStringLiteral("01110"));
        QCOMPARE(p.W<QLineEdit>("EditFinale")->text(), QStringLiteral("01110"));
        // A number the user wrote stays when the draw changes; the proposed one follows it.
        p.W<QLineEdit>("EditFinale")->setText(QStringLiteral("01125"));
        a.Sistema().NumeroConcorso = 112;
        p.Pagina.Prepara();
        QCOMPARE(p.W<QLineEdit>("EditFinale")->text(), QStringLiteral("01125"));
        QCOMPARE(p.W<QSpinBox>("SpinNumConc")->value(), 112);
        // The spin box works in the other direction too: a value set on the page goes straight
        // into the system.
        p.W<QSpinBox>("SpinNumConc")->setValue(120);
        QCOMPARE(a.Sistema().NumeroConcorso, 120);
    }

    void copiePerPartecipante_data() {
        QTest::addColumn<int>("soci");
        QTest::addColumn<bool>("abilitato");
        // With a single participant, one copy each makes no sense as a choice, so the page falls
        // back to RadioSpec.
        QTest::newRow("uno") << 1 << false;
        QTest::newRow("tre") << 3 << true;
    }
    void copiePerPartecipante() {
        QFETCH(int, soci);
        QFETCH(bool, abilitato);
        TAmbientePrincipale a;
        a.Sistema().Soci.NumeroSoci = soci;
        TPagina p(a);
        p.Pagina.Prepara();
        QCOMPARE(p.W<QRadioButton>("RadioCopiaPart")->isEnabled(), abilitato);
        QCOMPARE(p.W<QRadioButton>("RadioSpec")->isChecked(), !abilitato);
    }

    void partecipantiScelti() {
        TAmbientePrincipale a;
        TPagina p(a);
        p.Pagina.Prepara();
        QVERIFY(!p.W<QRadioButton>("RadioCopiaPart")->isEnabled());
        // While the participants dialog is open the list gains a second participant.
        bool aperto = false;
        // Queued before the click because the click does not return until the modal dialog closes;
        // the timer then fires inside the dialog's own event loop. Help topic 28 identifies the
        // participants dialog.
        QTimer::singleShot(0, [&] {
            QWidget* dialogo = QApplication::activeModalWidget();
            aperto = dialogo != nullptr && dialogo->property("ArgomentoAiuto").toInt() == 28;
            a.Sistema().Soci.NumeroSoci = 2;
            if (dialogo != nullptr)
                dialogo->close();
        });
        p.W<QPushButton>("BtnPartecipanti")->click();
        QVERIFY(aperto);
        // The test does not call Prepara again, so this holds only if closing the dialog refreshes
        // the page by itself.
        QVERIFY(p.W<QRadioButton>("RadioCopiaPart")->isEnabled());
        QVERIFY(p.W<QRadioButton>("RadioCopiaPart")->isChecked());
    }

    void regolaDelFormato_data() {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<bool>("combo");
        QTest::addColumn<bool>("foglio");
        QTest::addColumn<bool>("colore");
        // The combo belongs to coupons on A4 alone, the table and comment boxes to the full A4
        // sheet alone, and colour to both A4 layouts.
        QTest::newRow("A4") << "RadioA4" << false << true << true;
        QTest::newRow("cedole su A4") << "RadioCedA4" << true << false << true;
        QTest::newRow("cedolina") << "RadioCed" << false << false << false;
    }
    void regolaDelFormato() {
        QFETCH(QString, radio);
        QFETCH(bool, combo);
        QFETCH(bool, foglio);
        QFETCH(bool, colore);
        TAmbientePrincipale a;
        TPagina p(a);
        p.Pagina.show();
        // The click lands near the left edge, on the radio's indicator. The default centre point
        // can fall beyond the label, where a radio button ignores the mouse. The page is shown
        // first so that it can receive mouse events.
        QTest::mouseClick(p.W<QRadioButton>(radio.toLatin1().constData()), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(p.W<QComboBox>("ComboNumCed")->isEnabled(), combo);
        QCOMPARE(p.W<QCheckBox>("CheckTab")->isEnabled(), foglio);
        QCOMPARE(p.W<QCheckBox>("CheckCommento")->isEnabled(), foglio);
        QCOMPARE(p.W<QCheckBox>("CheckColore")->isEnabled(), colore);
    }

    void incompletoNonStampa() {
        TAmbientePrincipale a;
        TPagina p(a);
        p.W<QPushButton>("BtnAnteprima")->click();
        p.W<QPushButton>("StampaBtn")->click();
        p.W<QPushButton>("BtnImp")->click();
        QVERIFY(p.Anteprime.isEmpty());
        // One message for each of the three buttons: none stays silent and none reports twice.
        QCOMPARE(a.Ui.Messaggi().size(), 3);
        for (const QString& m : a.Ui.Messaggi())
            QVERIFY(m.contains(QStringLiteral("Il Cruciverba non è completo.")));
    }

    void anteprimaEStampa_data() {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<int>("perFoglio");
        QTest::addColumn<int>("copie");
        QTest::addColumn<int>("anteprima");
        QTest::addColumn<int>("stampate");
        QTest::newRow("A4, la prima copia") << "RadioA4" << 0 << 5 << 1 << 5;
        // Index 1 puts four coupons on a sheet, so 9 copies need 3 sheets (4 + 4 + 1), and preview
        // and print agree. In the A4 and single-coupon rows the preview shows one copy while
        // printing gives a page per copy.
        QTest::newRow("4 cedole, 9 copie") << "RadioCedA4" << 1 << 9 << 3 << 3;
        QTest::newRow("3 cedole, 3 copie") << "RadioCedA4" << 0 << 3 << 1 << 1;
        QTest::newRow("cedolina") << "RadioCed" << 0 << 2 << 1 << 2;
    }
    void anteprimaEStampa() {
        QFETCH(QString, radio);
        QFETCH(int, perFoglio);
        QFETCH(int, copie);
        QFETCH(int, anteprima);
        QFETCH(int, stampate);
        TAmbientePrincipale a;
        Completa(a);
        TPagina p(a);
        // The page holds a reference to this list, so filling it after construction is enough.
        a.Sistema().SviluppaColonne(p.Colonne);
        p.Pagina.Prepara();
        p.W<QRadioButton>(radio.toLatin1().constData())->setChecked(true);
        p.W<QComboBox>("ComboNumCed")->setCurrentIndex(perFoglio);
        // Selects the explicit copy count, so that SpinCopie decides how many are printed. It
        // comes after Prepara, which may choose the copy mode itself.
        p.W<QRadioButton>("RadioSpec")->setChecked(true);
        p.W<QSpinBox>("SpinCopie")->setValue(copie);
        p.W<QPushButton>("BtnAnteprima")->click();
        // Comparing the whole list also proves that the preview was requested exactly once.
        QCOMPARE(p.Anteprime, QList<int>{anteprima});

        // "Stampa" on the PDF entry asks for the file and writes every copy.
        const QString pdf = a.Radici.Percorso(QStringLiteral("prospetto.pdf"));
        // The answer must be queued before Stampa, which asks for the file name while it runs.
        a.Ui.ProssimoFile(pdf);
        QVERIFY(p.Pagina.Stampa(true));
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray dati = file.readAll();
        // "/Type /Page" also matches the page tree's "/Type /Pages", so those are subtracted: 3
        // pages under one tree node count as 4 - 1 = 3.
        QCOMPARE(dati.count("/Type /Page") - dati.count("/Type /Pages"), static_cast<qsizetype>(stampate));
        QVERIFY(a.Ui.Messaggi().isEmpty());
    }

    void logoDescritto() {
        TAmbientePrincipale a;
        a.Sistema().LogoProspetto.NessunLogo = false;
        a.Sistema().LogoProspetto.Segno = 0;
        TPagina p(a);
        p.Pagina.Prepara();
        QCOMPARE(p.W<QLineEdit>("EditLogo")->text(), QStringLiteral("Segno casuale"));
        a.Sistema().LogoProspetto.Segno = 3;
        // Cleared so that the later checks see only what the chooser changed.
        a.Sistema().Modificato = false;
        // The chooser opens on the system's logo; Annulla keeps it, and the sign is shown.
        QVERIFY(ConDialogo([&] { p.W<QPushButton>("BtnSelLogo")->click(); },
                           [](QWidget* d) { Trova<QPushButton>(d, QStringLiteral("BtnAnnulla"))->click(); }));
        QCOMPARE(p.W<QLineEdit>("EditLogo")->text(), QStringLiteral("Gemelli"));
        QVERIFY(!a.Sistema().Modificato);
        // OK with "Non stampare loghi" changes the system, which then asks to be saved.
        QVERIFY(ConDialogo([&] { p.W<QPushButton>("BtnSelLogo")->click(); },
                           [](QWidget* d) {
                               Trova<QCheckBox>(d, QStringLiteral("CheckNonSt"))->setChecked(true);
                               Trova<QPushButton>(d, QStringLiteral("BtnOk"))->click();
                           }));
        QCOMPARE(p.W<QLineEdit>("EditLogo")->text(), QStringLiteral("Nessun logo"));
        QVERIFY(a.Sistema().Modificato);
    }
};

// Supplies the QApplication that widgets need. The moc include below is required because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestPaginaProspetto)
#include "tst_paginaprospetto.moc"
