/*
 * Checks the TExcel link without a real spreadsheet program, by giving it a scripted conversation
 * that logs calls and answers as each test prescribes. A test sets refusal counters or canned
 * replies, drives the link through Connect, cell writes, batches or macros, and then compares the
 * log and the accepted blocks with what should have been sent. The order of log entries matters,
 * because many checks compare whole sequences. Refusal counters are used up as calls arrive, so a
 * test sets them just before the calls they should hit, and clears the log once setup traffic is
 * no longer of interest.
 */
#include <QTemporaryFile>
#include <QTest>

#include "spreadsheet/conversazione.h"
#include "spreadsheet/excel.h"

namespace {

// A scripted spreadsheet program: records every call and answers as told.
class TConversazioneScritta : public TConversazione {
public:
    // Entries are added before the answer is decided, so refused calls appear here too. That lets
    // a test count attempts and not just successes.
    QStringList Registro;
    // Holds the area and the lines of accepted blocks only; a refused block leaves its trace in
    // Registro alone.
    QList<QPair<QString, QStringList>> Blocchi;
    int ApertureRifiutate = 0; // opens of "System" refused before one succeeds (-1: always)
    bool FoglioRifiutato = false;
    int MacroRifiutate = 0; // refusals before a macro is accepted
    int BlocchiRifiutati = 0;
    QString Stato = QStringLiteral("Ready");
    // The text before the exclamation mark becomes the topic of the sheet: this default leads to
    // an open of "[Cartella1]Foglio1".
    QString Selezione = QStringLiteral("[Cartella1]Foglio1!R1C1");
    QString Registrato;

    bool Apri(const QString& servizio, const QString& argomento) override {
        Registro << QStringLiteral("apri %1|%2").arg(servizio, argomento);
        if (argomento == u"System") {
            // A negative count is never decremented, so the refusal lasts for the life of the
            // object; a positive one runs down to zero and then opens succeed.
            if (ApertureRifiutate < 0)
                return false;
            if (ApertureRifiutate > 0) {
                --ApertureRifiutate;
                return false;
            }
            return true;
        }
        // Any topic other than "System" counts as the sheet. This flag is not consumed, so a
        // refused sheet stays refused on later tries.
        return !FoglioRifiutato;
    }
    void Chiudi() override { Registro << QStringLiteral("chiudi"); }
    bool Esegui(const QString& macro, bool attendi) override {
        Registro << (attendi ? QStringLiteral("esegui e attendi ") : QStringLiteral("esegui ")) + macro;
        // One refusal is spent per call whichever way the macro is run, so a retry that waits uses
        // the same counter as the first attempt.
        if (MacroRifiutate > 0) {
            --MacroRifiutate;
            return false;
        }
        return true;
    }
    std::optional<QString> Richiedi(const QString& voce) override {
        Registro << QStringLiteral("richiedi ") + voce;
        if (voce == u"Status")
            return Stato;
        if (voce == u"Selection")
            return Selezione;
        // Items other than the two above get no answer at all, which differs from an empty answer.
        return std::nullopt;
    }
    bool Invia(const QString& voce, const QStringList& righe) override {
        Registro << QStringLiteral("invia %1 (%2 righe)").arg(voce).arg(righe.size());
        // Returning before the append keeps a refused block out of Blocchi, so a block accepted at
        // the second attempt is found there once.
        if (BlocchiRifiutati > 0) {
            --BlocchiRifiutati;
            return false;
        }
        Blocchi.append({voce, righe});
        return true;
    }
    void AvviaProgramma(const QString& eseguibile) override {
        // A launch is only logged and does not touch ApertureRifiutate: whether later opens
        // succeed depends on the counter alone.
        Registro << QStringLiteral("avvia ") + eseguibile;
    }
    QString ProgrammaRegistrato() const override { return Registrato; }
};

// The steps of sending one block into `area` of the default sheet.
QStringList PassiBlocco(const QString& area, int righe) {
    // The selection has to be requested first because its reply names the sheet's topic, and the
    // block is sent while that topic is open. The final return to "System" leaves the conversation
    // where the next block's SELECT macro expects it.
    return {QStringLiteral("esegui [SELECT(\"R1C1\")]"), QStringLiteral("richiedi Selection"),
            QStringLiteral("apri Excel|[Cartella1]Foglio1"),
            QStringLiteral("invia %1 (%2 righe)").arg(area).arg(righe), QStringLiteral("apri Excel|System")};
}

} // namespace

