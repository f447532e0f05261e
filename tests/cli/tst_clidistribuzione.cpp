/*
 * Checks the search for the best placement of a system's numbers by running `distribuzione` as a
 * separate process on systems and archives written for the occasion. The main test does not trust
 * the reported figures: it has `storico` compute them again from the saved file, then compares
 * that file with the original. The other tests cover the plain text output, wrong usage, which
 * exits with 2, and inputs that cannot be worked on, which exit with 1. Each test that needs files
 * writes them to its own temporary folder.
 */
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include "aiuticli.h"
#include "archiviosintetico.h"
#include "model/sistema.h"

namespace {

QString SistemaCompleto(const QTemporaryDir& dir, const QString& nome) {
    TSistema s;
    RiempiVenti(s);
    // The comment and the draw number play no part in the search; they are set so that cercaESalva
    // can see them survive in the saved file.
    s.Commento = {QStringLiteral("resta com'è")};
    s.NumeroConcorso = 1234;
    return SalvaSistema(s, dir, nome);
}

// The arguments are fixed, and 300 is the number of draws that the tests expect to read back. The
// file is closed when `f` goes out of scope, so its content is complete before a command opens it.
QString Archivio(const QTemporaryDir& dir) {
    const QString percorso = dir.filePath(QStringLiteral("archivio.dat"));
    QFile f(percorso);
    f.open(QIODevice::WriteOnly);
    ArchivioSintetico(300, 11).Scrivi(f);
    return percorso;
}

} // namespace

class TstCliDistribuzione : public QObject {
    Q_OBJECT
private slots:
    void usoErrato_data() {
        QTest::addColumn<QStringList>("argomenti");
        // Neither s.TSY nor a.dat is created by this test, so exit code 2 in place of 1 also shows
        // that the options are judged before the files are opened.
        const QString s = QStringLiteral("s.TSY");
        const QString a = QStringLiteral("--archivio");
        const QString f = QStringLiteral("a.dat");
        const QString t = QStringLiteral("--tentativi");
        QTest::newRow("senza tentativi") << QStringList{s, a, f};
        QTest::newRow("senza archivio") << QStringList{s, t, QStringLiteral("5")};
        QTest::newRow("tentativi 0") << QStringList{s, a, f, t, QStringLiteral("0")};
        // One more than a round 100000; together with the 0 above it tries both ends of the range,
        // while the test of the text output shows that 1 is accepted.
        QTest::newRow("tentativi troppi") << QStringList{s, a, f, t, QStringLiteral("100001")};
        QTest::newRow("modo") << QStringList{
            s, a, f, t, QStringLiteral("5"), QStringLiteral("--modo"), QStringLiteral("x")};
        QTest::newRow("punti 5") << QStringList{
            s, a, f, t, QStringLiteral("5"), QStringLiteral("--punti"), QStringLiteral("5")};
        QTest::newRow("seme") << QStringList{
            s, a, f, t, QStringLiteral("5"), QStringLiteral("--seme"), QStringLiteral("-1")};
        QTest::newRow("opzione") << QStringList{s, a, f, t, QStringLiteral("5"), QStringLiteral("--boh")};
    }
    void usoErrato() {
        QFETCH(QStringList, argomenti);
        const TRisultato r = Esegui(QStringList{QStringLiteral("distribuzione")} + argomenti);
        QCOMPARE(r.Codice, 2);
        QVERIFY(r.Errori.contains("Uso: tessara-cli distribuzione"));
        QVERIFY(r.Uscita.isEmpty());
    }

