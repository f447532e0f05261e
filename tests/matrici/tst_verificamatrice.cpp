/*
 * Checks the verifier of matrix files on three levels: reading the parameters from a file name,
 * counting the uncovered subsets of records held in memory, and the same check on files written to
 * disk. Small cases are compared with counts worked out by hand. Larger random ones are compared
 * with a deliberately simple recount that shares only the parameter accessors with the verifier.
 * The tests are independent of each other, and records are built by the small helpers at the top.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <random>

#include "model/verificamatrice.h"

// Lets a QVariant carry a record, which the table of malformed records needs for its column and
// for QFETCH.
Q_DECLARE_METATYPE(TRecordMatrice)

namespace {

// The positions are stored in the order given, unsorted and unchecked, so malformed records can be
// built too. Pass exactly ten: a shorter list leaves zeros at the end, and nothing bounds the
// index for a longer one.
TRecordMatrice Record(std::initializer_list<int> posizioni) {
    TRecordMatrice r{};
    int i = 0;
    for (const int p : posizioni)
        r[static_cast<std::size_t>(i++)] = static_cast<std::uint8_t>(p);
    return r;
}

// The ten positions 1..11 without `manca`.
TRecordMatrice TuttiMeno(int manca) {
    TRecordMatrice r{};
    int i = 0;
    // `manca` must lie in 1..11, since only then is one number skipped and the count written
    // exactly ten. TuttiMeno(1) gives 2..11.
    for (int p = 1; p <= 11; ++p)
        if (p != manca)
            r[static_cast<std::size_t>(i++)] = static_cast<std::uint8_t>(p);
    return r;
}

// Returns the full path, or an empty string when the file cannot be opened or fully written. The
// QFile closes as the function returns, so the data is on disk before a caller reads it. Empty
// data counts as a success, because zero bytes written equals its size.
QString Scrivi(const QTemporaryDir& dir, const QString& nome, const QByteArray& dati) {
    const QString percorso = dir.filePath(nome);
    QFile f(percorso);
    if (!f.open(QIODevice::WriteOnly) || f.write(dati) != dati.size())
        return {};
    return percorso;
}

// The file layout is ten bytes per record, one position per byte, with no header or separator: ten
// records make 100 bytes.
QByteArray Byte(const std::vector<TRecordMatrice>& record) {
    QByteArray dati;
    for (const TRecordMatrice& r : record)
        dati.append(reinterpret_cast<const char*>(r.data()), 10);
    return dati;
}

// The guarantee checked the slow way, subset by subset and record by record.
qint64 ScopertiIngenui(const TParametriMatrice& p, const std::vector<TRecordMatrice>& record) {
    // Free positions are numbered from bit 0, which stands for position F + 1. The loop visits all
    // 2^v masks, so v has to stay small: N16 F2 gives 14 bits and 16384 masks.
    const int v = p.Liberi();
    const int m = p.Bersaglio();
    qint64 scoperti = 0;
    for (std::uint32_t s = 0; s < (1u << v); ++s) {
        // Only masks with exactly m bits are subsets to be guaranteed. For N12 F1 G9 reduced that
        // is 9 of 11 bits, 55 masks.
        if (std::popcount(s) != m)
            continue;
        bool coperto = false;
        for (const TRecordMatrice& r : record) {
            int comuni = 0;
            // The test on F comes first because a fixed position would give a negative shift. With
            // F = 2, position 4 looks at bit 1.
            for (const std::uint8_t pos : r)
                if (pos > p.F && (s & (1u << (pos - p.F - 1))))
                    ++comuni;
            // One single record must reach the threshold. The shared count restarts for each
            // record, so two records sharing half each do not cover the subset.
            coperto = coperto || comuni >= p.Soglia();
        }
        scoperti += !coperto;
    }
    return scoperti;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot named with the suffix _data fills the table
// for the slot of the same name.
class TstVerificaMatrice : public QObject {
    Q_OBJECT
private slots:
    // Rows marked false carry zeros for the parameters, which the test never reads.
    void nomiDeiFile_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("valido");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("f");
        QTest::addColumn<int>("g");
        QTest::addColumn<int>("e");
        QTest::newRow("ridotto") << QStringLiteral("N12F0G8V1E10L10.Cmb") << true << 12 << 0 << 8 << 10;
        QTest::newRow("ortogonale") << QStringLiteral("N12F0G8V1E8L10.Cmb") << true << 12 << 0 << 8 << 8;
        // Neither a leading folder nor the case of the letters may affect the parsing.
        QTest::newRow("minuscole e cartella")
            << QStringLiteral("/x/n20f2g9v1e9l10.cmb") << true << 20 << 2 << 9 << 9;
        // E is accepted when it equals G (orthogonal) or 10 (reduced). Here G is 8 and E is 9, so
        // the name is refused.
        QTest::newRow("E diverso da G e da 10")
            << QStringLiteral("N12F0G8V1E9L10.Cmb") << false << 0 << 0 << 0 << 0;
        QTest::newRow("N oltre 20") << QStringLiteral("N21F0G8V1E8L10.Cmb") << false << 0 << 0 << 0 << 0;
        QTest::newRow("tre fisse") << QStringLiteral("N12F3G8V1E8L10.Cmb") << false << 0 << 0 << 0 << 0;
        QTest::newRow("una cifra") << QStringLiteral("N9F0G8V1E8L10.Cmb") << false << 0 << 0 << 0 << 0;
        // The extension must end the name: one letter more is enough to refuse it.
        QTest::newRow("altra estensione")
            << QStringLiteral("N12F0G8V1E8L10.cmbx") << false << 0 << 0 << 0 << 0;
    }
    void nomiDeiFile() {
        QFETCH(QString, nome);
        QFETCH(bool, valido);
        const std::optional<TParametriMatrice> p = TParametriMatrice::DaNomeFile(nome);
        QCOMPARE(p.has_value(), valido);
        // The optional is empty for a refused name, so it must not be dereferenced below.
        if (!valido)
            return;
        QFETCH(int, n);
        QFETCH(int, f);
        QFETCH(int, g);
        QFETCH(int, e);
        QCOMPARE(p->N, n);
        QCOMPARE(p->F, f);
        QCOMPARE(p->G, g);
        QCOMPARE(p->E, e);
        // The name rebuilt from the parameters must match the one parsed. Only the part after the
        // last slash is compared, and in lower case, since NomeFile uses its own capitals.
        QCOMPARE(p->NomeFile().toLower(), nome.section(u'/', -1).toLower());
    }

    void ortogonaleCompletaEUnBloccoInMeno() {
        // C(11,10,9): every 9-subset misses two positions, one of which must be left out by a
        // record: the ten records that each leave out one of 1..10 are needed and enough.
        const TParametriMatrice p{11, 0, 9, 9};
        std::vector<TRecordMatrice> record;
        for (int manca = 1; manca <= 10; ++manca)
            record.push_back(TuttiMeno(manca));
        const TEsitoVerifica buona = VerificaMatrice(p, record);
        QVERIFY(buona.Errore.isEmpty());
        // All 9-subsets of 11 positions are counted, covered or not: C(11,9) = 55.
        QCOMPARE(buona.Sottoinsiemi, qint64{55});
        QCOMPARE(buona.Scoperti, qint64{0});
        QVERIFY(buona.Valida());

        record.erase(record.begin()); // nobody leaves out 1 any more: {2..10} is not covered
        const TEsitoVerifica cattiva = VerificaMatrice(p, record);
        QVERIFY(!cattiva.Valida());
        // The remaining records leave out 2..10 one at a time, so a subset is covered if it misses
        // any of those. Only the one missing both 1 and 11 is left.
        QCOMPARE(cattiva.Scoperti, qint64{1});
        // With a single uncovered subset the example is forced, so it can be compared exactly, in
        // ascending order.
        QCOMPARE(cattiva.Esempio, (QList<int>{2, 3, 4, 5, 6, 7, 8, 9, 10}));
    }

    void ridottoConFisse() {
        // N12 F1 G9 reduced: 11 free positions, 9 per record, 8 shared. One record {1..10}
        // misses exactly the 9-subsets of 2..12 that hold both 11 and 12: C(9,7) = 36 of them.
        const TParametriMatrice p{12, 1, 9, 10};
        std::vector<TRecordMatrice> record{Record({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})};
        const TEsitoVerifica una = VerificaMatrice(p, record);
        QCOMPARE(una.Sottoinsiemi, qint64{55});
        // A subset with both 11 and 12 has only 7 positions left in 2..10, one less than the 8
        // required.
        QCOMPARE(una.Scoperti, qint64{36});
        // The example includes the fixed position as well as the 9 free ones, hence ten numbers
        // starting with 1.
        QCOMPARE(una.Esempio.size(), 10);
        QCOMPARE(una.Esempio.first(), 1);
        QVERIFY(una.Esempio.contains(11) && una.Esempio.contains(12));

        record.push_back(Record({1, 2, 3, 4, 5, 6, 7, 8, 11, 12}));
        record.push_back(Record({12, 11, 10, 9, 1, 2, 3, 4, 5, 6})); // order within a record is free
        // With three overlapping records a count by hand is error-prone, so the simple recount
        // gives the expected value.
        QCOMPARE(VerificaMatrice(p, record).Scoperti, ScopertiIngenui(p, record));
    }

    // Each row breaks one rule for N = 12 with positions 1 and 2 fixed: a fixed position absent, a
    // duplicate, a value below 1, a value above N.
    void recordMalformati_data() {
        QTest::addColumn<TRecordMatrice>("record");
        QTest::newRow("manca la fissa 2") << Record({1, 3, 4, 5, 6, 7, 8, 9, 10, 11});
        QTest::newRow("posizione ripetuta") << Record({1, 2, 3, 3, 5, 6, 7, 8, 9, 10});
        QTest::newRow("posizione zero") << Record({1, 2, 3, 4, 5, 6, 7, 8, 9, 0});
        QTest::newRow("oltre N") << Record({1, 2, 3, 4, 5, 6, 7, 8, 9, 13});
    }
    void recordMalformati() {
        QFETCH(TRecordMatrice, record);
        const TParametriMatrice p{12, 2, 7, 7};
        // The well-formed record goes first, so the message must name the second one, counting
        // from 1.
        const TEsitoVerifica esito = VerificaMatrice(p, {Record({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), record});
        QVERIFY(!esito.Valida());
        QVERIFY(esito.Errore.contains(QStringLiteral("record 2")));
    }

    // The rows mix orthogonal and reduced matrices with zero, one and two fixed positions. The
    // number of records is kept low so that some subset stays uncovered.
    void concordaConLaVerificaIngenua_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("f");
        QTest::addColumn<int>("g");
        QTest::addColumn<int>("e");
        QTest::addColumn<int>("quanti");
        QTest::newRow("ortogonale N13 F0 G7") << 13 << 0 << 7 << 7 << 20;
        QTest::newRow("ortogonale N14 F2 G8") << 14 << 2 << 8 << 8 << 40;
        QTest::newRow("ridotto N14 F0 G9") << 14 << 0 << 9 << 10 << 30;
        QTest::newRow("ridotto N15 F1 G8") << 15 << 1 << 8 << 10 << 4;
        QTest::newRow("ridotto N16 F2 G7") << 16 << 2 << 7 << 10 << 2;
    }
    void concordaConLaVerificaIngenua() {
        QFETCH(int, n);
        QFETCH(int, f);
        QFETCH(int, g);
        QFETCH(int, e);
        QFETCH(int, quanti);
        const TParametriMatrice p{n, f, g, e};
        // The fixed seed makes a run repeatable. Another standard library may shuffle differently,
        // so no exact count is expected, only agreement between the two methods.
        std::mt19937 caso(7);
        std::vector<TRecordMatrice> record;
        for (int r = 0; r < quanti; ++r) {
            std::vector<int> liberi;
            for (int pos = f + 1; pos <= n; ++pos)
                liberi.push_back(pos);
            std::shuffle(liberi.begin(), liberi.end(), caso);
            TRecordMatrice rec{};
            // The fixed positions come first, then the head of the shuffled free ones. With f = 2
            // the record is 1, 2 and liberi[0..7]; being a permutation, it gives no duplicates.
            for (int i = 0; i < 10; ++i)
                rec[static_cast<std::size_t>(i)] =
                    static_cast<std::uint8_t>(i < f ? i + 1 : liberi[static_cast<std::size_t>(i - f)]);
            record.push_back(rec);
        }
        const TEsitoVerifica esito = VerificaMatrice(p, record);
        QVERIFY(esito.Errore.isEmpty());
        QVERIFY(esito.Scoperti > 0); // so few random records never cover everything
        QCOMPARE(esito.Scoperti, ScopertiIngenui(p, record));
        // The example is really uncovered.
        QCOMPARE(esito.Esempio.size(), f + p.Bersaglio());
        // The example is uncovered if even the record closest to it stays below the threshold.
        // Fixed positions are not counted, because the threshold concerns free positions only.
        int comuniMassimi = 0;
        for (const TRecordMatrice& r : record) {
            int comuni = 0;
            for (const std::uint8_t pos : r)
                comuni += pos > f && esito.Esempio.contains(pos);
            comuniMassimi = std::max(comuniMassimi, comuni);
        }
        QVERIFY(comuniMassimi < p.Soglia());
    }

    // The parameters come from the file's name and the records from its bytes, so the same bytes
    // can be judged under different names. The temporary folder is deleted when `dir` goes out of
    // scope.
    void fileDaDisco() {
        QTemporaryDir dir;
        std::vector<TRecordMatrice> record;
        for (int manca = 1; manca <= 10; ++manca)
            record.push_back(TuttiMeno(manca));
        const QString buono = Scrivi(dir, QStringLiteral("N11F0G9V1E9L10.Cmb"), Byte(record));
        QVERIFY(VerificaFileMatrice(buono).Valida());
        QCOMPARE(VerificaFileMatrice(buono).Record, qint64{10});

        // The same records as a reduced matrix: one record is enough there, ten are too.
        QVERIFY(
            VerificaFileMatrice(Scrivi(dir, QStringLiteral("N11F0G9V1E10L10.Cmb"), Byte(record))).Valida());

        // 99 bytes are not a whole number of ten-byte records, which must be reported as an error.
        const QString corto = Scrivi(dir, QStringLiteral("N11F0G8V1E8L10.Cmb"), Byte(record).chopped(1));
        QVERIFY(!VerificaFileMatrice(corto).Errore.isEmpty());
        // An empty file has a whole number of records, zero, yet it must not pass as valid.
        const QString vuoto = Scrivi(dir, QStringLiteral("N11F0G7V1E7L10.Cmb"), QByteArray());
        QVERIFY(!VerificaFileMatrice(vuoto).Valida());
        QVERIFY(
            !VerificaFileMatrice(dir.filePath(QStringLiteral("N11F0G9V1E9L10.Cmb.manca"))).Errore.isEmpty());
        // The name is well formed but no such file was written, so the error has to come from
        // opening it.
        QVERIFY(!VerificaFileMatrice(dir.filePath(QStringLiteral("N12F0G9V1E9L10.Cmb"))).Errore.isEmpty());
        // The records are good, but this name gives no parameters to check them against.
        QVERIFY(
            !VerificaFileMatrice(Scrivi(dir, QStringLiteral("matrice.cmb"), Byte(record))).Errore.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstVerificaMatrice)
#include "tst_verificamatrice.moc"
