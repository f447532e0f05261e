/*
 * Tests the list of columns in memory and in the forms it takes on disk. The native file stores
 * each column as 14 bytes, one per number, with zeros after the last one; the compact export and
 * the matrix files use 10 bytes per column. Columns are added or loaded, then written, read back
 * or turned into text, and the results are compared byte by byte. The last test takes a matrix,
 * whose cells are positions, and maps it onto the numbers of a combination to produce real
 * columns.
 */
#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "costruttori.h"
#include "dispositivoguasto.h"
#include "interazioneregistrata.h"
#include "model/gestorelistacolonne.h"

namespace {
// A file that cannot be opened reads as empty, so the comparison with the expected bytes fails
// instead of the helper.
QByteArray Leggi(const QString& nome) {
    QFile f(nome);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class TstGestoreListaColonne : public QObject {
    Q_OBJECT
private slots:
    void lunghezze() {
        T_GestoreListaColonne l;
        // An empty list still reports 10 as its longest column, while TutteUguali gives 0.
        QCOMPARE(l.MaxLunghezza(), 10);
        QCOMPARE(l.TutteUguali(), 0);
        l.AggiungiColonna(Col({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        l.AggiungiColonna(Col({1, 2, 3, 4, 5, 6, 7, 8, 9, 11}));
        QCOMPARE(l.TutteUguali(), 10);
        QCOMPARE(l.MaxLunghezza(), 10);
        l.AggiungiColonna(Col({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
        // TutteUguali returns the shared length, or 0 once lengths differ: 10, 10 and 12 have no
        // common value.
        QCOMPARE(l.TutteUguali(), 0);
        QCOMPARE(l.MaxLunghezza(), 12);
        QCOMPARE(l.NumeroDiColonne(), 3);
        QCOMPARE(LunghezzaColonna(Col({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14})), 14);
    }

    void testoColonna_data() {
        QTest::addColumn<T_Colonna>("col");
        QTest::addColumn<bool>("allinea");
        QTest::addColumn<QString>("testo");
        QTest::newRow("tre numeri") << Col({1, 2, 3}) << false << QStringLiteral("1 2 3 ");
        QTest::newRow("allineati") << Col({5, 12}) << true << QStringLiteral(" 5 12 ");
        // A full column ends without the space that follows the last number of the shorter ones.
        QTest::newRow("quattordici") << Col({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}) << false
                                     << QStringLiteral("1 2 3 4 5 6 7 8 9 10 11 12 13 14");
    }
    void testoColonna() {
        QFETCH(T_Colonna, col);
        QFETCH(bool, allinea);
        QFETCH(QString, testo);
        QCOMPARE(TestoColonna(col, allinea), testo);
    }

    void fileColonnare_data() {
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("voci");
        QTest::newRow("140") << 140 << 10;
        // 141 bytes are ten records of 14 and one byte over; the leftover is dropped and loading
        // still succeeds.
        QTest::newRow("141") << 141 << 10;
        // 1071 records take 14994 bytes, and the last 6 do not make a record.
        QTest::newRow("15000") << 15000 << 1071;
        // An empty file loads successfully and leaves no columns, not even the one added before
        // reading.
        QTest::newRow("vuoto") << 0 << 0;
    }
    void fileColonnare() {
        QFETCH(int, byte);
        QFETCH(int, voci);
        QByteArray dati(byte, '\0');
        for (int i = 0; i < byte; ++i)
            dati[i] = static_cast<char>(1 + i % 20);
        QBuffer b(&dati);
        b.open(QIODevice::ReadOnly);
        T_GestoreListaColonne l;
        l.AggiungiColonna(Col({1})); // reading clears first
        QVERIFY(l.CaricaDaFile(b));
        QCOMPARE(l.NumeroDiColonne(), voci);
        // Entry 1000 starts at byte 14000. The bytes repeat 1 to 20 and 14000 is a multiple of 20,
        // so its first number is 1; a slip of even one byte in the record size would show here.
        if (voci > 1000)
            QCOMPARE(l[1000][0], std::uint8_t(1 + (1000 * 14) % 20));
    }

    void salvaERileggi() {
        QTemporaryDir dir;
        T_GestoreListaColonne l;
        // The first number cycles through 1 to 11, so it stays below the fixed 12 to 20 and each
        // column is ascending without repeats.
        for (int i = 0; i < 2500; ++i)
            l.AggiungiColonna(Col({1 + i % 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
        l.AggiungiColonna(Col({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
        const QString nome = dir.filePath(QStringLiteral("auto.cmb"));
        QVERIFY(l.SalvaSuFile(nome));
        const QByteArray byte = Leggi(nome);
        QCOMPARE(byte.size(), 2501 * 14);
        // Ten numbers leave four zero bytes in the record; the 13 numbers of the last column leave
        // one.
        QCOMPARE(byte.left(14), QByteArray::fromHex("010c0d0e0f1011121314"
                                                    "00000000"));
        QCOMPARE(byte.right(14), QByteArray::fromHex("0102030405060708090a0b0c0d"
                                                     "00"));
        T_GestoreListaColonne riletta;
        QVERIFY(riletta.CaricaDaFileFN(nome));
        QVERIFY(riletta.Colonne() == l.Colonne());
    }

    void fileMancanteEGuasto() {
        TInterazioneRegistrata ui;
        T_GestoreListaColonne l;
        // The failure comes back in Errore, with the text ready to be shown.
        QCOMPARE(l.CaricaDaFileFN(QStringLiteral("/non/esiste.cmb")).Errore,
                 QStringLiteral("Impossibile Caricare Il File Colonnare"));
        QVERIFY(ui.Registro.isEmpty()); // the caller shows the message
        // Two columns need 28 bytes in the native format, more than the 20 given here, so the
        // write has to report failure.
        TDispositivoGuasto guasto(20);
        l.AggiungiColonna(Col({1, 2, 3}));
        l.AggiungiColonna(Col({4, 5, 6}));
        QVERIFY(!l.ScriviColonne(guasto));
    }

    void esportazioni() {
        QTemporaryDir dir;
        T_GestoreListaColonne l;
        l.AggiungiColonna(Col({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        l.AggiungiColonna(Col({11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
        QVERIFY(l.EsportaAscii(dir.filePath(QStringLiteral("c.txt"))));
        // Each number is right-aligned on two characters and followed by a space, the tenth
        // included; every line ends with CR LF.
        QCOMPARE(Leggi(dir.filePath(QStringLiteral("c.txt"))),
                 QByteArray(" 1  2  3  4  5  6  7  8  9 10 \r\n11 12 13 14 15 16 17 18 19 20 \r\n"));
        QVERIFY(l.EsportaCmb(dir.filePath(QStringLiteral("c.Cmb"))));
        // Ten bytes per column and no padding: 20 bytes here, where SalvaSuFile would write 28.
        QCOMPARE(Leggi(dir.filePath(QStringLiteral("c.Cmb"))), QByteArray::fromHex("0102030405060708090a"
                                                                                   "0b0c0d0e0f1011121314"));
    }

    void nomeMatrice() {
        // The arguments land after N, F, G and E in that order, and the first is padded to two
        // digits, as 9 gives N09. V1 and L10 stay the same in all three names.
        QCOMPARE(T_GestoreListaColonne::NomeMatrice(12, 0, 8, 10), QStringLiteral("N12F0G8V1E10L10.Cmb"));
        QCOMPARE(T_GestoreListaColonne::NomeMatrice(12, 0, 8, 8), QStringLiteral("N12F0G8V1E8L10.Cmb"));
        QCOMPARE(T_GestoreListaColonne::NomeMatrice(9, 2, 7, 7), QStringLiteral("N09F2G7V1E7L10.Cmb"));
    }

    void mappaturaMatrice() {
        // Two records of 10 bytes. The first holds positions 1 to 9 and 11, the second positions
        // 11 down to 2.
        QByteArray record = QByteArray::fromHex("0102030405060708090b"
                                                "0b0a09080706050403"
                                                "02");
        QBuffer b(&record);
        b.open(QIODevice::ReadOnly);
        T_GestoreListaColonne matrice;
        QVERIFY(matrice.CaricaMatriceDaFile(b));
        QCOMPARE(matrice.NumeroDiColonne(), 2);
        TCombinazione disposti = Comb({4, 8, 9, 12, 13, 15, 16, 17, 18, 19, 20});
        T_GestoreListaColonne sistema;
        QVERIFY(sistema.AggiungiMatriceMappata(matrice, disposti));
        QCOMPARE(sistema.NumeroDiColonne(), 2);
        // Position n stands for the n-th number of disposti. The first record skips position 10,
        // so 19 is missing and position 11 gives 20.
        QCOMPARE(sistema[0], Col({4, 8, 9, 12, 13, 15, 16, 17, 18, 20}));
        // Positions 11 down to 2 leave out only the first number, 4; the expected column lists the
        // others in ascending order.
        QCOMPARE(sistema[1], Col({8, 9, 12, 13, 15, 16, 17, 18, 19, 20}));

        // An empty cell (0) among the line's numbers: the positions after it are mapped too, so no
        // raw matrix position is left in the entry.
        TCombinazione conVuota = Comb({4, 8, 9, 12, 13, 15, 16, 17, 18, 19, 20});
        // Numeri counts from 1, so this empties the second place, where 8 was.
        conVuota.Numeri[2] = 0;
        T_GestoreListaColonne mappata;
        QVERIFY(mappata.AggiungiMatriceMappata(matrice, conVuota));
        QCOMPARE(mappata[0], Col({4, 0, 9, 12, 13, 15, 16, 17, 18, 20}));

        // A matrix pointing past the line's numbers is refused whole.
        disposti.NumeroDiNumeri = 10;
        // Both records use position 11, now beyond the declared ten. The eleventh number is still
        // in Numeri, so it is NumeroDiNumeri that sets the limit.
        T_GestoreListaColonne altro;
        QCOMPARE(altro.AggiungiMatriceMappata(matrice, disposti).Errore, T_GestoreListaColonne::TestoLettura);
        QCOMPARE(altro.NumeroDiColonne(), 0);
    }
};

QTEST_GUILESS_MAIN(TstGestoreListaColonne)
#include "tst_gestorelistacolonne.moc"
