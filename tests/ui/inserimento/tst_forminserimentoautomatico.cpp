/*
 * Tests the dialog that fills the grid with numbers drawn at random and with numbers ranked from
 * past draws. The pool tests call the static ComponiPool on an archive whose ranking is known
 * beforehand. The others build a TAmbiente, move the sliders, press the insert button with a
 * simulated click and then read the recorded messages, the grid, the modified flag and the count
 * of update callbacks. The number of fixed numbers has to be set before show(), because the tests
 * expect the form to pick it up there.
 */
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "aiutiinserimento.h"
#include "archive/archivio.h"
#include "interazioneregistrata.h"
#include "model/casuale.h"
#include "model/sistema.h"
#include "ui/controlli/casselector.h"
#include "ui/controlli/editnum.h"
#include "ui/inserimento/forminserimentoautomatico.h"

namespace {

// Ten draws: 1..9 in every draw, 10 never, 10 + i only in draw i. So the delays are 10 for 10,
// 10 - i for 10 + i and 0 for 1..9; 1..9 are the most frequent; the index of 11 is the highest.
TArchivio ArchivioScalato() {
    // Delays are counted back from the end of Estrazioni, so the draws go in from the oldest to
    // the newest. 11 is only in draw 1 and nine draws follow it, which gives 9; 20 is in the last
    // draw, which gives 0.
    TArchivio a{TArchivio::Vuoto{}};
    for (int i = 1; i <= 10; ++i) {
        TEstrazione e;
        e.Numero = static_cast<std::uint16_t>(i);
        e.Comb = {1, 2, 3, 4, 5, 6, 7, 8, 9, static_cast<std::uint8_t>(10 + i)};
        a.Estrazioni.push_back(e);
    }
    return a;
}

std::uint64_t OrologioFisso() {
    return 424242;
}

// Form works on Sistema and Archivio themselves and its callback writes Aggiornamenti, so it is
// declared after them: it is built last and destroyed first. A test can therefore still change the
// system or the archive after the environment exists, and the form sees the change.
struct TAmbiente {
    TAmbiente() {
        Sistema.Cruciverba.Esplora();
        TGeneratoreCasuale::ImpostaOrologio(&OrologioFisso);
    }
    // The clock is set through a static function, so it would outlive this environment and reach
    // the next test if it were not taken off here.
    ~TAmbiente() { TGeneratoreCasuale::ImpostaOrologio(nullptr); }
    // QSlider::setValue cuts a value to the slider's range without any notice, so the sums the
    // tests rely on hold only for values that each bar can take.
    void Barre(int caso, int freq, int rit, int conv) {
        Trova<QSlider>(Form, "TrackCaso")->setValue(caso);
        Trova<QSlider>(Form, "TrackFreq")->setValue(freq);
        Trova<QSlider>(Form, "TrackRit")->setValue(rit);
        Trova<QSlider>(Form, "TrackConv")->setValue(conv);
    }
    TInterazioneRegistrata Ui;
    TArchivio Archivio = ArchivioScalato();
    TSistema Sistema; // 10 x 10 without schema, rows and columns
    int Aggiornamenti = 0;
    TFormInserimentoAutomatico Form{Sistema, Archivio, [this] { ++Aggiornamenti; }};
};

TCombinazione Numeri(std::initializer_list<int> numeri) {
    TCombinazione c;
    for (int n : numeri)
        c.Aggiungi(static_cast<std::uint8_t>(n));
    return c;
}

} // namespace

class TstFormInserimentoAutomatico : public QObject {
    Q_OBJECT
private slots:
    // In the row "tutti" delay gives 10 and 11, frequency gives 1, 2 and 3, and the index, whose
    // best number 11 is already in, gives 12 and 13. Two, three and two asked for make seven
    // obtained: a number passed over is replaced by the next in rank, not lost.
    void poolStatistico_data() {
        QTest::addColumn<int>("ritardati");
        QTest::addColumn<int>("frequenti");
        QTest::addColumn<int>("convenienti");
        QTest::addColumn<TCombinazione>("atteso");
        QTest::newRow("ritardati") << 5 << 0 << 0 << Numeri({10, 11, 12, 13, 14});
        // Delay first, then frequency, then the index; numbers already in are passed over.
        QTest::newRow("tutti") << 2 << 3 << 2 << Numeri({1, 2, 3, 10, 11, 12, 13});
        QTest::newRow("nessuno") << 0 << 0 << 0 << TCombinazione();
    }
    void poolStatistico() {
        QFETCH(int, ritardati);
        QFETCH(int, frequenti);
        QFETCH(int, convenienti);
        QFETCH(TCombinazione, atteso);
        const TArchivio a = ArchivioScalato();
        QCOMPARE(TFormInserimentoAutomatico::ComponiPool(a, {}, 0, ritardati, frequenti, convenienti),
                 atteso);
    }

