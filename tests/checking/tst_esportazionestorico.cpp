/*
 * Exports a historical check to a workbook, reads it back with a separate reader and compares the
 * cells with the analysis they came from. Row 1 holds the headings, rows 3 to 13 the summary for 0
 * to 10 points, row 17 the captions and the rows from 18 on one draw each. The test runs once for
 * each default locale in its table, since that setting must not turn numbers into text. Amounts
 * are compared and added as whole cents.
 */
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <random>

#include "archiviosintetico.h"
#include "checking/analisistorica.h"
#include "checking/esportazionestorico.h"
#include "letturaxlsx.h"
#include "spreadsheet/foglioxlsx.h"

namespace {

// Rounding absorbs the error of binary fractions: 0.29 * 100 comes out just below 29 and would be
// cut to 28. Whole cents also add up without drift.
qint64 Centesimi(double euro) {
    return qRound64(euro * 100);
}

// Thirty columns drawn at random and one equal to the last draw, so that every score from 0 to
// 10 and sums above a thousand euro turn up.
std::vector<TMaschera> Colonne(const TArchivio& archivio) {
    std::vector<TMaschera> colonne;
    // The fixed seed repeats the same columns from run to run, so a failure can be reproduced.
    std::mt19937 caso(7);
    while (colonne.size() < 30) {
        // Shuffling 1 to 20 and taking the first ten gives ten different numbers without having to
        // discard repeats.
        std::array<int, 20> numeri{};
        for (int n = 0; n < 20; ++n)
            numeri[static_cast<std::size_t>(n)] = n + 1;
        std::shuffle(numeri.begin(), numeri.end(), caso);
        colonne.push_back(MascheraDi(std::span<const int>(numeri.data(), 10)));
    }
    // Needs an archive with at least one draw, since back() on an empty one is undefined.
    colonne.push_back(MascheraDi(std::span<const std::uint8_t>(archivio.Estrazioni.back().Comb)));
    return colonne;
}

} // namespace