class TstExcel : public QObject {
    Q_OBJECT
private slots:
    // 300 lines of two cells inside one batch, with the defaults: a block of 200 lines goes out as
    // the 251st line is written, the other 100 at EndBatch.
    void trecentoRigheInDueBlocchi() {
        // Each test builds its own conversation and link, so counters, log and pending cells do
        // not carry over from one test to another.
        TConversazioneScritta c;
        TExcel x(c);
        QVERIFY(x.Connect().Ok);
        QVERIFY(x.BeginBatch(1, 1).Ok);
        // Drops the entries made by Connect, so the exact comparison further down covers block
        // traffic alone.
        c.Registro.clear();
        for (int r = 1; r <= 300; ++r) {
            QVERIFY(x.PutText(r, 1, QString::number(r)).Ok);
            QVERIFY(x.PutInteger(r, 2, 2 * r).Ok);
            if (r == 250)
                QVERIFY(c.Blocchi.isEmpty());
        }
        QCOMPARE(c.Blocchi.size(), 1);
        QVERIFY(x.EndBatch().Ok);
        QVERIFY(!x.InBatch());
        // The second area starts at row 201, right after the 200 lines already sent, so no line is
        // lost or sent twice: 200 + 100 = 300.
        QCOMPARE(c.Registro, PassiBlocco(QStringLiteral("R1C1:R200C2"), 200) +
                                 PassiBlocco(QStringLiteral("R201C1:R300C2"), 100));
        QCOMPARE(c.Blocchi[0].second.first(), QStringLiteral("1\t2"));
        QCOMPARE(c.Blocchi[0].second.last(), QStringLiteral("200\t400"));
        QCOMPARE(c.Blocchi[1].second.first(), QStringLiteral("201\t402"));
        QCOMPARE(c.Blocchi[1].second.size(), 100);
    }

    // Cells written out of order and with gaps become tab-separated lines with empty cells.
    void righeConBuchi() {
        TConversazioneScritta c;
        TExcel x(c);
        QVERIFY(x.Connect().Ok);
        QVERIFY(x.BeginBatch(17, 1).Ok);
        QVERIFY(x.PutText(19, 3, QStringLiteral("c")).Ok);
        QVERIFY(x.PutText(17, 1, QStringLiteral("a")).Ok);
        QVERIFY(x.EndBatch().Ok);
        QCOMPARE(c.Blocchi.size(), 1);
        QCOMPARE(c.Blocchi[0].first, QStringLiteral("R17C1:R19C3"));
        // The area spans rows 17 to 19 and columns 1 to 3, the extremes written. Row 17 stops at
        // its last filled cell without trailing tabs, row 18 is an empty line, and row 19 needs
        // two tabs to bring "c" to column 3.
        QCOMPARE(c.Blocchi[0].second, (QStringList{QStringLiteral("a"), QString(), QStringLiteral("\t\tc")}));
    }

    // Above or left of the batch origin a write goes out at once as a one-cell macro.
    void fuoriDalLotto_data() {
        QTest::addColumn<int>("riga");
        QTest::addColumn<int>("colonna");
        QTest::newRow("sopra") << 4 << 3;
        QTest::newRow("a sinistra") << 5 << 2;
    }
    void fuoriDalLotto() {
        QFETCH(int, riga);
        QFETCH(int, colonna);
        TConversazioneScritta c;
        TExcel x(c);
        QVERIFY(x.Connect().Ok);
        QVERIFY(x.BeginBatch(5, 3).Ok);
        c.Registro.clear();
        // The origin is row 5, column 3, so (4, 3) lies above it and (5, 2) to its left. The
        // leading blank of the text must reach the macro unchanged.
        QVERIFY(x.PutText(riga, colonna, QStringLiteral(" x")).Ok);
        QCOMPARE(c.Registro,
                 QStringList{QStringLiteral("esegui [FORMULA(\" x\",\"R%1C%2\")]").arg(riga).arg(colonna)});
        QVERIFY(x.EndBatch().Ok);
        // The cell already went out as a macro, so closing the batch has nothing left to send as a
        // block.
        QVERIFY(c.Blocchi.isEmpty());
    }

    void numeriEDate() {
        TConversazioneScritta c;
        TExcel x(c);
        QVERIFY(x.Connect().Ok);
        x.Decimals = 3;
        QVERIFY(x.PutNumber(1, 1, 2.5).Ok);
        // The expected text is built with the same locale as the machine running the test: 2.5
        // with three decimals is "2.500" or "2,500" depending on the decimal sign.
        QCOMPARE(c.Registro.last(),
                 QStringLiteral("esegui [FORMULA(\"%1\",\"R1C1\")]").arg(QLocale().toString(2.5, 'f', 3)));
        QVERIFY(x.PutDate(2, 1, QDate(2026, 12, 13)).Ok);
        QVERIFY(c.Registro.last().contains(QLocale().toString(QDate(2026, 12, 13), QLocale::ShortFormat)));
    }