    // 3 random and 5 delayed numbers make 8 distinct numbers: the random ones and the most
    // delayed numbers that are not among them.
    void poolCasualeERitardati() {
        const TArchivio a = ArchivioScalato();
        for (std::uint64_t seme = 1; seme <= 30; ++seme) {
            GeneratoreCasuale().Inizializza(seme);
            const TCombinazione pool = TFormInserimentoAutomatico::ComponiPool(a, Numeri({20}), 3, 5, 0, 0);
            // The fixed 20, three random and five delayed numbers: 1 + 3 + 5 = 9. This exact size,
            // together with the membership checks below, leaves no room for a number from
            // elsewhere.
            QCOMPARE(pool.NumeroDiNumeri, 9);
            QVERIFY(pool.Contiene(20));
            // The same seed gives the same sequence, so the random part of the pool can be drawn
            // again here. This works only while ComponiPool draws its random numbers before the
            // delayed ones and with the same call, 1 + Intero(20).
            GeneratoreCasuale().Inizializza(seme);
            TCombinazione casuali = Numeri({20});
            // The loop ends on the count and not after three draws, so a draw that adds no new
            // number is followed by another one.
            while (casuali.NumeroDiNumeri < 4)
                casuali.Aggiungi(static_cast<std::uint8_t>(1 + GeneratoreCasuale().Intero(20)));
            // Goes through 10..19 from the longest delay to the shortest. If the random numbers
            // were 4, 11 and 13, the five delayed ones must be 10, 12, 14, 15 and 16. At most
            // three of the ten candidates can be taken already, so five are found for every seed.
            int ritardatiPresi = 0;
            for (int n : {10, 11, 12, 13, 14, 15, 16, 17, 18, 19}) {
                if (casuali.Contiene(n) || ritardatiPresi == 5)
                    continue;
                QVERIFY2(pool.Contiene(n), qPrintable(QString::number(n)));
                ++ritardatiPresi;
            }
            for (int i = 1; i <= casuali.NumeroDiNumeri; ++i)
                QVERIFY(pool.Contiene(casuali.Numeri[static_cast<std::size_t>(i)]));
        }
    }

    void capacita() {
        TAmbiente a;
        a.Form.show();
        QCOMPARE(a.Form.Capacita(), 20);
        QCOMPARE(Trova<QLabel>(a.Form, "Labeltot")->text(), QStringLiteral("17")); // 3 + 5 + 5 + 4
        // Exactly at the capacity is still accepted, 5 + 5 + 5 + 5 = 20; the label turns red only
        // from 21.
        a.Barre(5, 5, 5, 5);
        QCOMPARE(Trova<QLabel>(a.Form, "Labeltot")->text(), QStringLiteral("20"));
        QVERIFY(!Trova<QLabel>(a.Form, "Labeltot")->styleSheet().contains(u"red"));
        Trova<QSlider>(a.Form, "TrackConv")->setValue(6);
        QCOMPARE(Trova<QLabel>(a.Form, "Labeltot")->text(), QStringLiteral("21"));
        QVERIFY(Trova<QLabel>(a.Form, "Labeltot")->styleSheet().contains(u"red"));
        // The refusal comes before the grid is touched, so the system does not count as modified.
        // In poolInsufficiente the attempt has already begun and the flag is set.
        QTest::mouseClick(Trova<QPushButton>(a.Form, "BtnInserisci"), Qt::LeftButton);
        QCOMPARE(a.Ui.Messaggi(),
                 QStringList{QStringLiteral("La quantità di numeri selezionata è superiore a quella che può "
                                            "essere contenuta nel cruciverba.")});
        QVERIFY(GrigliaVuota(a.Sistema.Cruciverba));
        QVERIFY(!a.Sistema.Modificato);
        QVERIFY(a.Form.isVisible());
    }

    // Twenty distinct numbers out of 1..20 are the whole game, so the pool is the same whatever
    // the random draws give. A cell shares its row and column with 18 others, which leaves at
    // least two of the 20 numbers free for it.
    void inserimento() {
        TAmbiente a;
        a.Form.show();
        a.Barre(5, 5, 5, 5);
        QTest::mouseClick(Trova<QPushButton>(a.Form, "BtnInserisci"), Qt::LeftButton);
        QVERIFY(a.Ui.Messaggi().isEmpty());
        QCOMPARE(a.Form.result(), int(QDialog::Accepted));
        QVERIFY(RiempitoSenzaRipetizioni(a.Sistema.Cruciverba));
        QVERIFY(a.Sistema.Modificato);
        QCOMPARE(a.Aggiornamenti, 1);
        QCOMPARE(a.Ui.Attese, 0);
    }

