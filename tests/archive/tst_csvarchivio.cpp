/*
 * These tests cover the exchange of draws between the binary archive and a semicolon-separated
 * table. Export turns draws into a header and one line each; import parses the whole table,
 * compares it with the archive and only then writes. So a bad line, a conflict, a damaged archive
 * or a lock held by another must leave the archive's bytes unchanged, and most tests end by
 * comparing them. The expected tables are built by exporting the fixture and altering single
 * fields.
 */
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>

#include "archive/archivio.h"
#include "archive/bloccoarchivio.h"
#include "archive/csvarchivio.h"

namespace {
// A file that cannot be opened reads as empty, so a comparison with expected bytes fails instead
// of passing by chance.
QByteArray Leggi(const QString& nome) {
    QFile f(nome);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
// QVERIFY returns from the function it stands in, without a value, so this helper has to be void.
void Scrivi(const QString& nome, const QByteArray& byte) {
    QFile f(nome);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(byte);
}
QByteArray Fixture() {
    return Leggi(QStringLiteral(WFL_TEST_DATA "/archivio3.dat"));
}
// Parses bytes in memory with the archive's own reader, so the expected draws do not come from the
// code for tables.
std::vector<TEstrazione> Draws(const QByteArray& byte) {
    return TArchivio::Leggi(QByteArrayView(byte));
}
// The data lines of an export, without the header.
QList<QByteArray> Righe(const std::vector<TEstrazione>& estrazioni) {
    QList<QByteArray> righe = TCsvArchivio::Esporta(estrazioni).split('\n');
    righe.removeFirst();
    // The export ends with a line break, so the split leaves an empty last piece, which is removed
    // as well.
    righe.removeLast();
    return righe;
}
QByteArray Csv(const QList<QByteArray>& righe) {
    return TCsvArchivio::Intestazione().toUtf8() + '\n' + righe.join('\n') + '\n';
}
} // namespace

class TstCsvArchivio : public QObject {
    Q_OBJECT
private slots:
    void intestazioneERigaScritta() {
        const QString intestazione = TCsvArchivio::Intestazione();
        QVERIFY(intestazione.startsWith(
            QStringLiteral("concorso;data;ora;n1;n2;n3;n4;n5;n6;n7;n8;n9;n10;numerone;montepremi;"
                           "vincitori Tre+;quota Tre+;vincitori Due+;quota Due+;")));
        QVERIFY(intestazione.endsWith(
            QStringLiteral(";vincitori Otto+;quota Otto+;vincitori Sette+;quota Sette+")));
        // 46 separators make 47 fields: 15 for the draw, from its number to the prize pool, and 16
        // categories with two fields each.
        QCOMPARE(intestazione.count(u';'), 46);
        // 45000.875 is 15/03/2023 at 21:00; Zero+ (code -1) holds 3000 x 2, Dieci (10) 1 x 500000,
        // Sette (7) 12 x 250,5, Sette+ (14) 7 x 1,25.
        QCOMPARE(
            Righe(Draws(Fixture())).first(),
            QByteArray("1234;15/03/2023;21:00;5;1;20;7;9;11;13;15;17;19;6;1000000;"
                       "0;0;0;0;0;0;3000;2;0;0;0;0;0;0;0;0;12;250,5;0;0;0;0;1;500000;0;0;0;0;0;0;7;1,25"));
    }

