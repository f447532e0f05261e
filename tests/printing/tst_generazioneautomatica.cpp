/*
 * Checks the automatic generation of systems: from a model crossword it draws new fillings, prints
 * each through the form and, for stub-only runs, stores the columns under a numeric code. The
 * bench replaces the print hook with one that records what each job saw, and tests swap that hook
 * for a PDF writer, a failing printer or none. A run reports on two levels, an overall outcome
 * from Esegui and an error for each system in the result, and several tests depend on the
 * difference. The generator works on the caller's own model and form, so they must come back
 * unchanged.
 */
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "archive/archivio.h"
#include "interazioneregistrata.h"
#include "model/sistema.h"
#include "printing/formstampabollette.h"
#include "printing/generazioneautomatica.h"
#include "printing/registratorepagine.h"
#include "printing/scritturapdf.h"
#include "printing/taraturaschedine.h"

namespace {

// A run on a 10 x 10 model holding the numbers 1..20, its codes in a folder of its own.
struct TBanco {
    // Declaration order is construction order here: Generazione is built from Modello, Form and
    // Archivio and so has to come after them, as Form has to come after Taratura.
    TInterazioneRegistrata Ui;
    // The folder and all the codes written into it disappear with the bench, so codes left by one
    // test cannot be met by another.
    QTemporaryDir Dir;
    TStampantiElenco Stampanti{QStringList{QStringLiteral("Laser")}};
    T_TaraturaSchedine Taratura{Stampanti};
    TArchivio Archivio{TArchivio::Vuoto{}};
    TSistema Modello;
    TFormStampaBollette Form{Taratura};
    TGenerazioneAutomatica Generazione{Modello, Form, Archivio};
    // What each print job saw.
    struct TLavoro {
        // A snapshot taken while the job runs. The form's number, flags and columns are put back
        // when the run ends, so reading them afterwards would show the initial state and not what
        // was printed.
        qint32 Numero;
        bool Automatici;
        bool SoloCedola;
        int Colonne;
        int Pagine;
        TCaselle Caselle;
    };
    QList<TLavoro> Lavori;

