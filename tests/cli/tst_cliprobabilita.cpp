/*
 * Checks the reported probabilities against an independent count. The first test walks through all
 * draws of ten numbers out of twenty, fills its own counters and compares them with the JSON, then
 * looks for the same figures in the plain text. The archive test instead combines values within
 * one report, and checks the cost against a second command. The last test covers input that cannot
 * be evaluated, where the error text is taken from the model classes so that command and model
 * cannot drift apart.
 */
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include "aiuticli.h"
#include "model/combinazione.h"
#include "model/sistema.h"

// tessara-cli probabilita on small systems: the exact keys, figures counted over every draw by a
// loop here, the archive's return, and the refusals.

namespace {

// Sorted names let one comparison catch both missing and surplus keys. Expected lists must
// therefore be written in alphabetical order.
QStringList Chiavi(const QJsonObject& o) {
    QStringList k = o.keys();
    k.sort();
    return k;
}

// One row of the numbers 1..12, played whole: an integral entry of 12 numbers.
QString Integrale12(const QTemporaryDir& dir) {
    TSistema s;
    UnaRiga(s, 12);
    return SalvaSistema(s, dir, QStringLiteral("integrale12.TSY"));
}

} // namespace

class TstCliProbabilita : public QObject {
    Q_OBJECT
private slots:
    // The 66 columns of the entry against every draw: with h of the twelve numbers drawn, the
    // columns making p points are C(h, p) * C(12 - h, 10 - p), and the best makes h.
    void integraleDiDodici() {
        QTemporaryDir dir;
        const TRisultato r =
            Esegui({QStringLiteral("probabilita"), Integrale12(dir), QStringLiteral("--json")});
        QCOMPARE(r.Codice, 0);
        const QJsonObject json = r.Json();
        QCOMPARE(Chiavi(json), (QStringList{QStringLiteral("colonne"), QStringLiteral("estrazioni"),
                                            QStringLiteral("garanzia"), QStringLiteral("presenti"),
                                            QStringLiteral("righe"), QStringLiteral("vincita")}));
        // C(12, 10) = 66: the entry plays each choice of ten from its twelve numbers.
        QCOMPARE(json.value(QStringLiteral("colonne")).toInt(), 66);
        // C(20, 10) = 184756, the number of different draws.
        QCOMPARE(json.value(QStringLiteral("estrazioni")).toInt(), 184756);

        // Slots run from 0 to 10 points and start at zero. `colonne` adds up columns over all
        // draws, while the other three count draws, so they never exceed 184756.
        std::array<std::int64_t, 11> colonne{}, almenoUna{}, migliore{}, presenti{};
        std::int64_t vincita = 0;
        // Each value of d is a set of the twenty numbers, one bit per number; those with exactly
        // ten bits set are the draws.
        for (std::uint32_t d = 0; d < (1u << 20); ++d) {
            if (__builtin_popcount(d) != 10)
                continue;
            // The low twelve bits are the entry's numbers. As just eight numbers lie outside it, h
            // runs from 2 to 10.
            const int h = __builtin_popcount(d & 0xfffu);
            bool vince = false;
            for (int p = 0; p <= 10; ++p) {
                // With h = 7 the products are 21 for p = 5, 35 for p = 6 and 10 for p = 7,
                // together the 66 columns. For impossible splits, such as p = 8 here, the loop
                // relies on NumeroCombinazioni giving 0 when more items are asked for than there
                // are.
                const std::int64_t c = NumeroCombinazioni(h, p) * NumeroCombinazioni(12 - h, 10 - p);
                colonne[static_cast<std::size_t>(p)] += c;
                if (c > 0) {
                    ++almenoUna[static_cast<std::size_t>(p)];
                    // 4, 5 and 6 points pay nothing. One column in a paying class is enough to
                    // make the whole draw a winning one.
                    vince = vince || p <= 3 || p >= 7;
                }
            }
            // A column of ten can hold all h drawn numbers, so the best result and the numbers
            // present coincide for this entry. They stay in separate counters because they are
            // checked against separate parts of the report.
            ++migliore[static_cast<std::size_t>(h)];
            ++presenti[static_cast<std::size_t>(h)];
            // Only h = 6 leaves a draw without a win, since its columns make 4, 5 or 6 points.
            // Those draws are C(12, 6) * C(8, 4) = 924 * 70 = 64680, so 120076 draws win.
            vincita += vince ? 1 : 0;
        }
        const QJsonArray righe = json.value(QStringLiteral("righe")).toArray();
        QCOMPARE(righe.size(), 11);
        for (int p = 0; p <= 10; ++p) {
            const auto i = static_cast<std::size_t>(p);
            const QJsonObject riga = righe[p].toObject();
            QCOMPARE(Chiavi(riga), (QStringList{QStringLiteral("almeno_una"), QStringLiteral("attese"),
                                                QStringLiteral("migliore"), QStringLiteral("punti")}));
            QCOMPARE(riga.value(QStringLiteral("punti")).toInt(), p);
            // The mean number of columns per draw, not a probability: for 7 points it is 950400 /
            // 184756, about 5.14. QCOMPARE allows doubles a tiny relative difference.
            QCOMPARE(riga.value(QStringLiteral("attese")).toDouble(),
                     static_cast<double>(colonne[i]) / 184756);
            QCOMPARE(riga.value(QStringLiteral("almeno_una")).toInteger(), almenoUna[i]);
            QCOMPARE(riga.value(QStringLiteral("migliore")).toInteger(), migliore[i]);
        }
        QCOMPARE(json.value(QStringLiteral("vincita")).toInteger(), vincita);
        // Eight of the twenty numbers are outside the entry: at least two of the ten drawn are in it.
        QCOMPARE(json.value(QStringLiteral("garanzia")).toInt(), 2);
        const QJsonArray righePresenti = json.value(QStringLiteral("presenti")).toArray();
        // Nine rows, for 2 to 10 numbers present; the impossible cases 0 and 1 are left out, hence
        // the offset of 2 in the loop.
        QCOMPARE(righePresenti.size(), 9);
        for (int k = 0; k < righePresenti.size(); ++k) {
            const QJsonObject riga = righePresenti[k].toObject();
            const int h = k + 2;
            QCOMPARE(Chiavi(riga), (QStringList{QStringLiteral("estrazioni"), QStringLiteral("minimo"),
                                                QStringLiteral("presenti")}));
            QCOMPARE(riga.value(QStringLiteral("presenti")).toInt(), h);
            QCOMPARE(riga.value(QStringLiteral("estrazioni")).toInteger(),
                     presenti[static_cast<std::size_t>(h)]);
            // The least that the best column makes with h numbers present is h itself, as the
            // entry contains every column of its twelve numbers.
            QCOMPARE(riga.value(QStringLiteral("minimo")).toInt(), h);
        }

        const TRisultato testo = Esegui({QStringLiteral("probabilita"), Integrale12(dir)});
        QCOMPARE(testo.Codice, 0);
        const QString t = QString::fromUtf8(testo.Uscita);
        QVERIFY(t.contains(QStringLiteral("Colonne giocate : 66 su tutte le 184756 estrazioni possibili")));
        QVERIFY(t.contains(QStringLiteral("Garanzia : 2 punti in ogni estrazione")));
        // 10 points: 66 columns, one of which makes 10 when the ten drawn are among the twelve.
        const QString dieci =
            QStringLiteral("   10        0.000357    0.0357%  1 su 2799         0.0357%  1 su 2799");
        // 66 / 184756 is 0.000357, or one in 2799.3. At least one 10 and a best result of 10
        // happen in the same 66 draws, so the odds appear twice. The match includes the spacing,
        // so a changed column width fails too.
        QVERIFY2(t.contains(dieci), qPrintable(t));
    }