    void connessione() {
        TConversazioneScritta c;
        c.ApertureRifiutate = -1;
        TExcel x(c);
        // Not connected: every operation that talks to the program refuses.
        QCOMPARE(x.PutText(1, 1, QStringLiteral("a")).Errore, QStringLiteral("Excel not connected"));
        QString valore;
        QCOMPARE(x.Request(QStringLiteral("Status"), valore).Errore, QStringLiteral("Excel not connected"));
        // The program absent: the launch message with the program's name.
        QCOMPARE(x.Connect().Errore, QStringLiteral("Excel cannot be lunched\rExcel"));
        // The refusal never ends, so this count shows that Connect gives up after three opens
        // instead of looping.
        QCOMPARE(c.Registro.count(QStringLiteral("apri Excel|System")), 3);
        QVERIFY(c.Registro.contains(QStringLiteral("avvia Excel")));

        // Started through the registered program, the second try opens the conversation.
        QTemporaryFile programma;
        // Opening the temporary file creates it on disk and gives it its name, so the registered
        // program is a path that exists.
        QVERIFY(programma.open());
        TConversazioneScritta d;
        // Two refusals use up the first two opens and the third succeeds, which is still within
        // the three seen above.
        d.ApertureRifiutate = 2;
        d.Registrato = programma.fileName();
        TExcel y(d);
        int aperture = 0;
        int chiusure = 0;
        y.OnOpen = [&] { ++aperture; };
        y.OnClose = [&] { ++chiusure; };
        QVERIFY(y.Connect().Ok);
        QCOMPARE(y.ExeName(), programma.fileName());
        QVERIFY(d.Registro.contains(QStringLiteral("avvia ") + programma.fileName()));
        QCOMPARE(aperture, 1);
        y.Disconnect();
        QCOMPARE(chiusure, 1);
        QCOMPARE(d.Registro.last(), QStringLiteral("chiudi"));
    }

    // A refused macro is tried again once the program is ready; refused twice it fails.
    void macroRifiutate() {
        TConversazioneScritta c;
        TExcel x(c);
        QVERIFY(x.Connect().Ok);
        c.MacroRifiutate = 1;
        c.Registro.clear();
        QVERIFY(x.Select(2, 3).Ok);
        // The first attempt does not wait, the status is asked once because the answer is "Ready",
        // and the second attempt is run with waiting.
        QCOMPARE(c.Registro,
                 (QStringList{QStringLiteral("esegui [SELECT(\"R2C3\")]"), QStringLiteral("richiedi Status"),
                              QStringLiteral("esegui e attendi [SELECT(\"R2C3\")]")}));
        // Two refusals cover both the first attempt and its retry, so the macro fails and the
        // message quotes it in full.
        c.MacroRifiutate = 2;
        QCOMPARE(x.Exec(QStringLiteral("[BOH()]")).Errore,
                 QStringLiteral("\"[BOH()]\" not accepted by Excel"));
        // A single refusal would be forgiven by the retry, but the status never becomes "Ready",
        // so the link fails earlier and with a different message.
        c.MacroRifiutate = 1;
        c.Stato = QStringLiteral("Busy");
        c.Registro.clear();
        QCOMPARE(x.Exec(QStringLiteral("[BOH()]")).Errore, QStringLiteral("Excel not responding"));
        // The wait is bounded: after 64 status requests the link stops asking.
        QCOMPARE(c.Registro.count(QStringLiteral("richiedi Status")), 64);
    }

    // More than ExecLimit macros within 1.7 seconds: the link waits for the program to be ready.
    void ritmo() {
        TConversazioneScritta c;
        TExcel x(c);
        double ora = 100.0;
        // Time stands still until the test moves it, so the result does not depend on the speed of
        // the machine. The unit is the day: adding 0.001 means 86.4 seconds.
        x.Orologio = [&] { return ora; };
        x.ExecLimit = 2;
        QVERIFY(x.Connect().Ok);
        c.Registro.clear();
        // With a limit of 2 and a frozen clock, the three macros fall within one instant and
        // exceed the limit once, hence one status request.
        for (int i = 0; i < 3; ++i)
            QVERIFY(x.Select(1, 1).Ok);
        QCOMPARE(c.Registro.count(QStringLiteral("richiedi Status")), 1);
        ora += 0.001; // a minute and a half later: no wait
        for (int i = 0; i < 3; ++i)
            QVERIFY(x.Select(1, 1).Ok);
        // The log was not cleared between the two rounds, so a total still at 1 means the second
        // three macros asked for no status.
        QCOMPARE(c.Registro.count(QStringLiteral("richiedi Status")), 1);
    }

