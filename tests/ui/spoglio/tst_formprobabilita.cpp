/*
 * Checks the probability window with two kinds of input. Two columns that share no number give
 * figures small enough to work out by hand, and these are compared with the tables, labels, return
 * lines and report. Sixty thousand random columns keep the count busy long enough to be cancelled
 * or closed while it runs. The count works in the background, so the tests start it by showing the
 * window or with Avvia, then wait for CalcoloFinito, whose argument tells a finished count (true)
 * from a stopped one (false).
 */
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <random>

#include "aiutidialoghi.h"
#include "aiutispoglio.h"
#include "archive/archivio.h"
#include "ui/controlli/anteprima.h"
#include "ui/spoglio/formprobabilita.h"

namespace {

// Number n is bit n, with both ends included: Maschera(1, 10) sets bits 1 to 10 and leaves bit 0
// clear. If da is greater than a the mask is empty.
TMaschera Maschera(int da, int a) {
    TMaschera m = 0;
    for (int n = da; n <= a; ++n)
        m |= TMaschera(1) << n;
    // The one is converted to TMaschera before the shift, so the shift is done in the mask's own
    // type.
    return m;
}

// Two columns that share no number: the best of them never scores below 5.
const std::vector<TMaschera> Complementari = {Maschera(1, 10), Maschera(11, 20)};

// The seed is fixed, so repeated runs with the same standard library get the same columns. Two
// columns may come out equal, as nothing here removes duplicates.
std::vector<TMaschera> ColonneCasuali(std::size_t quante) {
    std::mt19937 caso(11);
    std::uniform_int_distribution<int> numero(1, 20);
    std::vector<TMaschera> colonne(quante);
    for (TMaschera& m : colonne) {
        m = 0;
        // A number drawn twice sets a bit that is already set and leaves the count as it was, so
        // the loop goes on until ten different numbers are in.
        while (__builtin_popcount(m) < 10)
            m |= TMaschera(1) << numero(caso);
    }
    return colonne;
}

} // namespace