    // The best placement's figures equal what `storico` answers for the file saved with it; the
    // saved file differs from the original only in the numbers' places; the seed repeats it all.
    void cercaESalva_data() {
        QTest::addColumn<QStringList>("opzioni");
        // No options at all, so this row runs the command with its default mode and points.
        QTest::newRow("vincite 10") << QStringList{};
        QTest::newRow("ritardo 3") << QStringList{QStringLiteral("--modo"), QStringLiteral("ritardo"),
                                                  QStringLiteral("--punti"), QStringLiteral("3")};
    }
    void cercaESalva() {
        QFETCH(QStringList, opzioni);
        QTemporaryDir dir;
        const QString sistema = SistemaCompleto(dir, QStringLiteral("sistema.TSY"));
        const QString archivio = Archivio(dir);
        const QString salvato = dir.filePath(QStringLiteral("migliore.TSY"));
        // Kept without `--salva` so that the same line can be run again at the end; the fixed seed
        // is what makes the two answers comparable.
        const QStringList comando = QStringList{QStringLiteral("distribuzione"), sistema,
                                                QStringLiteral("--archivio"),    archivio,
                                                QStringLiteral("--tentativi"),   QStringLiteral("30"),
                                                QStringLiteral("--seme"),        QStringLiteral("17"),
                                                QStringLiteral("--json")} +
                                    opzioni;
        const TRisultato r = Esegui(comando + QStringList{QStringLiteral("--salva"), salvato});
        QVERIFY2(r.Codice == 0, r.Errori.constData());
        const QJsonObject json = r.Json();
        QCOMPARE(json.value(QStringLiteral("tentativi")).toInt(), 30);
        QCOMPARE(json.value(QStringLiteral("riusciti")).toInt(), 30);
        const QJsonObject migliore = json.value(QStringLiteral("migliore")).toObject();
        QCOMPARE(migliore.value(QStringLiteral("colonne")).toInt(), 20);
        QCOMPARE(migliore.value(QStringLiteral("concorsi")).toInt(), 300);
        QCOMPARE(migliore.value(QStringLiteral("righe")).toArray().size(), 11);

        // A second command works out the figures from the saved file alone, so a file holding a
        // placement other than the best one would give different totals.
        const TRisultato storico = Esegui({QStringLiteral("storico"), salvato, QStringLiteral("--archivio"),
                                           archivio, QStringLiteral("--json")});
        QCOMPARE(storico.Codice, 0);
        const QJsonObject s = storico.Json();
        for (const char* chiave : {"concorsi", "colonne", "totale", "righe"})
            QCOMPARE(migliore.value(QLatin1String(chiave)), s.value(QLatin1String(chiave)));

        TSistema prima;
        TSistema dopo;
        QVERIFY(prima.Carica(sistema).Ok);
        QVERIFY(dopo.Carica(salvato).Ok);
        QVERIFY(dopo.Cruciverba.Completo());
        TCombinazione numeriPrima, numeriDopo;
        prima.Cruciverba.NumeriSelezionati(numeriPrima);
        dopo.Cruciverba.NumeriSelezionati(numeriDopo);
        QCOMPARE(numeriDopo.Testo(false), numeriPrima.Testo(false));
        QCOMPARE(dopo.Commento, prima.Commento);
        QCOMPARE(dopo.NumeroConcorso, 1234);
        // Without this check a search that saved the original placement unchanged would pass the
        // comparisons above.
        QVERIFY(!(prima.Cruciverba.Caselle == dopo.Cruciverba.Caselle));
        // The new cells are put into the original system and the result is saved again. If the two
        // files then match, the cells were the only difference, including any field that this test
        // does not name.
        prima.Cruciverba.Caselle = dopo.Cruciverba.Caselle;
        // Everything but the cells is byte for byte the original.
        const QString rifatto = dir.filePath(QStringLiteral("rifatto.TSY"));
        QVERIFY(prima.Salva(rifatto).Ok);
        QFile a(rifatto), b(salvato);
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        QCOMPARE(a.readAll(), b.readAll());

        // The second run does not save, so equal answers show both that the seed repeats the
        // search and that saving leaves the report as it is.
        const TRisultato ancora = Esegui(comando);
        QCOMPARE(ancora.Codice, 0);
        QCOMPARE(ancora.Json(), json);
    }

