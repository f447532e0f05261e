/*
 * Random columns and draws are built as masks with bit n set for number n, then scored twice, and
 * the two results must match. contiPerConcorso loads columns with Imposta and checks Conta one
 * draw at a time against ContaPunti. analisiIdentica runs Elabora over a whole archive and checks
 * it against AnalisiDiRiferimento, which keeps the slow rules in plain form. The counting path is
 * a setting shared by all TPianiColonne objects, so each test chooses it before counting and
 * cleanup puts it back.
 */
#include <QTest>

#include <random>

#include "checking/analisistorica.h"
#include "checking/pianicolonne.h"

// The bit-plane engine against the column-by-column count it replaces, on random systems and
// archives: every per-draw count, and every figure of the whole analysis, must be identical.

namespace {

// Numbers are added until the mask holds numeri distinct ones; a repeated number sets a bit
// already set and only costs another turn. numeri must not exceed 20, since the loop could then
// never end.
TMaschera ColonnaCasuale(std::mt19937& caso, int numeri) {
    std::uniform_int_distribution<int> n(1, 20);
    TMaschera m = 0;
    while (__builtin_popcount(m) < numeri)
        m |= TMaschera(1) << n(caso);
    return m;
}

// Columns of 10 to 14 numbers (integral entries), with now and then a short or empty one.
std::vector<TMaschera> ColonneCasuali(std::mt19937& caso, std::size_t quante) {
    std::uniform_int_distribution<int> lunghezza(8, 15);
    std::vector<TMaschera> colonne(quante);
    for (TMaschera& c : colonne) {
        const int l = lunghezza(caso);
        // Lengths 10 to 14 are used as drawn; 8 becomes an empty column, 9 one of three numbers,
        // and 15 a second chance of ten. An empty column still counts: it scores 0 in every valid
        // draw.
        c = l == 8 ? 0 : ColonnaCasuale(caso, l == 15 ? 10 : (l == 9 ? 3 : l));
    }
    return colonne;
}

TArchivio ArchivioCasuale(std::mt19937& caso, int concorsi) {
    TArchivio a(TArchivio::Vuoto{});
    std::uniform_int_distribution<int> n(1, 20);
    std::uniform_real_distribution<double> quota(0.0, 500.0);
    for (int i = 0; i < concorsi; ++i) {
        TEstrazione e;
        e.Numero = static_cast<std::uint16_t>(i + 1);
        e.Data = 40000 + i;
        TMaschera m = 0;
        // m remembers the numbers already taken, so the ten are distinct before any damage is
        // done. Comb keeps them in the order drawn, not sorted.
        for (std::uint8_t& x : e.Comb) {
            int v;
            do
                v = n(caso);
            while (m & (TMaschera(1) << v));
            m |= TMaschera(1) << v;
            x = static_cast<std::uint8_t>(v);
        }
        // The source position may turn out to be the target itself, and then the draw stays valid.
        // Both engines must therefore judge each draw by its content.
        if (caso() % 23 == 0)
            e.Comb[caso() % 10] = e.Comb[(caso() % 9 + 1 + e.Comb[0]) % 10]; // damaged: a repeat or itself
        // About one payout in three is zero, so a score can have wins and still add nothing to the
        // winnings.
        for (int p : TAnalisiStorica::PuntiPremiati)
            e.Quote.Categoria(p).Quota = caso() % 3 == 0 ? 0.0 : quota(caso);
        a.Estrazioni.push_back(e);
    }
    return a;
}

// Today's engine: every column scored with a population count, draw after draw.
void AnalisiDiRiferimento(const TArchivio& archivio, std::span<const TMaschera> colonne, TAnalisiStorica& r) {
    // The caller passes the same object on every run, so it is emptied first; otherwise totals and
    // rows would pile up.
    r = TAnalisiStorica();
    r.NumeroColonne = static_cast<std::int32_t>(colonne.size());
    for (const TEstrazione& e : archivio.Estrazioni) {
        // A damaged draw adds no row and leaves the delays as they are: it neither ends a run of
        // misses nor lengthens it.
        if (!e.Valida()) {
            ++r.ConcorsiScartati;
            continue;
        }
        ++r.ConcorsiUtili;
        TConteggi c{};
        ContaPunti(colonne, e.Maschera(), c);
        TRigaConcorso riga;
        for (std::size_t p = 0; p < 11; ++p) {
            // RitAtt counts the valid draws since the score last came up, RitMax the longest such
            // run. For miss, miss, hit, miss, RitAtt goes 1, 2, 0, 1 and RitMax 1, 2, 2, 2. With
            // no columns every score misses, so both end at the number of valid draws.
            if (c[p] > 0) {
                ++r.Freq[p].Concorsi;
                r.FreqRit[p].NumVincite += c[p];
                r.FreqRit[p].RitAtt = 0;
            } else if (++r.FreqRit[p].RitAtt > r.FreqRit[p].RitMax) {
                r.FreqRit[p].RitMax = r.FreqRit[p].RitAtt;
            }
        }
        // Floating-point sums depend on their order. These follow the draws and, within a draw,
        // PuntiPremiati; another order could change the last bits and fail the exact comparison.
        for (int p : TAnalisiStorica::PuntiPremiati) {
            const auto i = static_cast<std::size_t>(p);
            riga.Vincite[i] = c[i] * e.Quote.Categoria(p).Quota;
            r.Vincite.PerPunti[i] += riga.Vincite[i];
            r.Vincite.Totale += riga.Vincite[i];
        }
        riga.Numero = e.Numero;
        riga.Anno = e.Anno();
        riga.Conteggi = c;
        r.Righe.push_back(riga);
    }
}

} // namespace

