#include <QTest>

#include "matrici/regionidisegno.h"
#include "model/verificamatrice.h"

Q_DECLARE_METATYPE(TParametriMatrice)

class TstRegioniDisegno : public QObject {
    Q_OBJECT
private slots:
    void piccoliDisegni_data() {
        QTest::addColumn<TParametriMatrice>("parametri");
        QTest::addColumn<int>("blocchi");
        QTest::addColumn<bool>("esiste");
        // Reduced matrices with F = 0 whose sizes are known by counting: one block short fails,
        // the shipped size is found.
        const TParametriMatrice n13g8{13, 0, 8, 10}, n14g7{14, 0, 7, 10};
        QTest::newRow("N13 G8, 3 blocchi") << n13g8 << 3 << false;
        QTest::newRow("N13 G8, 4 blocchi") << n13g8 << 4 << true;
        QTest::newRow("N14 G7, 2 blocchi") << n14g7 << 2 << false;
        QTest::newRow("N14 G7, 3 blocchi") << n14g7 << 3 << true;
        // With a fixed number, N13F1G8: blocks and subsets of 9 of the 12 free positions, each
        // leaving out 3. A subset meets a block in 7 unless the 3 it leaves out avoid the block's
        // 3, so the left-out triples of the blocks must cover all 12 positions: 4 blocks.
        QTest::newRow("N13 F1 G8, 3 blocchi") << TParametriMatrice{13, 1, 8, 10} << 3 << false;
        QTest::newRow("N13 F1 G8, 4 blocchi") << TParametriMatrice{13, 1, 8, 10} << 4 << true;
        // The shipped N14F0G8 and N16F0G7 (5 records each) cannot be smaller.
        QTest::newRow("N14 G8, 4 blocchi") << TParametriMatrice{14, 0, 8, 10} << 4 << false;
        QTest::newRow("N16 G7, 4 blocchi") << TParametriMatrice{16, 0, 7, 10} << 4 << false;
    }
    void piccoliDisegni() {
        QFETCH(TParametriMatrice, parametri);
        QFETCH(int, blocchi);
        QFETCH(bool, esiste);
        TRegioniDisegno regioni(parametri, blocchi);
        QCOMPARE(regioni.Esiste(), esiste);
        QVERIFY(regioni.Esaminati() > 0);
        if (!esiste) {
            QVERIFY(regioni.Esempio().empty());
            return;
        }
        // The design found passes the exhaustive verifier.
        std::vector<TRecordMatrice> record;
        for (const std::uint32_t b : regioni.Esempio())
            record.push_back(RecordDaMaschera(parametri, b));
        QCOMPARE(static_cast<int>(record.size()), blocchi);
        QVERIFY(VerificaMatrice(parametri, record).Valida());
    }
};

QTEST_GUILESS_MAIN(TstRegioniDisegno)
#include "tst_regionidisegno.moc"