    void esportaEImportaRiproduconoIlFile() {
        QTemporaryDir dir;
        // The fixture plus a draw with amounts that have no short binary form, at an hour made by
        // the program and with odd values that only the shortest exact text brings back.
        std::vector<TEstrazione> estrazioni = Draws(Fixture());
        TEstrazione e = estrazioni.back();
        e.Numero = 7;
        e.Data = TDateDaDataOra(QDateTime(QDate(2024, 2, 29), QTime(8, 0), Qt::UTC));
        e.Quote.Montepremi = 1234567.89;
        e.Quote.Categoria(-4) = {2, 0.1};
        e.Quote.Categoria(13) = {1, 1e-7};
        e.Quote.Categoria(12) = {3, 123456789012.34567};
        estrazioni.push_back(e);
        e.Numero = 8;
        // A time with seconds is written in full, as 16:20:35.250, while whole minutes use the
        // short form; otherwise the import could not rebuild the same value.
        e.Data = TDateDaDataOra(
            QDateTime(QDate(2024, 2, 29), QTime(16, 20, 35, 250), Qt::UTC)); // not a whole minute
        estrazioni.push_back(e);
        TArchivio archivio(TArchivio::Vuoto{});
        archivio.Estrazioni = estrazioni;
        // This file is written by the archive's own code and serves as the reference for the one
        // that the import makes.
        const QString dat = dir.filePath(QStringLiteral("a.dat"));
        {
            QFile f(dat);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(archivio.Scrivi(f));
        }

        const QString csv = dir.filePath(QStringLiteral("a.csv"));
        QVERIFY(TCsvArchivio::EsportaFile(estrazioni, csv).Ok);
        QVERIFY(Leggi(csv).contains(";29/02/2024;08:00;"));
        QVERIFY(Leggi(csv).contains(";1234567,89;"));
        QVERIFY(Leggi(csv).contains(";29/02/2024;16:20:35.250;"));
        const QString nuovo = dir.filePath(QStringLiteral("nuovo.dat"));
        TCsvArchivio::TConteggio conto;
        // The target does not exist yet; the import creates it, and all five draws count as added.
        const TEsito esito = TCsvArchivio::ImportaFile(csv, nuovo, false, &conto);
        QVERIFY2(esito.Ok, qPrintable(esito.Errore));
        QCOMPARE(conto.Aggiunte, 5);
        // Comparing whole files covers each stored bit, including amounts that a rounded text
        // would change.
        QCOMPARE(Leggi(nuovo), Leggi(dat));

        // The same table again adds nothing and leaves the file alone.
        QVERIFY(TCsvArchivio::ImportaFile(csv, nuovo, false, &conto).Ok);
        // The counters are set anew by each import, so the 5 of the first run does not remain.
        QCOMPARE(conto.Aggiunte, 0);
        QCOMPARE(conto.Saltate, 5);
        QCOMPARE(Leggi(nuovo), Leggi(dat));
    }

    // The field index starts at 0: 0 to 2 are number, date and hour, 3 to 12 the ten numbers, 13
    // the numerone, 14 the prize pool, and from 15 on winners and prize alternate.
    void rigaErrata_data() {
        QTest::addColumn<int>("campo"); // -1: the whole line is `valore`
        QTest::addColumn<QString>("valore");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("campi mancanti")
            << -1 << QStringLiteral("1;15/03/2023;21:00") << QStringLiteral("riga 3: 3 campi invece di 47");
        QTest::newRow("concorso 0") << 0 << QStringLiteral("0")
                                    << QStringLiteral("riga 3: concorso non valido");
        // The archive keeps the draw's number in two bytes, so 65535 is the last one that fits.
        QTest::newRow("concorso oltre 16 bit")
            << 0 << QStringLiteral("65536") << QStringLiteral("riga 3: concorso non valido");
        QTest::newRow("concorso non numerico")
            << 0 << QStringLiteral("12a") << QStringLiteral("riga 3: concorso non valido");
        QTest::newRow("data inesistente")
            << 1 << QStringLiteral("30/02/2023") << QStringLiteral("riga 3: data non valida");
        QTest::newRow("data rovesciata")
            << 1 << QStringLiteral("2023-03-14") << QStringLiteral("riga 3: data non valida");
        QTest::newRow("ora") << 2 << QStringLiteral("24:00") << QStringLiteral("riga 3: ora non valida");
        QTest::newRow("numero 21") << 5 << QStringLiteral("21") << QStringLiteral("riga 3: n3 non valido");
        QTest::newRow("numero vuoto") << 12 << QString() << QStringLiteral("riga 3: n10 non valido");
        // The row already has 5 as n1, so a 5 in n2 is valid in range but repeated.
        QTest::newRow("numero ripetuto")
            << 4 << QStringLiteral("5") << QStringLiteral("riga 3: il numero 5 è ripetuto");
        QTest::newRow("numerone 0") << 13 << QStringLiteral("0")
                                    << QStringLiteral("riga 3: numerone non valido");
        QTest::newRow("montepremi negativo")
            << 14 << QStringLiteral("-10,5") << QStringLiteral("riga 3: montepremi negativo");
        // The decimal sign is the comma. A point is accepted only between groups of thousands, so
        // "2.5" is refused and not read as 25.
        QTest::newRow("punto decimale")
            << 16 << QStringLiteral("2.5") << QStringLiteral("riga 3: quota Tre+ non valido");
        // The length 4 is given because the text holds a NUL, at which the conversion would
        // otherwise stop. A parser that stopped there too would accept the field as 2; the message
        // shows the NUL as \0.
        QTest::newRow("NUL nel numero") << 3
                                        << QString::fromUtf8("2\0"
                                                             "99",
                                                             4)
                                        << QStringLiteral("riga 3: n1 non valido: \"2\\099\"");
        // The literal is split because "\07" would be read as one octal character. The three
        // characters are 0, NUL and 7.
        QTest::newRow("NUL nei vincitori") << 15
                                           << QString::fromUtf8("0\0"
                                                                "7",
                                                                3)
                                           << QStringLiteral("riga 3: vincitori Tre+ non valido");
        // A million separators get a message with the limit, not a count of the fields as in the
        // short row above.
        QTest::newRow("campi senza fine")
            << -1 << QString(1000000, u';') << QStringLiteral("riga 3: più di 47 campi");
        // Field 45 is the last but one, the winners of the last category, so the checks are shown
        // to reach the end of the row.
        QTest::newRow("vincitori negativi")
            << 45 << QStringLiteral("-1") << QStringLiteral("riga 3: vincitori Sette+ non valido");
    }
    void rigaErrata() {
        QFETCH(int, campo);
        QFETCH(QString, valore);
        QFETCH(QString, motivo);
        QTemporaryDir dir;
        // An archive of the first two draws; the table's good row (the third draw) must not reach it.
        const QString dat = dir.filePath(QStringLiteral("a.dat"));
        Scrivi(dat, Fixture().left(2 * 221));
        QList<QByteArray> righe = Righe(Draws(Fixture()));
        // Starts from a good row and spoils one field, so no other field can cause the error.
        QByteArray errata = righe[0];
        if (campo < 0) {
            errata = valore.toUtf8();
        } else {
            QList<QByteArray> campi = errata.split(';');
            campi[campo] = valore.toUtf8();
            errata = campi.join(';');
        }
        const QString csv = dir.filePath(QStringLiteral("a.csv"));
        Scrivi(csv, Csv({righe[2], errata, righe[1]}));
        const TEsito esito = TCsvArchivio::ImportaFile(csv, dat, false);
        QVERIFY(!esito.Ok);
        QVERIFY2(esito.Errore.startsWith(motivo), qPrintable(esito.Errore));
        QCOMPARE(Leggi(dat), Fixture().left(2 * 221));
    }

