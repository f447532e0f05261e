/*
 * Tests TSistema as a whole: the defaults of a new system, its binary file, the expansion of its
 * grid into columns, and the edits that empty the grid. The helpers Bytes and Carica save and load
 * through memory, so a system's saved bytes serve as its fingerprint when two states are compared.
 * The offset constants let tests patch single fields of a saved file. The clock is fixed around
 * each test because the draw date is derived from it.
 */
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTest>

#include <cstring>

#include "base/binario.h"
#include "base/orologio.h"
#include "base/tdate.h"
#include "base/valoriprocesso.h"
#include "costruttori.h"
#include "interazioneregistrata.h"
#include "model/sistema.h"
#include "radicitemporanee.h"

namespace {

QByteArray Bytes(const TSistema& s) {
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    s.Salva(b);
    return b.data();
}

// The bytes are taken by value because QBuffer needs a modifiable array that stays alive while it
// is read; callers can then pass constants and temporaries.
TEsito Carica(TSistema& s, QByteArray byte) {
    QBuffer b(&byte);
    b.open(QIODevice::ReadOnly);
    return s.Carica(b);
}

// A complete 10 x 10 grid: the numbers 1..20 placed by the repeatable filling.
void Riempi(TSistema& s) {
    TCombinazione numeri;
    for (int n = 1; n <= 20; ++n)
        numeri.Aggiungi(static_cast<std::uint8_t>(n));
    // Expects the 10 x 10 grid of a new system. With rows and columns in use there are 20 lines,
    // and Completo confirms that no cell stayed empty.
    QVERIFY(s.Cruciverba.InserisciNumeri(1, 1, numeri, TCombinazione(), false));
    QVERIFY(s.Cruciverba.Completo());
}

// Fixed field offsets of a system file without participants: version, draw, date, stake, the
// 24-byte subscription, the 243-byte development, SenzaSchema, then the 9-byte participant block.
constexpr int InizioAbbonamento = 17;
// The sums give 285 for the participants, 294 for the grid and 2591 for the comment. They hold
// only for the current file version and for a file without participants; a change in any earlier
// block moves all the later offsets.
constexpr int InizioSoci = 4 + 4 + 8 + 1 + 24 + 243 + 1;
constexpr int InizioGriglia = InizioSoci + 9;
constexpr int InizioCommento = InizioGriglia + 2297;

} // namespace