    void erroriDiBlocco_data() {
        QTest::addColumn<QString>("selezione");
        QTest::addColumn<bool>("foglioRifiutato");
        QTest::addColumn<int>("rifiuti");
        QTest::addColumn<QString>("errore");
        QTest::addColumn<QString>("area");
        // The selection comes quoted and with L for the row letter. The area must then use L as
        // well, while the other rows of this table use R.
        QTest::newRow("lettere italiane e apici") << QStringLiteral("'[Cartella1]Foglio1'!L1C1") << false << 0
                                                  << QString() << QStringLiteral("L2C1:L3C2");
        QTest::newRow("blocco rifiutato una volta") << QStringLiteral("[Cartella1]Foglio1!R1C1") << false << 1
                                                    << QString() << QStringLiteral("R2C1:R3C2");
        QTest::newRow("nessun foglio")
            << QStringLiteral("R1C1") << false << 0 << QStringLiteral("Table is not opened") << QString();
        QTest::newRow("foglio non collegabile") << QStringLiteral("[Cartella1]Foglio1!R1C1") << true << 0
                                                << QStringLiteral("Excel cannot linked") << QString();
        // One refusal is absorbed by a second attempt, as in the row before last but one; two make
        // the block fail, and the error names its area.
        QTest::newRow("blocco rifiutato")
            << QStringLiteral("[Cartella1]Foglio1!R1C1") << false << 2
            << QStringLiteral("\"Block R2C1:R3C2\" not accepted by Excel") << QString();
    }
    void erroriDiBlocco() {
        QFETCH(QString, selezione);
        QFETCH(bool, foglioRifiutato);
        QFETCH(int, rifiuti);
        QFETCH(QString, errore);
        QFETCH(QString, area);
        TConversazioneScritta c;
        c.Selezione = selezione;
        c.FoglioRifiutato = foglioRifiutato;
        c.BlocchiRifiutati = rifiuti;
        TExcel x(c);
        QVERIFY(x.Connect().Ok);
        QVERIFY(x.BeginBatch(2, 1).Ok);
        // Cells (2, 1) and (3, 2) are the opposite corners of the block, which gives the area
        // R2C1:R3C2. Both writes succeed even in the failing rows, because the error shows up only
        // when EndBatch sends the block.
        QVERIFY(x.PutText(2, 1, QStringLiteral("a")).Ok);
        QVERIFY(x.PutText(3, 2, QStringLiteral("b")).Ok);
        const TEsito esito = x.EndBatch();
        QCOMPARE(esito.Errore, errore);
        QCOMPARE(esito.Ok, errore.isEmpty());
        if (!area.isEmpty()) {
            QCOMPARE(c.Blocchi.size(), 1);
            QCOMPARE(c.Blocchi[0].first, area);
        }
        // Whatever happened to the block, the conversation went back to the system topic, unless
        // the sheet was never found.
        if (selezione.contains(u'!'))
            QCOMPARE(c.Registro.last(), QStringLiteral("apri Excel|System"));
    }

    // CancelBatch drops what is pending.
    void annullaLotto() {
        TConversazioneScritta c;
        TExcel x(c);
        QVERIFY(x.Connect().Ok);
        QVERIFY(x.BeginBatch(1, 1).Ok);
        QVERIFY(x.PutText(1, 1, QStringLiteral("a")).Ok);
        x.CancelBatch();
        // Closing after a cancel still reports success and sends nothing.
        QVERIFY(x.EndBatch().Ok);
        QVERIFY(c.Blocchi.isEmpty());
    }

    void limitiDelLotto() {
        TConversazioneScritta c;
        TExcel x(c);
        // A minimum of 300 reads back as 250, and the maximum of 100 requested next reads back as
        // 250 too: the setters limit what they are given instead of reporting an error.
        x.SetBatchMin(300);
        QCOMPARE(x.BatchMin(), 250);
        x.SetBatchMax(100);
        QCOMPARE(x.BatchMax(), 250);
    }
};

QTEST_GUILESS_MAIN(TstExcel)
#include "tst_excel.moc"