    TBanco() {
        TCombinazione numeri;
        for (int n = 1; n <= 20; ++n)
            numeri.Aggiungi(static_cast<std::uint8_t>(n));
        Modello.Cruciverba.InserisciNumeri(1, 1, numeri, TCombinazione(), false);
        Modello.Cruciverba.Esplora();
        Modello.LogoProspetto.NessunLogo = true;
        Form.Sistema = &Modello;
        Form.Opzioni.Cedolina = false;
        Form.Opzioni.TipoSchedina = 3;
        Form.Opzioni.ColonnePerSchedina = 5;
        Generazione.CartellaCodici = Dir.filePath(QStringLiteral("codici"));
        // A fixed seed makes the draws repeat from one execution to the next. The test on codes
        // that already exist relies on two benches drawing the same ones, and the test on
        // coinciding fixed numbers relies on a known sequence.
        Generazione.Seme = 11;
        // Each job recorded, as the preview records it.
        Generazione.StampaSistema = [this](TFormStampaBollette& f) {
            // The printer object serves as the model device for the job while the pages go to the
            // recorder, which is where their number is read from.
            QPrinter modello(QPrinter::HighResolution);
            PreparaStampantePdf(modello, QString());
            TRegistratorePagine pagine;
            // Esegui runs only if the selection was accepted; otherwise the first error is kept
            // and returned.
            TEsito esito = f.PreparaSelezione();
            if (esito)
                esito = f.Esegui(modello, true, &pagine);
            // The record is added whether the job succeeded or not, so the size of Lavori counts
            // attempts. The test with a failing print uses this to recognise the second job.
            Lavori.append({f.NumeroSistema, f.SistemiAutomatici, f.CedolaPerProspetto,
                           f.Colonne.NumeroDiColonne(), pagine.NumeroPagine(),
                           f.Sistema->Cruciverba.Caselle});
            return esito;
        };
    }
    // Reads the folder again at each call, so the answer reflects what is on disk at that moment.
    QStringList Codici() const { return TGenerazioneAutomatica::Codici(Generazione.CartellaCodici); }
};

// The "-" argument makes pdftotext write the text to standard output, where it is collected after
// the process ends. If the tool cannot be started the text is empty, and the caller's search for
// the code fails.
QString TestoPdf(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class TestGenerazioneAutomatica : public QObject {
    Q_OBJECT
private slots:
    // The default parameters ask for five systems of 18 numbers. Systems that are fully printed
    // are numbered from 1 in order and store no code, unlike the stub-only runs below.
    void cinqueLavoriNumerati() {
        TBanco b;
        // Copies of the cells and the columns, taken before the run so that they can be compared
        // with what the run leaves behind.
        const TCaselle prima = b.Modello.Cruciverba.Caselle;
        const T_GestoreListaColonne colonnePrima = b.Form.Colonne;
        TParametriGenerazione p;
        TRisultatoGenerazione r;
        QVERIFY(b.Generazione.Esegui(p, r).Ok);
        QCOMPARE(r.Sistemi.size(), 5);
        QVERIFY(r.Riepilogo().isEmpty());
        QCOMPARE(b.Lavori.size(), 5);
        for (int k = 0; k < 5; ++k) {
            const TBanco::TLavoro& l = b.Lavori[k];
            QCOMPARE(l.Numero, k + 1);
            QVERIFY(l.Automatici);
            QVERIFY(!l.SoloCedola);
            // Ten rows and ten columns of the grid give one playable column each.
            QCOMPARE(l.Colonne, 20);
            QCOMPARE(l.Pagine, 1 + 4); // the stub, then 20 columns five to a playslip
            // A system whose cells equal the model's would mean that the model had been printed
            // again instead of a new draw.
            QVERIFY(!(l.Caselle == prima));
            QCOMPARE(r.Sistemi[k].Numeri.NumeroDiNumeri, 18);
        }
        QVERIFY(!(b.Lavori[0].Caselle == b.Lavori[1].Caselle));
        // The model and the printing object are as they were.
        QVERIFY(b.Modello.Cruciverba.Caselle == prima);
        QCOMPARE(b.Form.Sistema, &b.Modello);
        QVERIFY(!b.Form.SistemiAutomatici);
        // The bench turned the stub off, yet every job above had one as its first page. Finding
        // the option off again shows that the run changes it for its own jobs and then restores
        // it.
        QVERIFY(!b.Form.Opzioni.Cedolina);
        QCOMPARE(b.Form.Colonne.NumeroDiColonne(), colonnePrima.NumeroDiColonne());
        QVERIFY(b.Codici().isEmpty());
    }

    // Runs three stub-only systems into real PDF files and follows each code through three places:
    // the result, the text printed on the stub and the stored file.
    void stubCodificatiInPdf() {
        TBanco b;
        QStringList testi;
        b.Generazione.StampaSistema = [&](TFormStampaBollette& f) {
            // The number of texts collected so far gives each job its own file name, cedola0.pdf
            // to cedola2.pdf, and keeps testi in the same order as r.Sistemi.
            const QString pdf = b.Dir.filePath(QStringLiteral("cedola%1.pdf").arg(testi.size()));
            const TEsito esito = f.StampaPdf(pdf);
            testi.append(TestoPdf(pdf));
            return esito;
        };
        TParametriGenerazione p;
        p.Quanti = 3;
        p.SoloCedola = true;
        TRisultatoGenerazione r;
        QVERIFY(b.Generazione.Esegui(p, r).Ok);
        const QStringList codici = b.Codici();
        QCOMPARE(codici.size(), 3);
        for (int k = 0; k < 3; ++k) {
            const QString codice = QString::number(r.Sistemi[k].Numero);
            QVERIFY(codici.contains(codice));
            QVERIFY2(testi[k].contains(QStringLiteral("Sistema Nº ") + codice), qPrintable(testi[k]));
            // Loading the file back proves that the code leads to usable columns, all 20 of them,
            // and not just to a file with the right name.
            T_GestoreListaColonne colonne;
            QVERIFY(colonne.CaricaDaFileFN(
                TGenerazioneAutomatica::FileCodice(b.Generazione.CartellaCodici, codice)));
            QCOMPARE(colonne.NumeroDiColonne(), 20);
        }
    }

    void codiciMaiSovrascritti() {
        // A first run shows which codes the seed draws; a second, in a folder that already holds
        // those codes, must leave them alone.
        QStringList presi;
        {
            TBanco b;
            // With no print hook the run still succeeds and still stores its codes, which makes
            // this a quick way to test the draw alone.
            b.Generazione.StampaSistema = nullptr;
            TParametriGenerazione p;
            p.SoloCedola = true;
            TRisultatoGenerazione r;
            QVERIFY(b.Generazione.Esegui(p, r).Ok);
            presi = b.Codici();
        }
        QCOMPARE(presi.size(), 5);
        TBanco b;
        b.Generazione.StampaSistema = nullptr;
        // The bench only names the folder and does not create it, and QFile does not create
        // missing folders, so the files below could not be opened without this.
        QDir().mkpath(b.Generazione.CartellaCodici);
        for (const QString& c : presi) {
            QFile f(TGenerazioneAutomatica::FileCodice(b.Generazione.CartellaCodici, c));
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Placeholder text that no generated file would contain, so an overwritten file is
            // recognised by its content further down.
            f.write("vecchio");
        }
        TParametriGenerazione p;
        p.SoloCedola = true;
        TRisultatoGenerazione r;
        QVERIFY(b.Generazione.Esegui(p, r).Ok);
        // Five old codes and five new ones. As the seed is the same, the second run meets the
        // taken codes, and it has to draw others rather than reuse them or give up.
        QCOMPARE(b.Codici().size(), 10);
        for (const TSistemaGenerato& g : r.Sistemi) {
            // Codes have exactly five digits, from 10000 to 99999.
            QVERIFY(g.Numero >= 10000 && g.Numero <= 99999);
            QVERIFY(!presi.contains(QString::number(g.Numero)));
        }
        for (const QString& c : presi) {
            QFile f(TGenerazioneAutomatica::FileCodice(b.Generazione.CartellaCodici, c));
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), QByteArray("vecchio"));
        }
    }

