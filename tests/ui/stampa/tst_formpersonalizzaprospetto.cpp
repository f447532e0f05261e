/*
 * Runs the prospect customising dialog twice on one live configuration, first cancelling a font
 * change and then confirming a colour change. The font and colour choosers are replaced by fixed
 * answers for the whole test and put back afterwards. A second configuration built at the end
 * shows that the confirmed colour was really stored.
 */
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "ambienteprincipale.h"
#include "app/configurazione.h"
#include "ui/stampa/formimpostatabulato.h"
#include "ui/stampa/formpersonalizzaprospetto.h"
#include "ui/stampa/pannellocolore.h"

class TestFormPersonalizzaProspetto : public QObject {
    Q_OBJECT
private slots:
    void fontEColori() {
        TAmbientePrincipale a;
        TConfigurazione& conf = a.Contesto->Configurazione();
        // The choosers are copied before being replaced, because these copies are what the end of
        // the test puts back.
        const auto sceltaFont = TFormImpostaTabulato::ScegliFont();
        const auto sceltaColore = TPannelloColore::ScegliColore();
        TFormImpostaTabulato::ScegliFont() = [](TFont& f, QWidget*) {
            f.Nome = QStringLiteral("Arial");
            f.Dimensione = 22;
            f.Grassetto = true;
            f.Corsivo = true;
            return true;
        };
        TPannelloColore::ScegliColore() = [](const QColor&, QWidget*) { return QColor(0, 0, 255); };

        {
            // "Annulla" puts back the values of the opening, the font too.
            TFormPersonalizzaProspetto dialogo(conf);
            dialogo.findChild<QPushButton*>(QStringLiteral("BtnModifica"))->click();
            // The chooser answers 22 but 16 is kept, so the size is capped. The value is already
            // in the configuration before OK, which is why reject() has to restore it.
            QCOMPARE(conf.ImpProspetto.FontCommento.Dimensione, 16);
            QCOMPARE(dialogo.findChild<QLabel*>(QStringLiteral("LStile"))->text(),
                     QStringLiteral("Grassetto corsivo"));
            dialogo.reject();
            QCOMPARE(conf.ImpProspetto.FontCommento.Nome, QStringLiteral("Courier New"));
            QCOMPARE(conf.ImpProspetto.FontCommento.Dimensione, 8);
        }
        {
            // "Anteprima" shows the panels' colours; OK keeps them.
            TFormPersonalizzaProspetto dialogo(conf);
            int anteprime = 0;
            qint32 colore = 0;
            dialogo.Anteprima = [&] {
                ++anteprime;
                // Reading the configuration inside the callback proves that the panel's colour is
                // there before the preview runs.
                colore = conf.ImpProspetto.ColoreBordiIntestazione;
            };
            dialogo.findChild<QPushButton*>(QStringLiteral("PanelBordiIntestazione"))->click();
            dialogo.findChild<QPushButton*>(QStringLiteral("BtnAnteprima"))->click();
            QCOMPARE(anteprime, 1);
            QCOMPARE(colore, 0xFF0000);
            dialogo.accept();
        }
        TFormImpostaTabulato::ScegliFont() = sceltaFont;
        TPannelloColore::ScegliColore() = sceltaColore;

        // The colours survive a restart: a new configuration reads them back.
        TConfigurazione riletta(a.Segreti, a.Stampanti);
        QCOMPARE(riletta.ImpProspetto.ColoreBordiIntestazione, 0xFF0000);
        // This panel was not clicked: 255 is red in the stored byte order, where the blue above is
        // 0xFF0000.
        QCOMPARE(riletta.ImpProspetto.ColoreBordiCommento, 255);
    }
};

QTEST_MAIN(TestFormPersonalizzaProspetto)
#include "tst_formpersonalizzaprospetto.moc"
