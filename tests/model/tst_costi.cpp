#include <QBuffer>
#include <QLocale>
#include <QTest>

#include "base/binario.h"
#include "base/numeriitaliani.h"
#include "model/costi.h"

namespace {

// `linee` selects whether rows, columns or both are played. Esplora comes last because it works on
// the final sizes, and the line counts by length are read after it.
TCruciverba Griglia(int larghezza, int altezza, std::uint8_t linee) {
    TCruciverba c;
    c.UtilizzoCombinazioni = linee;
    c.SetLarghezza(larghezza);
    c.SetAltezza(altezza);
    c.Esplora();
    return c;
}

// Plain controls standing in for the main window's list and check lists.
struct TControlliFinti : TControlliAbbonamento {
    // -1 means that no entry of the list is selected.
    int Indice = -1;
    // Index 0 is 8.00 and index 12 is 20.00; for the days below, index 6 is Sunday.
    std::array<bool, 13> Ore{};
    std::array<bool, 7> Giorni{};
    int IndiceDaUna() const override { return Indice; }
    void ImpostaIndiceDaUna(int i) override { Indice = i; }
    bool OraSpuntata(int v) const override { return Ore[static_cast<std::size_t>(v)]; }
    void SpuntaOra(int v, bool s) override { Ore[static_cast<std::size_t>(v)] = s; }
    bool GiornoSpuntato(int v) const override { return Giorni[static_cast<std::size_t>(v)]; }
    void SpuntaGiorno(int v, bool s) override { Giorni[static_cast<std::size_t>(v)] = s; }
};

} // namespace