    // With one fixed number, 18 numbers are drawn as 17 others and 1 fixed. The fixed one may
    // repeat one of the others, and then the system holds 17 different numbers instead of 18.
    void fissaEstrattaDueVolte() {
        TBanco b;
        b.Modello.Cruciverba.NumFisse = 1;
        b.Generazione.StampaSistema = nullptr;
        TParametriGenerazione p;
        p.Quanti = 30;
        TRisultatoGenerazione r;
        QVERIFY(b.Generazione.Esegui(p, r).Ok);
        int coincidenze = 0;
        for (const TSistemaGenerato& g : r.Sistemi) {
            QVERIFY2(g.Ok(), qPrintable(g.Errore));
            QCOMPARE(g.Altri.NumeroDiNumeri, 17);
            QCOMPARE(g.Fisse.NumeroDiNumeri, 1);
            // Positions in a combination start at 1, so Numeri[1] is the only fixed number here.
            const bool doppia = g.Altri.Contiene(g.Fisse.Numeri[1]);
            coincidenze += doppia ? 1 : 0;
            QCOMPARE(g.Numeri.NumeroDiNumeri, doppia ? 17 : 18);
        }
        // Both cases occur in the run.
        QVERIFY(coincidenze > 0 && coincidenze < 30);
    }

    void diagonaliPiene() {
        // Rows, columns and both diagonals: a random placement of 18 numbers often gets stuck,
        // and is tried again before a system is given up.
        TBanco b;
        b.Modello.Cruciverba.UtilizzoCombinazioni = 15;
        b.Generazione.StampaSistema = nullptr;
        TParametriGenerazione p;
        p.Quanti = 40;
        TRisultatoGenerazione r;
        QVERIFY(b.Generazione.Esegui(p, r).Ok);
        // An empty summary means that none of the 40 systems was given up, so the repeated
        // attempts were enough for every one of them.
        QCOMPARE(r.Riepilogo(), QString());
        // Ten rows, ten columns and two diagonals make 22.
        QCOMPARE(r.Sistemi[0].Colonne, 22);
    }