    void formeAccettate() {
        // Quoted fields, a byte-order mark, CRLF, blank lines, one-digit day and hour, thousands
        // points, and a header in other letter case.
        QList<QByteArray> righe = Righe(Draws(Fixture()));
        QList<QByteArray> campi = righe[1].split(';');
        campi[1] = "\"1/3/2023\"";
        campi[2] = "8:00";
        campi[14] = "1.250.000,5";
        const QByteArray csv = "\xEF\xBB\xBF" + TCsvArchivio::Intestazione().toUpper().toUtf8() + "\r\n\r\n" +
                               campi.join(';') + "\r\n";
        std::vector<TCsvArchivio::TRiga> lette;
        const TEsito esito = TCsvArchivio::Leggi(QByteArrayView(csv), lette);
        QVERIFY2(esito.Ok, qPrintable(esito.Errore));
        QCOMPARE(lette.size(), std::size_t(1));
        QCOMPARE(lette[0].Linea, 3);
        QCOMPARE(DataOraDaTDate(lette[0].Estrazione.Data), QDateTime(QDate(2023, 3, 1), QTime(8, 0)));
        // The points are dropped and the comma is the decimal sign, so "1.250.000,5" gives
        // 1250000.5.
        QCOMPARE(lette[0].Estrazione.Quote.Montepremi, 1250000.5);

        const QByteArray senza = "1;2;3\n";
        // Only the first 31 characters are compared; the rest of the message is left free.
        QCOMPARE(TCsvArchivio::Leggi(QByteArrayView(senza), lette).Errore.left(31),
                 QStringLiteral("riga 1: manca l'intestazione co"));
        // An empty input lacks the header and is an error, not a table with no draws.
        QVERIFY(!TCsvArchivio::Leggi(QByteArrayView(), lette).Ok);
    }