class TstCosti : public QObject {
    Q_OBJECT
private slots:
    // Under the C locale the Italian separators expected below can only come from the formatting
    // functions themselves.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // The cost is columns times price times draws. List index 5 stands for 10 draws and index 1
    // for 2, while index 6 and no selection both count as one. Otherwise the draws are hours times
    // days: 12 numbers give C(12,10) = 66 columns, and 3 hours on 2 days make 396 euro.
    void sviluppo_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("unEuro");
        QTest::addColumn<int>("daUna");
        QTest::addColumn<int>("ore");
        QTest::addColumn<int>("giorni");
        QTest::addColumn<bool>("schedinaDaUna");
        QTest::addColumn<double>("costo");
        QTest::newRow("colonna a 2 euro per 10 concorsi") << 10 << false << 5 << 0 << 0 << true << 20.0;
        QTest::newRow("2 concorsi") << 10 << true << 1 << 0 << 0 << true << 2.0;
        QTest::newRow("di oggi come un concorso") << 10 << true << 6 << 0 << 0 << true << 1.0;
        QTest::newRow("nessuna scelta") << 10 << true << -1 << 0 << 0 << true << 1.0;
        QTest::newRow("tre ore per due giorni") << 12 << true << 0 << 3 << 2 << false << 66.0 * 6;
        // With no day ticked the hours do not multiply: the cost is that of one draw.
        QTest::newRow("ore senza giorni") << 12 << true << 0 << 3 << 0 << false << 66.0;
        // The list index counts only when the last argument of CostoSviluppo is true, so index 5
        // has no effect here.
        QTest::newRow("da una ignorata su cinque colonne") << 10 << true << 5 << 0 << 0 << false << 1.0;
    }
    void sviluppo() {
        QFETCH(int, n);
        QFETCH(bool, unEuro);
        QFETCH(int, daUna);
        QFETCH(int, ore);
        QFETCH(int, giorni);
        QFETCH(bool, schedinaDaUna);
        QFETCH(double, costo);
        TAbbonamentoConcorsi a;
        a.AbbonamentoDaUna = daUna;
        // Ticks the first `ore` hours; which ones they are does not matter to the cost, only how
        // many.
        for (int i = 0; i < ore; ++i)
            a.AbbonamentoOra[static_cast<std::size_t>(i)] = true;
        for (int i = 0; i < giorni; ++i)
            a.AbbonamentoGiorno[static_cast<std::size_t>(i)] = true;
        QCOMPARE(CostoSviluppo(n, unEuro, &a, schedinaDaUna), costo);
        // Without a subscription the cost is that of a single draw.
        QCOMPARE(CostoSviluppo(n, unEuro, nullptr, schedinaDaUna),
                 NumeroCombinazioni(n, 10) * (unEuro ? 1.0 : 2.0));
    }

    void grigliaDieciPerDieci() {
        // Ten rows and ten columns of exactly 10 cells are 20 lines, each a single column at 1
        // euro.
        const TCruciverba c = Griglia(10, 10, TCruciverba::UsaRighe | TCruciverba::UsaColonne);
        TParametriCosto p;
        QCOMPARE(CostoIntegrale(c, p), 20.0);
        TElaborazioneCruciverba elab;
        QCOMPARE(Costo(c, elab, p), 20.0);
        // Lines of 10 have no matrix but cost one column each.
        TMatriceCostiRO m;
        // The folder does not exist, so the table holds nothing beyond what a test enters.
        m.Imposta(QStringLiteral("/non/esiste"));
        p.Matrice = &m;
        QCOMPARE(CostoRidottoOrtogonale(c, true, 8, p), 20.0);
    }

    void lineaDiDodici() {
        const TCruciverba c = Griglia(12, 1, TCruciverba::UsaRighe);
        QCOMPARE(c.Lunghezze[12], 1);
        TParametriCosto p;
        // One line of 12 played in full costs C(12,10) = 66 columns.
        QCOMPARE(CostoIntegrale(c, p), 66.0);
        TMatriceCostiRO m;
        m.Imposta(QStringLiteral("/non/esiste"));
        p.Matrice = &m;
        // A length over 10 without a matrix costs 0 here, not the full price.
        QCOMPARE(CostoRidottoOrtogonale(c, true, 8, p), 0.0);
        // The arguments are guarantee, length, fixed numbers and columns: 7 columns for guarantee
        // 8 on 12 numbers with none fixed. The orthogonal matrix needs 12.
        m.ImpostaRidotti(8, 12, 0, 7);
        m.ImpostaOrtogonali(8, 12, 0, 12);
        p.Puntata1Euro = false;
        // 7 columns at 2 euro.
        QCOMPARE(CostoRidottoOrtogonale(c, true, 8, p), 14.0);

        TElaborazioneCruciverba elab;
        elab.Data.Preset = true;
        elab.Data.Ridotto = elab.Data.Ortogonale = true; // reduced wins
        elab.Data.GaranziaRid = elab.Data.GaranziaOrto = 8;
        QCOMPARE(Costo(c, elab, p), 14.0);
        elab.Data.Ridotto = false;
        QCOMPARE(Costo(c, elab, p), 24.0);

        // Per-length choice: the line of 12 orthogonal with guarantee 8.
        elab.Data.Preset = false;
        // With the single choice off and the choice by direction off, the choice for each length
        // applies.
        elab.Data.Customized.UsaRCD = false;
        elab.Data.Customized.PerLunghezza(12).Ortogonale = true;
        elab.Data.Customized.PerLunghezza(12).GaranziaOrto = 8;
        QCOMPARE(Costo(c, elab, p), 24.0);
        // An empty choice is neither reduced nor orthogonal, so the line returns to the full 66
        // columns, 132 euro at 2 euro each.
        elab.Data.Customized.PerLunghezza(12) = {};
        QCOMPARE(Costo(c, elab, p), 132.0);
    }

    // A 12 x 10 grid of rows and columns: ten lines of 12 and twelve of 10, each length priced by
    // the setting's choice for it; the sum of the rows is the grid's cost.
    void costiPerLunghezza_data() {
        QTest::addColumn<int>("modo"); // 0 single choice, 1 per length, 2 by direction
        QTest::addColumn<bool>("ridotto");
        QTest::addColumn<bool>("ortogonale");
        QTest::addColumn<int>("garanzia");
        QTest::addColumn<double>("dieci");
        QTest::addColumn<double>("dodici");
        QTest::addColumn<bool>("disponibile");
        // The twelve columns of length 10 cost 1 euro each in every row of this table. The ten
        // rows of length 12 cost 10 x 66 = 660 in full, 10 x 7 = 70 reduced and 10 x 12 = 120
        // orthogonal.
        QTest::newRow("integrale") << 0 << false << false << 0 << 12.0 << 660.0 << true;
        QTest::newRow("ridotto 8") << 0 << true << false << 8 << 12.0 << 70.0 << true;
        QTest::newRow("ortogonale 8") << 0 << false << true << 8 << 12.0 << 120.0 << true;
        // No matrix was entered for guarantee 9, so the amount is 0 and the line is marked
        // unavailable, which tells it apart from a real cost of zero.
        QTest::newRow("ridotto 9 senza matrice") << 0 << true << false << 9 << 12.0 << 0.0 << false;
        QTest::newRow("per lunghezza ortogonale 8") << 1 << false << true << 8 << 12.0 << 120.0 << true;
        QTest::newRow("per lunghezza ridotto 8") << 1 << true << false << 8 << 12.0 << 70.0 << true;
        // The choice by direction is not applied to the rows by length: 12 is priced in full even
        // though the rows are set to reduced.
        QTest::newRow("per direzione") << 2 << true << false << 8 << 12.0 << 660.0 << true;
    }
    void costiPerLunghezza() {
        QFETCH(int, modo);
        QFETCH(bool, ridotto);
        QFETCH(bool, ortogonale);
        QFETCH(int, garanzia);
        QFETCH(double, dieci);
        QFETCH(double, dodici);
        QFETCH(bool, disponibile);
        const TCruciverba c = Griglia(12, 10, TCruciverba::UsaRighe | TCruciverba::UsaColonne);
        TMatriceCostiRO m;
        m.Imposta(QStringLiteral("/non/esiste"));
        m.ImpostaRidotti(8, 12, 0, 7);
        m.ImpostaOrtogonali(8, 12, 0, 12);
        TParametriCosto p;
        p.Matrice = &m;
        TElaborazioneCruciverba elab;
        // Both guarantees get the same value; the two flags decide which one is used.
        const TElaborazioneCombinazione scelta{ridotto, ortogonale, garanzia, garanzia};
        if (modo == 0) {
            elab.Data.ImpostaUniforme(ridotto, ortogonale, garanzia);
        } else {
            elab.Data.Preset = false;
            elab.Data.Customized.UsaRCD = modo == 2;
            // The choice is stored both by length and by direction, so `modo` alone decides which
            // is in force. In mode 2 the one stored for length 12 must have no effect.
            elab.Data.Customized.PerLunghezza(12) = scelta;
            elab.Data.Customized.PerRCD.Righe = scelta;
        }

        const std::vector<TCostoLunghezza> righe = CostiPerLunghezza(c, elab, p);
        // There is one row for each length from 10 to 26, including lengths the grid does not
        // contain, which have no lines and cost 0.
        QCOMPARE(righe.size(), std::size_t{17});
        double somma = 0;
        for (const TCostoLunghezza& r : righe) {
            QCOMPARE(r.Linee, c.Lunghezze[static_cast<std::size_t>(r.Lunghezza)]);
            const double atteso = r.Lunghezza == 10 ? dieci : r.Lunghezza == 12 ? dodici : 0.0;
            QCOMPARE(r.Importo, atteso);
            QCOMPARE(r.Disponibile, r.Lunghezza != 12 || disponibile);
            somma += r.Importo;
        }
        QCOMPARE(righe.front().Lunghezza, 10);
        QCOMPARE(righe.back().Lunghezza, 26);
        // Rows start at length 10, so index 2 is length 12.
        QCOMPARE(righe[2].Linee, 10);
        if (modo != 2) // by direction the grid's own cost follows each line's direction
            QCOMPARE(Costo(c, elab, p), somma);
    }

    // One money format whatever the process's locale (the tests run under C.UTF-8).
    void testiImporto_data() {
        QTest::addColumn<double>("importo");
        QTest::addColumn<QString>("cifre");
        QTest::addColumn<QString>("euro");
        QTest::newRow("migliaia") << 1065.0 << QStringLiteral("1.065,00") << QStringLiteral("€ 1.065,00");
        QTest::newRow("milioni") << 1234567.891 << QStringLiteral("1.234.567,89")
                                 << QStringLiteral("€ 1.234.567,89");
        QTest::newRow("centesimi") << 20.0 << QStringLiteral("20,00") << QStringLiteral("€ 20,00");
        // The minus goes before the euro sign, not between the sign and the digits.
        QTest::newRow("negativo") << -5.5 << QStringLiteral("-5,50") << QStringLiteral("-€ 5,50");
        // The two functions differ on an amount that rounds to zero: the plain digits keep the
        // minus, the euro text drops it.
        QTest::newRow("negativo che arrotonda a zero")
            << -0.001 << QStringLiteral("-0,00") << QStringLiteral("€ 0,00");
    }
    void testiImporto() {
        QFETCH(double, importo);
        QFETCH(QString, cifre);
        QFETCH(QString, euro);
        QCOMPARE(FormattaImporto(importo), cifre);
        QCOMPARE(FormattaEuro(importo), euro);
    }

    // The cost is divided by the number of partners and followed by the fraction, 30 / 3 giving
    // 10,00 1/3. The flag puts the fraction in brackets. With one partner or none the whole cost
    // is shown without a fraction, so zero never becomes a divisor.
    void testiCostoSoci() {
        QCOMPARE(TestoCostoSoci(false, 30, 3), QStringLiteral("10,00 1/3"));
        QCOMPARE(TestoCostoSoci(true, 3000, 3), QStringLiteral("1.000,00 (1/3)"));
        QCOMPARE(TestoCostoSoci(true, 30, 1), QStringLiteral("30,00"));
        QCOMPARE(TestoCostoSoci(true, 30, 0), QStringLiteral("30,00"));
    }

    void bloccoAbbonamento() {
        TAbbonamentoConcorsi a;
        a.AbbonamentoDaUna = 3;
        a.AbbonamentoOra[0] = a.AbbonamentoOra[12] = true; // 8.00 and 20.00
        a.AbbonamentoGiorno[6] = true;                     // Sunday
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        TScrittoreBinario w(&b);
        a.Salva(w);
        // The block is 24 bytes: the list index as a 32-bit little-endian number, then one byte
        // for each of the 13 hours and the 7 days.
        QCOMPARE(b.data(), QByteArray::fromHex("03000000"
                                               "01000000000000000000000001"
                                               "00000000000001"));
        b.close();
        b.open(QIODevice::ReadOnly);
        TLettoreBinario r(&b);
        TAbbonamentoConcorsi letto;
        QVERIFY(letto.Carica(r));
        // Ora takes the hour of the clock and Giorno the day from 1 to 7, unlike the arrays, which
        // start at 0.
        QVERIFY(letto.Ora(8) && letto.Ora(20) && !letto.Ora(9) && letto.Giorno(7) && !letto.Giorno(1));
        QCOMPARE(letto.AbbonamentoDaUna, 3);

        // Two bytes cannot fill the 32-bit index. The load fails and the index must stay 3, not
        // become 5.
        QByteArray corto = QByteArray::fromHex("0500");
        QBuffer bc(&corto);
        bc.open(QIODevice::ReadOnly);
        TLettoreBinario rc(&bc);
        QVERIFY(!letto.Carica(rc));
        QCOMPARE(letto.AbbonamentoDaUna, 3);

        TControlliFinti controlli;
        a.Imposta(controlli);
        QCOMPARE(controlli.Indice, 3);
        QVERIFY(controlli.Ore[12] && controlli.Giorni[6]);
        // The controls are changed after being filled, so the values read back must come from them
        // and not from the original subscription.
        controlli.Giorni[6] = false;
        controlli.Indice = -1;
        TAbbonamentoConcorsi acquisito;
        acquisito.Acquisisce(controlli);
        QCOMPARE(acquisito.AbbonamentoDaUna, -1);
        QVERIFY(acquisito.Ora(20) && !acquisito.Giorno(7));
    }
};

QTEST_GUILESS_MAIN(TstCosti)
#include "tst_costi.moc"
