#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include "aiutidialoghi.h"
#include "ambienteprincipale.h"
#include "model/gestorelistacolonne.h"
#include "printing/formstampabollette.h"
#include "printing/taraturaschedine.h"
#include "ui/stampa/gruppostampante.h"
#include "ui/stampa/paginaschedine.h"

using namespace Qt::StringLiterals;

namespace {

const QString MessaggioIncompleto = u"Il Cruciverba non è completo. Utilizzare la sezione \"Numeri in "
                                    u"Gioco\" per inserire i numeri all'interno del Cruciverba."_s;

// The page as the printing step holds it, on a started program with no printer installed.
struct TBanco {
    TAmbientePrincipale A;
    T_GestoreListaColonne Colonne;
    std::unique_ptr<TGruppoStampante> Gruppo;
    std::unique_ptr<TPaginaSchedine> Pagina;

    // The configuration's playslip kind and the columns per playslip last chosen.
    explicit TBanco(qint32 tipo = 1, qint32 perSchedina = 5) {
        A.Contesto->Configurazione().Tiposchedina = tipo;
        A.Contesto->Configurazione().TaraturaSchedine.ColPerSched = perSchedina;
        Gruppo = std::make_unique<TGruppoStampante>(A.Contesto->Stampanti(), nullptr);
        Pagina = std::make_unique<TPaginaSchedine>(*A.Contesto, *Gruppo, Colonne, nullptr);
    }
    // A 10 x 10 grid with the numbers 1..20: its 20 lines are the columns.
    void Completa() {
        TCombinazione numeri;
        for (int n = 1; n <= 20; ++n)
            numeri.Aggiungi(static_cast<std::uint8_t>(n));
        A.Cruciverba().InserisciNumeri(1, 1, numeri, TCombinazione(), false);
        A.Cruciverba().Esplora();
        A.Sistema().NomeSistema = A.Radici.Percorso(u"Prova.TSY"_s);
        QVERIFY(A.Cruciverba().Completo());
        QVERIFY(A.Sistema().SviluppaColonne(Colonne));
    }
    void Prepara() {
        Gruppo->Prepara();
        Pagina->Prepara();
    }
    template <typename W> W* T(const QString& nome) { return Trova<W>(Pagina.get(), nome); }
    QSpinBox* Spin() { return T<QSpinBox>(u"frmStSpinCps"_s); }
    QString Tutte() { return T<QRadioButton>(u"FrmStRadioTutte"_s)->text(); }
    void Seleziona(const QString& testo) {
        T<QRadioButton>(u"FrmStRadioDa"_s)->click();
        T<QLineEdit>(u"FrmStEditBollette"_s)->setText(testo);
    }
    // "Anteprima": the pages the preview window shows, or -1 when no window came up. The window's
    // help topic and the busy cursor while it is up are kept.
    int Anteprima() {
        int pagine = -1;
        ConDialogo([&] { T<QPushButton>(u"FrmStBtnAnteprima"_s)->click(); },
                   [&](QWidget* d) {
                       if (d->objectName() != u"Anteprima")
                           return;
                       pagine = Trova<QSpinBox>(d, u"SpinPagina"_s)->maximum();
                       ArgomentoAnteprima = d->property("ArgomentoAiuto").toInt();
                       AtteseInAnteprima = A.Ui.Attese;
                   });
        return pagine;
    }
    int ArgomentoAnteprima = 0;
    int AtteseInAnteprima = -1;
};

void Colonne(T_GestoreListaColonne& colonne, int n) {
    colonne.Clear();
    for (int i = 0; i < n; ++i)
        colonne.AggiungiColonna(T_Colonna{});
}

} // namespace