class TstPianiColonne : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function and each data row, even a failed one, so a
    // forced path never leaks into the next.
    void cleanup() { TPianiColonne::ImpostaPercorso(TPianiColonne::TPercorso::Automatico); }

    void contiPerConcorso_data() {
        QTest::addColumn<int>("percorso");
        QTest::newRow("semplice") << int(TPianiColonne::TPercorso::Semplice);
        QTest::newRow("automatico") << int(TPianiColonne::TPercorso::Automatico);
    }
    // Sizes around the 64-column word and the 256-column vector, and the 31-vector block of the
    // byte counters, each against 300 random draws.
    void contiPerConcorso() {
        QFETCH(int, percorso);
        TPianiColonne::ImpostaPercorso(static_cast<TPianiColonne::TPercorso>(percorso));
        std::mt19937 caso(20261213);
        const TArchivio archivio = ArchivioCasuale(caso, 300);
        TPianiColonne piani;
        // 7936 is 31 vectors of 256 columns, a full block; 7937 opens a second block with one
        // column, and 8191 stops one short of 32 vectors. The same piani is loaded again for each
        // size, so remains of an earlier load would show.
        for (std::size_t n : {0, 1, 2, 63, 64, 65, 255, 256, 257, 1000, 7936, 7937, 8191, 10000}) {
            const std::vector<TMaschera> colonne = ColonneCasuali(caso, n);
            piani.Imposta(colonne);
            QCOMPARE(piani.NumeroColonne(), n);
            for (const TEstrazione& e : archivio.Estrazioni) {
                if (!e.Valida())
                    continue;
                TConteggi atteso{};
                ContaPunti(colonne, e.Maschera(), atteso);
                TConteggi trovato;
                // No count can be negative, so a score that Conta left unwritten would show up as
                // -1.
                trovato.fill(-1);
                piani.Conta(e.Comb, trovato);
                if (trovato != atteso)
                    QFAIL(qPrintable(QStringLiteral("%1 colonne, concorso %2").arg(n).arg(e.Numero)));
            }
        }
    }

    // Whole analyses on 200 random systems of 0..3000 columns over random archives of 0..400
    // draws (one in 23 damaged), on both counting paths and both forms of the archive.
    void analisiIdentica() {
        std::mt19937 caso(7);
        // Reused for all the runs on purpose: Elabora has to clear the figures of the run before.
        TAnalisiStorica nuova;
        TAnalisiStorica riferimento;
        for (int prova = 0; prova < 200; ++prova) {
            // With the test on prova % 4 below, four runs in a row cover the four pairs of path
            // and archive form: 0 automatic and plain, 1 simple and plain, 2 automatic and
            // compact, 3 simple and compact.
            const auto percorso =
                prova % 2 ? TPianiColonne::TPercorso::Semplice : TPianiColonne::TPercorso::Automatico;
            TPianiColonne::ImpostaPercorso(percorso);
            const TArchivio archivio = ArchivioCasuale(caso, static_cast<int>(caso() % 401));
            const std::vector<TMaschera> colonne = ColonneCasuali(caso, caso() % 3001);
            // Every other pair of runs goes through the compact form of the archive.
            if (prova % 4 >= 2)
                QVERIFY(nuova.Elabora(TAnalisiStorica::Compatta(archivio), colonne));
            else
                QVERIFY(nuova.Elabora(archivio, colonne));
            AnalisiDiRiferimento(archivio, colonne, riferimento);
            const QString dove = QStringLiteral("prova %1").arg(prova);
            QVERIFY2(nuova.ConcorsiUtili == riferimento.ConcorsiUtili, qPrintable(dove));
            QVERIFY2(nuova.ConcorsiScartati == riferimento.ConcorsiScartati, qPrintable(dove));
            QVERIFY2(nuova.NumeroColonne == riferimento.NumeroColonne, qPrintable(dove));
            for (std::size_t p = 0; p < 11; ++p) {
                QVERIFY2(nuova.Freq[p].Concorsi == riferimento.Freq[p].Concorsi, qPrintable(dove));
                QVERIFY2(nuova.FreqRit[p].NumVincite == riferimento.FreqRit[p].NumVincite, qPrintable(dove));
                QVERIFY2(nuova.FreqRit[p].RitAtt == riferimento.FreqRit[p].RitAtt, qPrintable(dove));
                QVERIFY2(nuova.FreqRit[p].RitMax == riferimento.FreqRit[p].RitMax, qPrintable(dove));
                // The same products added in the same order: equal to the last bit.
                QVERIFY2(nuova.Vincite.PerPunti[p] == riferimento.Vincite.PerPunti[p], qPrintable(dove));
            }
            QVERIFY2(nuova.Vincite.Totale == riferimento.Vincite.Totale, qPrintable(dove));
            // The sizes must agree before the loop, which uses one index for both lists.
            QVERIFY2(nuova.Righe.size() == riferimento.Righe.size(), qPrintable(dove));
            for (std::size_t i = 0; i < nuova.Righe.size(); ++i) {
                QVERIFY2(nuova.Righe[i].Conteggi == riferimento.Righe[i].Conteggi, qPrintable(dove));
                QVERIFY2(nuova.Righe[i].Vincite == riferimento.Righe[i].Vincite, qPrintable(dove));
                QVERIFY2(nuova.Righe[i].Numero == riferimento.Righe[i].Numero, qPrintable(dove));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TstPianiColonne)
#include "tst_pianicolonne.moc"
