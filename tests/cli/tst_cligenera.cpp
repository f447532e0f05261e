/*
 * Runs the `genera` command through Esegui and judges it from outside: the exit code, the JSON on
 * standard output, the text on standard error and the files left on disk. Each test saves its
 * model system in a temporary directory of its own, so no test depends on another. Successful runs
 * either print the batch to a PDF or store it as .cmb files, and both are repeated with a fixed
 * seed to pin down what must repeat and what must not. Failing runs end with code 1 or 2 and must
 * leave no PDF.
 */
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "aiuticli.h"
#include "model/gestorelistacolonne.h"
#include "model/sistema.h"

namespace {

// An empty 10 x 10 grid playing rows and columns whole: every generated system has 20 columns.
QString Modello(const QTemporaryDir& dir) {
    TSistema s;
    const QString percorso = dir.filePath(QStringLiteral("Modello.TSY"));
    s.Salva(percorso);
    return percorso;
}

// Asks the external pdfinfo tool for the page count, a figure independent of the one the command
// reports. When no "Pages:" line is found, for instance because the tool cannot start or the PDF
// cannot be read, the result is -1, which no expected count equals.
int PaginePdf(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    p.waitForFinished();
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                          .match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Gives the bare names of the .cmb files in the folder, sorted, without descending into
// subfolders. Callers join them to the folder again before opening them; a folder that does not
// exist gives an empty list.
QStringList FileCodici(const QString& cartella) {
    return QDir(cartella).entryList({QStringLiteral("*.cmb")}, QDir::Files, QDir::Name);
}

} // namespace

class TestCliGenera : public QObject {
    Q_OBJECT
private slots:
    void pdfConSeme() {
        QTemporaryDir dir;
        const QString sistema = Modello(dir);
        // The PDF path is the one argument that varies between the two calls, so with a fixed seed
        // the batches have no reason to differ.
        const auto genera = [&](const QString& pdf) {
            return Esegui({QStringLiteral("genera"), sistema, QStringLiteral("--quanti"), QStringLiteral("3"),
                           QStringLiteral("--numeri"), QStringLiteral("18"), QStringLiteral("--seme"),
                           QStringLiteral("7"), QStringLiteral("--pdf"), pdf, QStringLiteral("--tipo"),
                           QStringLiteral("3"), QStringLiteral("--json")});
        };
        const QString pdf1 = dir.filePath(QStringLiteral("a.pdf"));
        const QString pdf2 = dir.filePath(QStringLiteral("b.pdf"));
        const TRisultato r1 = genera(pdf1);
        QCOMPARE(r1.Codice, 0);
        const TRisultato r2 = genera(pdf2);
        QCOMPARE(r2.Codice, 0);

        const QJsonObject o = QJsonDocument::fromJson(r1.Uscita).object();
        const QJsonArray sistemi = o.value(QStringLiteral("sistemi")).toArray();
        QCOMPARE(sistemi.size(), 3);
        for (int k = 0; k < 3; ++k) {
            const QJsonObject s = sistemi[k].toObject();
            // Systems are numbered from 1 in the report, while the array index starts at 0.
            QCOMPARE(s.value(QStringLiteral("sistema")).toInt(), k + 1);
            QCOMPARE(s.value(QStringLiteral("colonne")).toInt(), 20);
            QCOMPARE(s.value(QStringLiteral("numeri")).toArray().size(), 18);
            // The key must be present with an explicit null: a missing key would give an undefined
            // value, for which isNull() is false. Nothing is stored in this run;
            // memorizzaNonSovrascrive reads real codes from the same field.
            QVERIFY(s.value(QStringLiteral("codice")).isNull());
        }
        // One seed serves the whole batch. If it were applied afresh to each system, the first two
        // would hold the same numbers.
        QVERIFY(sistemi[0].toObject().value(QStringLiteral("numeri")) !=
                sistemi[1].toObject().value(QStringLiteral("numeri")));
        // Per system: its stub, then 20 columns on five-column playslips.
        QCOMPARE(o.value(QStringLiteral("pagine")).toInt(), 3 * (1 + 4));
        // 20 columns at five to a playslip are 4 pages, plus 1 stub, for 3 systems: 3 * 5 = 15.
        // Counting the file's own pages keeps a right figure in the JSON from hiding a wrong PDF.
        QCOMPARE(PaginePdf(pdf1), 15);
        // The same seed makes the same batch.
        QCOMPARE(QJsonDocument::fromJson(r2.Uscita).object().value(QStringLiteral("sistemi")), sistemi);
    }

