/*
 * Drives the main window as a user would, through widgets found by object name, and checks both
 * what they show and the crossword, system and settings behind them. Each test gets a new
 * environment from init(), prepares files, settings or queued answers in it, and then opens the
 * window, which works on that same environment through its context. Messages, questions and opened
 * addresses are read back from the recording interface A->Ui, so an answer has to be queued before
 * the action that asks for it. Dialogs that really open are closed by a timer set before the
 * click.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <sys/stat.h>

#include "aiutidialoghi.h"
#include "aiutiui.h"
#include "ambienteprincipale.h"
#include "app/configurazione.h"
#include "base/fileini.h"
#include "base/valoriprocesso.h"
#include "ui/controlli/editcruciverba.h"
#include "ui/controlli/listaspunte.h"
#include "ui/controlli/selcolgrid.h"
#include "ui/inserimento/finestrainserimentomanuale.h"
#include "ui/principale/formprincipale.h"
#include "ui/principale/sfondoaffiancato.h"
#include "ui/servizi/formsaver.h"

namespace {

// The manual insertion window as the main window sees it.
class TInserimentoFinto : public TFinestraInserimentoManuale {
public:
    bool Visibile() const override { return Aperta; }
    // Puts the position back to (1, 1), while MostraDaCella() leaves it alone, so the coordinates
    // a test reads after a click on a cell are those given to ImpostaPosizione().
    void Mostra() override { Aperta = true, X = 1, Y = 1; }
    void MostraDaCella() override { Aperta = true; }
    void Chiudi() override { Aperta = false; }
    void ImpostaPosizione(int x, int y) override { X = x, Y = y; }
    // Counted rather than flagged, so a test can tell one refresh from several.
    void Aggiorna() override { ++Aggiornamenti; }
    bool Aperta = false;
    int X = 0, Y = 0, Aggiornamenti = 0;
};

// Texts in list order, so that comparing them checks the choices, their number and their order at
// once.
QStringList Voci(const QComboBox* c) {
    QStringList voci;
    for (int i = 0; i < c->count(); ++i)
        voci << c->itemText(i);
    return voci;
}

// Cells holding each number 1..20, as the presence table should count them.
int Presenze(const TCruciverba& c, int n) {
    // Goes over the cells with coordinates from 1. A black cell adds nothing even if it holds the
    // number, and each match adds 1, since the condition is a bool.
    int presenze = 0;
    for (int x = 1; x <= c.Larghezza(); ++x)
        for (int y = 1; y <= c.Altezza(); ++y)
            presenze += c.Caselle(x, y).Tipo != TCasella::Nera && c.Caselle(x, y).Numero == n;
    return presenze;
}

// The numbers 1 to 20: placed on the starting 10x10 grid they are enough to complete it, as
// passoSpoglio checks.
TCombinazione Venti() {
    TCombinazione c;
    for (int n = 1; n <= 20; ++n)
        c.Aggiungi(n);
    return c;
}

} // namespace

// Qt Test calls init() before and cleanup() after each test and each data row, so no row sees the
// files, settings or window of another.
class TstFormPrincipale : public QObject {
    Q_OBJECT

    std::unique_ptr<TAmbientePrincipale> A;
    std::unique_ptr<TFormPrincipale> F;

    // The leading :: reaches the shared helper; without it the name would mean this member again.
    // The search starts from the main window, so Apri() or an equivalent must have run first.
    template <typename W> W* Trova(const QString& nome) { return ::Trova<W>(F.get(), nome); }
    void Apri() {
        // The window reads its environment while it is built and shown, so schemas, matrices and
        // settings that matter at opening have to be in place before this call.
        F = std::make_unique<TFormPrincipale>(*A->Contesto);
        F->resize(1280, 800);
        F->show();
        // A failed check returns from this helper only: the test is marked as failed, but the
        // caller goes on with its next line.
        QVERIFY(QTest::qWaitForWindowExposed(F.get()));
    }
    // Clicks a button that opens a modal dialog, closes the dialog and gives its class.
    QString ApriEChiudi(QAbstractButton* pulsante) {
        QString aperto;
        // Set before the click because a modal dialog keeps click() from returning; the timer then
        // fires inside the dialog's own event loop. The class name is taken before the dialog is
        // closed, and the result stays empty if no dialog was open.
        QTimer::singleShot(0, this, [&aperto] {
            if (QWidget* d = QApplication::activeModalWidget()) {
                aperto = QString::fromLatin1(d->metaObject()->className());
                d->close();
            }
        });
        pulsante->click();
        return aperto;
    }
    // Width first, then height, each as a change of its own: on the way from 10x10 to 12x12 the
    // crossword is 12x10 for a moment.
    void Dimensioni(int larghezza, int altezza) {
        Trova<QSpinBox>(QStringLiteral("SpinLarghezza"))->setValue(larghezza);
        Trova<QSpinBox>(QStringLiteral("SpinAltezza"))->setValue(altezza);
    }

private slots:
    void init() { A = std::make_unique<TAmbientePrincipale>(); }
    void cleanup() {
        // The window was built on A's context, so it must go before the environment does.
        F.reset();
        A.reset();
    }

    void primaVisualizzazione() {
        Apri();
        QCOMPARE(F->windowTitle(), QStringLiteral(" Tessara WinForLife 1.10 - SenzaNome"));
        QCOMPARE(F->SezioneCorrente(), 1);
        QVERIFY(Trova<QWidget>(QStringLiteral("PanelTipoCruciverba"))->isVisible());
        QVERIFY(!Trova<QWidget>(QStringLiteral("PanelSelezionaNumeri"))->isVisible());
        // The starting grid is 10x10 with rows and columns played: 20 combinations at 1 euro each.
        QCOMPARE(Trova<QLabel>(QStringLiteral("Costo"))->text(), QStringLiteral("€ 20,00"));
        // Compares addresses: the grid must work on the environment's own crossword, not on a copy
        // that would miss later changes.
        QVERIFY(F->InsCruciverba()->Cruciverba() == &A->Cruciverba());
        // The settings named no existing picture: the window falls back on "orang103.bmp".
        QCOMPARE(A->Contesto->Configurazione().Sfondo, CartellaSfondi() + QStringLiteral("/orang103.bmp"));
        QVERIFY(A->Ui.Registro.isEmpty());
    }

    // A background that cannot be loaded gives one message and does not keep the window from
    // opening on step 1.
    void sfondoMancante() {
        A.reset(); // one set of temporary folders at a time
        A = std::make_unique<TAmbientePrincipale>(false);
        Apri();
        QCOMPARE(A->Ui.Messaggi(), QStringList{QStringLiteral("Impossibile caricare lo Sfondo")});
        QCOMPARE(F->SezioneCorrente(), 1);
    }

    // A FIFO named as the background would block the reader for ever: it is passed over.
    void sfondoCheNonEUnFile() {
        const QString fifo = CartellaSfondi() + QStringLiteral("/fifo.bmp");
        QVERIFY(QDir().mkpath(CartellaSfondi()));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        // Set before opening, because the window settles the background then: it must replace this
        // path with the default picture, not just leave the background blank.
        A->Contesto->Configurazione().Sfondo = fifo;
        Apri();
        QCOMPARE(A->Contesto->Configurazione().Sfondo, CartellaSfondi() + QStringLiteral("/orang103.bmp"));
        // The loader is asked directly too, so that refusing the FIFO does not depend on the
        // window having replaced the path first.
        TSfondoAffiancato sfondo;
        QVERIFY(!sfondo.Carica(fifo));
    }

    void fissePerDimensione_data() {
        QTest::addColumn<int>("larghezza");
        QTest::addColumn<int>("altezza");
        QTest::addColumn<QStringList>("voci");
        // The larger the square the fewer the fixed numbers: up to 2 at 10x10, up to 1 at 11x11. A
        // grid that is not square, such as 10x12, offers 0 alone.
        QTest::newRow("10x10") << 10 << 10
                               << QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")};
        QTest::newRow("11x11") << 11 << 11 << QStringList{QStringLiteral("0"), QStringLiteral("1")};
        QTest::newRow("10x12") << 10 << 12 << QStringList{QStringLiteral("0")};
    }
    void fissePerDimensione() {
        QFETCH(int, larghezza);
        QFETCH(int, altezza);
        QFETCH(QStringList, voci);
        Apri();
        Dimensioni(larghezza, altezza);
        // The list must have been rebuilt by the size editors themselves, since nothing else is
        // touched between opening and this check.
        QCOMPARE(Voci(F->ComboFisse()), voci);
        QCOMPARE(A->Cruciverba().Larghezza(), larghezza);
        QCOMPARE(A->Cruciverba().Altezza(), altezza);
    }

    void fisseEDiagonali() {
        Apri();
        // Written straight into the cell as a marker: when it is back to 0, the grid has been
        // emptied.
        A->Cruciverba().Caselle(1, 1).Numero = 7;
        QComboBox* fisse = F->ComboFisse();
        fisse->setFocus();
        // Moves the choice from "0" to "1" by keyboard, as a user would, instead of setting the
        // index from code.
        QTest::keyClick(fisse, Qt::Key_Down);
        QCOMPARE(fisse->currentText(), QStringLiteral("1"));
        QCOMPARE(A->Cruciverba().NumFisse, 1);
        QVERIFY(A->Sistema().Modificato);
        QCOMPARE(A->Cruciverba().Caselle(1, 1).Numero, 0); // the lines changed: numbers emptied

        // Playing the main diagonals excludes fixed numbers: the choice made above falls back to 0
        // in the list and in the crossword, and the list is locked until the tick is removed.
        Trova<QCheckBox>(QStringLiteral("CheckDiagonaliPrincipali"))->click();
        QVERIFY(!fisse->isEnabled());
        QCOMPARE(fisse->currentText(), QStringLiteral("0"));
        QCOMPARE(A->Cruciverba().NumFisse, 0);
        QCOMPARE(A->Cruciverba().UtilizzoCombinazioni,
                 TCruciverba::UsaRighe | TCruciverba::UsaColonne | TCruciverba::UsaDiagonaliPrincipali);
        Trova<QCheckBox>(QStringLiteral("CheckDiagonaliPrincipali"))->click();
        QVERIFY(fisse->isEnabled());

        // Unticking both directions leaves the rows played.
        Trova<QCheckBox>(QStringLiteral("CheckOrizzontali"))->click();
        // With the rows already off, this would leave no direction to play, so the window ticks
        // the rows again: the result is rows only, not columns only.
        Trova<QCheckBox>(QStringLiteral("CheckVerticali"))->click();
        QVERIFY(Trova<QCheckBox>(QStringLiteral("CheckOrizzontali"))->isChecked());
        QCOMPARE(A->Cruciverba().UtilizzoCombinazioni, TCruciverba::UsaRighe);
    }

    void fisseConSchema() {
        // The file has to exist before the radio button is clicked, since that click loads it;
        // schemaIllegibileTornaSenzaSchema shows what happens when it does not.
        A->Schema(QStringLiteral("Schema01.Tsk"), 12, 12);
        Apri();
        Trova<QRadioButton>(QStringLiteral("RadioConSchema"))->click();
        QVERIFY(!A->Sistema().SenzaSchema);
        // Size and diagonals are locked while a schema is in use, and the crossword takes its
        // 12x12 from the schema instead of the editors' 10x10.
        QVERIFY(!Trova<QSpinBox>(QStringLiteral("SpinLarghezza"))->isEnabled());
        QVERIFY(!Trova<QCheckBox>(QStringLiteral("CheckDiagonaliPrincipali"))->isEnabled());
        QCOMPARE(A->Cruciverba().Larghezza(), 12);
        // With a schema, playing both directions rules out fixed numbers; without one, the same
        // two directions leave them available, as in fisseEDiagonali.
        QVERIFY(!F->ComboFisse()->isEnabled()); // rows and columns
        Trova<QCheckBox>(QStringLiteral("CheckVerticali"))->click();
        QVERIFY(F->ComboFisse()->isEnabled());
        QCOMPARE(A->Cruciverba().UtilizzoCombinazioni, TCruciverba::UsaRighe);
    }

    void schemaNonQuadratoSenzaFisse() {
        // The size editors show the schema's size, and the fixed-number choices follow them.
        A->Schema(QStringLiteral("Largo.Tsk"), 14, 12);
        // The radio button loads the schema named here. The other tests rely on the name a new
        // crossword already has, "Schema01.Tsk".
        A->Cruciverba().NomeSchema = QStringLiteral("Largo.Tsk");
        Apri();
        Trova<QRadioButton>(QStringLiteral("RadioConSchema"))->click();
        Trova<QCheckBox>(QStringLiteral("CheckVerticali"))->click();
        QCOMPARE(Trova<QSpinBox>(QStringLiteral("SpinLarghezza"))->value(), 14);
        QCOMPARE(Trova<QSpinBox>(QStringLiteral("SpinAltezza"))->value(), 12);
        // 14x12 is not square, so only "0" is left even with the rows alone, although the list
        // itself could be used.
        QCOMPARE(Voci(F->ComboFisse()), QStringList{QStringLiteral("0")});
        QCOMPARE(A->Cruciverba().Larghezza(), 14);
    }

    void schemaSfalsato() {
        // Same size as in fisseConSchema; only the last argument differs. It makes the columns
        // unplayable: their box is unticked and locked, and the rows are left as the one
        // direction.
        A->Schema(QStringLiteral("Schema01.Tsk"), 12, 12, {}, 1);
        Apri();
        Trova<QRadioButton>(QStringLiteral("RadioConSchema"))->click();
        auto* orizzontali = Trova<QCheckBox>(QStringLiteral("CheckOrizzontali"));
        auto* verticali = Trova<QCheckBox>(QStringLiteral("CheckVerticali"));
        QVERIFY(orizzontali->isChecked() && orizzontali->isEnabled());
        QVERIFY(!verticali->isChecked() && !verticali->isEnabled());
        QCOMPARE(A->Cruciverba().UtilizzoCombinazioni, TCruciverba::UsaRighe);
    }

    void schemaIllegibileTornaSenzaSchema() {
        Apri(); // no schema file exists
        // A number in the grid and a cleared flag make the effects visible: the failed load must
        // empty the grid and mark the system as modified.
        A->Cruciverba().Caselle(2, 2).Numero = 9;
        A->Sistema().Modificato = false;
        Trova<QRadioButton>(QStringLiteral("RadioConSchema"))->click();
        // The window goes back to working without a schema by itself, and the last check of this
        // test wants that done without a message.
        QVERIFY(Trova<QRadioButton>(QStringLiteral("RadioSenzaSchema"))->isChecked());
        QVERIFY(A->Sistema().SenzaSchema);
        QVERIFY(A->Sistema().Modificato);
        QCOMPARE(A->Cruciverba().Caselle(2, 2).Numero, 0);
        QVERIFY(A->Ui.Registro.isEmpty());
    }

    void sviluppoEGaranzie() {
        // Chosen before opening so that the list has to find it: the entries start from seven,
        // which puts eight at index 1.
        A->Sistema().Elaborazione.Data.GaranziaRid = 8;
        Apri();
        auto* garanzia = Trova<QComboBox>(QStringLiteral("ComboGaranzia"));
        // isHidden() tells whether the widget itself was hidden, whatever its parents do, while
        // isVisible() would also be false under a hidden panel.
        QVERIFY(garanzia->isHidden());
        Trova<QToolButton>(QStringLiteral("SpeedRidotto"))->click();
        QCOMPARE(Voci(garanzia),
                 (QStringList{QStringLiteral("Sette con 10 Estratti"), QStringLiteral("Otto con 10 Estratti"),
                              QStringLiteral("Nove con 10 Estratti")}));
        QCOMPARE(garanzia->currentIndex(), 1);
        QVERIFY(!garanzia->isHidden() && !Trova<QLabel>(QStringLiteral("LabelGaranzia"))->isHidden());
        QVERIFY(A->Sistema().Elaborazione.Data.Ridotto);
        QVERIFY(A->Sistema().Modificato);
        Trova<QToolButton>(QStringLiteral("SpeedOrtogonale"))->click();
        // The same three guarantees are worded for 7 drawn numbers here and for 10 in the reduced
        // mode, so the list must be filled again at each change of mode.
        QCOMPARE(garanzia->itemText(0), QStringLiteral("Sette con 7 Estratti"));
        Trova<QToolButton>(QStringLiteral("SpeedIntegrale"))->click();
        QVERIFY(garanzia->isHidden());
        QVERIFY(Trova<QPushButton>(QStringLiteral("BtnImpPers"))->isHidden());
        Trova<QToolButton>(QStringLiteral("SpeedPersonale"))->click();
        // The settings button belongs to the personal mode: hidden in the integral one just above,
        // shown and enabled now.
        auto* imposta = Trova<QPushButton>(QStringLiteral("BtnImpPers"));
        QVERIFY(!imposta->isHidden() && imposta->isEnabled());
        QVERIFY(!A->Sistema().Elaborazione.Data.Preset);
        QCOMPARE(ApriEChiudi(imposta), QStringLiteral("TFormCustomRid"));
        // None of the changes of mode, nor the dialog closed without a choice, may alter the
        // stored guarantee.
        QCOMPARE(A->Sistema().Elaborazione.Data.GaranziaRid, 8);
    }

    void puntataEAbbonamento() {
        Apri();
        // The stake doubles the cost, from 20 to 40 euros; two draws then double it again, to 80.
        Trova<QRadioButton>(QStringLiteral("Radio2euro"))->click();
        QVERIFY(!A->Sistema().Puntata1Euro);
        QCOMPARE(Trova<QLabel>(QStringLiteral("Costo"))->text(), QStringLiteral("€ 40,00"));
        // The system stores the index in the list, not the number of draws: 1 stands for "2
        // Concorsi".
        Trova<QComboBox>(QStringLiteral("ComboAbbonamento"))->setCurrentIndex(1); // "2 Concorsi"
        QCOMPARE(A->Sistema().Abbonamento.AbbonamentoDaUna, 1);
        QCOMPARE(Trova<QLabel>(QStringLiteral("Costo"))->text(), QStringLiteral("€ 80,00"));
        // Neither the stake nor the subscription counts as a change to save, so closing the window
        // would not ask about them.
        QVERIFY(!A->Sistema().Modificato);
        QVERIFY(!Trova<QWidget>(QStringLiteral("cbAbbonamento5"))->isVisible());
        QVERIFY(Trova<QLabel>(QStringLiteral("LabelAbb"))->isVisible());

        // Five-combination playslips: the hours and days replace the list.
        A->Contesto->Configurazione().Tiposchedina = 3;
        A->Sistema().Abbonamento.AbbonamentoOra[2] = true; // 10.00
        // Step 1 is already the current one; asking for it again makes the panel take up the
        // playslip type and hours written just above.
        F->VaiAllaSezione(1);
        QVERIFY(Trova<QWidget>(QStringLiteral("cbAbbonamento5"))->isVisible());
        QVERIFY(!Trova<QLabel>(QStringLiteral("LabelAbb"))->isVisible());
        QVERIFY(Trova<TListaSpunte>(QStringLiteral("cbOra"))->Spuntata(2));
        QVERIFY(!Trova<TListaSpunte>(QStringLiteral("cbOra"))->Spuntata(3));
        QCOMPARE(Trova<TListaSpunte>(QStringLiteral("cbOra"))->Testo(), QStringLiteral("10.00"));
        // With no day ticked the closed list says "Nessuno", while the hours list shows the single
        // ticked entry.
        QCOMPARE(Trova<TListaSpunte>(QStringLiteral("cbGiorno"))->Testo(), QStringLiteral("Nessuno"));
    }

    void guardieDelPasso1_data() {
        QTest::addColumn<bool>("ridotto");
        QTest::addColumn<bool>("conSchema");
        QTest::addColumn<bool>("matrice");
        // The step expected after "Avanti": 1 when the window refuses to go on, 2 when it lets the
        // user through.
        QTest::addColumn<int>("passo");
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("integrale di 15")
            << false << false << false << 1
            << QStringLiteral("Non è possibile creare un cruciverba integrale con "
                              "combinazioni di lunghezza maggiore di 14");
        // The same length of 15 is accepted here because the reduced mode has a matrix for it; the
        // next row takes the matrix away and is stopped.
        QTest::newRow("ridotto di 15") << true << false << true << 2 << QString();
        QTest::newRow("ridotto senza matrice")
            << true << false << false << 1
            << QStringLiteral("Non è possibile ridurre combinazioni di 15 numeri !");
        // At 12x12 the lines stay within the limit of 14, so the isolated cell is the only
        // obstacle left.
        QTest::newRow("caselle non valide")
            << false << true << false << 1
            << QStringLiteral("Lo schema selezionato contiene delle caselle non valide");
    }
    void guardieDelPasso1() {
        QFETCH(bool, ridotto);
        QFETCH(bool, conSchema);
        QFETCH(bool, matrice);
        QFETCH(int, passo);
        QFETCH(QString, messaggio);
        // Written before the window opens, and only for the row that is meant to find it.
        if (matrice)
            A->Matrice(15);
        // Cell (1, 1) cut off by black cells on its row and column lies on no line.
        A->Schema(QStringLiteral("Schema01.Tsk"), 12, 12,
                  {{2, 1},  {3, 1},  {4, 1},  {5, 1},  {6, 1},  {7, 1}, {8, 1}, {9, 1},
                   {10, 1}, {11, 1}, {12, 1}, {1, 2},  {1, 3},  {1, 4}, {1, 5}, {1, 6},
                   {1, 7},  {1, 8},  {1, 9},  {1, 10}, {1, 11}, {1, 12}});
        // The mode is chosen before the size. In the rows without a schema the grid becomes 15x10,
        // so the rows are 15 long and the columns only 10: one direction is enough to break the
        // limit.
        Apri();
        if (ridotto)
            Trova<QToolButton>(QStringLiteral("SpeedRidotto"))->click();
        if (conSchema)
            Trova<QRadioButton>(QStringLiteral("RadioConSchema"))->click();
        else
            Dimensioni(15, 10);
        // Drops whatever the preparation recorded, so that the messages compared below come from
        // the click on "Avanti" alone.
        A->Ui.Registro.clear();
        Trova<QPushButton>(QStringLiteral("PanelTipoCruciverbaAvanti"))->click();
        QCOMPARE(F->SezioneCorrente(), passo);
        QCOMPARE(A->Ui.Messaggi(), messaggio.isEmpty() ? QStringList() : QStringList{messaggio});
        // The list counts from 0 and the steps from 1. After a refusal its selection must still be
        // on step 1, that is row 0.
        QCOMPARE(Trova<QListWidget>(QStringLiteral("ListView"))->currentRow(), passo - 1);
    }

    void passo2CelleEFont_data() {
        QTest::addColumn<int>("larghezza");
        QTest::addColumn<int>("altezza");
        QTest::addColumn<int>("cella");
        QTest::addColumn<QString>("font");
        QTest::addColumn<int>("punti");
        // Cells and font shrink as the grid grows: 24 pixels and 10 points at 12x12, down to 14
        // pixels and 7 points at 20x20.
        QTest::newRow("20x20") << 20 << 20 << 14 << QStringLiteral("Small Font") << 7;
        QTest::newRow("12x12") << 12 << 12 << 24 << QStringLiteral("Ms Sans Serif") << 10;
        QTest::newRow("14x10") << 14 << 10 << 20 << QStringLiteral("Ms Sans Serif") << 8;
    }
    void passo2CelleEFont() {
        QFETCH(int, larghezza);
        QFETCH(int, altezza);
        QFETCH(int, cella);
        QFETCH(QString, font);
        QFETCH(int, punti);
        // Lines longer than 10 get a matrix for the reduced mode, so 14x10 asks for the one of 14
        // only.
        for (int lato : {larghezza, altezza})
            if (lato > 10)
                A->Matrice(lato);
        Apri();
        // The integral mode stops at lines of 14, so 20x20 could not leave step 1 without this.
        Trova<QToolButton>(QStringLiteral("SpeedRidotto"))->click();
        Dimensioni(larghezza, altezza);
        F->VaiAllaSezione(2);
        QCOMPARE(F->SezioneCorrente(), 2);
        TEditCruciverba* griglia = F->InsCruciverba();
        QCOMPARE(griglia->DefaultColWidth(), cella);
        QCOMPARE(griglia->DefaultRowHeight(), cella);
        QCOMPARE(griglia->ColCount(), larghezza);
        QCOMPARE(griglia->RowCount(), altezza);
        QCOMPARE(griglia->font().family(), font);
        QCOMPARE(griglia->font().pointSize(), punti);
        // Each cell takes one extra pixel for its line, and 4 more go around the whole: 20 cells
        // of 14 give 20 * 15 + 4 = 304, and so do 12 cells of 24, 12 * 25 + 4. At 14x10 the top
        // grid is 298 wide and the left one 214 high.
        QCOMPARE(Trova<TSelColGrid>(QStringLiteral("GridTop"))->width(), larghezza * (cella + 1) + 4);
        QCOMPARE(Trova<TSelColGrid>(QStringLiteral("GridLeft"))->height(), altezza * (cella + 1) + 4);
        // The column of buttons and "Avanti >" keep 12 pixels from the panel's right edge.
        auto* panel = Trova<QWidget>(QStringLiteral("PanelSelezionaNumeri"));
        auto* automatico = Trova<QPushButton>(QStringLiteral("BtnAutomatico"));
        // The 16 pixels are the 12 of the right margin, checked next, and 4 between the grid and
        // the buttons.
        QCOMPARE(panel->width(), griglia->x() + griglia->width() + automatico->width() + 16);
        QCOMPARE(automatico->x() + automatico->width(), panel->width() - 12);
        auto* avanti = Trova<QPushButton>(QStringLiteral("btnavantiSn"));
        QCOMPARE(avanti->x() + avanti->width(), panel->width() - 12);
        // Even with the largest grid the panel must end inside the window, which Apri() makes 800
        // pixels high.
        QVERIFY(panel->geometry().bottom() < F->centralWidget()->height());
    }

    // The toolbar docked on another side comes back there in the next window, through the
    // settings file, whose other lines stay.
    void barraRicordata() {
        const QString impostazioni = TConfigurazione::PercorsoFile();
        TFileIni nota(impostazioni);
        // A line the window knows nothing about, saved before it opens: it can only survive if the
        // window updates the file instead of writing a new one.
        nota.ScriviTesto(QStringLiteral("Nota"), QStringLiteral("Riga"), QStringLiteral("resta"));
        QVERIFY(nota.Salva().Ok);
        Apri();
        auto* barra = Trova<QToolBar>(QStringLiteral("BarraComandi"));
        QVERIFY(barra->isMovable() && barra->isFloatable());
        QCOMPARE(F->toolBarArea(barra), Qt::TopToolBarArea);
        // Moves the bar from code, as dragging it to the left side would.
        F->addToolBar(Qt::LeftToolBarArea, barra);
        QVERIFY(F->close());
        // The first window is destroyed, so the second can learn the position only from what was
        // saved.
        F.reset();

        Apri();
        QCOMPARE(F->toolBarArea(Trova<QToolBar>(QStringLiteral("BarraComandi"))), Qt::LeftToolBarArea);
        // A new reader on the same path, so the value comes from the file and not from the object
        // that wrote it.
        QCOMPARE(TFileIni(impostazioni).LeggiTesto(QStringLiteral("Nota"), QStringLiteral("Riga")),
                 QStringLiteral("resta"));
    }

    // A new size empties the grid: with numbers placed it asks first, and No keeps grid and size.
    void dimensioniConNumeriChiede() {
        Apri();
        TCombinazione venti = Venti();
        QVERIFY(A->Cruciverba().InserisciNumeri(1, 1, venti, TCombinazione(), true));
        // Queued first because the question is asked while setValue() is still running.
        A->Ui.ProssimaRisposta(TRisposta::No);
        Trova<QSpinBox>(QStringLiteral("SpinLarghezza"))->setValue(12);
        // Exactly one question: putting the editor back to 10 after the No must not ask a second
        // time.
        QCOMPARE(A->Ui.Registro.filter(QStringLiteral("Domanda: Cambiando le dimensioni")).size(), 1);
        QCOMPARE(Trova<QSpinBox>(QStringLiteral("SpinLarghezza"))->value(), 10);
        QCOMPARE(A->Cruciverba().Larghezza(), 10);
        QVERIFY(A->Cruciverba().Caselle(1, 1).Numero != 0);
        A->Ui.ProssimaRisposta(TRisposta::Si);
        Trova<QSpinBox>(QStringLiteral("SpinLarghezza"))->setValue(12);
        QCOMPARE(A->Cruciverba().Larghezza(), 12);
        // After a Yes the new size is applied and the number placed in the first cell is gone.
        QCOMPARE(A->Cruciverba().Caselle(1, 1).Numero, 0);
        // An empty grid changes size without a question.
        A->Ui.Registro.clear();
        Trova<QSpinBox>(QStringLiteral("SpinAltezza"))->setValue(12);
        QVERIFY(A->Ui.Registro.filter(QStringLiteral("Domanda:")).isEmpty());
    }

    // Step 1's cost and step 2's count follow the system's notifier, whoever changes the system.
    void passiSeguonoLeNotifiche() {
        Apri();
        // Goes through the notifier and not through the radio button; false means the 2 euro
        // stake, so the cost on step 1 becomes 40.
        A->Contesto->Notifiche().ImpostaPuntata(A->Sistema(), false);
        QCOMPARE(Trova<QLabel>(QStringLiteral("Costo"))->text(), QStringLiteral("€ 40,00"));
        TCombinazione venti = Venti();
        QVERIFY(A->Cruciverba().InserisciNumeri(1, 1, venti, TCombinazione(), true));
        // The numbers went straight into the crossword, so this call is what tells the window.
        // Step 2's label must follow although step 1 is the one on show.
        A->Contesto->Notifiche().NumeriModificati(A->Sistema());
        QCOMPARE(Trova<QLabel>(QStringLiteral("LabelNumIns"))->text(),
                 QStringLiteral("Numeri Inseriti : 20"));
        // A new size on step 1 empties the grid, and step 2 says so without being shown again.
        A->Ui.ProssimaRisposta(TRisposta::Si);
        Trova<QSpinBox>(QStringLiteral("SpinLarghezza"))->setValue(12);
        QCOMPARE(Trova<QLabel>(QStringLiteral("LabelNumIns"))->text(), QStringLiteral("Numeri Inseriti : 0"));
    }

    void tabellaPresenze() {
        Apri();
        TCombinazione venti = Venti();
        QVERIFY(A->Cruciverba().InserisciNumeri(1, 1, venti, TCombinazione(), true));
        F->VaiAllaSezione(2);
        auto* tabella = Trova<TSelColGrid>(QStringLiteral("TabellaPresenze"));
        // Number n sits on row n - 1, with its count in column 1. The expected value is counted
        // again from the cells, not taken from the table's own source.
        for (int n = 1; n <= 20; ++n)
            QCOMPARE(tabella->Cells(1, n - 1), QString::number(Presenze(A->Cruciverba(), n)));
        QCOMPARE(Trova<QLabel>(QStringLiteral("LabelNumIns"))->text(),
                 QStringLiteral("Numeri Inseriti : 20"));

        Clicca(*tabella, 0, 4); // the row of 5
        int evidenziate = 0;
        for (int x = 1; x <= 10; ++x)
            for (int y = 1; y <= 10; ++y) {
                const TCasella& c = A->Cruciverba().Caselle(x, y);
                // Checked on every cell, so that a missing highlight and one too many both fail.
                QCOMPARE(c.Evidenziata, c.Numero == 5);
                evidenziate += c.Evidenziata;
            }
        QCOMPARE(evidenziate, Presenze(A->Cruciverba(), 5));
        // Without this, a grid holding no 5 would pass the comparison above as 0 against 0.
        QVERIFY(evidenziate > 0);
    }

    void cliccaGriglia() {
        A->Schema(QStringLiteral("Schema01.Tsk"), 12, 12, {{1, 1}});
        Apri();
        TInserimentoFinto manuale;
        // From here on the window calls this object instead of the real insertion window, so its
        // fields show what was asked of it.
        F->ImpostaInserimentoManuale(&manuale);
        Trova<QRadioButton>(QStringLiteral("RadioConSchema"))->click();
        F->VaiAllaSezione(2);
        QCOMPARE(F->SezioneCorrente(), 2);
        TEditCruciverba* griglia = F->InsCruciverba();
        // Clicks count columns and rows from 0: this is cell (1, 1), black in the schema, and it
        // must neither open the insertion window nor be highlighted.
        Clicca(*griglia, 0, 0); // black
        QVERIFY(!manuale.Aperta);
        QVERIFY(!A->Cruciverba().Caselle(1, 1).Evidenziata);
        // Column 3 and row 2 from 0 are cell (4, 3), the position the insertion window must
        // receive.
        Clicca(*griglia, 3, 2);
        QVERIFY(manuale.Aperta);
        QCOMPARE(manuale.X, 4);
        QCOMPARE(manuale.Y, 3);
        // One refresh in all, so the click on the black cell asked for none.
        QCOMPARE(manuale.Aggiornamenti, 1);
        QVERIFY(A->Cruciverba().Caselle(4, 3).Evidenziata);
        // A change of step closes the manual window.
        F->VaiAllaSezione(3);
        QVERIFY(!manuale.Aperta);
        // The object dies at the end of this function, while the main window lives until
        // cleanup(): the pointer has to be withdrawn first.
        F->ImpostaInserimentoManuale(nullptr);
    }

    // Step 3 says at once that an incomplete crossword cannot be printed, and offers no printing
    // until it is complete.
    void stampeConCruciverbaIncompleto() {
        Apri();
        QVERIFY(!A->Cruciverba().Completo());
        F->VaiAllaSezione(3);
        auto* avviso = Trova<QLabel>(QStringLiteral("AvvisoIncompleto"));
        QVERIFY(avviso->isVisible());
        QVERIFY(avviso->text().startsWith(QStringLiteral("Il Cruciverba non è completo.")));
        // The four buttons that print or preview; the name passed to QVERIFY2 tells which one
        // failed.
        const QStringList pulsanti = {QStringLiteral("StampaBtn"), QStringLiteral("BtnAnteprima"),
                                      QStringLiteral("FrmStBtnStampa"), QStringLiteral("FrmStBtnAnteprima")};
        for (const QString& nome : pulsanti)
            QVERIFY2(!Trova<QPushButton>(nome)->isEnabled(), qPrintable(nome));

        TCombinazione numeri;
        for (int n = 1; n <= 20; ++n)
            numeri.Aggiungi(static_cast<std::uint8_t>(n));
        // Here Esplora() is called by hand and the last argument below is false; the other tests
        // pass true and do not call it.
        A->Cruciverba().Esplora();
        A->Cruciverba().InserisciNumeri(1, 1, numeri, TCombinazione(), false);
        QVERIFY(A->Cruciverba().Completo());
        // The grid was changed directly, so step 3 is left and entered again to let it check
        // completeness anew.
        F->VaiAllaSezione(2);
        F->VaiAllaSezione(3);
        QVERIFY(!avviso->isVisible());
        for (const QString& nome : pulsanti)
            QVERIFY2(Trova<QPushButton>(nome)->isEnabled(), qPrintable(nome));
        // The warning lives in the panel's label: no message box may have appeared, not even for
        // the incomplete grid.
        QVERIFY(A->Ui.Messaggi().isEmpty());
    }

    void dialoghiDeiPassi() {
        A->Schema(QStringLiteral("Schema01.Tsk"), 12, 12);
        Apri();
        auto* seleziona = Trova<QPushButton>(QStringLiteral("BtnSeleziona"));
        QVERIFY(!seleziona->isEnabled());
        Trova<QRadioButton>(QStringLiteral("RadioConSchema"))->click();
        QVERIFY(seleziona->isEnabled());
        // Cleared after the schema was loaded, so that the check after the dialog sees only what
        // the dialog did.
        A->Sistema().Modificato = false;
        QCOMPARE(ApriEChiudi(seleziona), QStringLiteral("TFormSelezionaSchema"));
        // Closed without a choice: the schema stays and the system is not touched.
        QCOMPARE(A->Cruciverba().NomeSchema, QStringLiteral("Schema01.Tsk"));
        QVERIFY(!A->Sistema().SenzaSchema);
        QVERIFY(!A->Sistema().Modificato);

        F->VaiAllaSezione(2);
        QCOMPARE(ApriEChiudi(Trova<QPushButton>(QStringLiteral("BtnAutomatico"))),
                 QStringLiteral("TFormInserimentoAutomatico"));
        QCOMPARE(ApriEChiudi(Trova<QPushButton>(QStringLiteral("BtnSelezionaNum"))),
                 QStringLiteral("TFormSelezionaNumeriDaIns"));
        // Both were recorded for their next opening.
        QCOMPARE(F->FormSaver().Forms.size(), 2);
        // The best-distribution search needs a complete grid; this one is empty.
        A->Ui.Registro.clear();
        // Opens no dialog here, so a plain click is enough: the refusal is a recorded message.
        Trova<QPushButton>(QStringLiteral("BtnCercaDistribuzione"))->click();
        QCOMPARE(A->Ui.Messaggi(), QStringList{QStringLiteral("Il cruciverba non è completo.")});
    }

    // Step 4: the checks of the system in memory need a complete grid; the saved systems are
    // listed from the systems folder and "Esegui" needs a selection.
    void passoSpoglio() {
        QDir().mkpath(CartellaSistemi());
        // Two systems with the extension in different case and one file that is not a system: the
        // list must take the first two and leave the third.
        for (const char* nome : {"Uno.TSY", "due.tsy", "note.txt"}) {
            QFile f(Percorso(CartellaSistemi(), QString::fromLatin1(nome)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        Apri();
        F->VaiAllaSezione(4);
        QCOMPARE(F->SezioneCorrente(), 4);
        auto* lista = Trova<QListWidget>(QStringLiteral("ListBox"));
        QCOMPARE(lista->count(), 2);
        // "due" comes before "Uno", so the order ignores case; by character codes the capital
        // would come first.
        QCOMPARE(lista->item(0)->text(), QStringLiteral("due.tsy"));
        auto* esegui = Trova<QPushButton>(QStringLiteral("BtnSpoglioEsegui"));
        QVERIFY(!esegui->isEnabled());
        // Selecting an entry is what enables "Esegui", which then opens the check of several
        // systems.
        lista->item(1)->setSelected(true);
        QVERIFY(esegui->isEnabled());
        QCOMPARE(ApriEChiudi(esegui), QStringLiteral("TFormSpoglioMultiplo"));

        A->Ui.Registro.clear();
        Trova<QPushButton>(QStringLiteral("BtnSpoglioNormale"))->click(); // says why and opens nothing
        QCOMPARE(A->Ui.Messaggi(),
                 QStringList{QStringLiteral("Il Cruciverba non è completo. Utilizzare la sezione \"Numeri in "
                                            "Gioco\" per inserire i numeri "
                                            "all'interno del Cruciverba.")});
        // "Probabilità" gives the same message and opens nothing either.
        A->Ui.Registro.clear();
        Trova<QPushButton>(QStringLiteral("BtnSpoglioProbabilita"))->click();
        // Compared with the crossword's own text, so this check follows any change of wording,
        // while the previous one spells the sentence out.
        QCOMPARE(A->Ui.Messaggi(), QStringList{TCruciverba::MessaggioIncompleto()});

        TCombinazione venti = Venti();
        QVERIFY(A->Cruciverba().InserisciNumeri(1, 1, venti, TCombinazione(), true));
        QVERIFY(A->Cruciverba().Completo());
        // The same button that refused a moment ago now opens its dialog, with no change of step
        // in between: completeness is judged at the click.
        QCOMPARE(ApriEChiudi(Trova<QPushButton>(QStringLiteral("BtnSpoglioNormale"))),
                 QStringLiteral("TFormSpoglio"));
        QCOMPARE(ApriEChiudi(Trova<QPushButton>(QStringLiteral("BtnSpoglioStorico"))),
                 QStringLiteral("TFormSpoglioStorico"));
        QCOMPARE(ApriEChiudi(Trova<QPushButton>(QStringLiteral("BtnSpoglioProbabilita"))),
                 QStringLiteral("TFormProbabilita"));
        QVERIFY(!F->FormSaver().Forms.isEmpty());
    }

    void azzeraECambiaDistribuzione() {
        Apri();
        TCombinazione venti = Venti();
        QVERIFY(A->Cruciverba().InserisciNumeri(1, 1, venti, TCombinazione(), true));
        F->VaiAllaSezione(2);
        // Placing the numbers may have set the flag, so it is cleared to let the button alone set
        // it again.
        A->Sistema().Modificato = false;
        Trova<QPushButton>(QStringLiteral("BtnCambiaDistr"))->click();
        QVERIFY(A->Sistema().Modificato);
        // The new distribution must still be complete and use the same quantity of numbers:
        // NumeriSelezionati() collects those in the grid, and 20 of them have to be found.
        QVERIFY(A->Cruciverba().Completo());
        TCombinazione usati;
        A->Cruciverba().NumeriSelezionati(usati);
        QCOMPARE(usati.NumeroDiNumeri, 20);
        QVERIFY(A->Ui.Registro.isEmpty());

        A->Sistema().Modificato = false;
        Trova<QPushButton>(QStringLiteral("BtnAzzera"))->click();
        // Emptying the grid leaves the flag as it was, unlike the change of distribution above.
        QVERIFY(!A->Sistema().Modificato);
        QCOMPARE(Trova<QLabel>(QStringLiteral("LabelNumIns"))->text(), QStringLiteral("Numeri Inseriti : 0"));
        // Nothing to arrange: the placement cannot fill the grid.
        Trova<QPushButton>(QStringLiteral("BtnCambiaDistr"))->click();
        QCOMPARE(A->Ui.Messaggi(),
                 QStringList{QStringLiteral("La quantità di numeri selezionati è insufficiente.")});
    }

    void passiDaListaEPulsanti() {
        Apri();
        auto* lista = Trova<QListWidget>(QStringLiteral("ListView"));
        // The click goes to the viewport because visualItemRect() gives its coordinates. Item 3 is
        // the fourth entry, hence step 4.
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                          lista->visualItemRect(lista->item(3)).center());
        QCOMPARE(F->SezioneCorrente(), 4);
        QVERIFY(Trova<QWidget>(QStringLiteral("PanelSpoglio"))->isVisible());
        // The last step has no way forward, just as the first, reached at the end of these clicks,
        // has no way back.
        QVERIFY(!Trova<QPushButton>(QStringLiteral("PanelSpoglioAvanti"))->isEnabled());
        Trova<QPushButton>(QStringLiteral("PanelSpoglioIndietro"))->click();
        QCOMPARE(F->SezioneCorrente(), 3);
        QVERIFY(!Trova<QWidget>(QStringLiteral("PanelSpoglio"))->isVisible());
        Trova<QPushButton>(QStringLiteral("PanelStampeIndietro"))->click();
        QCOMPARE(F->SezioneCorrente(), 2);
        Trova<QPushButton>(QStringLiteral("BtnIndietroSn"))->click();
        QCOMPARE(F->SezioneCorrente(), 1);
        QVERIFY(!Trova<QPushButton>(QStringLiteral("PanelTipoCruciverbaIndietro"))->isEnabled());

        // The keyboard: arrows in the list, Alt+Right and Alt+Left for the visible panel's buttons.
        F->activateWindow();
        // Key presses and shortcuts need the active window, so the test waits for it before giving
        // focus to the list.
        QVERIFY(QTest::qWaitForWindowActive(F.get()));
        lista->setFocus();
        // The selection stands on row 0 after the return to step 1; Down moves it to row 1, which
        // is step 2.
        QTest::keyClick(lista, Qt::Key_Down);
        QCOMPARE(F->SezioneCorrente(), 2);
        // A button's shortcut presses it visibly and clicks a moment later.
        QTest::keyClick(F.get(), Qt::Key_Right, Qt::AltModifier);
        QTRY_COMPARE(F->SezioneCorrente(), 3);
        QTest::keyClick(F.get(), Qt::Key_Left, Qt::AltModifier);
        QTRY_COMPARE(F->SezioneCorrente(), 2);
        QTest::keyClick(F.get(), Qt::Key_Left, Qt::AltModifier);
        QTRY_COMPARE(F->SezioneCorrente(), 1);
    }

    void chiusuraConSistemaModificato() {
        Apri();
        A->Sistema().Modificato = true;
        // Cancel must make close() fail, so the window stays open for the second attempt below.
        A->Ui.ProssimaRisposta(TRisposta::Annulla);
        QVERIFY(!F->close());
        QCOMPARE(A->Ui.Registro,
                 QStringList{QStringLiteral("Domanda: Il Sistema non è stato salvato. Vuoi salvarlo ? ")});
        // No closes the window without saving, although the system is still marked as modified.
        A->Ui.ProssimaRisposta(TRisposta::No);
        QVERIFY(F->close());
    }

    void chiusuraConSalvataggioNonRiuscito() {
        // Yes, then the save dialog cancelled: the changes are not thrown away.
        Apri();
        A->Sistema().Modificato = true;
        // Only the answer is queued, with no file name for the save dialog, which therefore counts
        // as cancelled.
        A->Ui.ProssimaRisposta(TRisposta::Si);
        QVERIFY(!F->close());
        QVERIFY(A->Sistema().Modificato);
        // Yes, then a name: saved, and the window closes.
        A->Ui.ProssimaRisposta(TRisposta::Si);
        // The file name is used after the Yes: the question comes first, then the choice of the
        // file.
        A->Ui.ProssimoFile(Percorso(CartellaSistemi(), QStringLiteral("Chiuso.TSY")));
        QVERIFY(F->close());
        QVERIFY(QFileInfo::exists(Percorso(CartellaSistemi(), QStringLiteral("Chiuso.TSY"))));
    }

    void sistemaDallaRigaDiComando_data() {
        QTest::addColumn<QStringList>("argomenti");
        QTest::addColumn<bool>("caricato");
        QTest::newRow("uno") << QStringList{QStringLiteral("@")} << true;
        // Two arguments are not taken as a system to open: even though the first names a good
        // file, the window starts with a new 10x10 system.
        QTest::newRow("due") << QStringList{QStringLiteral("@"), QStringLiteral("altro")} << false;
    }
    void sistemaDallaRigaDiComando() {
        QFETCH(QStringList, argomenti);
        QFETCH(bool, caricato);
        const QString file = Percorso(CartellaSistemi(), QStringLiteral("Dodici.TSY"));
        // Saves a 12x12 system and then clears the one in memory, so a width of 12 later on can
        // only have been read from the file.
        A->Cruciverba().SetLarghezza(12);
        A->Cruciverba().SetAltezza(12);
        QVERIFY(A->Sistema().Salva(file));
        A->Sistema().Clear();
        // The path depends on the temporary folder, so it takes the place of "@" only now.
        argomenti.replace(0, file);
        // Built here and not with Apri(), because the arguments must be given before the window is
        // shown.
        F = std::make_unique<TFormPrincipale>(*A->Contesto);
        F->ImpostaArgomenti(argomenti);
        F->show();
        QCOMPARE(A->Cruciverba().Larghezza(), caricato ? 12 : 10);
        QCOMPARE(Trova<QSpinBox>(QStringLiteral("SpinLarghezza"))->value(), caricato ? 12 : 10);
        // The title takes the file's name without folder and extension: "Dodici.TSY" becomes " -
        // Dodici".
        QCOMPARE(F->windowTitle().endsWith(QStringLiteral(" - Dodici")), caricato);
        QCOMPARE(A->Sistema().NomeSistema == file, caricato);
        // Opening a system, or ignoring the arguments, must not leave anything to save.
        QVERIFY(!A->Sistema().Modificato);
    }

    void sistemaIllegibileDallaRigaDiComando() {
        QFile rotto(Percorso(CartellaSistemi(), QStringLiteral("Rotto.TSY")));
        QVERIFY(rotto.open(QIODevice::WriteOnly));
        // Too short and not in the format of a system, so loading has to fail on the content, not
        // on a file that is absent.
        rotto.write("niente");
        rotto.close();
        F = std::make_unique<TFormPrincipale>(*A->Contesto);
        F->ImpostaArgomenti({rotto.fileName()});
        F->show();
        QCOMPARE(A->Ui.Messaggi(), QStringList{QStringLiteral("Impossibile Caricare il Cruciverba")});
        // The new system keeps its own name: saving it cannot write over the file named.
        QCOMPARE(QFileInfo(A->Sistema().NomeSistema).fileName(), QStringLiteral("SenzaNome.TSY"));
        QCOMPARE(F->windowTitle(), QStringLiteral(" Tessara WinForLife 1.10 - SenzaNome"));
    }

    void notaDopoAggiornamento_data() {
        QTest::addColumn<QByteArray>("contenuto");
        QTest::addColumn<QStringList>("aperti");
        // True when the note must still be on disk after opening: in these rows it goes away when
        // its address is opened and stays when nothing is.
        QTest::addColumn<bool>("resta");
        // The address ends with its line: neither the line break nor "altro" may become part of
        // it.
        QTest::newRow("indirizzo") << QByteArray("browseurl=https://esempio.invalid/novita\r\naltro\r\n")
                                   << QStringList{QStringLiteral("https://esempio.invalid/novita")} << false;
        // The key stands on the second line, where it is not looked for: only the first line
        // counts.
        QTest::newRow("altro") << QByteArray("versione=2\r\nbrowseurl=https://esempio.invalid/\r\n")
                               << QStringList() << true;
        QTest::newRow("in mezzo alla riga")
            << QByteArray("versione 2; browseurl=https://esempio.invalid/v2\n")
            << QStringList{QStringLiteral("https://esempio.invalid/v2")} << false;
        // What follows the key must be a web address: a program's path here, and a file: address
        // in the next row, are left unopened.
        QTest::newRow("programma") << QByteArray("browseurl=/usr/bin/xterm\n") << QStringList() << true;
        QTest::newRow("file locale") << QByteArray("xxbrowseurl=file:///etc/passwd\n") << QStringList()
                                     << true;
    }
    void notaDopoAggiornamento() {
        QFETCH(QByteArray, contenuto);
        QFETCH(QStringList, aperti);
        QFETCH(bool, resta);
        // Written before the window opens, since the note is read at that moment.
        QFile nota(Percorso(CartellaDati(), QStringLiteral("postupdate.txt")));
        QVERIFY(nota.open(QIODevice::WriteOnly));
        nota.write(contenuto);
        nota.close();
        Apri();
        QCOMPARE(A->Ui.IndirizziAperti, aperti);
        // exists() asks the file system by name, so it sees a removal made by the window through
        // another object.
        QCOMPARE(nota.exists(), resta);
    }
};

// Creates the QApplication that widgets need and runs the slots. The include after it brings in
// the code moc generates for this class, which is declared in a source file and not in a header.
QTEST_MAIN(TstFormPrincipale)
#include "tst_formprincipale.moc"
