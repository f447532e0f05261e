/*
 * Judges printed playslips by their ink. The PDF pages are turned into images, and helpers compare
 * the dark areas with the columns of the system and with the millimetre positions held in the
 * calibration data. Successful runs cover one column per playslip, five with a stub, and a
 * calibrated printer. The remaining tests give bad selections, settings or printer names and
 * require the right code with no output file.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "aiutistampacli.h"
#include "model/gestorelistacolonne.h"
#include "model/sistema.h"
#include "printing/taraturaschedine.h"

class TstCliStampa : public QObject {
    Q_OBJECT
private slots:
    void unaCombinazione() {
        QTemporaryDir dir;
        const QString sistema = Sistema(dir);
        const QString pdf = dir.filePath(QStringLiteral("schedine.pdf"));
        const TRisultato r = Esegui(
            {QStringLiteral("stampa"), sistema, QStringLiteral("--pdf"), pdf, QStringLiteral("--json")});
        QCOMPARE(r.Codice, 0);
        // One column per playslip when no type is given: 20 columns, 20 pages.
        QCOMPARE(QJsonDocument::fromJson(r.Uscita).object().value(QStringLiteral("pagine")).toInt(), 20);
        const QList<QImage> pagine = Pagine(pdf, dir);
        QCOMPARE(pagine.size(), 20);
        // A4 portrait.
        QVERIFY(std::abs(pagine[0].width() - 210 * Dpi / 25.4) <= 1);
        // A4 as 595 x 842 points.
        QVERIFY(std::abs(pagine[0].height() - 297 * Dpi / 25.4) <= 1.5);
        // The columns come from the saved file, so page i can be compared with column i.
        const QList<T_Colonna> colonne = Colonne(sistema);
        // A default object carries the factory positions, which apply here because the command
        // gets no --taratura.
        const T_TaraturaStampante fabbrica;
        const TSchedinaWinforLife& g = fabbrica.Dati(1);
        // First, middle and last page, enough to notice a shift between pages and columns.
        for (int i : {0, 7, 19})
            QVERIFY2(SoloINumeri(pagine[i], g, true, colonne[i]), qPrintable(QString::number(i)));
        // The edges of number 2's mark (the first row's top-left is number 2) where the geometry
        // puts them: (13 + 15, 43).
        const TRiquadroMM m = InchiostroIn(pagine[0], Dpi, 26, 41, 5, 4);
        // Must come first: without ink in the window there are no edges to measure.
        QVERIFY(!m.Vuoto);
        // The search window opens 2 mm before the expected corner on both axes. The tolerance is
        // 0.1 mm plus half a pixel, as a pixel is 25.4 / Dpi mm wide: at 254 dpi that makes 0.15
        // mm.
        QVERIFY2(std::abs(m.X1 - 28) <= 0.1 + 12.7 / Dpi && std::abs(m.Y1 - 43) <= 0.1 + 12.7 / Dpi,
                 qPrintable(QStringLiteral("%1 %2").arg(m.X1).arg(m.Y1)));
        // The system's stake is 2 euro; the caption is on.
        QVERIFY(Segnato(pagine[0], {g.XPrimaCol + 1.5, g.MarginePuntataTop2Euro() + 1}));
        // The 1 euro box must stay blank, or the playslip would carry two stakes.
        QVERIFY(!Segnato(pagine[0], {g.XPrimaCol + 1.5, g.MarginePuntataTop1Euro() + 1}));
        QVERIFY(!InchiostroIn(pagine[0], Dpi, g.ScrittaX, g.ScrittaY, 70, 5).Vuoto);
        // Nothing beyond the playslip.
        QVERIFY(InchiostroIn(pagine[0], Dpi, 100, 0, 110, 297).Vuoto);
    }

    void cinqueCombinazioniConCedolina() {
        QTemporaryDir dir;
        const QString sistema = Sistema(dir);
        const QString pdf = dir.filePath(QStringLiteral("cinque.pdf"));
        const TRisultato r =
            Esegui({QStringLiteral("stampa"), sistema, QStringLiteral("--pdf"), pdf, QStringLiteral("--tipo"),
                    QStringLiteral("3"), QStringLiteral("--schedine"), QStringLiteral("2"),
                    QStringLiteral("--cedolina")});
        QCOMPARE(r.Codice, 0);
        const QList<QImage> pagine = Pagine(pdf, dir);
        // --schedine selects a single playslip and --cedolina puts the stub in front of it, so two
        // pages, not one.
        QCOMPARE(pagine.size(), 2);
        const T_TaraturaStampante fabbrica;
        const TSchedinaWinforLife& g = fabbrica.Dati(3);
        // The stub first: the crossword's picture, no marks.
        QVERIFY(QuotaScura(pagine[0], Dpi, g.XPrimaCol, g.YPrimaCol - 3, 55, 55) > 0.02);
        // Playslip 2 holds columns 6..10.
        const QList<T_Colonna> colonne = Colonne(sistema);
        // Indexes start at 0, so playslip 2 begins at column 5, and area a of the page must show
        // column 5 + a. Areas are checked one by one so that a failure names its area.
        for (int a = 0; a < 5; ++a)
            QVERIFY2(SoloINumeri(pagine[1], g, false, colonne[5 + a], a), qPrintable(QString::number(a)));
    }

    void stampanteTarata() {
        QTemporaryDir dir;
        const QString sistema = Sistema(dir);
        // Calibration records follow the order of this list: index 0 is "Laser", index 1 is
        // "Getto".
        const TStampantiElenco stampanti({QStringLiteral("Laser"), QStringLiteral("Getto")});
        T_TaraturaSchedine taratura(stampanti);
        // Moves the origin of the second printer alone, so a run that picked the wrong record
        // would put its marks elsewhere.
        taratura.DatiTaratura[1].Dati(1).XPrimaCol = 20;
        taratura.DatiTaratura[1].Dati(1).YPrimaCol = 50.5;
        const QString cfg = dir.filePath(QStringLiteral("Taratura.cfg"));
        QVERIFY(taratura.SalvaFile(cfg));
        const QString pdf = dir.filePath(QStringLiteral("tarata.pdf"));
        // The name is given in lower case with blanks around it and must still find "Getto".
        QCOMPARE(Esegui({QStringLiteral("stampa"), sistema, QStringLiteral("--pdf"), pdf,
                         QStringLiteral("--schedine"), QStringLiteral("1"), QStringLiteral("--taratura"), cfg,
                         QStringLiteral("--stampante"), QStringLiteral(" getto ")})
                     .Codice,
                 0);
        const QList<QImage> pagine = Pagine(pdf, dir);
        QCOMPARE(pagine.size(), 1);
        const TSchedinaWinforLife& g = taratura.DatiTaratura[1].Dati(1);
        QVERIFY(SoloINumeri(pagine[0], g, true, Colonne(sistema)[0]));
        // The mark of number 2 lies 15 mm right of the first column: 20 + 15 = 35, and 50.5 down.
        // The window again opens 2 mm before both. With factory positions the mark would be at 28,
        // outside it.
        const TRiquadroMM m = InchiostroIn(pagine[0], Dpi, 33, 48.5, 5, 4);
        QVERIFY(!m.Vuoto);
        QVERIFY(std::abs(m.X1 - 35) <= 0.2 && std::abs(m.Y1 - 50.5) <= 0.2);

        // Without --stampante the first record: the factory values of "Laser".
        QCOMPARE(
            Esegui({QStringLiteral("stampa"), sistema, QStringLiteral("--pdf"), pdf,
                    QStringLiteral("--schedine"), QStringLiteral("1"), QStringLiteral("--taratura"), cfg})
                .Codice,
            0);
        // The second run writes to the same path, so the pages are read again. The first record
        // was never changed, and a fresh default object serves as its reference.
        QVERIFY(SoloINumeri(Pagine(pdf, dir)[0], T_TaraturaStampante().Dati(1), true, Colonne(sistema)[0]));

        const TRisultato ignota = Esegui({QStringLiteral("stampa"), sistema, QStringLiteral("--pdf"),
                                          dir.filePath(QStringLiteral("x.pdf")), QStringLiteral("--taratura"),
                                          cfg, QStringLiteral("--stampante"), QStringLiteral("Altra")});
        // An unknown name is an error and does not fall back to the first record, as leaving out
        // the option does.
        QCOMPARE(ignota.Codice, 1);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("x.pdf"))));
    }

    void errori_data() {
        QTest::addColumn<QStringList>("opzioni");
        QTest::addColumn<bool>("completo");
        QTest::addColumn<int>("codice");
        QTest::addColumn<QString>("messaggio");
        // A range that runs backwards is refused, not turned round.
        QTest::newRow("selezione") << QStringList{QStringLiteral("--schedine"), QStringLiteral("5-3")} << true
                                   << 1
                                   << QStringLiteral("Gli intervalli o le schedine indicate non sono validi");
        // 21 is one past the twenty playslips of this system.
        QTest::newRow("oltre l'ultima")
            << QStringList{QStringLiteral("--schedine"), QStringLiteral("21")} << true << 1
            << QStringLiteral("Gli intervalli o le schedine indicate non sono validi");
        QTest::newRow("incompleto")
            << QStringList{} << false << 1
            << QStringLiteral("Il Cruciverba non è completo. Utilizzare la sezione \"Numeri in Gioco\" "
                              "per inserire i numeri all'interno del Cruciverba.");
        QTest::newRow("taratura illeggibile")
            << QStringList{QStringLiteral("--taratura"), QStringLiteral("/nessuno/T.cfg")} << true << 1
            << QStringLiteral("Impossibile caricare i dati sulla taratura");
        // For the rows with code 2 the message is left empty, which tells errori() not to compare
        // it.
        QTest::newRow("tipo") << QStringList{QStringLiteral("--tipo"), QStringLiteral("5")} << true << 2
                              << QString();
        // Without --tipo a playslip takes one column, so asking for two is refused.
        QTest::newRow("una combinazione")
            << QStringList{QStringLiteral("--per-schedina"), QStringLiteral("2")} << true << 2 << QString();
        // Type 3 has room for five columns; six is one too many.
        QTest::newRow("per schedina") << QStringList{QStringLiteral("--tipo"), QStringLiteral("3"),
                                                     QStringLiteral("--per-schedina"), QStringLiteral("6")}
                                      << true << 2 << QString();
    }
    void errori() {
        QFETCH(QStringList, opzioni);
        QFETCH(bool, completo);
        QFETCH(int, codice);
        QFETCH(QString, messaggio);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("no.pdf"));
        const TRisultato r = Esegui(
            QStringList{QStringLiteral("stampa"), Sistema(dir, completo), QStringLiteral("--pdf"), pdf} +
            opzioni);
        QCOMPARE(r.Codice, codice);
        // Apart from blanks at the ends the whole text must match, so additional output would fail
        // as well.
        if (!messaggio.isEmpty())
            QCOMPARE(QString::fromUtf8(r.Errori).trimmed(), messaggio);
        // The path itself is checked first. The listing that follows is wider: it also takes in
        // hidden files and names that go on after ".pdf".
        QVERIFY(!QFile::exists(pdf));
        // No temporary file is left either.
        QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("*.pdf*")}, QDir::Files | QDir::Hidden).size(),
                 0);
    }

    void senzaPdf() {
        QTemporaryDir dir;
        // With neither a PDF nor a printer there is no destination, which counts as wrong usage.
        QCOMPARE(Esegui({QStringLiteral("stampa"), Sistema(dir)}).Codice, 2);
        // Help that was asked for goes to standard output with code 0.
        const TRisultato aiuto = Esegui({QStringLiteral("stampa"), QStringLiteral("--help")});
        QCOMPARE(aiuto.Codice, 0);
        QVERIFY(
            aiuto.Uscita.startsWith("Uso: tessara-cli stampa SISTEMA.TSY (--pdf FILE | --stampante NOME)"));
    }

    // A printer the system does not list: nothing is printed or written, for every printing command.
    void stampanteSconosciuta_data() {
        // The first element is the command and the rest are its options; the test puts the system
        // file between them.
        QTest::addColumn<QStringList>("comando");
        QTest::newRow("stampa") << QStringList{QStringLiteral("stampa")};
        QTest::newRow("tabulato") << QStringList{QStringLiteral("stampa"), QStringLiteral("--tabulato")};
        QTest::newRow("prospetto") << QStringList{QStringLiteral("prospetto")};
        // This command also needs its counts. Without them it would stop with a usage error before
        // looking at the printer.
        QTest::newRow("genera") << QStringList{QStringLiteral("genera"), QStringLiteral("--quanti"),
                                               QStringLiteral("1"), QStringLiteral("--numeri"),
                                               QStringLiteral("12")};
    }
    void stampanteSconosciuta() {
        QFETCH(QStringList, comando);
        QTemporaryDir dir;
        const QString nome = QStringLiteral("Nessuna Stampante Così");
        // mid(1) is empty for rows that hold just the command, so the file is then followed
        // directly by --stampante.
        const TRisultato r = Esegui(QStringList{comando.first(), Sistema(dir)} + comando.mid(1) +
                                    QStringList{QStringLiteral("--stampante"), nome});
        QCOMPARE(r.Codice, 1);
        // The name must come back unchanged, accent included, which also checks the encoding on
        // the way in and out.
        QCOMPARE(QString::fromUtf8(r.Errori).trimmed(), QStringLiteral("Stampante sconosciuta: ") + nome);
        QVERIFY(r.Uscita.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstCliStampa)
#include "tst_clistampa.moc"
