/*
 * Runs the search dialog for the best distribution on a small system and a synthetic archive,
 * clicking its real buttons. The dialog works on the caller's system: a finished search leaves the
 * best placement in it, "Inserisci" keeps that placement and marks the system modified, and
 * "Chiudi" puts the old one back. The search runs while the event loop turns, so the cases start
 * it with a click and then wait for RicercaFinita before reading any result.
 */
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include "aiutidialoghi.h"
#include "aiutispoglio.h"
#include "archiviosintetico.h"
#include "costruttori.h"
#include "interazioneregistrata.h"
#include "ui/controlli/editcruciverba.h"
#include "ui/controlli/righellocruciverba.h"
#include "ui/spoglio/formcercadistribuzione.h"

namespace {

// Built at the first call and shared by the cases; being const, it cannot carry changes from one
// case to the next.
const TArchivio& Archivio() {
    static const TArchivio a = ArchivioSintetico(500, 4);
    return a;
}

// Starts a search with `tentativi` attempts and waits for it to end.
void Cerca(TFormCercaDistribuzione& f, int tentativi) {
    // The spy must exist before the click. Its wait() counts only signals that arrive while it is
    // waiting, so the end of the search has to be delivered by the event loop, not from inside the
    // click.
    QSignalSpy finita(&f, &TFormCercaDistribuzione::RicercaFinita);
    Trova<QSpinBox>(&f, QStringLiteral("SpinTentativi"))->setValue(tentativi);
    QTest::mouseClick(Trova<QPushButton>(&f, QStringLiteral("BtnCerca")), Qt::LeftButton);
    QVERIFY(finita.wait(60000));
}

} // namespace

class TstFormCercaDistribuzione : public QObject {
    Q_OBJECT
private slots:
    void apertura() {
        TInterazioneRegistrata interazione;
        TSistema s = SistemaDiProva();
        TFormCercaDistribuzione f(s, Archivio());
        QCOMPARE(f.windowTitle(), QStringLiteral("Ricerca della migliore distribuzione"));
        QCOMPARE(Trova<QSpinBox>(&f, QStringLiteral("SpinTentativi"))->value(), 50);
        QCOMPARE(Trova<QSpinBox>(&f, QStringLiteral("SpinTentativi"))->maximum(), 100000);
        auto* cat = Trova<QComboBox>(&f, QStringLiteral("ComboCat"));
        QCOMPARE(cat->count(), 8);
        QCOMPARE(cat->currentText(), QStringLiteral("\"0\""));
        QVERIFY(Trova<QRadioButton>(&f, QStringLiteral("RadioVincite"))->isChecked());
        // Visibility is asked relative to the dialog because isVisible() would be false for every
        // child while the window is still hidden.
        QVERIFY(!Trova<QLabel>(&f, QStringLiteral("LabelPunti10"))->isVisibleTo(&f));

        // The rulers number the grid's columns and rows, each along its side of the grid, cell by cell.
        f.show();
        // Sizes and positions are compared only once the window is exposed, when the layout has
        // been applied.
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto* griglia = Trova<TEditCruciverba>(&f, QStringLiteral("EditCruciverba"));
        auto* colonne = Trova<TRighelloCruciverba>(&f, QStringLiteral("GridTop"));
        auto* righe = Trova<TRighelloCruciverba>(&f, QStringLiteral("GridLeft"));
        QCOMPARE(colonne->width(), griglia->width());
        QCOMPARE(righe->height(), griglia->height());
        QCOMPARE(colonne->DefaultColWidth(), griglia->DefaultColWidth());
        QCOMPARE(righe->DefaultRowHeight(), griglia->DefaultRowHeight());
        // QRect's bottom and right are the last pixels inside, hence the added 1: a ruler at y 0
        // with height 20 has its bottom at 19, and the grid begins at 20.
        QCOMPARE(colonne->geometry().bottomLeft() + QPoint(0, 1), griglia->geometry().topLeft());
        QCOMPARE(righe->geometry().topRight() + QPoint(1, 0), griglia->geometry().topLeft());
        const int larghezza = s.Cruciverba.Larghezza();
        // Cells count from 0 and labels from 1: with a width of 10 the last column is 9 and reads
        // "10".
        QCOMPARE(colonne->Cells(larghezza - 1, 0), QString::number(larghezza));
        QCOMPARE(righe->Cells(0, s.Cruciverba.Altezza() - 1), QString::number(s.Cruciverba.Altezza()));
    }

