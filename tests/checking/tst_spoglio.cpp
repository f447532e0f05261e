/*
 * A few columns with known scores are checked against a winning combination. Spoglia returns the
 * count for each score and the list of columns behind it, ContaSpoglio the counts alone, and
 * PuntiColonna the score of one column; the three must agree.
 */
#include <QTest>

#include "checking/spoglio.h"
#include "costruttori.h"

class TstSpoglio : public QObject {
    Q_OBJECT
private slots:
    void conteggiPerPunti() {
        const TCombinazione vincente = Comb({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        T_GestoreListaColonne colonne;
        colonne.AggiungiColonna(Col({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));                 // 10
        colonne.AggiungiColonna(Col({11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));        // 0
        colonne.AggiungiColonna(Col({1, 2, 3, 4, 15, 16, 17, 18, 19, 20}));            // 4
        colonne.AggiungiColonna(Col({1, 2, 3, 4, 5, 16, 17, 18, 19, 20}));             // 5
        colonne.AggiungiColonna(Col({1, 2, 3, 4, 5, 6, 17, 18, 19, 20}));              // 6
        // An entry of fourteen numbers is scored as it stands and adds one to the nines; it is not
        // developed into its ten-number columns.
        colonne.AggiungiColonna(Col({1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15})); // integral entry: 9
        const TRisultatoSpoglio r = Spoglia(colonne, vincente);
        QCOMPARE(r.Ris, (TConteggi{1, 0, 0, 0, 1, 1, 1, 0, 0, 1, 1}));
        QCOMPARE(r.ListaVin[10].size(), std::size_t(1));
        QCOMPARE(r.ListaVin[10][0].N, 1);
        // N is the column's position counted from 1, while colonne is indexed from 0: N = 6 below
        // is colonne[5].
        QCOMPARE(r.ListaVin[0][0].N, 2);
        QCOMPARE(r.ListaVin[9][0].N, 6);
        QCOMPARE(r.ListaVin[9][0].Col, colonne[5]);
        QCOMPARE(ContaSpoglio(colonne, vincente), r.Ris);
        QCOMPARE(PuntiColonna(colonne[2], vincente), 4);
    }

    void colonnaUnica() {
        T_GestoreListaColonne colonne;
        colonne.AggiungiColonna(Col({3, 5, 7, 9, 11, 13, 15, 17, 19, 20}));
        // The same ten numbers listed backwards: their order must not affect the score.
        const TRisultatoSpoglio r = Spoglia(colonne, Comb({20, 19, 17, 15, 13, 11, 9, 7, 5, 3}));
        QCOMPARE(r.Ris, (TConteggi{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
        // With an empty combination every column scores 0.
        QCOMPARE(Spoglia(colonne, TCombinazione()).Ris[0], 1);
    }
};

QTEST_GUILESS_MAIN(TstSpoglio)
#include "tst_spoglio.moc"
