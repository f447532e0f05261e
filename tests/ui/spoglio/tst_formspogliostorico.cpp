/*
 * Checks the window that compares a system's columns with a whole archive of draws, from the
 * analysis to the exported workbook. The archives are synthetic and the columns come from the
 * shared test system, so the expected values are read from Analisi() or follow from the number of
 * draws. The analysis starts when the dialog is shown or executed, or through Elabora, and has to
 * be done before an export. Choices and answers are queued in the recording service before the
 * action that will ask for them, and what the dialog asked is read back from it afterwards.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include "aiutidialoghi.h"
#include "aiutispoglio.h"
#include "archiviosintetico.h"
#include "interazioneregistrata.h"
#include "radicitemporanee.h"
#include "ui/servizi/formsaver.h"
#include "ui/spoglio/formspogliostorico.h"
#include "ui/spoglio/frmanalprogress.h"

namespace {

// A service for which no program opens spreadsheet files.
class TSenzaProgrammi : public TInterazioneRegistrata {
public:
    // The base class is still called so that the request is recorded; only the answer changes, to
    // a failure.
    bool ApriIndirizzo(const QString& indirizzo) override {
        TInterazioneRegistrata::ApriIndirizzo(indirizzo);
        return false;
    }
};

// Develops the test system anew at each call and gives its 20 columns as masks.
std::vector<TMaschera> Colonne() {
    TSistema s = SistemaDiProva();
    T_GestoreListaColonne c;
    s.SviluppaColonne(c);
    return c.Maschere();
}

// Reads one entry of the workbook, which is a zip archive, through the unzip program. If the
// program or the entry is missing the result is empty, so a test that some text is absent proves
// something only after another has found text in the same entry.
QByteArray DallXlsx(const QString& file, const QString& voce) {
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), file, voce});
    p.waitForFinished(30000);
    return p.readAllStandardOutput();
}

} // namespace

class TstFormSpoglioStorico : public QObject {
    Q_OBJECT
private slots:
    // Showing the dialog runs the analysis: both tables, the labels, the red delays.
    void analisiMostrata() {
        TRadiciTemporanee radici;
        TInterazioneRegistrata interazione;
        TArchivio archivio = ArchivioSintetico(120, 3);
        // A repeated number makes the sixth draw invalid, so 119 of the 120 draws are left to
        // analyse.
        archivio.Estrazioni[5].Comb[0] = archivio.Estrazioni[5].Comb[1]; // damaged
        TFormSpoglioStorico f(archivio, Colonne());
        f.show();
        QTRY_COMPARE(f.ConcorsiUtili(), 119);
        const TAnalisiStorica& a = f.Analisi();
        auto* sommario = Trova<QTableWidget>(&f, QStringLiteral("GridSommario"));
        for (int r = 0; r <= 10; ++r) {
            QCOMPARE(sommario->item(r, 0)->text(), u'"' + QString::number(r) + u'"');
            QCOMPARE(sommario->item(r, 1)->text(),
                     QString::number(a.FreqRit[static_cast<std::size_t>(r)].NumVincite));
            // Compared in both directions: a delay to be highlighted must be red, and the others
            // must not be.
            QCOMPARE(sommario->item(r, 5)->background().color() == QColor(Qt::red), a.RitardoEvidenziato(r));
        }
        QCOMPARE(Trova<QLabel>(&f, QStringLiteral("LabelTitolo"))->text(),
                 QStringLiteral("Risultati del confronto con le 119 combinazioni dell'archivio"));
        QCOMPARE(Trova<QLabel>(&f, QStringLiteral("LabelColonne"))->text(),
                 QStringLiteral("Combinazioni Analizzate : 20"));
        QVERIFY(Trova<QLabel>(&f, QStringLiteral("LabelTotale"))
                    ->text()
                    .startsWith(QStringLiteral("Vincita Totale : € ")));
        auto* scartati = Trova<QLabel>(&f, QStringLiteral("LabelScartati"));
        QVERIFY(scartati->isVisible());
        QCOMPARE(scartati->text(), QStringLiteral("Estrazioni danneggiate non analizzate : 1"));
        auto* concorsi = Trova<QTableView>(&f, QStringLiteral("GridConcorsi"));
        QCOMPARE(concorsi->model()->rowCount(), 119);
        QCOMPARE(concorsi->model()->columnCount(), 18);
        QCOMPARE(concorsi->model()->headerData(7, Qt::Horizontal).toString(), QStringLiteral("Vinc 8"));
        // The rows of the model follow the order of Righe, and column 2 holds the count of columns
        // with 10 points.
        QCOMPARE(concorsi->model()->index(0, 0).data().toString(), QString::number(a.Righe[0].Numero));
        QCOMPARE(concorsi->model()->index(0, 2).data().toString(), QString::number(a.Righe[0].Conteggi[10]));
        Cattura(f, QStringLiteral("formspogliostorico"));
    }

    // "Annulla" in the progress window stops the analysis, and the dialog closes by itself.
    void annullata() {
        TRadiciTemporanee radici;
        TInterazioneRegistrata interazione;
        // Large enough that the analysis is still under way when the progress window appears and
        // its button is pressed.
        const TArchivio archivio = ArchivioSintetico(20000, 3);
        // Supplied from outside so that the test can reach its button and flag, and declared
        // before the dialog so that it outlives it.
        TFrmAnalProgress progresso;
        TFormSpoglioStorico f(archivio, Colonne(), &progresso);
        // "Annulla" pressed once the progress window is up.
        QTimer premi;
        // An interval of zero fires at every turn of the event loop, so the button is pressed as
        // soon as the analysis lets events through with the window visible.
        premi.setInterval(0);
        connect(&premi, &QTimer::timeout, &progresso, [&] {
            if (progresso.isVisible()) {
                // Stopped before the click, so that a later turn cannot press the button again.
                premi.stop();
                Trova<QPushButton>(&progresso, QStringLiteral("BtnAnnulla"))->click();
            }
        });
        premi.start();
        // Nothing in the test closes the dialog itself: exec() returns only if the cancelled
        // analysis closes it.
        QCOMPARE(f.exec(), int(QDialog::Rejected));
        QVERIFY(progresso.Cancelled);
        QVERIFY(f.ConcorsiUtili() < 20000);
    }

    void progresso() {
        TFrmAnalProgress p;
        p.Inizializza(1, 200);
        QCOMPARE(p.windowTitle(), QStringLiteral("Analisi dell'archivio in corso..."));
        QCOMPARE(p.ColonneIniz, 200);
        for (int i = 0; i < 5; ++i)
            p.Aggiorna();
        QCOMPARE(p.Percentuale(), 0); // 2.5 percent is not more than 2 above the gauge
        p.Aggiorna();
        // Six steps of 200 are 3 percent, so the gauge goes from 0 straight to 3 without showing 1
        // or 2.
        QCOMPARE(p.Percentuale(), 3);
        p.reject();
        QVERIFY(p.Cancelled);
        // The same window can serve another run: starting again must clear both the cancellation
        // and the gauge, or the new run would look cancelled from the start.
        p.Inizializza(1, 10);
        QVERIFY(!p.Cancelled);
        QCOMPARE(p.Percentuale(), 0);
    }

    // "&Esporta": the chooser opens in the data folder, the workbook holds both tables, the user
    // is told where it is and asked whether to open it. The chosen folder is proposed next time,
    // in the same dialog and, through the form-state store, in the next one.
    void esportazione() {
        TRadiciTemporanee radici;
        TInterazioneRegistrata interazione;
        const TArchivio archivio = ArchivioSintetico(40, 9);
        TFormSpoglioStorico f(archivio, Colonne());
        QVERIFY(f.Elabora());
        // The folder has to exist already, since an export into a missing one fails, as the next
        // test shows.
        QDir().mkpath(radici.Percorso(QStringLiteral("altrove")));
        const QString file = radici.Percorso(QStringLiteral("altrove/storico.xlsx"));
        // The file and the answer are queued first because the whole export, questions included,
        // takes place inside the click.
        interazione.ProssimoFile(file);
        interazione.ProssimaRisposta(TRisposta::Si);
        QTest::mouseClick(Trova<QPushButton>(&f, QStringLiteral("BtnEsporta")), Qt::LeftButton);
        QCOMPARE(interazione.Proposte,
                 QStringList{Percorso(CartellaDati(), QStringLiteral("Spoglio Storico.xlsx"))});
        QVERIFY(interazione.Messaggi().isEmpty());
        QCOMPARE(interazione.Registro.filter(QStringLiteral("Domanda: ")),
                 QStringList{QStringLiteral("Domanda: Il foglio di calcolo è stato salvato in:\n") + file +
                             QStringLiteral("\n\nAprirlo adesso?")});
        QCOMPARE(interazione.IndirizziAperti, QStringList{file});
        QCOMPARE(interazione.Attese, 0);
        QVERIFY(f.isEnabled());
        // Texts of the cells are looked up in the workbook's shared table of strings. The tags
        // around short ones such as IC demand the whole string, so a longer word containing it
        // does not count.
        const QString fogli = QString::fromUtf8(DallXlsx(file, QStringLiteral("xl/sharedStrings.xml")));
        for (const char* testo :
             {"Punteggio", "N.Vincite", "<t>IC</t>", "Conc.", "Anno", "Vincita 10", "<t>\"7\"</t>"})
            QVERIFY2(fogli.contains(QLatin1String(testo)), testo);
        const QString foglio = QString::fromUtf8(DallXlsx(file, QStringLiteral("xl/worksheets/sheet1.xml")));
        // The last draw's number in column A of row 18 + 39.
        QVERIFY(foglio.contains(QRegularExpression(
            QStringLiteral("<c r=\"A57\"[^>]*><v>%1</v>").arg(f.Analisi().Righe.back().Numero))));
        // Forty draws starting at row 18 end at row 57, so a row 58 would be one too many. The
        // match just above shows that the sheet was really read.
        QVERIFY(!foglio.contains(QStringLiteral("r=\"A58\"")));

        // Not opened when the user says No; the chooser starts where the last workbook went.
        interazione.ProssimoFile(file);
        // The first export left a file with this name, so the question about replacing it comes
        // before the one about opening it, and the answers are queued in that order.
        interazione.ProssimaRisposta(TRisposta::Si); // replace the file
        interazione.ProssimaRisposta(TRisposta::No);
        f.Esporta();
        // value() gives an empty string when there was no second proposal, so the test fails
        // without reading past the list.
        QCOMPARE(interazione.Proposte.value(1),
                 radici.Percorso(QStringLiteral("altrove/Spoglio Storico.xlsx")));
        // Still the single opening from the first export.
        QCOMPARE(interazione.IndirizziAperti.size(), 1);
        QVERIFY(interazione.Messaggi().isEmpty());

        TFormSaver stato;
        stato.SalvaForm(&f);
        TFormSpoglioStorico nuovo(archivio, Colonne());
        // Restored before exporting, because the new dialog has exported nothing itself and can
        // know the folder only from the saved state.
        stato.RipristinaForm(&nuovo);
        QVERIFY(nuovo.Elabora());
        nuovo.Esporta(); // the chooser cancelled: nothing written, nothing said
        QCOMPARE(interazione.Proposte.value(2),
                 radici.Percorso(QStringLiteral("altrove/Spoglio Storico.xlsx")));
        // Counts the entries of all three exports, so an extra question in the cancelled one would
        // show up here.
        QCOMPARE(interazione.Registro.size(), 7);
    }

    // "Impossibile avviare Excel" only when the written workbook cannot be opened; a workbook that
    // cannot be written is a writing error, and nothing is asked.
    void esportazioneNonRiuscita() {
        TRadiciTemporanee radici;
        TSenzaProgrammi interazione;
        const TArchivio archivio = ArchivioSintetico(10, 9);
        TFormSpoglioStorico f(archivio, Colonne());
        QVERIFY(f.Elabora());
        const QString file = radici.Percorso(QStringLiteral("storico.xlsx"));
        interazione.ProssimoFile(file);
        interazione.ProssimaRisposta(TRisposta::Si);
        f.Esporta();
        QCOMPARE(interazione.Messaggi(), QStringList{QStringLiteral("Impossibile avviare Excel")});
        // The workbook stays on disk although it could not be opened: the failure concerns only
        // the opening.
        QVERIFY(QFile::exists(file));
        QVERIFY(f.isEnabled());

        // Created after the dialog and while the first service still exists, yet it receives what
        // follows: the dialog must look up the current service at the time of the export.
        TInterazioneRegistrata altra;
        // Neither of the two folders in this path is created, which is what makes the writing
        // fail.
        const QString mancante = radici.Percorso(QStringLiteral("manca/dentro/storico.xlsx"));
        altra.ProssimoFile(mancante);
        f.Esporta();
        QCOMPARE(altra.Messaggi(), QStringList{QStringLiteral("Errore durante la scrittura del file ! ")});
        // The message comes with one reason, kept apart from its text; the test asks only that it
        // is not empty, not for its wording.
        QCOMPARE(altra.Motivi.size(), 1);
        QVERIFY(!altra.Motivi[0].isEmpty());
        QVERIFY(altra.Registro.filter(QStringLiteral("Domanda: ")).isEmpty());
        QVERIFY(altra.IndirizziAperti.isEmpty());
        QVERIFY(!QFile::exists(mancante));
        // The dialog must be usable again after a failed export too, not just after a successful
        // one.
        QVERIFY(f.isEnabled());
    }
};

// Provides main() with a QApplication and runs the slots. The moc file is included after it
// because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(TstFormSpoglioStorico)
#include "tst_formspogliostorico.moc"