class TstPaginaSchedine : public QObject {
    Q_OBJECT
private slots:
    // The page as it opens: the kind of the configuration, the columns last chosen within the
    // kind's limit, and "Tutte" counting the playslips 23 columns fill.
    void impostazione_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("perSchedina");
        QTest::addColumn<int>("spin");
        QTest::addColumn<bool>("spinAttivo");
        QTest::addColumn<QString>("tutte");
        QTest::newRow("una colonna") << 1 << 5 << 1 << false << u"Tutte (23)"_s;
        QTest::newRow("una colonna, orizzontale") << 2 << 1 << 1 << false << u"Tutte (23)"_s;
        QTest::newRow("cinque colonne, 1 diventa 5") << 3 << 1 << 5 << true << u"Tutte (5)"_s;
        QTest::newRow("cinque colonne, 2 per schedina") << 4 << 2 << 2 << true << u"Tutte (12)"_s;
    }
    void impostazione() {
        QFETCH(int, tipo);
        QFETCH(int, perSchedina);
        QFETCH(int, spin);
        QFETCH(bool, spinAttivo);
        QFETCH(QString, tutte);
        TBanco b(tipo, perSchedina);
        Colonne(b.Colonne, 23);
        b.Prepara();
        QCOMPARE(b.Spin()->value(), spin);
        QCOMPARE(b.Spin()->maximum(), tipo < 3 ? 1 : 5);
        QCOMPARE(b.Spin()->isEnabled(), spinAttivo);
        QCOMPARE(b.Tutte(), tutte);
        QCOMPARE(b.T<QRadioButton>(u"frmStRadio5C"_s)->isChecked(), tipo > 2);
        QCOMPARE(b.T<QRadioButton>(u"FrmStRadioOriz"_s)->isChecked(), tipo % 2 == 0);
        QVERIFY(b.T<QRadioButton>(u"FrmStRadioTutte"_s)->isChecked());
        QVERIFY(b.T<QRadioButton>(u"FrmStRadioSchedine"_s)->isChecked());
        QVERIFY(!b.T<QPushButton>(u"FrmStBtnImpostaTabulato"_s)->isEnabled());
        QCOMPARE(b.Pagina->StampaBollette().MaxSchedine, b.Tutte().mid(7).chopped(1).toInt());
    }

    // The kind radios and the spin as the user works them.
    void sceltaDelTipo() {
        TBanco b(3, 5);
        Colonne(b.Colonne, 23);
        b.Prepara();
        b.Spin()->setValue(2);
        QCOMPARE(b.Tutte(), u"Tutte (12)"_s);
        b.T<QRadioButton>(u"frmStRadio1C"_s)->click();
        QCOMPARE(b.Spin()->value(), 1);
        QCOMPARE(b.Spin()->maximum(), 1);
        QVERIFY(!b.Spin()->isEnabled());
        QCOMPARE(b.Tutte(), u"Tutte (23)"_s);
        QCOMPARE(b.Pagina->StampaBollette().CurrTipo, 1);
        b.T<QRadioButton>(u"frmStRadio5C"_s)->click();
        QCOMPARE(b.Spin()->value(), 5);
        QVERIFY(b.Spin()->isEnabled());
        QCOMPARE(b.Tutte(), u"Tutte (5)"_s);
        b.T<QRadioButton>(u"FrmStRadioOriz"_s)->click();
        QCOMPARE(b.Pagina->StampaBollette().CurrTipo, 4);
        QCOMPARE(b.Spin()->value(), 5);
        // The listing's settings are offered with the listing only.
        b.T<QRadioButton>(u"FrmStRadioTabulato"_s)->click();
        QVERIFY(b.T<QPushButton>(u"FrmStBtnImpostaTabulato"_s)->isEnabled());
        // Setting the page up again goes back to the configuration's kind, "Tutte" and "Schedine".
        b.Pagina->ImpostaTutto();
        QCOMPARE(b.Pagina->StampaBollette().CurrTipo, 3);
        QVERIFY(b.T<QRadioButton>(u"FrmStRadioSchedine"_s)->isChecked());
        QVERIFY(!b.T<QPushButton>(u"FrmStBtnImpostaTabulato"_s)->isEnabled());
    }

    // The preview shows the pages of the selection (the stub first when ticked), and the job's kind
    // and columns per playslip are saved with the configuration.
    void anteprima_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("cedolina");
        QTest::addColumn<QString>("selezione");
        QTest::addColumn<int>("pagine");
        QTest::newRow("5 per schedina, con cedolina") << 3 << true << QString() << 5;
        QTest::newRow("1 per schedina, senza cedolina") << 1 << false << QString() << 20;
        QTest::newRow("schedine 1 e 3, con cedolina") << 4 << true << u"1, 3"_s << 3;
        QTest::newRow("intervallo 2-19") << 2 << false << u"2-19"_s << 18;
    }
    void anteprima() {
        QFETCH(int, tipo);
        QFETCH(bool, cedolina);
        QFETCH(QString, selezione);
        QFETCH(int, pagine);
        TBanco b(tipo < 3 ? 3 : 1, 5); // the page's radios, not the configuration, choose the kind
        b.Completa();
        b.Prepara();
        b.T<QRadioButton>(tipo < 3 ? u"frmStRadio1C"_s : u"frmStRadio5C"_s)->click();
        b.T<QRadioButton>(tipo % 2 == 0 ? u"FrmStRadioOriz"_s : u"FrmStRadioVert"_s)->click();
        b.T<QCheckBox>(u"FrmStCheckCed"_s)->setChecked(cedolina);
        if (!selezione.isEmpty())
            b.Seleziona(selezione);
        QCOMPARE(b.Anteprima(), pagine);
        QCOMPARE(b.ArgomentoAnteprima, 115);
        QCOMPARE(b.AtteseInAnteprima, 0); // the job is over: no busy cursor over the preview
        QCOMPARE(b.A.Ui.Messaggi(), QStringList{});
        QCOMPARE(b.A.Ui.Attese, 0);
        const TConfigurazione& c = b.A.Contesto->Configurazione();
        QCOMPARE(c.Tiposchedina, tipo);
        QFile taratura(T_TaraturaSchedine::NomeFile());
        QVERIFY(taratura.open(QIODevice::ReadOnly));
        QCOMPARE(taratura.read(8).mid(4), QByteArray::fromHex(tipo < 3 ? "01000000" : "05000000"));
    }

    // "Stampa " on the PDF entry writes the playslips to the file the user names; a cancelled
    // chooser writes nothing.
    void stampaPdf_data() {
        QTest::addColumn<bool>("scelto");
        QTest::newRow("file scelto") << true;
        QTest::newRow("scelta annullata") << false;
    }
    void stampaPdf() {
        QFETCH(bool, scelto);
        TBanco b(3, 5);
        b.Completa();
        b.Prepara();
        QCOMPARE(b.Gruppo->Stampante(), u"PDF"_s);
        QTemporaryDir cartella;
        const QString file = cartella.filePath(u"Schedine.pdf"_s);
        if (scelto)
            b.A.Ui.ProssimoFile(file);
        b.T<QPushButton>(u"FrmStBtnStampa"_s)->click();
        QCOMPARE(QFile::exists(file), scelto);
        QCOMPARE(QDir(cartella.path()).entryList(QDir::Files),
                 scelto ? QStringList{u"Schedine.pdf"_s} : QStringList{});
        QCOMPARE(b.A.Ui.Messaggi(), QStringList{});
        QCOMPARE(b.A.Ui.Registro.filter(u"SalvaFile"_s).size(), 1);
        if (scelto) {
            QFile pdf(file);
            QVERIFY(pdf.open(QIODevice::ReadOnly));
            const QByteArray dati = pdf.readAll();
            QVERIFY(dati.startsWith("%PDF"));
            QVERIFY(dati.trimmed().endsWith("%%EOF"));
            QCOMPARE(b.Pagina->StampaBollette().PagineStampate, 5); // the stub and 4 playslips of 5 columns
        }
    }

    // "Taratura": the calibration dialog with its help topic; a kind made the default there is the
    // page's kind once the dialog closes.
    void taratura() {
        TBanco b(1, 5);
        b.Completa();
        b.Prepara();
        b.A.Ui.ProssimaRisposta(TRisposta::Si); // use the edited kind as the default
        int argomento = 0;
        QVERIFY(ConDialogo([&] { b.T<QPushButton>(u"FrmStBtnTaratura"_s)->click(); },
                           [&](QWidget* d) {
                               argomento = d->property("ArgomentoAiuto").toInt();
                               Trova<QRadioButton>(d, u"Radio5C"_s)->click();
                               Trova<QAbstractButton>(d, u"OKBtn"_s)->click();
                           }));
        QCOMPARE(argomento, 45);
        QCOMPARE(b.A.Contesto->Configurazione().Tiposchedina, 3);
        QVERIFY(QFile::exists(T_TaraturaSchedine::NomeFile()));
        QVERIFY(b.T<QRadioButton>(u"frmStRadio5C"_s)->isChecked());
        QCOMPARE(b.Spin()->value(), 5);
        QCOMPARE(b.Tutte(), u"Tutte (4)"_s);
    }

    // A selection the parser refuses: the message, and no job at all (no chooser, no preview).
    void selezioneNonValida_data() {
        QTest::addColumn<QString>("selezione");
        QTest::newRow("intervallo rovesciato") << u"5-3"_s;
        QTest::newRow("oltre l'ultima") << u"1,5"_s;
        QTest::newRow("lettera") << u"2,a"_s;
    }
    void selezioneNonValida() {
        QFETCH(QString, selezione);
        TBanco b(3, 5); // 20 columns, 4 playslips
        b.Completa();
        b.Prepara();
        b.Seleziona(selezione);
        const QString messaggio = u"Gli intervalli o le schedine indicate non sono validi"_s;
        QCOMPARE(b.Anteprima(), -1);
        QCOMPARE(b.A.Ui.Messaggi(), QStringList{messaggio});
        b.A.Ui.Registro.clear();
        b.T<QPushButton>(u"FrmStBtnStampa"_s)->click();
        QCOMPARE(b.A.Ui.Registro.size(), 1);
        QCOMPARE(b.A.Ui.Messaggi(), QStringList{messaggio});
    }

    // An incomplete grid prints nothing and says how to complete it.
    void cruciverbaIncompleto_data() {
        QTest::addColumn<QString>("pulsante");
        QTest::newRow("Stampa") << u"FrmStBtnStampa"_s;
        QTest::newRow("Anteprima") << u"FrmStBtnAnteprima"_s;
        QTest::newRow("Impostazioni del tabulato") << u"FrmStBtnImpostaTabulato"_s;
    }
    void cruciverbaIncompleto() {
        QFETCH(QString, pulsante);
        TBanco b;
        b.A.Cruciverba().Caselle(1, 1).Numero = 7;
        b.Prepara();
        b.T<QRadioButton>(u"FrmStRadioTabulato"_s)->click();
        bool finestra = ConDialogo([&] { b.T<QPushButton>(pulsante)->click(); }, [](QWidget*) {});
        QVERIFY(!finestra);
        QCOMPARE(b.A.Ui.Registro, QStringList{u"Messaggio: "_s + MessaggioIncompleto});
    }

    // The logo's "...": the chooser opens on the system's logo; OK changes the system, which must
    // then be saved, and Annulla leaves both the logo and the system as they were.
    void logo_data() {
        QTest::addColumn<QString>("pulsante");
        QTest::addColumn<QString>("descrizione");
        QTest::addColumn<bool>("modificato");
        QTest::newRow("OK") << u"BtnOk"_s << u"Nessun logo"_s << true;
        QTest::newRow("Annulla") << u"BtnAnnulla"_s << u"Scorpione"_s << false;
    }
    void logo() {
        QFETCH(QString, pulsante);
        QFETCH(QString, descrizione);
        QFETCH(bool, modificato);
        TBanco b;
        b.A.Sistema().LogoProspetto.Reset();
        b.A.Sistema().Modificato = false;
        b.Prepara();
        QCOMPARE(b.T<QLineEdit>(u"FrmStEditLogo"_s)->text(), u"Scorpione"_s);
        QVERIFY(b.T<QLineEdit>(u"FrmStEditLogo"_s)->isReadOnly());
        QSignalSpy cambiato(b.Pagina.get(), &TPaginaSchedine::LogoCambiato);
        bool finestra = ConDialogo([&] { b.T<QPushButton>(u"FrmBtnSelLogo"_s)->click(); },
                                   [&](QWidget* d) {
                                       Trova<QCheckBox>(d, u"CheckNonSt"_s)->setChecked(true);
                                       Trova<QPushButton>(d, pulsante)->click();
                                   });
        QVERIFY(finestra);
        QCOMPARE(b.T<QLineEdit>(u"FrmStEditLogo"_s)->text(), descrizione);
        QCOMPARE(b.A.Sistema().Modificato, modificato);
        QCOMPARE(cambiato.size(), 1);
    }
};

QTEST_MAIN(TstPaginaSchedine)
#include "tst_paginaschedine.moc"