    // The search finds a placement, shows its figures, and "Inserisci Dis." leaves it in the system.
    void cercaEInserisce() {
        TInterazioneRegistrata interazione;
        TSistema s = SistemaDiProva();
        const TCaselle prima = s.Cruciverba.Caselle;
        TFormCercaDistribuzione f(s, Archivio());
        // A fixed seed makes the search repeatable, which the comparison with the bare engine
        // further down depends on.
        f.Seme = 5;
        Trova<QComboBox>(&f, QStringLiteral("ComboCat"))->setCurrentIndex(7); // "10"
        f.show();
        // Taken while the result labels are still hidden, to be compared with the size once they
        // are shown.
        const QSize misura = f.sizeHint();
        Cerca(f, 12);
        // The results appear in the room kept for them: the window keeps its shape.
        QCOMPARE(f.sizeHint(), misura);
        QVERIFY(!f.Running());
        QCOMPARE(Trova<QLabel>(&f, QStringLiteral("LabelTentativi"))->text(),
                 QStringLiteral("Tentativi effettuati : 12"));
        const auto& m = f.Migliore();
        QVERIFY(m.Tentativo >= 1);
        // The best placement is already in the system before the user accepts it.
        QVERIFY(s.Cruciverba.Caselle == m.Caselle);
        QCOMPARE(Trova<QLabel>(&f, QStringLiteral("LabelPunti7"))->text(),
                 QStringLiteral(": ") + QString::number(m.Analisi.FreqRit[7].NumVincite));
        QVERIFY(Trova<QLabel>(&f, QStringLiteral("LabelPunti7"))->isVisibleTo(&f));
        QCOMPARE(Trova<QGroupBox>(&f, QStringLiteral("GruppoVincite"))->title(),
                 QStringLiteral("Migliori vincite trovate"));
        QCOMPARE(interazione.Attese, 0);
        Cattura(f, QStringLiteral("formcercadistribuzione"));

        // The same as the engine alone with the same seed.
        TRicercaDistribuzione r;
        // These must match what the dialog was given: 12 attempts, seed 5, and score 10 for entry
        // 7 of the list. The engine gets a fresh system because the search has already rearranged
        // the first one.
        TRicercaDistribuzione::TParametri p;
        p.Tentativi = 12;
        p.Punti = 10;
        p.Seme = 5;
        TSistema copia = SistemaDiProva();
        QVERIFY(r.Esegui(copia, Archivio(), QString(), p).Ok);
        QCOMPARE(r.Risultato().Tentativo, m.Tentativo);

        // Changing the score hides the figures.
        Trova<QComboBox>(&f, QStringLiteral("ComboCat"))->setCurrentIndex(6);
        // The figures belong to the score searched for, so they must not stay on view beside
        // another one.
        QVERIFY(!Trova<QLabel>(&f, QStringLiteral("LabelPunti7"))->isVisibleTo(&f));

        // Created after the search, so the single signal counted below comes from the insertion.
        QSignalSpy cambiato(&f, &TFormCercaDistribuzione::CruciverbaCambiato);
        QTest::mouseClick(Trova<QPushButton>(&f, QStringLiteral("BtnInserisci")), Qt::LeftButton);
        QVERIFY(f.OkPressed());
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QVERIFY(s.Cruciverba.Caselle == m.Caselle);
        // Shows that the search really moved something; otherwise the placement kept above would
        // prove little.
        QVERIFY(!(s.Cruciverba.Caselle == prima));
        QVERIFY(s.Modificato);
        QCOMPARE(cambiato.count(), 1);
    }