    // With an archive: the mean quotas, the expected return, the cost as `costo` gives it.
    void conArchivio() {
        QTemporaryDir dir;
        const QString sistema = Integrale12(dir);
        // The directory is a macro supplied by the build. It must expand to a string literal,
        // because it is joined to the file name at compile time.
        const QString archivio = QStringLiteral(WFL_DATI_ARCHIVIO "/archivio3.dat");
        const TRisultato r = Esegui({QStringLiteral("probabilita"), sistema, QStringLiteral("--archivio"),
                                     archivio, QStringLiteral("--json")});
        QCOMPARE(r.Codice, 0);
        const QJsonObject json = r.Json();
        // The six keys of a run without an archive, plus quote_medie, ritorno_atteso, costo and
        // ritorno_per_euro.
        QCOMPARE(Chiavi(json).size(), 10);
        const QJsonArray quote = json.value(QStringLiteral("quote_medie")).toArray();
        QCOMPARE(quote.size(), 8);
        // The fixture's draws have winners of 10 (500,000 euro), 7 (250.50) and 3 (5.00) once each.
        const std::array<std::pair<int, double>, 8> attese = {
            {{10, 500000.0}, {9, 0.0}, {8, 0.0}, {7, 250.5}, {3, 5.0}, {2, 0.0}, {1, 0.0}, {0, 0.0}}};
        // Paying classes come from the highest down, with 4 to 6 points absent. A class without
        // winners is still listed, with a zero quota and zero contests.
        for (std::size_t i = 0; i < attese.size(); ++i) {
            const QJsonObject q = quote[static_cast<int>(i)].toObject();
            QCOMPARE(Chiavi(q), (QStringList{QStringLiteral("concorsi"), QStringLiteral("punti"),
                                             QStringLiteral("quota")}));
            QCOMPARE(q.value(QStringLiteral("punti")).toInt(), attese[i].first);
            QCOMPARE(q.value(QStringLiteral("quota")).toDouble(), attese[i].second);
            QCOMPARE(q.value(QStringLiteral("concorsi")).toInt(), attese[i].second > 0 ? 1 : 0);
        }
        double ritorno = 0;
        const QJsonArray righe = json.value(QStringLiteral("righe")).toArray();
        for (const QJsonValue& v : quote) {
            const QJsonObject q = v.toObject();
            const int punti = q.value(QStringLiteral("punti")).toInt();
            // Expected columns times mean quota, added over the paying classes; 10 points alone
            // bring 66 / 184756 * 500000, about 178.6 euro. Indexing by points works because the
            // rows run from 0 to 10 in order.
            ritorno += righe[punti].toObject().value(QStringLiteral("attese")).toDouble() *
                       q.value(QStringLiteral("quota")).toDouble();
        }
        // Keeps the next comparison from passing with zero on both sides.
        QVERIFY(ritorno > 0);
        QCOMPARE(json.value(QStringLiteral("ritorno_atteso")).toDouble(), ritorno);
        const TRisultato costo = Esegui({QStringLiteral("costo"), sistema, QStringLiteral("--json")});
        const double euro = costo.Json().value(QStringLiteral("costo")).toDouble();
        QCOMPARE(json.value(QStringLiteral("costo")).toDouble(), euro);
        QCOMPARE(json.value(QStringLiteral("ritorno_per_euro")).toDouble(), ritorno / euro);
    }