class TstEsportazioneStorico : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after every row, even a failed or skipped one, so the locale of one row
    // can't leak into the next.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // The workbook of a historical check read back by a real spreadsheet reader, whatever form
    // the program gives its money: the summary's wins, euros, frequencies, delays and IC, and
    // one row per draw, are number cells equal to the check's own figures, and they sum to its
    // totals; the captions are texts without padding.
    void rilettoConLettoreVero_data() {
        QTest::addColumn<QString>("localizzazione");
        QTest::newRow("senza separatori") << QStringLiteral("C");
        QTest::newRow("migliaia con la virgola") << QStringLiteral("en_US");
        QTest::newRow("italiano") << QStringLiteral("it_IT");
    }
    void rilettoConLettoreVero() {
        QFETCH(QString, localizzazione);
        // Without the external reader the row is skipped and the reason shown, rather than counted
        // as a failure.
        if (const QString m = LettoreXlsxMancante(); !m.isEmpty())
            QSKIP(qPrintable(m));
        // Set before the export, so that any text made with the default locale uses this row's
        // separators.
        QLocale::setDefault(QLocale(localizzazione));
        const TArchivio archivio = ArchivioSintetico(40, 9);
        TAnalisiStorica a;
        QVERIFY(a.Elabora(archivio, Colonne(archivio)));
        QVERIFY(a.Vincite.Totale > 100000); // a ten-point win and thousands separators
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Spoglio Storico.xlsx"));
        const TEsito esito = SalvaStoricoXlsx(a, file);
        QVERIFY2(esito.Ok, qPrintable(esito.Errore));
        const TFoglioLetto f = LeggiXlsx(file);
        QVERIFY2(f.Errore.isEmpty(), qPrintable(f.Errore));
        QCOMPARE(f.NomeFoglio, TFoglioXlsx::NomeFoglio);

        const QStringList intestazioni{
            QStringLiteral("Punteggio"), QStringLiteral("N.Vincite"), QStringLiteral("Vincita in Euro"),
            QStringLiteral("Freq."),     QStringLiteral("Rit. Att."), QStringLiteral("Rit. Max"),
            QStringLiteral("IC")};
        for (int c = 1; c <= 7; ++c) {
            QVERIFY(!f.Cella(1, c).Numero);
            QCOMPARE(f.Cella(1, c).Testo, intestazioni[c - 1]);
        }
        // Money as money where its form says so (always in Italian), two decimals in any case.
        const auto formatoImporto = [&](const TCellaLetta& c) {
            return localizzazione == u"it_IT" ? c.Formato == u"#,##0.00" : c.Formato.endsWith(u"0.00");
        };
        // Collects the cents read from the summary rows, to be compared with the overall total
        // after the loop.
        qint64 euro = 0;
        for (int p = 0; p <= 10; ++p) {
            // Row 3 is for 0 points and row 13 for 10, with row 2 left blank.
            const int riga = p + 3;
            const auto i = static_cast<std::size_t>(p);
            const QString dove = QStringLiteral("punti %1").arg(p);
            // The score is a text that includes its quotation marks, as in RigaSommario.
            QCOMPARE(f.Cella(riga, 1).Testo, u'"' + QString::number(p) + u'"');
            // Scores of 4, 5 and 6 have no prize, so their money cell must be absent rather than
            // zero. The other columns must hold numbers in every row.
            for (int c = 2; c <= 7; ++c)
                QVERIFY2(c == 3 ? f.Presente(riga, c) == !(p >= 4 && p <= 6) : f.Cella(riga, c).Numero,
                         qPrintable(dove));
            QCOMPARE(f.Cella(riga, 2).Valore, double(a.FreqRit[i].NumVincite));
            QCOMPARE(f.Cella(riga, 2).Formato, QStringLiteral("0"));
            if (f.Presente(riga, 3)) {
                QVERIFY(f.Cella(riga, 3).Numero);
                QCOMPARE(Centesimi(f.Cella(riga, 3).Valore), Centesimi(a.Vincite.PerPunti[i]));
                QVERIFY2(formatoImporto(f.Cella(riga, 3)),
                         qPrintable(dove + u' ' + f.Cella(riga, 3).Formato));
                euro += Centesimi(f.Cella(riga, 3).Valore);
            }
            const std::int32_t concorsi = a.Freq[i].Concorsi;
            // Draws analysed over draws with this score: 40 over 16 would be 2.50. A score that
            // never came up gives 0, which avoids the division and has a format without decimals.
            const double frequenza = concorsi < 1 ? 0.0 : double(a.ConcorsiUtili) / concorsi;
            QCOMPARE(Centesimi(f.Cella(riga, 4).Valore), Centesimi(frequenza));
            QCOMPARE(f.Cella(riga, 4).Formato, concorsi < 1 ? QStringLiteral("0") : QStringLiteral("0.00"));
            QCOMPARE(f.Cella(riga, 5).Valore, double(a.FreqRit[i].RitAtt));
            QCOMPARE(f.Cella(riga, 6).Valore, double(a.FreqRit[i].RitMax));
            // The IC is the share of draws with this score times its current delay; 10 draws of 40
            // and a delay of 3 would give 0.75.
            QCOMPARE(Centesimi(f.Cella(riga, 7).Valore),
                     Centesimi(double(concorsi) / a.ConcorsiUtili * a.FreqRit[i].RitAtt));
            QCOMPARE(f.Cella(riga, 7).Formato, QStringLiteral("0.00"));
        }
        QCOMPARE(euro, Centesimi(a.Vincite.Totale));
        // The spacer rows must have no cells at all, not cells with empty text.
        for (int riga : {2, 14, 15, 16})
            for (int c = 1; c <= 18; ++c)
                QVERIFY(!f.Presente(riga, c));

        const QStringList didascalie{
            QStringLiteral("Conc."),      QStringLiteral("Anno"),    QStringLiteral("10"),
            QStringLiteral("Vincita 10"), QStringLiteral("9"),       QStringLiteral("Vincita 9"),
            QStringLiteral("8"),          QStringLiteral("Vinc 8"),  QStringLiteral("7"),
            QStringLiteral("Vinc. 7"),    QStringLiteral("3"),       QStringLiteral("Vinc. 3"),
            QStringLiteral("2"),          QStringLiteral("Vinc. 2"), QStringLiteral("1"),
            QStringLiteral("Vinc. 1"),    QStringLiteral("0"),       QStringLiteral("Vinc. 0")};
        for (int c = 1; c <= 18; ++c) {
            QVERIFY2(!f.Cella(17, c).Numero, qPrintable(didascalie[c - 1]));
            QCOMPARE(f.Cella(17, c).Testo, didascalie[c - 1]);
        }
        QCOMPARE(a.Righe.size(), std::size_t(40));
        // Indexed by points from 0 to 10; the places for 4, 5 and 6 stay at zero because they have
        // no money column.
        std::array<qint64, 11> perPunti{};
        for (std::size_t r = 0; r < a.Righe.size(); ++r) {
            const int riga = 18 + static_cast<int>(r);
            // Zero winnings must be written as the number 0 and not left blank, so every cell of a
            // draw is checked.
            for (int c = 1; c <= 18; ++c)
                QVERIFY2(f.Cella(riga, c).Numero,
                         qPrintable(QStringLiteral("riga %1 colonna %2").arg(riga).arg(c)));
            QCOMPARE(f.Cella(riga, 1).Valore, double(a.Righe[r].Numero));
            QCOMPARE(f.Cella(riga, 2).Valore, double(a.Righe[r].Anno));
            for (std::size_t k = 0; k < TAnalisiStorica::PuntiPremiati.size(); ++k) {
                const auto p = static_cast<std::size_t>(TAnalisiStorica::PuntiPremiati[k]);
                // Each prize takes two columns, the count and then the money: 10 points use
                // columns 3 and 4, the next prize 5 and 6, and the eighth 17 and 18.
                const int c = 3 + 2 * static_cast<int>(k);
                QCOMPARE(f.Cella(riga, c).Valore, double(a.Righe[r].Conteggi[p]));
                QCOMPARE(Centesimi(f.Cella(riga, c + 1).Valore), Centesimi(a.Righe[r].Vincite[p]));
                perPunti[p] += Centesimi(f.Cella(riga, c + 1).Valore);
            }
        }
        // Forty draws fill rows 18 to 57, so row 58 must be empty.
        for (int c = 1; c <= 18; ++c)
            QVERIFY(!f.Presente(18 + 40, c));
        // Each draw-by-draw money column sums to its summary row.
        for (int p : TAnalisiStorica::PuntiPremiati)
            QCOMPARE(perPunti[static_cast<std::size_t>(p)],
                     Centesimi(a.Vincite.PerPunti[static_cast<std::size_t>(p)]));
    }
};

QTEST_GUILESS_MAIN(TstEsportazioneStorico)
#include "tst_esportazionestorico.moc"
