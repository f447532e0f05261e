/*
 * Drives the schema editor through its real widgets, then checks its labels, title, model and the
 * files it writes. Apart from the cell-size check, the tests build a TAmbiente, which puts the
 * folders in a temporary place and answers dialogs from a script. Answers are queued before the
 * click that needs them, because the click runs the dialog to its end. The outcome is read from
 * the record of questions, messages and file choices, from the public model, or by loading the
 * saved file into a separate object.
 */
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "aiutiinserimento.h"
#include "base/cartelle.h"
#include "interazioneregistrata.h"
#include "model/sistema.h"
#include "radicitemporanee.h"
#include "ui/controlli/editcruciverba.h"
#include "ui/controlli/selcolgrid.h"
#include "ui/schemi/formeditorschemi.h"
#include "ui/schemi/formselezionaschema.h"

namespace {

struct TAmbiente {
    TAmbiente() {
        // The C locale writes decimals with a dot, so the comma expected in "20,00" cannot come
        // from the default locale.
        QLocale::setDefault(QLocale::c());
        QDir().mkpath(CartellaSchemi());
    }
    // Replaces an earlier editor, so a pointer from a previous call is dead after this one. The
    // name is set before show() so that the form already has it when it appears; left empty, the
    // editor starts on a new schema.
    TFormEditorSchemi* Editor(const QString& nomeFile = {}) {
        Form = std::make_unique<TFormEditorSchemi>(Sistema, [] { return TParametriCosto{}; });
        Form->NomeFile = nomeFile;
        Form->show();
        return Form.get();
    }
    void Clic(const char* nome) { QTest::mouseClick(Trova<QPushButton>(*Form, nome), Qt::LeftButton); }
    QString Testo(const char* nome) { return Trova<QLabel>(*Form, nome)->text(); }
    // Counts the save dialogs opened so far, not the files written: a cancelled choice counts too.
    int SceltiFile() const {
        return static_cast<int>(Ui.Registro.filter(QStringLiteral("SalvaFile:")).size());
    }
    TRadiciTemporanee Radici;
    TInterazioneRegistrata Ui;
    TSistema Sistema;
    std::unique_ptr<TFormEditorSchemi> Form;
};

} // namespace

class TstFormEditorSchemi : public QObject {
    Q_OBJECT
private slots:
    void latoCella_data() {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("lato");
        // Width in cells times side is 312, 325 and 324 in these rows, which agrees with the whole
        // pixels that fit in 325 across: 325 / 26 = 12.5 gives 12.
        QTest::newRow("26 x 13") << 26 << 13 << 12;
        QTest::newRow("13 x 10") << 13 << 10 << 25;
        QTest::newRow("6 x 6") << 6 << 6 << 54;
    }
    void latoCella() {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(int, lato);
        QCOMPARE(TFormEditorSchemi::LatoCella(w, h), lato);
    }

    // A new schema: 10 x 10, its statistics, the save dialog once, then plain saves.
    void nuovoSchema() {
        TAmbiente a;
        TFormEditorSchemi* f = a.Editor();
        QCOMPARE(f->windowTitle(), QStringLiteral("Editor di Schemi - NuovoSchema.Tsk"));
        QVERIFY(!f->Modificato);
        QCOMPARE(a.Testo("LabelMin"), QStringLiteral("Lunghezza Minima : 10"));
        QCOMPARE(a.Testo("LabelMax"), QStringLiteral("Lunghezza Massima : 10"));
        QCOMPARE(a.Testo("LabelCNV"), QStringLiteral("Caselle non Valide : 0"));
        QCOMPARE(a.Testo("LabelCD"), QStringLiteral("Caselle Disponibili : 100"));
        auto* tabella = Trova<TSelColGrid>(*f, "Tabella");
        QCOMPARE(tabella->Cells(1, 0), QStringLiteral("20"));
        QCOMPARE(tabella->Cells(2, 0), QStringLiteral("20,00"));
        QCOMPARE(Trova<QLineEdit>(*f, "EditCosto")->text(), QStringLiteral("€ 20,00"));
        // Reduced lengths have no matrix here: "n.d." in the row and the total.
        Trova<QComboBox>(*f, "ComboGaranzia")->setCurrentIndex(2);
        QCOMPARE(Trova<QLineEdit>(*f, "EditCosto")->text(), QStringLiteral("n.d."));

        // Width 12 with a black column at X = 3: the rows split into runs of 2 and 9.
        Trova<QSlider>(*f, "TrackLarghezza")->setValue(12);
        for (int y = 1; y <= 10; ++y)
            f->LocalCruciverba.Caselle(3, y).Tipo = TCasella::Nera;
        // The black cells went straight into the model, past the editor's controls, so the test
        // calls Esplora() itself before it goes on.
        f->LocalCruciverba.Esplora();
        Trova<QSlider>(*f, "TrackAltezza")->setValue(12);
        QCOMPARE(a.Testo("LabelMin"), QStringLiteral("Lunghezza Minima : 12"));
        QVERIFY(f->Modificato);

        const QString file = Percorso(CartellaSchemi(), QStringLiteral("Mio.Tsk"));
        // Only one file name is queued for the two saves below: the first asks for it and the
        // editor keeps it, so the second must write to the same file without a dialog.
        a.Ui.ProssimoFile(file);
        a.Clic("BtnSalva");
        QCOMPARE(a.SceltiFile(), 1);
        QVERIFY(QFile::exists(file));
        QCOMPARE(f->windowTitle(), QStringLiteral("Editor di Schemi - Mio.Tsk"));
        QVERIFY(!f->Modificato);
        a.Clic("BtnInverti");
        a.Clic("BtnAzzera");
        a.Clic("BtnSalva");
        QCOMPARE(a.SceltiFile(), 1);
        TCruciverba letto;
        QVERIFY(letto.CaricaSchema(file).Ok);
        QCOMPARE(letto.Larghezza(), 12);
        QVERIFY(letto.Caselle(3, 1).Tipo != TCasella::Nera); // "Azzera" left no black cell
        QCOMPARE(letto.CaselleNonValide, 0);
        QVERIFY(a.Ui.Messaggi().isEmpty());
    }