    void rifiuti() {
        QTemporaryDir dir;
        const QString rotto = dir.filePath(QStringLiteral("rotto.TSY"));
        QFile f(rotto);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("non un sistema");
        f.close();
        TSistema s;
        // Loading the same file directly yields the model's own error text, which the command must
        // repeat after its prefix.
        const TEsito caricato = s.Carica(rotto);
        QVERIFY(!caricato);
        const TRisultato r = Esegui({QStringLiteral("probabilita"), rotto, QStringLiteral("--json")});
        QCOMPARE(r.Codice, 1);
        QCOMPARE(QString::fromUtf8(r.Errori),
                 QStringLiteral("Impossibile Caricare il Cruciverba: ") + caricato.Errore + u'\n');
        // Even with --json a failure writes nothing to standard output, so a reader never receives
        // half a report.
        QVERIFY(r.Uscita.isEmpty());

        TSistema vuoto;
        const QString incompleto = dir.filePath(QStringLiteral("vuoto.TSY"));
        vuoto.Salva(incompleto);
        // A default system loads but has no numbers in its grid, so the refusal comes from the
        // completeness check and not from loading.
        const TRisultato i = Esegui({QStringLiteral("probabilita"), incompleto});
        QCOMPARE(i.Codice, 1);
        QCOMPARE(QString::fromUtf8(i.Errori), TCruciverba::MessaggioIncompleto() + u'\n');

        // Without a system file the command shows its usage and ends with 2, unlike the two cases
        // above.
        const TRisultato uso = Esegui({QStringLiteral("probabilita")});
        QCOMPARE(uso.Codice, 2);
        QVERIFY(uso.Errori.contains("Uso: tessara-cli probabilita"));
    }
};

QTEST_GUILESS_MAIN(TstCliProbabilita)
#include "tst_cliprobabilita.moc"
