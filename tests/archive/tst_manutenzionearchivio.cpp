#include <QTest>

#include <algorithm>

#include "archive/manutenzionearchivio.h"

namespace {
TEstrazione Draw(int numero, QDate data, int ora = 20) {
    TEstrazione e;
    e.Numero = static_cast<std::uint16_t>(numero);
    e.Data = TDateDaDataOra(QDateTime(data, QTime(ora, 0), Qt::UTC));
    return e;
}
// 2010: draws 100, 150, 160; 2011: 140, 150, 151; 2012: 149, 150.
TArchivio Anni() {
    TArchivio a(TArchivio::Vuoto{});
    a.Estrazioni = {Draw(100, QDate(2010, 4, 1)), Draw(150, QDate(2010, 6, 1)), Draw(160, QDate(2010, 7, 1)),
                    Draw(140, QDate(2011, 5, 1)), Draw(150, QDate(2011, 6, 1)), Draw(151, QDate(2011, 6, 2)),
                    Draw(149, QDate(2012, 6, 1)), Draw(150, QDate(2012, 6, 1))};
    return a;
}
} // namespace

class TstManutenzioneArchivio : public QObject {
    Q_OBJECT
private slots:
    void salti_data() {
        QTest::addColumn<int>("da");
        QTest::addColumn<int>("indietro");
        QTest::addColumn<int>("avanti");
        // 150 of 2011: back to the last draw of 2010 numbered 150 or less, forward to the first
        // of 2012 numbered 150 or more.
        QTest::newRow("150 del 2011") << 4 << 1 << 7;
        // 140 of 2011: 2010 has 100 (position 0, where the search stops anyway).
        QTest::newRow("140 del 2011") << 3 << 0 << 6;
        // 160 of 2010: no earlier year, to the first draw; in 2011 nothing reaches 160, to the last.
        QTest::newRow("160 del 2010") << 2 << 0 << 7;
        QTest::newRow("ultima") << 7 << 4 << 7;
    }
    void salti() {
        QFETCH(int, da);
        QFETCH(int, indietro);
        QFETCH(int, avanti);
        TArchivio a = Anni();
        TManutenzioneArchivio m(a);
        QCOMPARE(m.Current, 7);
        m.Current = da;
        QCOMPARE(m.AnnoIndietro(), indietro);
        QCOMPARE(m.AnnoAvanti(), avanti);
    }

    void duplicati() {
        TArchivio a = Anni();
        TManutenzioneArchivio m(a);
        // Same number on the same day, at another hour: a duplicate. The draw's own position is not.
        QVERIFY(m.Esiste(TDateDaDataOra(QDateTime(QDate(2011, 6, 1), QTime(9, 0), Qt::UTC)), 150, 0));
        QVERIFY(!m.Esiste(a.Estrazioni[4].Data, 150, 4));
        QVERIFY(!m.Esiste(a.Estrazioni[4].Data, 151, 0));
    }

    void aggiungiEdElimina() {
        TArchivio vuoto(TArchivio::Vuoto{});
        TManutenzioneArchivio v(vuoto);
        QCOMPARE(v.Current, -1);
        QCOMPARE(v.Aggiungi(), 1);
        QCOMPARE(v.Current, 0);
        v.Elimina();
        QCOMPARE(v.Current, -1);
        QVERIFY(vuoto.Estrazioni.empty());

        TArchivio a = Anni();
        TManutenzioneArchivio m(a);
        QCOMPARE(m.Aggiungi(), 151);
        QCOMPARE(m.Current, 8);
        const TEstrazione& nuova = a.Estrazioni.back();
        QCOMPARE(nuova.Numero, 151);
        // The last draw was at 20:00: the next one is at 21:00 of the same day.
        QCOMPARE(DataOraDaTDate(nuova.Data), QDateTime(QDate(2012, 6, 1), QTime(21, 0), Qt::UTC));
        QVERIFY(!nuova.Valida());
        QCOMPARE(nuova.Numerone, 20);
        m.Elimina();
        QCOMPARE(m.Current, 7);
        QCOMPARE(a.Estrazioni.size(), std::size_t(8));

        a.Estrazioni.back().Numero = 65535;
        QCOMPARE(m.Aggiungi(), 65536); // the window refuses to store it
    }

    void drawSuccessivo_data() {
        QTest::addColumn<QDateTime>("ultima");
        QTest::addColumn<QDateTime>("successiva");
        QTest::newRow("ora dopo") << QDateTime(QDate(2012, 6, 1), QTime(9, 0), Qt::UTC)
                                  << QDateTime(QDate(2012, 6, 1), QTime(10, 0), Qt::UTC);
        QTest::newRow("dopo l'ultima del giorno") << QDateTime(QDate(2012, 12, 31), QTime(22, 0), Qt::UTC)
                                                  << QDateTime(QDate(2013, 1, 1), QTime(8, 0), Qt::UTC);
        QTest::newRow("prima della prima") << QDateTime(QDate(2012, 6, 1), QTime(0, 0), Qt::UTC)
                                           << QDateTime(QDate(2012, 6, 1), QTime(8, 0), Qt::UTC);
    }
    void drawSuccessivo() {
        QFETCH(QDateTime, ultima);
        QFETCH(QDateTime, successiva);
        QCOMPARE(DataOraDaTDate(TManutenzioneArchivio::DataSuccessiva(TDateDaDataOra(ultima))), successiva);
    }

    // A draw corrected by hand to an earlier date moves to its place; one left in order stays.
    void riordina() {
        TArchivio a = Anni();
        TManutenzioneArchivio m(a);
        m.Current = 6;
        m.Riordina();
        QCOMPARE(m.Current, 6);
        a.Estrazioni[7].Data = TDateDaDataOra(QDateTime(QDate(2010, 6, 1), QTime(20, 0), Qt::UTC));
        m.Current = 7;
        m.Riordina();
        // After draw 150 of the same date and hour.
        QCOMPARE(m.Current, 2);
        QCOMPARE(a.Estrazioni[1].Numero, 150);
        QCOMPARE(a.Estrazioni[2].Numero, 150);
        QCOMPARE(a.Estrazioni[3].Numero, 160);
        QVERIFY(std::is_sorted(a.Estrazioni.begin(), a.Estrazioni.end(),
                               [](const TEstrazione& x, const TEstrazione& y) { return x.Data < y.Data; }));
    }
};

QTEST_GUILESS_MAIN(TstManutenzioneArchivio)
#include "tst_manutenzionearchivio.moc"