    void caselleNonValide_data() {
        QTest::addColumn<bool>("risposta");
        QTest::newRow("no") << false;
        QTest::newRow("si") << true;
    }
    void caselleNonValide() {
        QFETCH(bool, risposta);
        TAmbiente a;
        TFormEditorSchemi* f = a.Editor();
        // Row 6 and column 6 turn black, which leaves runs of 5 and 4 in both directions, so no
        // remaining cell lies in a longer run.
        for (int i = 1; i <= 10; ++i) {
            f->LocalCruciverba.Caselle(6, i).Tipo = TCasella::Nera;
            f->LocalCruciverba.Caselle(i, 6).Tipo = TCasella::Nera;
        }
        f->LocalCruciverba.Esplora();
        const QString file = Percorso(CartellaSchemi(), QStringLiteral("Croce.Tsk"));
        a.Ui.ProssimaRisposta(risposta ? TRisposta::Si : TRisposta::No);
        // Queued in both rows, so that after "no" the file is missing because of the answer and
        // not for want of a name.
        a.Ui.ProssimoFile(file);
        QCOMPARE(f->SalvaConNome(false), risposta);
        QCOMPARE(QFile::exists(file), risposta);
        QCOMPARE(a.Ui.Registro.first(),
                 QStringLiteral("Domanda: Lo schema non sarà utilizzabile perchè contiene delle "
                                "caselle non valide. Vuoi salvarlo comunque ? "));
    }

    void sfasamenti() {
        TAmbiente a;
        TFormEditorSchemi* f = a.Editor();
        // The combo index minus 1 is the offset: index 0 gives -1 and index 2 gives 1. Choosing a
        // horizontal offset puts the vertical one back to 0, in the combo as in the model, and
        // neither change sets Modificato.
        Trova<QComboBox>(*f, "ComboSfasY")->setCurrentIndex(0);
        QCOMPARE(f->LocalCruciverba.ProprietaSchema.SfasamentoVerticale, -1);
        Trova<QComboBox>(*f, "ComboSfasX")->setCurrentIndex(2);
        QCOMPARE(Trova<QComboBox>(*f, "ComboSfasY")->currentText(), QStringLiteral("0"));
        QCOMPARE(f->LocalCruciverba.ProprietaSchema.SfasamentoOrizzontale, 1);
        QCOMPARE(f->LocalCruciverba.ProprietaSchema.SfasamentoVerticale, 0);
        QVERIFY(!f->Modificato);
    }