class TstFormProbabilita : public QObject {
    Q_OBJECT
private slots:
    // Showing the window runs the count; the tables, labels and report follow the figures.
    void figureMostrate() {
        TArchivio archivio(TArchivio::Vuoto{});
        TEstrazione e;
        e.Quote.Categoria(10).Vincitori = 1;
        e.Quote.Categoria(10).Quota = 184756.0;
        archivio.Estrazioni.push_back(e);
        TFormProbabilita f(Complementari, 0, QStringLiteral("/tmp/Due.TSY"), &archivio, 2.0);
        // The spy has to exist before show(), which starts the count: a signal sent earlier would
        // not be recorded.
        QSignalSpy finito(&f, &TFormProbabilita::CalcoloFinito);
        f.show();
        QTRY_COMPARE(finito.count(), 1);
        QCOMPARE(finito.first().first().toBool(), true);
        QVERIFY(f.Calcolato());
        Cattura(f, QStringLiteral("FormProbabilita"));

        auto* punti = Trova<QTableWidget>(&f, QStringLiteral("TabellaPunti"));
        // Row 0 is 10 points, row 5 is 5 points: the best column makes 5 in 252 x 252 draws.
        QCOMPARE(punti->item(0, 0)->text(), QStringLiteral("10"));
        QCOMPARE(punti->item(5, 0)->text(), QStringLiteral("5"));
        // A draw gives 5 points to both columns when it takes 5 numbers from each ten: 252 x 252 =
        // 63,504 of 184,756 draws, or 1 in 2.9.
        QCOMPARE(punti->item(5, 4)->text(), TProbabilita::TestoPercentuale(252 * 252));
        QCOMPARE(punti->item(5, 5)->text(), QStringLiteral("1 su 2.9"));
        // Only two draws make 10 points, one for each column: 184,756 / 2 = 92,378.
        QCOMPARE(punti->item(0, 3)->text(), QStringLiteral("1 su 92378"));
        // When one column scores k the other scores 10 - k, so the better one has at least 5.
        QCOMPARE(Trova<QLabel>(&f, QStringLiteral("LabelGaranzia"))->text(),
                 QStringLiteral("Garanzia : 5 punti in ogni estrazione"));
        auto* presenti = Trova<QTableWidget>(&f, QStringLiteral("TabellaPresenti"));
        QCOMPARE(presenti->rowCount(), 1);
        QCOMPARE(presenti->item(0, 0)->text(), QStringLiteral("10"));
        QCOMPARE(presenti->item(0, 2)->text(), QStringLiteral("5"));
        QCOMPARE(Trova<QProgressBar>(&f, QStringLiteral("ProgressBar"))->value(), TProbabilita::Estrazioni);
        QVERIFY(Trova<QPushButton>(&f, QStringLiteral("BtnStampa"))->isEnabled());
        QVERIFY(!Trova<QPushButton>(&f, QStringLiteral("BtnAnnulla"))->isEnabled());
        // Two columns can make 10 in 2 draws of 184,756, each worth 184,756 on average: 2 euro
        // expected against 2 euro paid.
        QCOMPARE(f.RigheRitorno().value(0), QStringLiteral("Ritorno atteso per concorso : € 2,00"));
        QCOMPARE(f.RigheRitorno().value(2), QStringLiteral("Ritorno per euro giocato : 1.0000"));

        const std::optional<TRegistratorePagine> pagine = f.Rapporto();
        QVERIFY(pagine.has_value());
        QCOMPARE(pagine->NumeroPagine(), 1);
        if (const QString cartella = qEnvironmentVariable("WFL_CATTURE"); !cartella.isEmpty())
            pagine->Immagine(0, 1.0).save(QDir(cartella).filePath(QStringLiteral("RapportoProbabilita.png")));
        // "Stampa" opens the preview on those pages.
        QString titolo;
        QVERIFY(ConDialogo([&] { Trova<QPushButton>(&f, QStringLiteral("BtnStampa"))->click(); },
                           [&](QWidget* d) {
                               QVERIFY(qobject_cast<TAnteprima*>(d) != nullptr);
                               titolo = d->windowTitle();
                           }));
        // Compared outside the callback, because a failed QCOMPARE returns from the function it is
        // in and would leave only the lambda.
        QCOMPARE(titolo, QStringLiteral("Probabilità del sistema"));
    }

    // "Annulla" stops the count and closes the window with nothing shown.
    void annulla() {
        // The size matters: the count must still be running when InCorso is checked and the button
        // is clicked.
        TFormProbabilita f(ColonneCasuali(60000), 0, QStringLiteral("Grande.TSY"));
        QSignalSpy finito(&f, &TFormProbabilita::CalcoloFinito);
        f.Avvia();
        QVERIFY(f.InCorso());
        Trova<QPushButton>(&f, QStringLiteral("BtnAnnulla"))->click();
        QTRY_COMPARE(finito.count(), 1);
        QCOMPARE(finito.first().first().toBool(), false);
        QVERIFY(!f.Calcolato());
        QCOMPARE(f.result(), int(QDialog::Rejected));
        QVERIFY(!f.Rapporto().has_value());
        QVERIFY(f.RigheRitorno().isEmpty());
    }

    // Closing the window while counting stops the count and waits for it.
    void chiusuraDuranteIlCalcolo() {
        // Held by pointer so that the test chooses when the window is destroyed, right after the
        // interrupted count.
        auto f = std::make_unique<TFormProbabilita>(ColonneCasuali(60000), 0, QStringLiteral("Grande.TSY"));
        f->Avvia();
        f->reject();
        // No event loop runs between reject() and this check, so the count must already have ended
        // when reject() returns.
        QVERIFY(!f->InCorso());
        f.reset();
    }
};

QTEST_MAIN(TstFormProbabilita)
#include "tst_formprobabilita.moc"
