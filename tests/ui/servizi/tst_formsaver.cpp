/*
 * Saves the state of a dialog's controls with TFormSaver and restores it into another, newly built
 * dialog. A record belongs to the dialog's object name and holds one text line per control, in the
 * form name*kind*value, so it outlives the dialog it came from. SalvaForm has to run on one
 * instance before RipristinaForm can fill the next. Controls of no standard kind go through two
 * hooks, which a derived saver overrides.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/controlli/casselector.h"
#include "ui/controlli/editnum.h"
#include "ui/controlli/graphnumselector.h"
#include "ui/servizi/formsaver.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// A dialog with one control of every recorded kind, some inside a group box and a tab page,
// built afresh for every opening as the program's dialogs are.
class TDialogoProva : public QDialog {
public:
    // Object names are the keys here: the dialog's name finds the record and each control's name
    // finds its line. The order in which controls are added matters too, because the expected
    // lines follow the widget tree depth first, the group box's children coming before EditNome.
    TDialogoProva() {
        setObjectName(u"FormProva"_s);
        auto* layout = new QVBoxLayout(this);
        Spunta = Aggiungi<QCheckBox>(layout, u"CheckStampa"_s);
        Scelta = Aggiungi<QComboBox>(layout, u"ComboMetodo"_s);
        Scelta->addItems({u"uno"_s, u"due"_s, u"tre"_s});
        auto* gruppo = Aggiungi<QGroupBox>(layout, u"GroupOpzioni"_s);
        auto* interno = new QVBoxLayout(gruppo);
        Quanti = Aggiungi<QSpinBox>(interno, u"SpinQuanti"_s);
        Quanti->setRange(0, 100);
        Importo = Aggiungi<QDoubleSpinBox>(interno, u"SpinImporto"_s);
        RadioA = Aggiungi<QRadioButton>(interno, u"RadioA"_s);
        RadioB = Aggiungi<QRadioButton>(interno, u"RadioB"_s);
        RadioA->setChecked(true);
        Nome = Aggiungi<QLineEdit>(layout, u"EditNome"_s);
        Veloce = Aggiungi<QToolButton>(layout, u"SpeedIntegrale"_s);
        // Without this the button would ignore setChecked and its state could never change.
        Veloce->setCheckable(true);
        Aggiungi<QPushButton>(layout, u"BtnOk"_s); // a plain button is not recorded
        Cursore = Aggiungi<QSlider>(layout, u"TrackLivello"_s);
        Pannello = Aggiungi<QLabel>(layout, u"PanelInfo"_s);
        // The frame is what sets this label apart from LabelTitolo below: a framed label is
        // recorded as a panel, a bare one is not.
        Pannello->setFrameShape(QFrame::Panel);
        Aggiungi<QLabel>(layout, u"LabelTitolo"_s)->setText(u"titolo"_s); // a caption is not recorded
        Pagine = Aggiungi<QTabWidget>(layout, u"PageControl"_s);
        auto* prima = new QWidget;
        prima->setObjectName(u"TabPrima"_s);
        auto* seconda = new QWidget;
        seconda->setObjectName(u"TabSeconda"_s);
        Pagine->addTab(prima, u"Prima"_s);
        Pagine->addTab(seconda, u"Seconda"_s);
        Tavola = new TGraphNumSelector(seconda);
        Tavola->setObjectName(u"SelettoreNumeri"_s);
        Fisse = Aggiungi<TCasSelector>(layout, u"CasFisse"_s);
        // Four boxes, hence four numbers in the recorded line.
        Fisse->SetTotaleNumeri(4);
        Note = Aggiungi<QPlainTextEdit>(layout, u"MemoNote"_s); // no standard kind
    }

    // The layout passed in already sits on a widget, so addWidget also gives the new control its
    // parent, which owns it and makes it reachable from the dialog.
    template <typename T, typename L> T* Aggiungi(L* layout, const QString& nome) {
        auto* w = new T;
        w->setObjectName(nome);
        layout->addWidget(w);
        return w;
    }

    QCheckBox* Spunta;
    QComboBox* Scelta;
    QSpinBox* Quanti;
    QDoubleSpinBox* Importo;
    QRadioButton* RadioA;
    QRadioButton* RadioB;
    QLineEdit* Nome;
    QToolButton* Veloce;
    QSlider* Cursore;
    QLabel* Pannello;
    QTabWidget* Pagine;
    TGraphNumSelector* Tavola;
    TCasSelector* Fisse;
    QPlainTextEdit* Note;
};

// Every value differs from the one the dialog is built with, so a control that was not restored
// shows up in the checks.
void ScegliDiversi(TDialogoProva& d) {
    d.Spunta->setChecked(true);
    d.Scelta->setCurrentIndex(2);
    d.Quanti->setValue(7);
    // The fraction is dropped, not rounded: 3.9 is recorded as 3 and comes back as 3.0.
    d.Importo->setValue(3.9);
    d.RadioB->setChecked(true);
    // The text contains the separator and the name of another kind, so a restore that split at
    // each asterisk or searched the line for a kind would get it wrong.
    d.Nome->setText(u"a*TCheckbox*0"_s);
    d.Veloce->setChecked(true);
    d.Cursore->setValue(42);
    d.Pannello->setText(u"Pannello"_s);
    d.Pagine->setCurrentIndex(1);
    TCombinazione scelti;
    scelti.Aggiungi({3, 7, 12});
    d.Tavola->ImpostaSelezionati(scelti);
    // Boxes count from 1. Filling 1 and 3 gives the line "5 0 17 0", where 0 stands for an empty
    // box.
    d.Fisse->Casella(1)->setText(u"5"_s);
    d.Fisse->Casella(3)->setText(u"17"_s);
    d.Note->setPlainText(u"note"_s);
}

// A saver that also keeps plain-text boxes, through the two hooks.
class TSaverConNote : public TFormSaver {
protected:
    // The line is set only for plain-text boxes and left as it came for other controls. It keeps
    // the name*kind*value form that the restoring hook relies on.
    void SalvaExtra(QObject* controllo, QString& riga) override {
        if (auto* t = qobject_cast<QPlainTextEdit*>(controllo))
            riga = t->objectName() + u"*TMemo*"_s + t->toPlainText();
    }
    void RipristinaExtra(QObject* controllo, const QString& riga) override {
        // Takes everything from the third field to the end, so asterisks in the text survive:
        // "MemoNote*TMemo*a*b" gives "a*b".
        if (auto* t = qobject_cast<QPlainTextEdit*>(controllo))
            t->setPlainText(riga.section(u'*', 2));
    }
};

} // namespace

class TstFormSaver : public QObject {
    Q_OBJECT
private slots:
    // First opening: nothing to restore, the designed defaults stay. Second opening: the values
    // of the first closing.
    void dueAperture() {
        TFormSaver saver;
        {
            // The inner scope destroys this dialog before the second is built, so what is restored
            // can come only from the saver.
            TDialogoProva d;
            // Having no record for the dialog counts as success, not as a failure.
            QVERIFY(saver.RipristinaForm(&d));
            QVERIFY(!d.Spunta->isChecked());
            QCOMPARE(d.Scelta->currentIndex(), 0);
            QVERIFY(d.RadioA->isChecked());
            ScegliDiversi(d);
            saver.SalvaForm(&d);
        }
        QCOMPARE(saver.Forms.size(), 1);
        QCOMPARE(saver.Forms[0].NomeForm, u"FormProva"_s);
        // Comparing the full list also shows what gets no line: the group box, the push button,
        // the caption and the plain-text box.
        QCOMPARE(saver.Forms[0].Valori, (QStringList{
                                            u"CheckStampa*TCheckbox*1"_s,
                                            u"ComboMetodo*TComboBox*2"_s,
                                            u"SpinQuanti*TSpinEdit*7"_s,
                                            u"SpinImporto*TcxSpinEdit*3"_s,
                                            u"RadioA*TRadioButton*0"_s,
                                            u"RadioB*TRadioButton*1"_s,
                                            u"EditNome*TEdit*a*TCheckbox*0"_s,
                                            u"SpeedIntegrale*TSpeedButton*1"_s,
                                            u"TrackLivello*TTrackBar*42"_s,
                                            u"PanelInfo*TPanel*Pannello"_s,
                                            u"PageControl*TPageControl*TabSeconda"_s,
                                            u"SelettoreNumeri*TGraphNumSelector*3 7 12"_s,
                                            u"CasFisse*TCasSelector*5 0 17 0"_s,
                                        }));

        TDialogoProva d;
        QVERIFY(saver.RipristinaForm(&d));
        QVERIFY(d.Spunta->isChecked());
        QCOMPARE(d.Scelta->currentIndex(), 2);
        QCOMPARE(d.Quanti->value(), 7);
        QCOMPARE(d.Importo->value(), 3.0);
        QVERIFY(d.RadioB->isChecked());
        QVERIFY(!d.RadioA->isChecked());
        QCOMPARE(d.Nome->text(), u"a*TCheckbox*0"_s);
        QVERIFY(d.Veloce->isChecked());
        QCOMPARE(d.Cursore->value(), 42);
        QCOMPARE(d.Pannello->text(), u"Pannello"_s);
        QCOMPARE(d.Pagine->currentWidget()->objectName(), u"TabSeconda"_s);
        QCOMPARE(d.Tavola->NumeriSelezionati().Testo(false), u"3 7 12"_s);
        QCOMPARE(d.Fisse->Casella(1)->text(), u"5"_s);
        // The recorded 0 comes back as an empty box, not as the text "0".
        QCOMPARE(d.Fisse->Casella(2)->text(), QString());
        QCOMPARE(d.Fisse->Casella(3)->text(), u"17"_s);
        QCOMPARE(d.Note->toPlainText(), QString()); // the base saver keeps no plain text

        // Recording again replaces the lines of the record rather than adding a second one.
        saver.SalvaForm(&d);
        QCOMPARE(saver.Forms.size(), 1);
        QCOMPARE(saver.Forms[0].Valori.size(), 13);
    }

    void altroDialogoNonToccato() {
        TFormSaver saver;
        TDialogoProva primo;
        ScegliDiversi(primo);
        saver.SalvaForm(&primo);
        TDialogoProva altro;
        // The controls and their names are the same as in the first dialog, so only the dialog's
        // own name keeps the two apart.
        altro.setObjectName(u"FormAltro"_s);
        QVERIFY(saver.RipristinaForm(&altro));
        QVERIFY(!altro.Spunta->isChecked());
        // Restoring a dialog that has no record does not create one; TrovaForm gives -1 for an
        // unknown name and otherwise the index in Forms.
        QCOMPARE(saver.TrovaForm(u"FormAltro"_s), -1);
        QCOMPARE(saver.TrovaForm(u"FormProva"_s), 0);
    }

    // A number that is no number leaves that control as designed and the rest is still restored.
    void valoreNonNumerico() {
        TFormSaver saver;
        // The unreadable number comes first on purpose of order: the lines after it must still be
        // applied. "Sparito" names a control the dialog does not have.
        saver.Forms.append(TDataForm{{u"SpinQuanti*TSpinEdit*sette"_s, u"ComboMetodo*TComboBox*1"_s,
                                      u"CheckStampa*TCheckbox*1"_s, u"Sparito*TCheckbox*1"_s},
                                     u"FormProva"_s});
        TDialogoProva d;
        // The result is false although the other controls were restored, so false does not mean
        // that the dialog was left untouched.
        QVERIFY(!saver.RipristinaForm(&d));
        QCOMPARE(d.Quanti->value(), 0);
        QCOMPARE(d.Scelta->currentIndex(), 1);
        QVERIFY(d.Spunta->isChecked());
    }

    void agganciPerAltriControlli() {
        TSaverConNote saver;
        {
            TDialogoProva d;
            ScegliDiversi(d);
            saver.SalvaForm(&d);
        }
        QVERIFY(saver.Forms[0].Valori.contains(u"MemoNote*TMemo*note"_s));
        TDialogoProva d;
        QVERIFY(saver.RipristinaForm(&d));
        QCOMPARE(d.Note->toPlainText(), u"note"_s);
        QVERIFY(d.Spunta->isChecked());
    }
};

QTEST_MAIN(TstFormSaver)
#include "tst_formsaver.moc"