    void unioneInOrdineEConflitti() {
        QTemporaryDir dir;
        const QList<QByteArray> righe = Righe(Draws(Fixture()));
        const QString dat = dir.filePath(QStringLiteral("a.dat"));
        const QString csv = dir.filePath(QStringLiteral("a.csv"));

        // Archive: the first draw. Table: the third, the first (skipped), the second: appended in
        // date order, giving the whole fixture.
        Scrivi(dat, Fixture().left(221));
        Scrivi(csv, Csv({righe[2], righe[0], righe[1]}));
        TCsvArchivio::TConteggio conto;
        QVERIFY(TCsvArchivio::ImportaFile(csv, dat, false, &conto).Ok);
        // The third and second draws are added and the first is skipped, since an identical one is
        // already in the archive.
        QCOMPARE(conto.Aggiunte, 2);
        QCOMPARE(conto.Saltate, 1);
        QCOMPARE(Leggi(dat), Fixture());

        // A draw earlier than the last one and not in the archive (the first draw with another
        // prize pool) is a conflict, named by its line; with replacing, the archive becomes the table.
        QList<QByteArray> campi = righe[0].split(';');
        campi[14] = "999";
        Scrivi(csv, Csv({righe[1], campi.join(';')}));
        TEsito esito = TCsvArchivio::ImportaFile(csv, dat, false);
        QVERIFY(!esito.Ok);
        QVERIFY2(esito.Errore.startsWith(
                     QStringLiteral("riga 3: il concorso 1234 del 15/03/2023 21:00 non è nell'archivio")),
                 qPrintable(esito.Errore));
        QCOMPARE(Leggi(dat), Fixture());
        std::vector<TEstrazione> risultato;
        QVERIFY(TCsvArchivio::ImportaFile(csv, dat, true, &conto, &risultato).Ok);
        QCOMPARE(risultato.size(), std::size_t(2));
        // The changed draw was second in the table but comes first here, because replacing also
        // puts the draws in date order.
        QCOMPARE(risultato[0].Quote.Montepremi, 999.0);
        QCOMPARE(risultato[1], Draws(Fixture())[1]);
        // Replacing drops what the table lacks: the third draw is gone and two records remain.
        QCOMPARE(Leggi(dat).size(), 2 * 221);

        // Two rows of one date and hour must be the same draw: an exact copy is dropped, a
        // different one refused.
        Scrivi(csv, Csv({righe[0], righe[0], campi.join(';')}));
        esito = TCsvArchivio::ImportaFile(csv, dat, true);
        QCOMPARE(esito.Errore, QStringLiteral("riga 4: stessa data e ora della riga 2 ma dati diversi"));
        QCOMPARE(Leggi(dat).size(), 2 * 221);
    }

    void archivioTroncatoNonSiAllunga() {
        QTemporaryDir dir;
        const QString dat = dir.filePath(QStringLiteral("a.dat"));
        const QString csv = dir.filePath(QStringLiteral("a.csv"));
        Scrivi(dat, Fixture().left(221 + 5));
        Scrivi(csv, Csv({Righe(Draws(Fixture()))[2]}));
        // The 226 bytes are one record and five bytes over. Draws appended there would start in
        // the middle of a record and could not be read back, so the import refuses.
        QVERIFY(
            TCsvArchivio::ImportaFile(csv, dat, false).Errore.contains(QStringLiteral("multiplo di 221")));
        QCOMPARE(Leggi(dat), Fixture().left(221 + 5));
        QVERIFY(!TCsvArchivio::ImportaFile(dir.filePath(QStringLiteral("manca.csv")), dat, false).Ok);
    }

    void archivioInUsoNonSiTocca() {
        QTemporaryDir dir;
        const QString dat = dir.filePath(QStringLiteral("a.dat"));
        const QString csv = dir.filePath(QStringLiteral("a.csv"));
        Scrivi(dat, Fixture().left(2 * 221));
        Scrivi(csv, Csv({Righe(Draws(Fixture()))[2]}));
        // The lock's name is the archive's path with ".lock" added, so it protects that file and
        // not the table.
        QLockFile altro(dat + QStringLiteral(".lock"));
        QVERIFY(altro.tryLock(0));
        const int attesa = TBloccoArchivio::Attesa;
        TBloccoArchivio::Attesa = 50;
        const TEsito esito = TCsvArchivio::ImportaFile(csv, dat, false);
        // The shared wait is restored before the checks, as a failing check would leave the
        // function at once.
        TBloccoArchivio::Attesa = attesa;
        QCOMPARE(esito.Errore, TBloccoArchivio::TestoInUso);
        QCOMPARE(Leggi(dat), Fixture().left(2 * 221));
        altro.unlock();
        // The same import succeeds once the lock is free, so the refusal was due to the lock
        // alone.
        QVERIFY(TCsvArchivio::ImportaFile(csv, dat, false).Ok);
        QCOMPARE(Leggi(dat), Fixture());
    }
};

QTEST_GUILESS_MAIN(TstCsvArchivio)
#include "tst_csvarchivio.moc"
