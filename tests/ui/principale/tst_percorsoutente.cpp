#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include "aiutidialoghi.h"
#include "ambienteprincipale.h"
#include "ui/principale/formprincipale.h"
#include "ui/schemi/formselezionaschema.h"

namespace {

// The installation as the program ships it: the matrices and the schemas of the source tree.
void Installa(const QString& programma) {
    // WFL_DATI has to be defined by the build as the path of the data folder.
    const QDir dati(QStringLiteral(WFL_DATI));
    // The source folder "matrici" becomes "Matrici" in the installation, a difference that matters
    // on a case-sensitive file system.
    for (const auto& [sorgente, destinazione] :
         {std::pair{QStringLiteral("matrici"), QStringLiteral("Matrici")},
          std::pair{QStringLiteral("Schemi"), QStringLiteral("Schemi")}}) {
        const QDir da(dati.filePath(sorgente));
        // QFile::copy does not create folders, so the destination must exist before the first file
        // is copied.
        QDir().mkpath(programma + u'/' + destinazione);
        for (const QString& f : da.entryList(QDir::Files))
            QFile::copy(da.filePath(f), programma + u'/' + destinazione + u'/' + f);
    }
}

} // namespace

// A new user's first system, through the main window only: a 12 x 12 grid on a shipped schema,
// reduced with a guarantee, numbers inserted automatically, saved, and found again whole when the
// program starts with the file on its command line.
class TstPercorsoUtente : public QObject {
    Q_OBJECT

    std::unique_ptr<TAmbientePrincipale> A;
    // Declared after the environment, so even default destruction removes the window before the
    // context it was built on.
    std::unique_ptr<TFormPrincipale> F;

    // The lookup starts from the window currently in F, so the same calls serve the second window
    // after the restart. The :: prefix reaches the shared helper, which this member would
    // otherwise hide.
    template <typename W> W* Trova(const QString& nome) { return ::Trova<W>(F.get(), nome); }

private slots:
    // Qt Test runs this after the test function even when a failed check returns early, so the
    // window is released before its context on that path too.
    void cleanup() {
        F.reset();
        A.reset();
    }

