#pragma once

#include <QDialog>

#include <functional>

#include "model/logoprospetto.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class TContestoProcesso;
class TFormStampaBollette;
class TGraphNumSelector;
class TStampantiSistema;

// "Generazione automatica dei cruciverba": a series of systems on the current system's grid,
// printed as numbered playslips, or only their stubs with the columns stored under a code; the
// second page prints and deletes the stored codes. The current system is never changed: the run
// works on a copy. The logo of the stubs is the generation logo, kept apart from the system's.
class TFormGenerazioneAutomatica : public QDialog {
    Q_OBJECT
public:
    // The context and the printers must outlive the dialog.
    TFormGenerazioneAutomatica(TContestoProcesso& contesto, TStampantiSistema& stampanti,
                               QWidget* genitore = nullptr);
    ~TFormGenerazioneAutomatica() override;

    // The printer-and-feed dialog before a run; false when it was cancelled. Tests replace it.
    std::function<bool(qint32& tipoSchedina)> ScegliStampante;

    // The labels of "Caratteristiche dei cruciverba da generare", the picture, the caption of the
    // chosen-numbers technique and the board's state, from the system and the restored controls.
    void Prepara();
    // "Stampa" of the first page: the run.
    void GeneraStampaClick();
    // The second page.
    void RiempiCodici();
    void ListBoxSistMemClick();
    void BtnDeleteClick();
    void BtnStampaMemorizzatiClick();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private slots:
    // The logo chooser of the stubs' logo, on `Logo`.
    void BtnSelLogoClick();

private:
    QWidget* CreaPaginaStampa();
    QWidget* CreaPaginaMemorizzati();
    void ProSelectorChange();
    void SpinNumNumChange();
    void RadioCasualeClick();
    void MostraLogo();
    void DisegnaAnteprima();
    // The printing object set up from the configuration and the system.
    void PreparaStampa(TFormStampaBollette& stampa) const;
    // The stored code typed in, when it names a file of the folder; otherwise the message.
    bool CodiceEsistente(QString& file);
    bool EliminaCodice(const QString& file);

    TContestoProcesso& Contesto;
    TStampantiSistema& Stampanti;
    TLogoProspetto Logo;

    QTabWidget* Pagine = nullptr;
    QSpinBox* NumSist = nullptr;
    QSpinBox* SpinNumNum = nullptr;
    QCheckBox* CheckSoloCed = nullptr;
    QLabel* LabelDim = nullptr;
    QLabel* LabelFisse = nullptr;
    QLabel* LabelOriz = nullptr;
    QLabel* LabelVert = nullptr;
    QLabel* LabelDiag = nullptr;
    QLabel* LabelCosto = nullptr;
    QLabel* LabelSv = nullptr;
    QLabel* Anteprima = nullptr;
    QRadioButton* RadioCasuale = nullptr;
    QRadioButton* RadioScelta = nullptr;
    QRadioButton* RadioStatistica = nullptr;
    TGraphNumSelector* ProSelector = nullptr;
    QLabel* LabelNum = nullptr;
    QLineEdit* EditLogo = nullptr;
    QPushButton* BtnSelLogo = nullptr;
    QPushButton* GeneraStampa = nullptr;
    QLineEdit* EditCodiceSist = nullptr;
    QListWidget* ListBoxSistMem = nullptr;
    QPushButton* BtnStampaMemorizzati = nullptr;
    QPushButton* BtnDelete = nullptr;
    QCheckBox* CheckEliminaDopoStampa = nullptr;
};