    // With a single attempt the best one can only be number 1, so the expected text is known
    // without fixing a seed.
    void testo() {
        QTemporaryDir dir;
        const TRisultato r =
            Esegui({QStringLiteral("distribuzione"), SistemaCompleto(dir, QStringLiteral("s.TSY")),
                    QStringLiteral("--archivio"), Archivio(dir), QStringLiteral("--tentativi"),
                    QStringLiteral("1")});
        QCOMPARE(r.Codice, 0);
        const QString uscita = QString::fromUtf8(r.Uscita);
        QVERIFY(uscita.contains(QStringLiteral("Tentativi effettuati : 1")));
        QVERIFY(uscita.contains(QStringLiteral("Migliore distribuzione : tentativo 1")));
        QVERIFY(
            uscita.contains(QStringLiteral("Risultati del confronto con le 300 combinazioni dell'archivio")));
    }

    void errori() {
        QTemporaryDir dir;
        const QString archivio = Archivio(dir);
        // Incomplete grid.
        TSistema vuoto;
        const QString incompleto = dir.filePath(QStringLiteral("vuoto.TSY"));
        QVERIFY(vuoto.Salva(incompleto).Ok);
        TRisultato r = Esegui({QStringLiteral("distribuzione"), incompleto, QStringLiteral("--archivio"),
                               archivio, QStringLiteral("--tentativi"), QStringLiteral("3")});
        QCOMPARE(r.Codice, 1);
        QVERIFY(QString::fromUtf8(r.Errori).contains(QStringLiteral("Il Cruciverba non è completo.")));
        // A reduced development without its matrix.
        TSistema ridotto;
        // Rows are used as combinations and the grid is 12 wide, which is where the 12 numbers in
        // the expected message come from.
        ridotto.Cruciverba.UtilizzoCombinazioni = TCruciverba::UsaRighe;
        ridotto.Cruciverba.SetLarghezza(12);
        ridotto.Cruciverba.SetAltezza(2);
        RiempiVenti(ridotto);
        ridotto.Elaborazione.Data.Preset = true;
        ridotto.Elaborazione.Data.Ridotto = true;
        ridotto.Elaborazione.Data.GaranziaRid = 8;
        const QString fileRidotto = dir.filePath(QStringLiteral("ridotto.TSY"));
        QVERIFY(ridotto.Salva(fileRidotto).Ok);
        // The folder exists but is empty, so what fails is the missing matrix and not a missing
        // folder.
        QDir().mkpath(dir.filePath(QStringLiteral("matrici")));
        const QString salvato = dir.filePath(QStringLiteral("non_scritto.TSY"));
        r = Esegui({QStringLiteral("distribuzione"), fileRidotto, QStringLiteral("--archivio"), archivio,
                    QStringLiteral("--matrici"), dir.filePath(QStringLiteral("matrici")),
                    QStringLiteral("--tentativi"), QStringLiteral("3"), QStringLiteral("--salva"), salvato});
        QCOMPARE(r.Codice, 1);
        QVERIFY(QString::fromUtf8(r.Errori).contains(
            QStringLiteral("Non è possibile ridurre combinazioni di 12 numeri !")));
        // `--salva` was given, yet a failed search must not leave a file behind.
        QVERIFY(!QFile::exists(salvato));
        // An archive that cannot be read.
        r = Esegui({QStringLiteral("distribuzione"), fileRidotto, QStringLiteral("--archivio"),
                    dir.filePath(QStringLiteral("manca.dat")), QStringLiteral("--tentativi"),
                    QStringLiteral("3")});
        // The name manca.dat is never written in this folder, so the archive cannot be opened;
        // this is an error of the run and not of usage, hence 1.
        QCOMPARE(r.Codice, 1);
        QVERIFY(r.Errori.contains("Impossibile caricare gli archivi."));
    }
};

QTEST_GUILESS_MAIN(TstCliDistribuzione)
#include "tst_clidistribuzione.moc"