    // Stores the same batch twice in one folder: the second run must add its files beside those of
    // the first.
    void memorizzaNonSovrascrive() {
        QTemporaryDir dir;
        const QString sistema = Modello(dir);
        const QString cartella = dir.filePath(QStringLiteral("codici"));
        const auto genera = [&] {
            return Esegui({QStringLiteral("genera"), sistema, QStringLiteral("--quanti"), QStringLiteral("4"),
                           QStringLiteral("--numeri"), QStringLiteral("16"), QStringLiteral("--seme"),
                           QStringLiteral("3"), QStringLiteral("--memorizza"), cartella,
                           QStringLiteral("--json")});
        };
        const TRisultato r1 = genera();
        QCOMPARE(r1.Codice, 0);
        const QStringList primi = FileCodici(cartella);
        QCOMPARE(primi.size(), 4);
        // Keeps the bytes of the first four files by name, for the comparison after the second
        // run.
        QMap<QString, QByteArray> contenuti;
        for (const QString& f : primi) {
            // A code runs from 10000 to 99999: five digits, the first not zero.
            QVERIFY(QRegularExpression(QStringLiteral("^[1-9]\\d{4}\\.cmb$")).match(f).hasMatch());
            QFile file(QDir(cartella).filePath(f));
            QVERIFY(file.open(QIODevice::ReadOnly));
            contenuti.insert(f, file.readAll());
        }
        // Ties the report to the disk: the code in the JSON plus ".cmb" must name a file that
        // loads and holds as many columns as the report says.
        for (const QJsonValue& v :
             QJsonDocument::fromJson(r1.Uscita).object().value(QStringLiteral("sistemi")).toArray()) {
            const QJsonObject s = v.toObject();
            T_GestoreListaColonne colonne;
            QVERIFY(colonne.CaricaDaFileFN(QDir(cartella).filePath(
                s.value(QStringLiteral("codice")).toString() + QStringLiteral(".cmb"))));
            QCOMPARE(colonne.NumeroDiColonne(), s.value(QStringLiteral("colonne")).toInt());
        }

        // The same seed draws the same codes first: they are taken, so four others are used.
        QCOMPARE(genera().Codice, 0);
        // 4 old files and 4 new ones. A code used again would replace a file and leave fewer than
        // 8.
        QCOMPARE(FileCodici(cartella).size(), 8);
        // The count says nothing about contents, so the old files are also compared byte by byte
        // under their old names.
        for (auto it = contenuti.cbegin(); it != contenuti.cend(); ++it) {
            QFile file(QDir(cartella).filePath(it.key()));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), it.value());
        }
    }

    void sistemiNonGenerati() {
        // Reduced lines of 12 and no matrix to develop them: every system is reported, none written.
        QTemporaryDir dir;
        TSistema s;
        s.Cruciverba.SetLarghezza(12);
        s.Cruciverba.SetAltezza(12);
        s.Elaborazione.Data.Preset = true;
        s.Elaborazione.Data.ImpostaUniforme(true, false, 8);
        const QString sistema = dir.filePath(QStringLiteral("Ridotto.TSY"));
        QVERIFY(s.Salva(sistema).Ok);
        const QString pdf = dir.filePath(QStringLiteral("r.pdf"));
        // The test does not create the directory given to --matrici, so there is nothing in it to
        // develop from. No seed is passed: the outcome must be the same whatever numbers are
        // drawn.
        const TRisultato r = Esegui({QStringLiteral("genera"), sistema, QStringLiteral("--quanti"),
                                     QStringLiteral("2"), QStringLiteral("--numeri"), QStringLiteral("18"),
                                     QStringLiteral("--matrici"), dir.filePath(QStringLiteral("vuota")),
                                     QStringLiteral("--pdf"), pdf, QStringLiteral("--json")});
        QCOMPARE(r.Codice, 1);
        // Only the beginning is fixed, so text after the list of systems does not matter; a
        // mismatch prints the real message.
        QVERIFY2(QString::fromUtf8(r.Errori).startsWith(QStringLiteral("2 sistemi non generati: 1, 2")),
                 r.Errori.constData());
        const QJsonObject o = QJsonDocument::fromJson(r.Uscita).object();
        // The JSON lists the same systems, counted from 1 as in the message.
        QCOMPARE(o.value(QStringLiteral("non_generati")).toArray(), (QJsonArray{1, 2}));
        QVERIFY(o.value(QStringLiteral("sistemi")).toArray().isEmpty());
        QVERIFY(!QFile::exists(pdf));
    }

    void errori_data() {
        QTest::addColumn<QStringList>("opzioni");
        // In these rows 2 goes with a command line refused as it stands, and 1 with a request that
        // is understood but cannot be carried out.
        QTest::addColumn<int>("codice");
        QTest::addColumn<QString>("messaggio");
        // Stands for the path of the PDF, since the temporary directory does not exist while the
        // rows are built; errori() puts the real path in its place.
        const QString pdf = QStringLiteral("PDF");
        QTest::newRow("senza numeri")
            << QStringList{QStringLiteral("--quanti"), QStringLiteral("2"), QStringLiteral("--pdf"), pdf} << 2
            << QStringLiteral("--numeri");
        QTest::newRow("pdf e memorizza")
            << QStringList{QStringLiteral("--quanti"),    QStringLiteral("2"),     QStringLiteral("--numeri"),
                           QStringLiteral("18"),          QStringLiteral("--pdf"), pdf,
                           QStringLiteral("--memorizza"), QStringLiteral("DIR")}
            << 2 << QStringLiteral("--pdf oppure --memorizza");
        // 201 is the first value past the upper limit.
        QTest::newRow("quanti fuori")
            << QStringList{QStringLiteral("--quanti"), QStringLiteral("201"),   QStringLiteral("--numeri"),
                           QStringLiteral("18"),       QStringLiteral("--pdf"), pdf}
            << 2 << QStringLiteral("--quanti vale da 1 a 200");
        QTest::newRow("tecnica ignota") << QStringList{QStringLiteral("--quanti"),  QStringLiteral("2"),
                                                       QStringLiteral("--numeri"),  QStringLiteral("18"),
                                                       QStringLiteral("--tecnica"), QStringLiteral("magica"),
                                                       QStringLiteral("--pdf"),     pdf}
                                        << 2 << QStringLiteral("--tecnica");
        QTest::newRow("scelti non validi")
            << QStringList{QStringLiteral("--quanti"), QStringLiteral("2"),
                           QStringLiteral("--numeri"), QStringLiteral("18"),
                           QStringLiteral("--scelti"), QStringLiteral("1 2 21"),
                           QStringLiteral("--pdf"),    pdf}
            << 2 << QStringLiteral("--scelti");
        // 17 chosen numbers for systems of 18, one short. The list itself is valid, so the code is
        // 1, unlike the row above, where 21 is not a playable number.
        QTest::newRow("scelti troppo pochi")
            << QStringList{QStringLiteral("--quanti"),
                           QStringLiteral("2"),
                           QStringLiteral("--numeri"),
                           QStringLiteral("18"),
                           QStringLiteral("--tecnica"),
                           QStringLiteral("scelta"),
                           QStringLiteral("--scelti"),
                           QStringLiteral("1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17"),
                           QStringLiteral("--pdf"),
                           pdf}
            << 1 << QStringLiteral("La quantità di numeri selezionati è insufficiente");
        // No technique is named here, yet the chosen numbers still bound the draw: 10 cannot fill
        // a system of 18.
        QTest::newRow("casuale ristretto")
            << QStringList{QStringLiteral("--quanti"), QStringLiteral("2"),
                           QStringLiteral("--numeri"), QStringLiteral("18"),
                           QStringLiteral("--scelti"), QStringLiteral("1 2 3 4 5 6 7 8 9 10"),
                           QStringLiteral("--pdf"),    pdf}
            << 1 << QStringLiteral("I numeri selezionati sono 10: ne servono almeno 18");
        // The archive is needed by this technique and not by the command as a whole, so its
        // absence gives 1, while a missing --numeri gives 2.
        QTest::newRow("statistica senza archivio")
            << QStringList{QStringLiteral("--quanti"),  QStringLiteral("2"),
                           QStringLiteral("--numeri"),  QStringLiteral("18"),
                           QStringLiteral("--tecnica"), QStringLiteral("statistica"),
                           QStringLiteral("--pdf"),     pdf}
            << 1 << QStringLiteral("--archivio");
    }
    void errori() {
        QFETCH(QStringList, opzioni);
        QFETCH(int, codice);
        QFETCH(QString, messaggio);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("x.pdf"));
        // QFETCH made a local copy, so the test row is not altered. The match is case sensitive
        // and leaves the option name --pdf alone.
        opzioni.replaceInStrings(QStringLiteral("PDF"), pdf);
        const TRisultato r = Esegui(QStringList{QStringLiteral("genera"), Modello(dir)} + opzioni);
        QCOMPARE(r.Codice, codice);
        QVERIFY2(QString::fromUtf8(r.Errori).contains(messaggio), r.Errori.constData());
        QVERIFY(!QFile::exists(pdf));
    }
};

// Runs on a QCoreApplication, so no display is needed. The .moc include that follows is required
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestCliGenera)
#include "tst_cligenera.moc"