    // Requests that must be refused, each starting from otherwise acceptable values so that a
    // single rule is at fault. The technique travels as an int and is turned back into the
    // enumeration by the test.
    void rifiuti_data() {
        QTest::addColumn<int>("quanti");
        QTest::addColumn<int>("numeri");
        QTest::addColumn<int>("tecnica");
        QTest::addColumn<QString>("scelti");
        QTest::addColumn<int>("fisse");
        QTest::addColumn<int>("lato");
        QTest::addColumn<QString>("messaggio");
        const int casuale = static_cast<int>(TTecnicaGenerazione::Casuale);
        const int scelta = static_cast<int>(TTecnicaGenerazione::Scelta);
        const int statistica = static_cast<int>(TTecnicaGenerazione::Statistica);
        // Limits are tested one step outside: 201 systems against a maximum of 200, and below it
        // 14 numbers against a minimum of 15.
        QTest::newRow("troppi sistemi") << 201 << 18 << casuale << QString() << 0 << 10
                                        << QStringLiteral("Si possono generare da 1 a 200 cruciverba");
        QTest::newRow("numeri fuori") << 5 << 14 << casuale << QString() << 0 << 10
                                      << QStringLiteral("La quantità di numeri da inserire va da 15 a 20");
        QTest::newRow("scelta sotto il minimo")
            << 5 << 18 << scelta << QStringLiteral("1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17") << 0 << 10
            << QStringLiteral("La quantità di numeri selezionati è insufficiente");
        QTest::newRow("scelta senza numeri")
            << 5 << 15 << scelta << QString() << 0 << 10
            << QStringLiteral("La quantità di numeri selezionati è insufficiente");
        QTest::newRow("casuale ristretto")
            << 5 << 18 << casuale << QStringLiteral("1 2 3 4 5 6 7 8 9 10 11 12") << 0 << 10
            << QStringLiteral("I numeri selezionati sono 12: ne servono almeno 18 per ogni cruciverba");
        // Here the need is counted without the fixed numbers: 16 to insert less 2 fixed leaves 14,
        // and 13 were selected.
        QTest::newRow("statistica ristretta")
            << 5 << 16 << statistica << QStringLiteral("1 2 3 4 5 6 7 8 9 10 11 12 13") << 2 << 10
            << QStringLiteral("I numeri selezionati sono 13: ne servono almeno 14");
        // With 15 fixed out of 15 nothing would be left to draw, so equality is refused as well.
        QTest::newRow("fisse quanto i numeri")
            << 5 << 15 << casuale << QString() << 15 << 10
            << QStringLiteral("La quantità di numeri da inserire deve superare le fisse (15)");
        // A grid with a side of 6 has no line that can be played, so the refusal comes from the
        // model's size and not from the parameters.
        QTest::newRow("nessuna linea") << 5 << 18 << casuale << QString() << 0 << 6
                                       << QStringLiteral("Il cruciverba non ha combinazioni da giocare");
    }
    void rifiuti() {
        QFETCH(int, quanti);
        QFETCH(int, numeri);
        QFETCH(int, tecnica);
        QFETCH(QString, scelti);
        QFETCH(int, fisse);
        QFETCH(int, lato);
        QFETCH(QString, messaggio);
        TBanco b;
        b.Modello.Cruciverba.NumFisse = fisse;
        b.Modello.Cruciverba.SetLarghezza(lato);
        b.Modello.Cruciverba.SetAltezza(lato);
        TParametriGenerazione p;
        p.Quanti = quanti;
        p.Numeri = numeri;
        p.Tecnica = static_cast<TTecnicaGenerazione>(tecnica);
        // An empty text leaves the selection as the parameters create it. The random technique
        // accepts that, while the one based on chosen numbers refuses it, as the row "scelta senza
        // numeri" shows.
        if (!scelti.isEmpty())
            QVERIFY(p.Scelti.DaTesto(scelti));
        TRisultatoGenerazione r;
        const TEsito esito = b.Generazione.Esegui(p, r);
        QVERIFY(!esito.Ok);
        // Only the beginning is compared, which leaves room for further detail after the fixed
        // part of a message.
        QVERIFY2(esito.Errore.startsWith(messaggio), qPrintable(esito.Errore));
        // A refusal comes before any work: no system is listed and no job was sent to print.
        QVERIFY(r.Sistemi.isEmpty());
        QVERIFY(b.Lavori.isEmpty());
    }