    void sistemaSalvatoERitrovato() {
        A = std::make_unique<TAmbientePrincipale>(true, Installa);
        QVERIFY(A->Esito.Ok);
        F = std::make_unique<TFormPrincipale>(*A->Contesto);
        F->show();
        QVERIFY(QTest::qWaitForWindowExposed(F.get()));

        // Step 1: a schema of the shipped set, chosen in the schema chooser.
        Trova<QRadioButton>(QStringLiteral("RadioConSchema"))->click();
        QVERIFY(ConDialogo([this] { Trova<QPushButton>(QStringLiteral("BtnSeleziona"))->click(); },
                           [](QWidget* d) {
                               // The cast gives access to SchemaSelezionato, so the dialog opened
                               // here must be a TFormSelezionaSchema. Its BtnSeleziona is searched
                               // under the dialog and is not the main window's button of the same
                               // name.
                               auto* scelta = static_cast<TFormSelezionaSchema*>(d);
                               scelta->SchemaSelezionato = QStringLiteral("Schema01.Tsk");
                               scelta->findChild<QPushButton*>(QStringLiteral("BtnSeleziona"))->click();
                           }));
        QCOMPARE(A->Cruciverba().Larghezza(), 12);
        QCOMPARE(A->Cruciverba().Altezza(), 12);
        QVERIFY(!A->Sistema().SenzaSchema);
        QCOMPARE(Trova<QSpinBox>(QStringLiteral("SpinLarghezza"))->value(), 12);
        QCOMPARE(Trova<QSpinBox>(QStringLiteral("SpinAltezza"))->value(), 12);

        Trova<QToolButton>(QStringLiteral("SpeedRidotto"))->click();
        auto* garanzia = Trova<QComboBox>(QStringLiteral("ComboGaranzia"));
        const int nove = garanzia->findText(QStringLiteral("Nove con 10 Estratti"));
        QVERIFY(nove >= 0);
        garanzia->setCurrentIndex(nove);
        // QComboBox emits activated for a user's choice, not for setCurrentIndex, so the test
        // emits it to complete the simulated selection.
        emit garanzia->activated(nove);
        QVERIFY(A->Sistema().Elaborazione.Data.Ridotto);
        // The amount is not fixed here: it only has to differ from zero, and it is kept for
        // comparison after reloading.
        const QString costo = Trova<QLabel>(QStringLiteral("Costo"))->text();
        QVERIFY2(costo != QStringLiteral("€ 0,00"), qPrintable(costo));

        // Step 2: every number at random, placed by the automatic insertion.
        F->VaiAllaSezione(2);
        QCOMPARE(F->SezioneCorrente(), 2);
        QVERIFY(ConDialogo([this] { Trova<QPushButton>(QStringLiteral("BtnAutomatico"))->click(); },
                           [](QWidget* d) {
                               // With the other three sliders at 0, TrackCaso is the one criterion
                               // left with a weight.
                               for (const char* t : {"TrackFreq", "TrackRit", "TrackConv"})
                                   d->findChild<QSlider*>(QString::fromLatin1(t))->setValue(0);
                               d->findChild<QSlider*>(QStringLiteral("TrackCaso"))->setValue(20);
                               d->findChild<QPushButton*>(QStringLiteral("BtnInserisci"))->click();
                           }));
        // A copy, not a reference: it must outlive the context that is destroyed before the
        // reload.
        const TCruciverba griglia = A->Cruciverba();
        // Cells are addressed from 1, so 1 to 12 both ways covers all 144; each must be black or
        // hold a nonzero number.
        for (int x = 1; x <= 12; ++x)
            for (int y = 1; y <= 12; ++y)
                QVERIFY(griglia.Caselle(x, y).Tipo == TCasella::Nera || griglia.Caselle(x, y).Numero != 0);
        QVERIFY(A->Sistema().Modificato);

        // Saved under a name of the user's, then the program quits without asking.
        const QString file = Percorso(CartellaSistemi(), QStringLiteral("Primo.TSY"));
        // The answer to the file prompt is prepared first, because trigger runs the save before
        // returning.
        A->Ui.ProssimoFile(file);
        F->findChild<QAction*>(QStringLiteral("ComSalva"))->trigger();
        QVERIFY(QFileInfo::exists(file));
        QVERIFY(F->close());
        QVERIFY(A->Ui.Messaggi().isEmpty());
        // The window goes first, since the next step destroys the context it refers to.
        F.reset();

        // A new start with the file on the command line.
        A->Contesto.reset();
        // The new context reuses the environment's folders, so the saved file is still there, but
        // the system has to come from that file.
        A->Contesto = std::make_unique<TContestoProcesso>(A->Segreti, A->Stampanti);
        QVERIFY(A->Contesto->Avvia(A->Radici.Percorso(QStringLiteral("programma/tessara"))).Ok);
        F = std::make_unique<TFormPrincipale>(*A->Contesto);
        // The argument is set before the window is shown, and the checks on the loaded system wait
        // for its exposure.
        F->ImpostaArgomenti({file});
        F->show();
        QVERIFY(QTest::qWaitForWindowExposed(F.get()));
        // The title carries the file name without its extension: "Primo.TSY" appears as "Primo".
        QVERIFY(F->windowTitle().endsWith(QStringLiteral(" - Primo")));
        QCOMPARE(Trova<QLabel>(QStringLiteral("Costo"))->text(), costo);
        QVERIFY(Trova<QToolButton>(QStringLiteral("SpeedRidotto"))->isChecked());
        QCOMPARE(Trova<QComboBox>(QStringLiteral("ComboGaranzia"))->currentText(),
                 QStringLiteral("Nove con 10 Estratti"));
        QVERIFY(Trova<QRadioButton>(QStringLiteral("RadioConSchema"))->isChecked());
        for (int x = 1; x <= 12; ++x)
            for (int y = 1; y <= 12; ++y) {
                QCOMPARE(A->Cruciverba().Caselle(x, y).Tipo, griglia.Caselle(x, y).Tipo);
                QCOMPARE(A->Cruciverba().Caselle(x, y).Numero, griglia.Caselle(x, y).Numero);
            }
        // Loading must not count as an edit, although it fills the whole system.
        QVERIFY(!A->Sistema().Modificato);
        QVERIFY(A->Ui.Messaggi().isEmpty());
    }
};

QTEST_MAIN(TstPercorsoUtente)
#include "tst_percorsoutente.moc"