    // An empty archive cannot rank numbers: frequency, delay and IC are refused with the way to
    // fill it, and the grid stays empty; numbers at random alone still work.
    void archivioVuoto() {
        TAmbiente a;
        a.Archivio.Estrazioni.clear();
        a.Form.show();
        // 15 + 5 stays within the capacity of 20, so the one message can only come from the empty
        // archive.
        a.Barre(15, 5, 0, 0);
        QTest::mouseClick(Trova<QPushButton>(a.Form, "BtnInserisci"), Qt::LeftButton);
        QCOMPARE(a.Ui.Messaggi().size(), 1);
        QVERIFY(a.Ui.Messaggi().first().startsWith(QStringLiteral("L'archivio delle estrazioni è vuoto")));
        QVERIFY(a.Ui.Messaggi().first().contains(QStringLiteral("CSV")));
        QVERIFY(GrigliaVuota(a.Sistema.Cruciverba));
        QVERIFY(a.Form.isVisible());
        a.Barre(20, 0, 0, 0);
        QTest::mouseClick(Trova<QPushButton>(a.Form, "BtnInserisci"), Qt::LeftButton);
        // The log was not cleared after the first attempt, so a size still at 1 means that the
        // second one gave no message.
        QCOMPARE(a.Ui.Messaggi().size(), 1);
        QVERIFY(RiempitoSenzaRipetizioni(a.Sistema.Cruciverba));
    }

    // Nine numbers cannot fill a row of ten: the grid is emptied and the dialog stays.
    void poolInsufficiente() {
        TAmbiente a;
        a.Form.show();
        a.Barre(9, 0, 0, 0);
        QTest::mouseClick(Trova<QPushButton>(a.Form, "BtnInserisci"), Qt::LeftButton);
        QCOMPARE(a.Ui.Messaggi(),
                 QStringList{QStringLiteral("La quantità di numeri selezionati è insufficiente.")});
        QVERIFY(GrigliaVuota(a.Sistema.Cruciverba));
        QVERIFY(a.Form.isVisible());
        // The grid ends up empty, yet the flag is set and the callback has run once, because the
        // numbers it held before are gone and the views must follow.
        QVERIFY(a.Sistema.Modificato);
        QCOMPARE(a.Aggiornamenti, 1);
    }

    void fisse() {
        TAmbiente a;
        a.Sistema.Cruciverba.NumFisse = 1;
        a.Form.show();
        auto* fisso = Trova<TCasSelector>(a.Form, "Fisso");
        QVERIFY(fisso->isVisible());
        QCOMPARE(fisso->TotaleNumeri(), 1);
        // A fixed number counts in the total as soon as its box exists, even if the box is empty:
        // 17 + 1 = 18.
        QCOMPARE(Trova<QLabel>(a.Form, "Labeltot")->text(), QStringLiteral("18"));
        // An empty box: its message, nothing placed.
        QTest::mouseClick(Trova<QPushButton>(a.Form, "BtnInserisci"), Qt::LeftButton);
        QCOMPARE(a.Ui.Messaggi(), QStringList{QStringLiteral("Non sono stati inseriti tutti i numeri.")});
        QVERIFY(GrigliaVuota(a.Sistema.Cruciverba));
        // The fixed number goes into the first cell and into every line.
        a.Ui.Registro.clear();
        // One less than in the other tests: 19 from the bars and one fixed number reach the
        // capacity of 20 without passing it.
        a.Barre(5, 5, 5, 4);
        fisso->Casella(1)->setText(QStringLiteral("7"));
        QTest::mouseClick(Trova<QPushButton>(a.Form, "BtnInserisci"), Qt::LeftButton);
        QVERIFY(a.Ui.Messaggi().isEmpty());
        QCOMPARE(Cella(a.Sistema.Cruciverba, 1, 1).Numero, 7);
        QVERIFY(RiempitoSenzaRipetizioni(a.Sistema.Cruciverba));
        QVERIFY(a.Sistema.Cruciverba.Fisse.Contiene(7));
    }

    // A fixed number out of 1..20 is refused as the box is left, with a message, and the box
    // emptied, so it can never reach the lines.
    void fissaFuoriDalGioco_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<bool>("accettato");
        QTest::newRow("21") << QStringLiteral("21") << false;
        QTest::newRow("99") << QStringLiteral("99") << false;
        QTest::newRow("0") << QStringLiteral("0") << false;
        QTest::newRow("20") << QStringLiteral("20") << true;
    }
    void fissaFuoriDalGioco() {
        QFETCH(QString, testo);
        QFETCH(bool, accettato);
        TAmbiente a;
        a.Sistema.Cruciverba.NumFisse = 1;
        a.Form.show();
        auto* casella = Trova<TCasSelector>(a.Form, "Fisso")->Casella(1);
        casella->setText(testo);
        // setText does not emit editingFinished, which QLineEdit sends on Enter or when focus is
        // lost, so the test emits it to start the check.
        emit casella->editingFinished();
        QCOMPARE(a.Ui.Messaggi().isEmpty(), accettato);
        if (!accettato)
            QCOMPARE(a.Ui.Messaggi(),
                     QStringList{QStringLiteral("Uno o più numeri inseriti non sono validi.")});
        QCOMPARE(casella->text(), accettato ? testo : QString());
    }

    // isVisible is false for every child of a hidden window, so without show() these checks would
    // pass whatever the form does.
    void senzaFisse() {
        TAmbiente a;
        a.Form.show();
        QVERIFY(!Trova<TCasSelector>(a.Form, "Fisso")->isVisible());
        QVERIFY(!Trova<QLabel>(a.Form, "LabelFisse")->isVisible());
    }
};

QTEST_MAIN(TstFormInserimentoAutomatico)
#include "tst_forminserimentoautomatico.moc"