    // A loaded schema closes without a question; a bad file is refused and changes nothing; a
    // modified schema asks, and Cancel keeps the editor open.
    void caricaEChiudi() {
        TAmbiente a;
        TCruciverba s;
        s.SetLarghezza(14);
        s.SetAltezza(11);
        const QString buono = Percorso(CartellaSchemi(), QStringLiteral("Buono.TSK"));
        QVERIFY(s.SalvaSchema(buono).Ok);
        const QString rotto = Percorso(CartellaSchemi(), QStringLiteral("Rotto.Tsk"));
        QFile r(rotto);
        QVERIFY(r.open(QIODevice::WriteOnly));
        r.write(QByteArray::fromHex("6e000000ff000000"));
        // Closed here so that the bytes are on disk before the editor tries to read the file.
        r.close();

        TFormEditorSchemi* f = a.Editor(buono);
        QCOMPARE(f->LocalCruciverba.Larghezza(), 14);
        QCOMPARE(Trova<QLineEdit>(*f, "EditAlt")->text(), QStringLiteral("11"));
        a.Ui.ProssimoFile(rotto);
        a.Clic("BtnCarica");
        QCOMPARE(a.Ui.Messaggi(), QStringList{QStringLiteral("Impossibile Caricare lo Schema")});
        QCOMPARE(f->LocalCruciverba.Larghezza(), 14);
        QCOMPARE(f->windowTitle(), QStringLiteral("Editor di Schemi - Buono.TSK"));
        a.Clic("BtnChiudi");
        QVERIFY(!f->isVisible());
        QVERIFY(a.Ui.Registro.filter(QStringLiteral("Domanda:")).isEmpty());

        // Closing only hides the form, since TAmbiente still owns it, so the same editor can be
        // shown again and modified.
        f->show();
        Trova<QSlider>(*f, "TrackLarghezza")->setValue(13);
        a.Clic("BtnChiudi"); // unscripted: Cancel
        QVERIFY(f->isVisible());
        a.Ui.ProssimaRisposta(TRisposta::No);
        a.Clic("BtnChiudi");
        QVERIFY(!f->isVisible());
        QCOMPARE(
            a.Ui.Registro.filter(QStringLiteral("Domanda: Lo schema non è stato salvato. Vuoi salvarlo ? "))
                .size(),
            2);
    }

    // "Sì" to saving a modified schema on closing: a save that is cancelled in its chooser or
    // fails keeps the editor open with the edits; one that succeeds closes it.
    void chiusuraConSalvataggio_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("aperto");
        // Without a queued name the file dialog counts as cancelled. The folder in the second row
        // is never created, so there a name is chosen but the write fails.
        QTest::newRow("scelta annullata") << QString() << true;
        QTest::newRow("cartella mancante") << QStringLiteral("manca/Nuovo.Tsk") << true;
        QTest::newRow("salvato") << QStringLiteral("Nuovo.Tsk") << false;
    }
    void chiusuraConSalvataggio() {
        QFETCH(QString, file);
        QFETCH(bool, aperto);
        TAmbiente a;
        TFormEditorSchemi* f = a.Editor();
        Trova<QSlider>(*f, "TrackLarghezza")->setValue(13);
        a.Ui.ProssimaRisposta(TRisposta::Si);
        if (!file.isEmpty())
            a.Ui.ProssimoFile(Percorso(CartellaSchemi(), file));
        a.Clic("BtnChiudi");
        QCOMPARE(f->isVisible(), aperto);
        QCOMPARE(f->LocalCruciverba.Larghezza(), 13);
        // One dialog in each row: after a failed save the editor stays open but does not ask for
        // another name by itself.
        QCOMPARE(a.SceltiFile(), 1);
    }

    // A schema drawn and saved in the editor opened from the chooser is offered by the chooser.
    void giroConIlSelettore() {
        TAmbiente a;
        // Queued first because the click on "BtnNuovo" runs the whole callback below, drawing,
        // saving and closing, before it returns.
        a.Ui.ProssimoFile(Percorso(CartellaSchemi(), QStringLiteral("Nuovo12.Tsk")));
        TFormSelezionaSchema scelta(
            a.Sistema, [] { return TParametriCosto{}; },
            [&a](QWidget*, const QString& nome) {
                TFormEditorSchemi* f = a.Editor(nome);
                Trova<QSlider>(*f, "TrackLarghezza")->setValue(12);
                Trova<QSlider>(*f, "TrackAltezza")->setValue(12);
                // The grid control counts cells from 0 and the model from 1, so a click on
                // CellRect(5, 5) blackens Caselle(6, 6).
                QTest::mouseClick(Trova<TEditCruciverba>(*f, "EditCruciverba")->viewport(), Qt::LeftButton,
                                  {}, Trova<TEditCruciverba>(*f, "EditCruciverba")->CellRect(5, 5).center());
                a.Clic("BtnSalva");
                a.Clic("BtnChiudi");
            });
        scelta.show();
        QVERIFY(scelta.Schemi().empty());
        QTest::mouseClick(Trova<QPushButton>(scelta, "BtnNuovo"), Qt::LeftButton);
        QCOMPARE(scelta.Schemi().size(), std::size_t{1});
        const TCruciverba& s = *scelta.Schemi()[0];
        QCOMPARE(s.NomeSchema, QStringLiteral("Nuovo12.Tsk"));
        QCOMPARE(s.Larghezza(), 12);
        QCOMPARE(s.Caselle(6, 6).Tipo, TCasella::Nera);
        // The black cell cuts its row and its column into runs of 5 and 6, yet nothing is invalid:
        // the other cells of row 6 still lie in full columns of 12, and those of column 6 in full
        // rows. A short run in one direction alone is accepted.
        QCOMPARE(s.CaselleNonValide, 0);
    }
};

QTEST_MAIN(TstFormEditorSchemi)
#include "tst_formeditorschemi.moc"
