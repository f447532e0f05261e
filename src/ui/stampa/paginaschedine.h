#pragma once

#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TContestoProcesso;
class TFormStampaBollette;
class TGruppoStampante;
class TRegistratorePagine;
class T_GestoreListaColonne;

// The page "Schedine e Tabulati" of the printing step: the options of the playslips and column
// listings of the current system, and their print and preview. The page owns the playslip printer
// and fills its options from the controls, the current system (stake, subscription) and the
// configuration; the rules of the controls (columns per playslip by kind, "Tutte (N)") are the
// printing's own.
class TPaginaSchedine : public QWidget {
    Q_OBJECT
public:
    // The columns are the step's, made again each time the step is prepared; the printer group
    // is the step's too. Both outlive the page.
    TPaginaSchedine(TContestoProcesso& contesto, TGruppoStampante& stampante, T_GestoreListaColonne& colonne,
                    QWidget* genitore);
    ~TPaginaSchedine() override;

    // Fills the controls from the current system: the columns to print, the logo, then the page
    // as ImpostaTutto leaves it.
    void Prepara();
    // The page's set-up, also when it is shown and after the calibration: "Tutte" and "Schedine",
    // the kind of the configuration, the columns per playslip last chosen.
    void ImpostaTutto();

    // Whether the stub's crossword picture is printed in colour (the other page's "Stampa a
    // Colori"); none: in colour.
    std::function<bool()> StampaAColori;

    TFormStampaBollette& StampaBollette() { return *Bollette; }
    // The description of the system's logo, also after the other page changed it.
    void MostraLogo();
    // The print and preview buttons: off while the crossword is incomplete.
    void AbilitaStampa(bool abilita);

signals:
    // The system's logo changed on this page: the other page shows it too.
    void LogoCambiato();

protected:
    void showEvent(QShowEvent* e) override;

private slots:
    // "Impostazioni..." of the listing: the crossword must be complete.
    void ImpostaTabulatoClick();
    // "..." of the logo on the stubs.
    void SelezionaLogoClick();

private:
    qint32 TipoScelto() const;
    // The kind radios: the kind they show, the spin's limits, the playslips.
    void AcquisisceCheck();
    void ImpostaCPSMaxValue();
    void SpinCPSChange();
    void AcquisisceOpzioni();
    // "Stampa " (true) or "Anteprima".
    void OKBtnClick(bool stampa);
    void TaraturaClick();
    void MostraAnteprima();
    bool SalvaConfigurazione();

    TContestoProcesso& Contesto;
    TGruppoStampante& Stampante;
    T_GestoreListaColonne& Colonne;
    std::unique_ptr<TFormStampaBollette> Bollette;
    bool ChangeEnabled = false;
    // The pages of the last preview, shown once the job is over.
    std::unique_ptr<TRegistratorePagine> Registrate;
    QString TitoloAnteprima;

    QRadioButton* FrmStRadioSchedine = nullptr;
    QCheckBox* FrmStCheckPausa = nullptr;
    QCheckBox* FrmStCheckCed = nullptr;
    QLineEdit* FrmStEditLogo = nullptr;
    QPushButton* FrmBtnSelLogo = nullptr;
    QRadioButton* FrmStRadioTabulato = nullptr;
    QPushButton* FrmStBtnImpostaTabulato = nullptr;
    QRadioButton* FrmStRadio1C = nullptr;
    QRadioButton* FrmStRadio5C = nullptr;
    QSpinBox* FrmStSpinCps = nullptr;
    QRadioButton* FrmStRadioTutte = nullptr;
    QRadioButton* FrmStRadioDa = nullptr;
    QLineEdit* FrmStEditBollette = nullptr;
    QRadioButton* FrmStRadioVert = nullptr;
    QRadioButton* FrmStRadioOriz = nullptr;
};