    void sistemaNonGeneratoSaltato() {
        // A print that fails on the second system: the others are printed and stored, and the
        // failed one's code is not kept.
        TBanco b;
        // The recording hook is copied before being replaced. Calling it through b.Generazione
        // inside the new one would call the new one again without end.
        const auto stampa = b.Generazione.StampaSistema;
        b.Generazione.StampaSistema = [&](TFormStampaBollette& f) {
            const TEsito esito = stampa(f);
            // The inner hook has already added its record, so a size of 2 means that this is the
            // second job. The condition groups as (success and not second), which also turns a
            // real failure into the same "guasto" error.
            return esito && b.Lavori.size() != 2 ? esito : TEsito::Fallito(QStringLiteral("guasto"));
        };
        TParametriGenerazione p;
        p.Quanti = 4;
        p.SoloCedola = true;
        TRisultatoGenerazione r;
        QVERIFY(b.Generazione.Esegui(p, r).Ok);
        // The failure does not stop the run: the third and fourth systems are still printed. The
        // summary counts systems from 1, so its 2 is r.Sistemi[1].
        QCOMPARE(b.Lavori.size(), 4);
        QCOMPARE(r.Riepilogo(), QStringLiteral("1 sistema non generato: 2"));
        QCOMPARE(b.Codici().size(), 3);
        QVERIFY(!b.Codici().contains(QString::number(r.Sistemi[1].Numero)));
    }

    // Failure in development, before printing. Each system carries its own error while Esegui
    // still returns Ok, so a caller must also look at the summary to learn that nothing was
    // produced.
    void sviluppoFallito() {
        // Reduced lines of 12 with no matrix to read: no system can be developed, none is printed.
        TBanco b;
        b.Modello.Cruciverba.SetLarghezza(12);
        b.Modello.Cruciverba.SetAltezza(12);
        b.Modello.Elaborazione.Data.Preset = true;
        b.Modello.Elaborazione.Data.ImpostaUniforme(true, false, 8);
        // This folder is never created, so no matrix can be found in it.
        b.Generazione.CartellaMatrici = b.Dir.filePath(QStringLiteral("vuota"));
        const TCaselle prima = b.Modello.Cruciverba.Caselle;
        TParametriGenerazione p;
        p.Quanti = 3;
        TRisultatoGenerazione r;
        QVERIFY(b.Generazione.Esegui(p, r).Ok);
        QVERIFY(b.Lavori.isEmpty());
        QCOMPARE(r.Riepilogo(), QStringLiteral("3 sistemi non generati: 1, 2, 3"));
        QVERIFY(!r.Sistemi[0].Errore.isEmpty());
        QVERIFY(b.Modello.Cruciverba.Caselle == prima);
    }

    void interrotta() {
        TBanco b;
        // Returning false asks the run to stop. It goes on at 0 and 1 systems done and stops at 2
        // of 5, and an interrupted run still counts as Ok, with Interrotta telling it apart from a
        // complete one.
        b.Generazione.Avanzamento = [](int fatti, int quanti) { return fatti < 2 && quanti == 5; };
        TParametriGenerazione p;
        TRisultatoGenerazione r;
        QVERIFY(b.Generazione.Esegui(p, r).Ok);
        QVERIFY(r.Interrotta);
        QCOMPARE(b.Lavori.size(), 2);
    }

    void elencoCodici() {
        QTemporaryDir dir;
        // The files stay empty because the listing goes by name alone: the .cmb extension selects
        // them and is removed from the codes returned, and note.txt is left out.
        for (const char* nome : {"12345.cmb", "12999.cmb", "23456.cmb", "note.txt"}) {
            QFile f(dir.filePath(QString::fromLatin1(nome)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QCOMPARE(TGenerazioneAutomatica::Codici(dir.path()),
                 (QStringList{QStringLiteral("12345"), QStringLiteral("12999"), QStringLiteral("23456")}));
        // The second argument filters by how the code begins: "12" keeps 12345 and 12999 but not
        // 23456, although that one has other digits in common.
        QCOMPARE(TGenerazioneAutomatica::Codici(dir.path(), QStringLiteral("12")),
                 (QStringList{QStringLiteral("12345"), QStringLiteral("12999")}));
        // Pattern characters are plain text.
        QVERIFY(TGenerazioneAutomatica::Codici(dir.path(), QStringLiteral("1*")).isEmpty());
    }
};

QTEST_MAIN(TestGenerazioneAutomatica)
#include "tst_generazioneautomatica.moc"
