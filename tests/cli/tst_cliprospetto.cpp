/*
 * Prints summary sheets and column listings to PDF and reads them back as text with pdftotext. The
 * test systems share one recipe: a full grid of twenty numbers, with one cell emptied for the
 * failure case and named participants added on request. Data rows vary the options, and the tests
 * compare the page count in the JSON with the file and look for one telling phrase. Failures must
 * give the right code, say something on standard error and leave no PDF.
 */
#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "aiuticli.h"
#include "model/sistema.h"

namespace {

// A 10 x 10 system with the numbers 1..20 for draw 111, shared by `soci` named participants.
QString Sistema(const QTemporaryDir& dir, const QString& nome, bool completo, int soci = 0) {
    TSistema s;
    RiempiVenti(s);
    // A cell holding 0 counts as empty, and one is enough to make the grid incomplete.
    if (!completo)
        s.Cruciverba.Caselle(3, 3).Numero = 0;
    // Differs from the 12 given by one data row, so that row shows the option taking precedence
    // over the stored contest.
    s.NumeroConcorso = 111;
    // This text must reach the PDF only when --commento is given; pagine() checks both directions.
    s.Commento = {QStringLiteral("Quote pagate entro venerdì")};
    if (soci > 0) {
        // Names are switched on along with the list, and counting from 1 makes the last of three
        // "Socio 3", the name one row looks for.
        s.Soci.UsaNomi = true;
        for (int i = 1; i <= soci; ++i)
            s.Soci.Clienti << TCliente(QStringLiteral("Socio %1").arg(i), {}, {}, {});
    }
    return SalvaSistema(s, dir, nome);
}

// Extracts the text through standard output. The -layout option keeps words of one printed line
// together, which phrases such as "Nome : Gruppo" need. If the tool fails the text is empty, so a
// search for an expected phrase fails too.
QString Testo(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class TstCliProspetto : public QObject {
    Q_OBJECT
private slots:
    void pagine_data() {
        QTest::addColumn<QStringList>("opzioni");
        QTest::addColumn<int>("soci");
        QTest::addColumn<int>("pagine");
        QTest::addColumn<QString>("testo");
        QTest::newRow("foglio A4") << QStringList{} << 0 << 1 << QStringLiteral("Numeri del pronostico");
        // Without --copie the number of participants decides: three of them give three copies,
        // each on its own page.
        QTest::newRow("una copia per socio")
            << QStringList{} << 3 << 3 << QStringLiteral("Copia per Socio 3");
        // An explicit --copie wins over the three participants: two pages, not three.
        QTest::newRow("copie chieste") << QStringList{QStringLiteral("--copie"), QStringLiteral("2")} << 3
                                       << 2 << QStringLiteral("Copia Nº 2");
        // Nine copies at four to a sheet need three sheets, the last holding a single copy.
        QTest::newRow("4 cedole, 9 copie") << QStringList{QStringLiteral("--cedole"), QStringLiteral("4"),
                                                          QStringLiteral("--copie"), QStringLiteral("9")}
                                           << 0 << 3 << QStringLiteral("Caratteristiche del cruciverba");
        // One page for the sheet and one for the listing; the comment adds no page.
        QTest::newRow("con commento e tabulato")
            << QStringList{QStringLiteral("--commento"), QStringLiteral("--tabulato"),
                           QStringLiteral("--bianco-nero")}
            << 0 << 2 << QStringLiteral("Tabulato delle combinazioni del sistema");
        QTest::newRow("concorso") << QStringList{QStringLiteral("--concorso"), QStringLiteral("12")} << 0 << 1
                                  << QStringLiteral("Estr. convalida : 0120-0120");
    }
    void pagine() {
        QFETCH(QStringList, opzioni);
        QFETCH(int, soci);
        QFETCH(int, pagine);
        QFETCH(QString, testo);
        QTemporaryDir dir;
        const QString sistema = Sistema(dir, QStringLiteral("Gruppo.TSY"), true, soci);
        const QString pdf = dir.filePath(QStringLiteral("prospetto.pdf"));
        const TRisultato r = Esegui(QStringList{QStringLiteral("prospetto"), sistema, QStringLiteral("--pdf"),
                                                pdf, QStringLiteral("--json")} +
                                    opzioni);
        QCOMPARE(r.Codice, 0);
        QCOMPARE(r.Json().value(QStringLiteral("pagine")).toInt(), pagine);
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray dati = f.readAll();
        // "/Type /Page" is also the start of "/Type /Pages", the node of the page tree, so those
        // are taken away: three pages under one node give 4 - 1 = 3. This counts the file itself,
        // apart from the figure in the JSON.
        QCOMPARE(dati.count("/Type /Page") - dati.count("/Type /Pages"), static_cast<qsizetype>(pagine));
        const QString estratto = Testo(pdf);
        QVERIFY2(estratto.contains(testo), qPrintable(estratto.left(2000)));
        // The printed name is the file name without its extension.
        QVERIFY(estratto.contains(QStringLiteral("Nome : Gruppo")));
        // An equality of two booleans: the comment must be there with the option and absent
        // without it.
        QCOMPARE(estratto.contains(QStringLiteral("Quote pagate")),
                 opzioni.contains(QStringLiteral("--commento")));
    }

    void errori_data() {
        QTest::addColumn<QStringList>("opzioni");
        QTest::addColumn<bool>("completo");
        QTest::addColumn<int>("codice");
        QTest::newRow("senza --pdf") << QStringList{} << true << 2;
        // One past the largest layout used above, 4 to a sheet. The next two rows likewise carry a
        // number the command refuses, so all end with 2.
        QTest::newRow("cedole 5") << QStringList{QStringLiteral("--pdf"), QStringLiteral("x.pdf"),
                                                 QStringLiteral("--cedole"), QStringLiteral("5")}
                                  << true << 2;
        QTest::newRow("copie 0") << QStringList{QStringLiteral("--pdf"), QStringLiteral("x.pdf"),
                                                QStringLiteral("--copie"), QStringLiteral("0")}
                                 << true << 2;
        QTest::newRow("concorso 400") << QStringList{QStringLiteral("--pdf"), QStringLiteral("x.pdf"),
                                                     QStringLiteral("--concorso"), QStringLiteral("400")}
                                      << true << 2;
        // The arguments are valid and the system is at fault, hence code 1.
        QTest::newRow("cruciverba incompleto")
            << QStringList{QStringLiteral("--pdf"), QStringLiteral("x.pdf")} << false << 1;
    }
    void errori() {
        QFETCH(QStringList, opzioni);
        QFETCH(bool, completo);
        QFETCH(int, codice);
        QTemporaryDir dir;
        const QString sistema = Sistema(dir, QStringLiteral("Prova.TSY"), completo);
        QStringList argomenti{QStringLiteral("prospetto"), sistema};
        // Moves the placeholder into the temporary directory, so that the check for a leftover
        // file looks where the command would have written.
        for (const QString& o : opzioni)
            argomenti << (o == QStringLiteral("x.pdf") ? dir.filePath(o) : o);
        const TRisultato r = Esegui(argomenti);
        QCOMPARE(r.Codice, codice);
        QVERIFY(!r.Errori.isEmpty());
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("x.pdf"))));
        // The other rows need just some error text; this one must name the incomplete grid.
        if (!completo)
            QVERIFY(QString::fromUtf8(r.Errori).contains(QStringLiteral("Il Cruciverba non è completo.")));
    }

    // The listing can also come from `stampa`, where it is divided by playslip.
    void tabulatoDelleSchedine() {
        QTemporaryDir dir;
        const QString sistema = Sistema(dir, QStringLiteral("Prova.TSY"), true);
        const QString pdf = dir.filePath(QStringLiteral("tabulato.pdf"));
        const TRisultato r =
            Esegui({QStringLiteral("stampa"), sistema, QStringLiteral("--pdf"), pdf,
                    QStringLiteral("--tabulato"), QStringLiteral("--tipo"), QStringLiteral("3"),
                    QStringLiteral("--per-schedina"), QStringLiteral("5"), QStringLiteral("--json")});
        QCOMPARE(r.Codice, 0);
        QCOMPARE(r.Json().value(QStringLiteral("pagine")).toInt(), 1);
        const QString estratto = Testo(pdf);
        QVERIFY(estratto.contains(QStringLiteral("Tabulato delle combinazioni del sistema")));
        // 20 columns, five to a playslip: four blocks.
        QVERIFY(estratto.contains(QStringLiteral("Sc.Nº 4")));
        // The absence of a fifth block shows that the twenty columns were really grouped by five;
        // finding block 4 alone would also fit smaller groups.
        QVERIFY(!estratto.contains(QStringLiteral("Sc.Nº 5")));
        QVERIFY(estratto.contains(QStringLiteral("Pagina Nº 1")));
    }
};

QTEST_GUILESS_MAIN(TstCliProspetto)
#include "tst_cliprospetto.moc"