    // "Chiudi" after a search leaves the system exactly as it was when the dialog opened.
    void chiudiRipristina() {
        TInterazioneRegistrata interazione;
        TSistema s = SistemaDiProva();
        const TCaselle prima = s.Cruciverba.Caselle;
        TFormCercaDistribuzione f(s, Archivio());
        Trova<QRadioButton>(&f, QStringLiteral("RadioRitardo"))->setChecked(true);
        f.show();
        Cerca(f, 6);
        QCOMPARE(Trova<QGroupBox>(&f, QStringLiteral("GruppoVincite"))->title(),
                 QStringLiteral("Maggiori ritardi trovati"));
        // Until "Chiudi" is pressed the system holds the placement found, which is what closing
        // has to undo.
        QVERIFY(s.Cruciverba.Caselle == f.Migliore().Caselle);
        QTest::mouseClick(Trova<QPushButton>(&f, QStringLiteral("BtnChiudi")), Qt::LeftButton);
        QVERIFY(!f.OkPressed());
        QVERIFY(s.Cruciverba.Caselle == prima);
        QVERIFY(!s.Modificato);
    }

    // "Interrompi" stops after the attempts in progress; the window stays responsive meanwhile and
    // "Chiudi" is refused while the search runs.
    void interrompi() {
        TInterazioneRegistrata interazione;
        TSistema s = SistemaDiProva();
        TFormCercaDistribuzione f(s, Archivio());
        f.show();
        QSignalSpy finita(&f, &TFormCercaDistribuzione::RicercaFinita);
        // The highest number the box accepts, so that the search is still running during the
        // checks that follow.
        Trova<QSpinBox>(&f, QStringLiteral("SpinTentativi"))->setValue(100000);
        QTest::mouseClick(Trova<QPushButton>(&f, QStringLiteral("BtnCerca")), Qt::LeftButton);
        QVERIFY(f.Running());
        QVERIFY(!Trova<QPushButton>(&f, QStringLiteral("BtnChiudi"))->isEnabled());
        // Calls the path that the Escape key takes, which the disabled button does not block; the
        // dialog itself has to refuse.
        f.reject();
        QVERIFY(f.isVisible());
        // The macro keeps processing events until the label changes, so it passes only if the
        // window is updated during the search. It also ensures that an attempt is done before the
        // stop, as the check on Migliore() needs.
        QTRY_VERIFY(Trova<QLabel>(&f, QStringLiteral("LabelTentativi"))->text() !=
                    QStringLiteral("Tentativi effettuati : 0"));
        QTest::mouseClick(Trova<QPushButton>(&f, QStringLiteral("BtnInterrompi")), Qt::LeftButton);
        QVERIFY(finita.wait(30000));
        QVERIFY(!f.Running());
        QVERIFY(f.Migliore().Tentativo >= 1);
        // An interrupted search ends like a complete one, with the best placement so far left in
        // the system.
        QVERIFY(s.Cruciverba.Caselle == f.Migliore().Caselle);
        QVERIFY(Trova<QPushButton>(&f, QStringLiteral("BtnChiudi"))->isEnabled());
    }

    // A development that cannot be built (its matrix is missing) stops the search; the window tells
    // the user once, from its own thread, after the search.
    void matriceMancante() {
        TInterazioneRegistrata interazione;
        TSistema s = SistemaRidottoDodici();
        QTemporaryDir vuota;
        // The third argument is the folder where the matrices are looked for; this one is empty,
        // so the first development already fails.
        TFormCercaDistribuzione f(s, Archivio(), vuota.path());
        Cerca(f, 200);
        // One message in all, although 200 attempts were asked for.
        QCOMPARE(interazione.Messaggi(),
                 QStringList{QStringLiteral("Non è possibile ridurre combinazioni di 12 numeri !")});
        QCOMPARE(interazione.DaAltriThread.load(), 0);
        QCOMPARE(interazione.Attese, 0);
        // Attempts count from 1, so 0 means that no placement was found.
        QCOMPARE(f.Migliore().Tentativo, 0);
    }
};

QTEST_MAIN(TstFormCercaDistribuzione)
#include "tst_formcercadistribuzione.moc"
