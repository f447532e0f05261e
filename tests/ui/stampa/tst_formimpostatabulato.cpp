/*
 * Checks the table settings dialog on three paths: a preview that uses unsaved colours, an OK that
 * reaches both the configuration in memory and the settings file, and a refusal to open. The
 * colour chooser is a replaceable function shared by the tests, so a small guard swaps it and puts
 * it back.
 */
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "ambienteprincipale.h"
#include "app/configurazione.h"
#include "base/fileini.h"
#include "model/gestorelistacolonne.h"
#include "printing/registratorepagine.h"
#include "ui/stampa/formimpostatabulato.h"
#include "ui/stampa/pannellocolore.h"

namespace {

// The colour chooser answers `scelto` while the object lives.
struct TColoreScelto {
    // Prima takes a copy of the current chooser before the body overwrites it; the lambda holds
    // its own copy of the colour.
    explicit TColoreScelto(QColor scelto) : Prima(TPannelloColore::ScegliColore()) {
        TPannelloColore::ScegliColore() = [scelto](const QColor&, QWidget*) { return scelto; };
    }
    // Restoring at scope end is why the tests put the guard and the click in a block of their own.
    ~TColoreScelto() { TPannelloColore::ScegliColore() = Prima; }
    TPannelloColore::TScegliColore Prima;
};

// Pixels of exactly `colore` on the page.
int Pixel(const QImage& im, QColor colore) {
    // The match is exact, so blended pixels at the edges of a line are not counted.
    int n = 0;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            n += QColor(im.pixel(x, y)) == colore ? 1 : 0;
    return n;
}

} // namespace

class TestFormImpostaTabulato : public QObject {
    Q_OBJECT
private slots:
    void anteprimaEAnnulla() {
        TAmbientePrincipale a;
        T_GestoreListaColonne colonne;
        for (int i = 0; i < 6; ++i)
            colonne.AggiungiColonna(T_Colonna{1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        TOpzioniStampa opzioni;
        TFormImpostaTabulato dialogo(*a.Contesto, colonne, opzioni);
        QCOMPARE(dialogo.windowTitle(), QStringLiteral("Impostazioni del Tabulato"));
        QCOMPARE(dialogo.property("ArgomentoAiuto").toInt(), 29);
        TRegistratorePagine pagine;
        // The pages are copied out through the callback, so they can be examined after the click.
        dialogo.MostraAnteprima = [&](const TRegistratorePagine& p, const QString&) { pagine = p; };
        {
            TColoreScelto rosso(QColor(255, 0, 0));
            dialogo.findChild<QPushButton*>(QStringLiteral("PanelBordi"))->click();
        }
        dialogo.findChild<QPushButton*>(QStringLiteral("BtnAnt"))->click();
        QCOMPARE(pagine.NumeroPagine(), 1);
        // The frames are drawn in the colour shown, not yet saved.
        QVERIFY(Pixel(pagine.Immagine(0, 1), QColor(255, 0, 0)) > 100);
        // The preview was red, yet the configuration still holds 0: the dialog must draw from its
        // panel and leave the stored value alone until OK.
        QCOMPARE(a.Contesto->Configurazione().ImpTabulato.ColoreBordi, 0);
        dialogo.reject();
        QCOMPARE(a.Contesto->Configurazione().ImpTabulato.ColoreBordi, 0);
    }

    void okSalva() {
        TAmbientePrincipale a;
        T_GestoreListaColonne colonne;
        TFormImpostaTabulato dialogo(*a.Contesto, colonne, TOpzioniStampa());
        dialogo.findChild<QSpinBox*>(QStringLiteral("SpinOriz"))->setValue(9);
        QCOMPARE(dialogo.findChild<QSpinBox*>(QStringLiteral("SpinVert"))->maximum(), 20);
        {
            TColoreScelto blu(QColor(0, 0, 255));
            dialogo.findChild<QPushButton*>(QStringLiteral("PanelBordi"))->click();
        }
        dialogo.accept();
        const TImpTabulato& imp = a.Contesto->Configurazione().ImpTabulato;
        QCOMPARE(imp.SpazioOriz, 9);
        // Colours are stored with blue in the high byte and red in the low one, so QColor(0, 0,
        // 255) becomes 0xFF0000.
        QCOMPARE(imp.ColoreBordi, 0xFF0000);
        // Written to the settings file at once.
        TFileIni ini(TConfigurazione::PercorsoFile());
        // The fallback is 0, so a key missing from the file would fail the comparison with 9.
        QCOMPARE(ini.LeggiIntero(QStringLiteral("Tabulato"), QStringLiteral("SpazioOriz"), 0), 9);
        QCOMPARE(ini.LeggiIntero(QStringLiteral("Tabulato"), QStringLiteral("ColoreBordi"), 0), 0xFF0000);
    }

    void soloACruciverbaCompleto() {
        TAmbientePrincipale a;
        a.Cruciverba().Esplora();
        T_GestoreListaColonne colonne;
        // The refusal has two signs, a false return and a single message, of which just the
        // opening sentence is compared.
        QVERIFY(!MostraImpostaTabulato(*a.Contesto, colonne, TOpzioniStampa(), nullptr));
        QCOMPARE(a.Ui.Messaggi().size(), 1);
        QVERIFY(a.Ui.Messaggi().first().startsWith(QStringLiteral("Il Cruciverba non è completo.")));
    }
};

QTEST_MAIN(TestFormImpostaTabulato)
#include "tst_formimpostatabulato.moc"
