/*
 * A search makes a number of attempts on a copy of the system's grid, analyses the columns of each
 * against the archive and keeps the best by wins or by delay. Migliore is the rule that compares
 * two analyses, and confronto tests it alone with made-up figures. The other tests run whole
 * searches: Esegui returns when the search is over, while Avvia must be followed by Attendi before
 * the results are read. Fixed seeds make the attempts repeatable, so searches of different length
 * or thread count can be compared.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "archiviosintetico.h"
#include "checking/ricercadistribuzione.h"
#include "costruttori.h"
#include "interazioneregistrata.h"

namespace {

// 10 x 10, rows and columns, integral: 20 columns of ten numbers.
TSistema Sistema10() {
    TSistema s;
    TCombinazione numeri;
    for (int n = 1; n <= 20; ++n)
        numeri.Aggiungi(static_cast<std::uint8_t>(n));
    s.Cruciverba.InserisciNumeri(1, 1, numeri, TCombinazione(), false);
    s.Cruciverba.Esplora();
    return s;
}

// Figures with the given wins per score (index 0..10) and current delays.
TAnalisiStorica Figure(std::array<int, 11> vincite, std::array<int, 11> ritardi = {}) {
    // Only wins and current delays are filled in, so a comparison can rest on nothing else that
    // was set here.
    TAnalisiStorica a;
    for (std::size_t p = 0; p < 11; ++p) {
        a.FreqRit[p].NumVincite = vincite[p];
        a.FreqRit[p].RitAtt = ritardi[p];
    }
    return a;
}

const TArchivio& Archivio() {
    // Built at the first call and then shared, so every search and every check made against it
    // reads the same draws.
    static const TArchivio archivio = ArchivioSintetico(400, 5);
    return archivio;
}

} // namespace

class TstRicercaDistribuzione : public QObject {
    Q_OBJECT
private slots:
    void confronto_data() {
        QTest::addColumn<int>("modo");
        QTest::addColumn<int>("punti");
        QTest::addColumn<QList<int>>("tentativo"); // wins 0..10, or delays in the delay mode
        QTest::addColumn<QList<int>>("migliore");
        QTest::addColumn<bool>("meglio");
        const int v = int(TModoRicerca::Vincite);
        const int r = int(TModoRicerca::Ritardo);
        // By wins, the comparison starts at the chosen score and goes down to the first
        // difference, which decides. Here 1 against 0 at 10 settles it, and the nines below no
        // longer matter.
        QTest::newRow("piu vincite a 10") << v << 10 << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}
                                          << QList<int>{9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 0} << true;
        QTest::newRow("nessun 10, decide il 9") << v << 10 << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0}
                                                << QList<int>{9, 9, 9, 9, 9, 9, 9, 9, 9, 2, 0} << true;
        // Both have 4 wins at 7, then 5 against 4 at 6 decides; the 9 against 0 at 5 is not
        // reached.
        QTest::newRow("pari fino al 7, decide il 6") << v << 10 << QList<int>{0, 0, 0, 0, 0, 0, 5, 4, 0, 0, 0}
                                                     << QList<int>{0, 0, 0, 0, 0, 9, 4, 4, 0, 0, 0} << true;
        QTest::newRow("meno al 9") << v << 10 << QList<int>{9, 9, 9, 9, 9, 9, 9, 9, 9, 1, 0}
                                   << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0} << false;
        // A tie is not better, so the attempt already held stays.
        QTest::newRow("tutto pari") << v << 10 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}
                                    << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11} << false;
        // With score 3 chosen, the nine wins at 10 are ignored and 0 against 1 at 3 loses.
        QTest::newRow("sopra il punteggio non conta") << v << 3 << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9}
                                                      << QList<int>{0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0} << false;
        QTest::newRow("a 0 solo lo 0") << v << 0 << QList<int>{2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}
                                       << QList<int>{1, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9} << true;
        // By delay only the chosen score counts. In the next row the delays at 8 are equal, and
        // the larger ones at 9 and 10 do not break the tie.
        QTest::newRow("ritardo maggiore") << r << 8 << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0}
                                          << QList<int>{9, 9, 9, 9, 9, 9, 9, 9, 4, 9, 9} << true;
        QTest::newRow("ritardo pari") << r << 8 << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 4, 9, 9}
                                      << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0} << false;
    }
    void confronto() {
        QFETCH(int, modo);
        QFETCH(int, punti);
        QFETCH(QList<int>, tentativo);
        QFETCH(QList<int>, migliore);
        QFETCH(bool, meglio);
        // Both arrays start at zero and have room for eleven values, so a row's lists must not be
        // longer than that.
        std::array<int, 11> t{}, m{};
        std::copy(tentativo.begin(), tentativo.end(), t.begin());
        std::copy(migliore.begin(), migliore.end(), m.begin());
        const auto modoRicerca = static_cast<TModoRicerca>(modo);
        // In delay mode the wins stay at zero in both, so a rule that looked at wins by mistake
        // would see a tie and fail the row with the longer delay.
        const TAnalisiStorica a = modoRicerca == TModoRicerca::Ritardo ? Figure({}, t) : Figure(t);
        const TAnalisiStorica b = modoRicerca == TModoRicerca::Ritardo ? Figure({}, m) : Figure(m);
        QCOMPARE(TRicercaDistribuzione::Migliore(a, b, modoRicerca, punti), meglio);
    }

    // One attempt gives that attempt, whatever its figures; its figures are those of its grid;
    // the system searched is not touched.
    void unTentativo() {
        const TSistema s = Sistema10();
        const TCaselle prima = s.Cruciverba.Caselle;
        TRicercaDistribuzione ricerca;
        TRicercaDistribuzione::TParametri p;
        // With a single attempt there is nothing to beat, so the result must be attempt 1 even if
        // its figures are poor.
        p.Tentativi = 1;
        p.Seme = 99;
        QVERIFY(ricerca.Esegui(s, Archivio(), QString(), p).Ok);
        QCOMPARE(ricerca.Fatti(), 1);
        QCOMPARE(ricerca.Riusciti(), 1);
        const auto& m = ricerca.Risultato();
        QCOMPARE(m.Tentativo, 1);
        QVERIFY(s.Cruciverba.Caselle == prima);

        // The check goes the long way round: the grid found is put into a copy of the system, its
        // columns are developed again and analysed apart from the search. Equal figures show that
        // grid and analysis belong to the same attempt.
        TSistema migliore = s;
        migliore.Cruciverba.Caselle = m.Caselle;
        QVERIFY(migliore.Cruciverba.Completo());
        T_GestoreListaColonne colonne;
        QVERIFY(migliore.SviluppaColonne(colonne).Ok);
        TAnalisiStorica a;
        a.Elabora(Archivio(), colonne.Maschere(), false);
        QCOMPARE(m.Analisi.NumeroColonne, 20);
        for (std::size_t q = 0; q < 11; ++q) {
            QCOMPARE(m.Analisi.FreqRit[q].NumVincite, a.FreqRit[q].NumVincite);
            QCOMPARE(m.Analisi.FreqRit[q].RitAtt, a.FreqRit[q].RitAtt);
        }
        QCOMPARE(m.Analisi.Vincite.Totale, a.Vincite.Totale);
    }

    // With a seed the outcome does not depend on the threads, and it is what running the attempts
    // one after the other gives: the search of k attempts keeps the best of k - 1 unless attempt k
    // beats it.
    void ripetibileEInOrdine_data() {
        QTest::addColumn<int>("modo");
        QTest::addColumn<int>("punti");
        QTest::newRow("vincite 10") << int(TModoRicerca::Vincite) << 10;
        QTest::newRow("ritardo 7") << int(TModoRicerca::Ritardo) << 7;
    }
    void ripetibileEInOrdine() {
        QFETCH(int, modo);
        QFETCH(int, punti);
        const TSistema s = Sistema10();
        TRicercaDistribuzione::TParametri p;
        p.Modo = static_cast<TModoRicerca>(modo);
        p.Punti = punti;
        p.Seme = 2026;
        TRicercaDistribuzione::TMigliore precedente;
        // The seed is the same for every k, so a longer search repeats the attempts of the shorter
        // one and adds one. If attempt 3 is the best of five, the best of six is either 3 or 6.
        for (int k = 1; k <= 16; ++k) {
            p.Tentativi = k;
            p.Thread = 2;
            TRicercaDistribuzione due;
            QVERIFY(due.Esegui(s, Archivio(), QString(), p).Ok);
            p.Thread = 1;
            TRicercaDistribuzione uno;
            QVERIFY(uno.Esegui(s, Archivio(), QString(), p).Ok);
            const auto& m = due.Risultato();
            QCOMPARE(m.Tentativo, uno.Risultato().Tentativo);
            QVERIFY(m.Caselle == uno.Risultato().Caselle);
            // A change of best can only come from the attempt just added, and only if it is
            // strictly better. The first turn has no earlier result to compare with.
            if (k > 1 && m.Tentativo != precedente.Tentativo) {
                QCOMPARE(m.Tentativo, k);
                QVERIFY(TRicercaDistribuzione::Migliore(m.Analisi, precedente.Analisi, p.Modo, p.Punti));
            }
            // A copy is needed, because m refers to data inside due, which is destroyed at the end
            // of this turn.
            precedente = m;
        }
    }

    // "Interrompi" stops after the attempt in progress; progress reaches the caller.
    void interruzione() {
        const TSistema s = Sistema10();
        TRicercaDistribuzione ricerca;
        TRicercaDistribuzione::TParametri p;
        p.Tentativi = 1000;
        // With one worker no other attempt is under way when the stop is asked, so exactly three
        // are reported; more workers could finish further ones.
        p.Thread = 1;
        p.Seme = 3;
        QList<int> fatti;
        int nuovi = 0;
        // The function captures fatti, nuovi and ricerca by reference and may be called after
        // Avvia has returned, so these must outlive the search.
        QVERIFY(ricerca
                    .Avvia(s, Archivio(), QString(), p,
                           [&](const TRicercaDistribuzione::TAvanzamento& a) {
                               fatti << a.Fatti;
                               QCOMPARE(a.Tentativi, 1000);
                               if (a.NuovoMigliore)
                                   ++nuovi;
                               // The stop is asked from inside the progress function, so
                               // Interrompi must work without waiting for the search to end.
                               if (a.Fatti == 3)
                                   ricerca.Interrompi();
                           })
                    .Ok);
        // Before this returns, the lists and counters may still be changing.
        ricerca.Attendi();
        QCOMPARE(fatti, (QList<int>{1, 2, 3}));
        // The first attempt that succeeds has nothing to beat and counts as a new best.
        QVERIFY(nuovi >= 1);
        QCOMPARE(ricerca.Fatti(), 3);
        QVERIFY(ricerca.Interrotta());
        QVERIFY(ricerca.Risultato().Tentativo >= 1);
    }

    // A reduced development whose matrix is missing or damaged stops the search: the reason comes
    // back through the search's result, and no worker thread talks to the user.
    void matriceMancanteODanneggiata_data() {
        QTest::addColumn<QByteArray>("matrice");   // the file's bytes; empty: no file
        QTest::addColumn<QString>("collegamento"); // or a link to a file that opens and cannot be read
        QTest::addColumn<QString>("errore");
        const QString lettura = T_GestoreListaColonne::TestoLettura;
        QTest::newRow("mancante") << QByteArray() << QString()
                                  << QStringLiteral("Non è possibile ridurre combinazioni di 12 numeri !");
        // Position 13 on a line of 12 numbers: not this line's matrix.
        QTest::newRow("danneggiata") << QByteArray::fromHex("0102030405060708090d") << QString() << lettura;
        // On Linux this file opens, but reading from its start fails because address 0 is not
        // mapped. That gives a real read error, unlike the damaged matrix, whose bytes can be
        // read.
        QTest::newRow("illeggibile") << QByteArray() << QStringLiteral("/proc/self/mem") << lettura;
    }
    void matriceMancanteODanneggiata() {
        QFETCH(QByteArray, matrice);
        QFETCH(QString, collegamento);
        QFETCH(QString, errore);
        TInterazioneRegistrata ui;
        TSistema s = SistemaRidottoDodici();
        QTemporaryDir cartella;
        // The name must be the one the search looks for, with the same four values; otherwise each
        // row would end as a missing matrix.
        const QString file = cartella.filePath(T_GestoreListaColonne::NomeMatrice(12, 0, 8, 10));
        // The block closes the file and so writes out its bytes before the search opens it. With
        // neither bytes nor link the folder stays empty.
        if (!matrice.isEmpty()) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(matrice);
        }
        if (!collegamento.isEmpty())
            QVERIFY(QFile::link(collegamento, file));
        TRicercaDistribuzione ricerca;
        TRicercaDistribuzione::TParametri p;
        p.Tentativi = 50;
        p.Thread = 2;
        const TEsito esito = ricerca.Esegui(s, Archivio(), cartella.path(), p);
        QCOMPARE(esito.Errore, errore);
        // The error is both returned and kept in the object, which a caller of Avvia can ask
        // afterwards.
        QCOMPARE(ricerca.Errore(), errore);
        QCOMPARE(ricerca.Riusciti(), 0);
        // Attempt 0 means that none succeeded, and the grid in the result is then still that of
        // the system.
        QCOMPARE(ricerca.Risultato().Tentativo, 0);
        QVERIFY(ricerca.Risultato().Caselle == s.Cruciverba.Caselle);
        QCOMPARE(ui.DaAltriThread.load(), 0);
        QVERIFY(ui.Registro.isEmpty());
    }

    void parametriFuoriLimite() {
        TRicercaDistribuzione ricerca;
        TRicercaDistribuzione::TParametri p;
        p.Tentativi = 0;
        QVERIFY(!ricerca.Esegui(Sistema10(), Archivio(), QString(), p).Ok);
        // One above the highest number of attempts accepted; zero, tried before, is one below the
        // lowest.
        p.Tentativi = 100001;
        QVERIFY(!ricerca.Esegui(Sistema10(), Archivio(), QString(), p).Ok);
        // Brought back into range so that only the score, which ends at 10, can cause the refusal.
        p.Tentativi = 1;
        p.Punti = 11;
        QVERIFY(!ricerca.Esegui(Sistema10(), Archivio(), QString(), p).Ok);
    }
};

QTEST_GUILESS_MAIN(TstRicercaDistribuzione)
#include "tst_ricercadistribuzione.moc"