class TstSistema : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init before each test function and each data row, so they all start on the same
    // day.
    void init() {
        ImpostaOrologio([] { return QDateTime(QDate(2026, 12, 16), QTime(11, 0)); });
    } // a Wednesday
    // Runs after a failed test too, so the fixed clock does not leak into the next one.
    void cleanup() { ImpostaOrologio({}); }

    void sistemaNuovo() {
        TRadiciTemporanee radici;
        // The function passed to the constructor supplies the draw number, which lets the test
        // choose it.
        TSistema s([] { return 4321; });
        QCOMPARE(s.Cruciverba.Larghezza(), 10);
        QCOMPARE(s.Cruciverba.Altezza(), 10);
        QCOMPARE(s.Cruciverba.UtilizzoCombinazioni, std::uint8_t(3));
        QVERIFY(s.SenzaSchema && s.Puntata1Euro && !s.Modificato && s.PrimaVoltaSN);
        QVERIFY(!s.Elaborazione.Data.Ridotto && !s.Elaborazione.Data.Ortogonale);
        QCOMPARE(s.NumeroConcorso, 4321);
        QCOMPARE(DataDaTDate(s.DataConcorso), QDate(2026, 12, 17)); // Wednesday -> Thursday
        QCOMPARE(s.NomeSistema, CartellaSistemi() + QStringLiteral("/SenzaNome.TSY"));
        QCOMPARE(s.Cruciverba.NomeSchema, QStringLiteral("Schema01.Tsk"));
        QCOMPARE(s.NumeroDiSoci(), 1);
        QVERIFY(s.LogoProspetto.NessunLogo);

        // Clear keeps the subscription and the comment.
        s.Abbonamento.AbbonamentoDaUna = 4;
        s.Commento = {QStringLiteral("nota")};
        s.Puntata1Euro = false;
        s.Clear();
        QCOMPARE(s.Abbonamento.AbbonamentoDaUna, 4);
        QCOMPARE(s.Commento, QStringList{QStringLiteral("nota")});
        QVERIFY(s.Puntata1Euro);
    }

    void giornoDiConcorso_data() {
        QTest::addColumn<QDate>("oggi");
        QTest::addColumn<QDate>("concorso");
        // Across the rows a draw day maps to itself, as with Saturday and Tuesday, and other days
        // move forward: Wednesday to Thursday, Sunday over Monday to Tuesday.
        QTest::newRow("mercoledi") << QDate(2026, 12, 16) << QDate(2026, 12, 17);
        QTest::newRow("sabato") << QDate(2026, 12, 19) << QDate(2026, 12, 19);
        QTest::newRow("domenica") << QDate(2026, 12, 20) << QDate(2026, 12, 22);
        QTest::newRow("martedi") << QDate(2026, 12, 22) << QDate(2026, 12, 22);
    }
    void giornoDiConcorso() {
        QFETCH(QDate, oggi);
        QFETCH(QDate, concorso);
        QCOMPARE(TSistema::ProssimoGiornoDiConcorso(oggi), concorso);
    }

    void fileDiUnSistemaNuovo() {
        TSistema s([] { return 258; });
        const QByteArray byte = Bytes(s);
        // The sum is 2852 bytes. After the grid come the 4-byte comment field, 202 bytes for the
        // fixed numbers and the 55-byte logo block.
        QCOMPARE(byte.size(), 4 + 4 + 8 + 1 + 24 + 243 + 1 + 9 + 2297 + 4 + 202 + 55);
        QCOMPARE(byte.left(4), QByteArray::fromHex("6e000000"));   // version 110
        // Integers are stored low byte first: 258 is 0x0102, hence 02 01 00 00.
        QCOMPARE(byte.mid(4, 4), QByteArray::fromHex("02010000")); // draw 258
        QCOMPARE(byte.mid(16, 1), QByteArray::fromHex("01"));      // 1 euro
        double data;
        // The date is a raw 8-byte double at offset 8. It is copied out with memcpy because the
        // array's bytes cannot be read through a double pointer without alignment and aliasing
        // trouble.
        std::memcpy(&data, byte.constData() + 8, 8);
        QCOMPARE(DataDaTDate(data), QDate(2026, 12, 17));
        QCOMPARE(byte.mid(InizioAbbonamento, 4), QByteArray::fromHex("00000000"));
        QCOMPARE(byte.mid(InizioSoci, 9), QByteArray::fromHex("00000000"
                                                              "01000000"
                                                              "00"));
        // A system without a comment stores -1 in this field, not 0, and the fixed numbers follow
        // at once.
        QCOMPARE(byte.mid(InizioCommento, 4), QByteArray::fromHex("ffffffff"));
        QCOMPARE(byte.mid(InizioCommento + 4, 2), QByteArray::fromHex("0000")); // no fixed numbers
    }

    void salvaECarica() {
        TRadiciTemporanee radici;
        QVERIFY(QDir().mkpath(radici.Percorso(QStringLiteral("s"))));
        TSistema s;
        Riempi(s);
        s.NumeroConcorso = 77;
        s.Puntata1Euro = false;
        s.Abbonamento.AbbonamentoOra[3] = true;
        s.Elaborazione.Data.Preset = true;
        s.Elaborazione.Data.Ridotto = true;
        s.Elaborazione.Data.GaranziaRid = 8;
        s.SenzaSchema = false;
        // The empty middle line and the accented and euro characters check that line breaks and
        // text encoding survive the file.
        s.Commento = {QStringLiteral("Prima riga è qui"), QString(), QStringLiteral("€ terza")};
        s.Fisse = Comb({3, 9});
        s.Soci.NumeroSoci = 4;
        s.LogoProspetto.NessunLogo = false;
        s.LogoProspetto.Segno = 3;
        s.Modificato = true;
        const QString nome = radici.Percorso(QStringLiteral("s/prova.TSY"));
        QVERIFY(s.Salva(nome));
        QVERIFY(!s.Modificato);

        // The version read is shared by the whole process. Setting it to 100 first proves that the
        // 110 below comes from this load and not from an earlier one.
        VersioneLetta() = 100;
        TSistema l;
        l.NomeSistema = QStringLiteral("resta");
        QVERIFY(l.Carica(nome));
        QCOMPARE(VersioneLetta(), 110);
        QCOMPARE(l.NomeSistema, QStringLiteral("resta"));
        // Equal bytes cover all the saved fields at once. NomeSistema is checked apart because
        // loading leaves it to the caller.
        QCOMPARE(Bytes(l), Bytes(s));
        QCOMPARE(l.Commento, s.Commento);
        QCOMPARE(l.NumeroDiSoci(), 4);
        QVERIFY(!l.Modificato);
    }

    void versione103() {
        TSistema s;
        s.Abbonamento.AbbonamentoDaUna = 2;
        QByteArray byte = Bytes(s);
        byte.replace(0, 4, QByteArray::fromHex("67000000")); // version 103
        // Dropping 20 of the 24 subscription bytes turns the file into the older layout. The
        // loader must choose the block size by version, or everything after it would be read 20
        // bytes too far on.
        byte.remove(InizioAbbonamento + 4, 20);              // the old 4-byte subscription block
        TSistema l;
        l.Abbonamento.AbbonamentoOra[5] = true; // hours and days keep their values
        QVERIFY(Carica(l, byte));
        QCOMPARE(VersioneLetta(), 103);
        QCOMPARE(l.Abbonamento.AbbonamentoDaUna, 2);
        QVERIFY(l.Abbonamento.AbbonamentoOra[5]);
    }

    void fileRifiutatiLascianoIlSistema() {
        TSistema s;
        Riempi(s);
        s.Commento = {QStringLiteral("riga")};
        const QByteArray buono = Bytes(s);

        // The target differs from the good file in draw number and comment, so a partial load
        // would change its bytes.
        TSistema l([] { return 9; });
        l.Commento = {QStringLiteral("mio")};
        const QByteArray prima = Bytes(l);
        QByteArray commentoLungo = buono;
        // The bytes ffffff7f are 2147483647, the largest signed 32-bit value: a count far beyond
        // the data present, which must be refused.
        commentoLungo.replace(InizioCommento, 4, QByteArray::fromHex("ffffff7f"));
        QByteArray grigliaLarga = buono;
        // The width sits after 256 bytes and 26 x 26 cells of 3 bytes, at 294 + 256 + 2028 = 2578.
        // The value 1b is 27, one more than the 26 cells a side that the file has room for.
        grigliaLarga.replace(InizioGriglia + 256 + 26 * 26 * 3, 4, QByteArray::fromHex("1b000000"));
        QByteArray sociTroppi = buono;
        sociTroppi.replace(InizioSoci, 4, QByteArray::fromHex("ffffff0f"));
        for (const QByteArray& cattivo :
             {buono.left(buono.size() - 1), buono.left(InizioCommento + 2), commentoLungo, grigliaLarga,
              sociTroppi, QByteArray(), QByteArray(5000, '\xff')}) {
            QVERIFY(!Carica(l, cattivo));
            QCOMPARE(Bytes(l), prima);
        }
        // The same object then accepts the good file, which shows that the refused loads left
        // nothing behind that would disturb a later one.
        QVERIFY(Carica(l, buono));
        QCOMPARE(Bytes(l), buono);

        // Random bytes never crash the loader.
        quint32 x = 99;
        for (int prova = 0; prova < 50; ++prova) {
            QByteArray rumore = buono;
            for (int k = 0; k < 20; ++k) {
                // A small generator with a fixed start, so a failure can be repeated. The unsigned
                // product wraps modulo 2^32 by definition, and the top byte supplies the new
                // value.
                x = x * 1664525u + 1013904223u;
                rumore[static_cast<qsizetype>(x % static_cast<quint32>(rumore.size()))] =
                    static_cast<char>(x >> 24);
            }
            // The result is ignored on purpose: a changed byte may still leave a loadable file,
            // and here only getting through the load matters.
            Carica(l, rumore);
        }
    }

    // A device that never ends is refused once past the largest system file, not read whole.
    void fileSenzaFine() {
        TSistema l([] { return 9; });
        const QByteArray prima = Bytes(l);
        const TEsito esito = l.Carica(QStringLiteral("/dev/zero"));
        QVERIFY(!esito.Ok);
        // Checking the text proves that the size limit stopped the load, and not the zero bytes
        // failing as a version number.
        QVERIFY2(esito.Errore.contains(QStringLiteral("più grande di 16 MB")), qPrintable(esito.Errore));
        QCOMPARE(Bytes(l), prima);
    }

    void colonneDiUnaGrigliaDieciPerDieci() {
        TSistema s;
        Riempi(s);
        T_GestoreListaColonne colonne;
        QVERIFY(s.SviluppaColonne(colonne));
        // Without a reduction each line becomes one column: 10 rows, which come first in
        // Combinazioni, then 10 columns, all with 10 numbers.
        QCOMPARE(colonne.NumeroDiColonne(), 20);
        for (int i = 0; i < 20; ++i) {
            const TCruciCombinazione& linea = s.Cruciverba.Combinazioni[i];
            QCOMPARE(LunghezzaColonna(colonne[static_cast<std::size_t>(i)]), 10);
            QCOMPARE(colonne[static_cast<std::size_t>(i)], CombinazioneInColonna(linea.Comb));
            QCOMPARE(linea.IsRiga(), i < 10);
        }
    }

    void matriceMancanteOMappata() {
        TRadiciTemporanee radici;
        TInterazioneRegistrata ui;
        TSistema s;
        // A grid 12 wide and 1 high that uses rows only has a single line of 12 numbers, too long
        // for one column of 10, so it has to be reduced.
        s.Cruciverba.UtilizzoCombinazioni = TCruciverba::UsaRighe;
        s.Cruciverba.SetLarghezza(12);
        s.Cruciverba.SetAltezza(1);
        TCombinazione numeri = Comb({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
        QVERIFY(s.Cruciverba.InserisciNumeri(1, 1, numeri, TCombinazione(), false));
        s.Elaborazione.Data.Preset = true;
        s.Elaborazione.Data.Ridotto = true;
        s.Elaborazione.Data.GaranziaRid = 8;
        T_GestoreListaColonne colonne;
        QCOMPARE(s.SviluppaColonne(colonne).Errore,
                 QStringLiteral("Non è possibile ridurre combinazioni di 12 numeri !"));
        QVERIFY(ui.Registro.isEmpty()); // the caller shows the message

        // With the matrix: two records of positions mapped onto the row's numbers.
        const QString cartella = radici.Percorso(QStringLiteral("matrici"));
        QVERIFY(QDir().mkpath(cartella));
        QFile f(cartella + QStringLiteral("/N12F0G8V1E10L10.Cmb"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Each record holds ten positions in the row, not numbers: the first takes positions 1 to
        // 10, the second 3 to 12.
        f.write(QByteArray::fromHex("0102030405060708090a"
                                    "030405060708090a0b0c"));
        // The file must be closed before the expansion opens it, or the bytes could still sit in
        // the write buffer.
        f.close();
        QVERIFY(s.SviluppaColonne(colonne, cartella));
        QCOMPARE(colonne.NumeroDiColonne(), 2);
        TCombinazione riga = s.Cruciverba.Combinazioni[0].Comb;
        T_Colonna attesa{};
        // Positions count from 1 and so does Numeri, so the second record starts at Numeri[3] and
        // ends at Numeri[12]. The result is sorted because the filling decides the order of the
        // numbers in the row, while columns are kept in order.
        for (int i = 0; i < 10; ++i)
            attesa[static_cast<std::size_t>(i)] =
                static_cast<std::uint8_t>(riga.Numeri[static_cast<std::size_t>(i + 3)]);
        OrdinaColonna(attesa);
        QCOMPARE(colonne[1], attesa);

        // A row without numbers yet (the grid of a new system) still builds, so the first step
        // can be left to fill it.
        s.Cruciverba.ClearNumeri();
        QVERIFY(s.SviluppaColonne(colonne, cartella));
        QCOMPARE(colonne.NumeroDiColonne(), 2);
    }

    // Every edit of the first step marks the system modified; only those of the grid's shape
    // empty the numbers placed for the old shape.
    void modificheDelPrimoPasso_data() {
        QTest::addColumn<TModificaSistema>("modifica");
        QTest::addColumn<bool>("svuota");
        QTest::newRow("schema") << TModificaSistema::Schema << true;
        QTest::newRow("dimensioni") << TModificaSistema::Dimensioni << true;
        QTest::newRow("fisse") << TModificaSistema::Fisse << true;
        QTest::newRow("linee") << TModificaSistema::Linee << true;
        QTest::newRow("sviluppo") << TModificaSistema::Sviluppo << false;
        QTest::newRow("garanzia") << TModificaSistema::Garanzia << false;
    }
    void modificheDelPrimoPasso() {
        QFETCH(TModificaSistema, modifica);
        QFETCH(bool, svuota);
        TSistema s;
        Riempi(s);
        // Cleared after the filling, so that the flag found set below can only come from Modifica.
        s.Modificato = false;
        s.Modifica(modifica);
        QVERIFY(s.Modificato);
        QCOMPARE(TSistema::SvuotaNumeri(modifica), svuota);
        // The static SvuotaNumeri and the real effect of Modifica are checked against the same
        // expected value, so the two cannot drift apart.
        QCOMPARE(s.Cruciverba.Caselle(1, 1).Numero == 0, svuota);
        QCOMPARE(s.Cruciverba.Completo(), !svuota);
    }

    void disposizioneDelleFisse() {
        // The fixed number goes first and the others follow in ascending order: 7 leads, and the 1
        // given last moves to second place.
        const TCombinazione d =
            TSistema::DisponiFisse(Comb({3, 5, 7, 9, 11, 13, 15, 17, 19, 20, 1}), Comb({7}), 1);
        QCOMPARE(d.Testo(false), QStringLiteral("7 1 3 5 9 11 13 15 17 19 20"));
        // Several fixed numbers keep the order in which they were given, 20 before 4; only the
        // rest is sorted.
        const TCombinazione due =
            TSistema::DisponiFisse(Comb({2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 1}), Comb({20, 4}), 2);
        QCOMPARE(due.Testo(false), QStringLiteral("20 4 1 2 6 8 10 12 14 16 18"));
        QCOMPARE(TSistema::DisponiFisse(Comb({3, 5}), Comb({3}), 0).Testo(false), QStringLiteral("3 5"));
    }
};

QTEST_GUILESS_MAIN(TstSistema)
#include "tst_sistema.moc"
