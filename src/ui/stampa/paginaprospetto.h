#pragma once

#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TContestoProcesso;
class TFormStampaBollette;
class TGruppoStampante;
class TRegistratorePagine;
class TStampaProspetto;
class T_GestoreListaColonne;

// The page "Prospetto" of the printing step: the options of the summary sheet and stubs of the current
// system, and their print and preview.
class TPaginaProspetto : public QWidget {
    Q_OBJECT
public:
    // The columns are the step's, made again each time the step is prepared; the printer group
    // is the step's too. Both outlive the page.
    TPaginaProspetto(TContestoProcesso& contesto, TGruppoStampante& stampante, T_GestoreListaColonne& colonne,
                     QWidget* genitore);
    ~TPaginaProspetto() override;

    // Fills the controls from the current system.
    void Prepara();
    // Layout radios: the stub count only for stubs on A4, listing and comment only for the A4
    // sheet, colour for all but the stub on the playslip form.
    void ImpostaFormato();
    // "Stampa" (true) or "Anteprima" (false): the summary sheet of the complete crossword, else the
    // message about the incomplete one. False when nothing was printed or shown.
    bool Stampa(bool modoStampa);

    // Shows a recorded job; the preview window unless replaced (the tests look at the pages).
    std::function<void(const TRegistratorePagine& pagine, const QString& titolo)> MostraAnteprima;

    // The description of the system's logo, also after the other page changed it.
    void MostraLogo();
    // The print and preview buttons: off while the crossword is incomplete.
    void AbilitaStampa(bool abilita);

signals:
    // The system's logo changed on this page: the other page shows it too.
    void LogoCambiato();
    // "Seleziona..." of the copies: the owner runs the participants dialog before the signal
    // returns, and the page then offers one copy per participant when there are several.
    void PartecipantiRichiesti();

private slots:
    // "..." beside "Stampa logo": the logo chooser, then the sign is drawn again and shown.
    void SelezionaLogo();

private:
    void Partecipanti();
    void AggiornaCopie();
    void ImpostaTabulato();
    void PreparaLavoro(TStampaProspetto& prospetto);
    bool Completo() const;

    TContestoProcesso& Contesto;
    TGruppoStampante& Stampante;
    T_GestoreListaColonne& Colonne;
    std::unique_ptr<TFormStampaBollette> Bollette;
    bool ChangeEnabled = true;
    QString ProgressivoProposto; // the serial number last proposed, replaced while the user keeps it

    QRadioButton* RadioCed = nullptr;
    QRadioButton* RadioCedA4 = nullptr;
    QComboBox* ComboNumCed = nullptr;
    QRadioButton* RadioA4 = nullptr;
    QCheckBox* CheckCommento = nullptr;
    QPushButton* BtnCommento = nullptr;
    QCheckBox* CheckTab = nullptr;
    QPushButton* BtnImp = nullptr;
    QLineEdit* EditIniziale = nullptr;
    QLineEdit* EditFinale = nullptr;
    QLineEdit* EditLogo = nullptr;
    QPushButton* BtnSelLogo = nullptr;
    QCheckBox* CheckColore = nullptr;
    QSpinBox* SpinNumConc = nullptr;
    QDateEdit* DataConcorso = nullptr;
    QRadioButton* RadioCopiaPart = nullptr;
    QRadioButton* RadioSpec = nullptr;
    QSpinBox* SpinCopie = nullptr;
    QPushButton* BtnPartecipanti = nullptr;
    QPushButton* StampaBtn = nullptr;
    QPushButton* BtnAnteprima = nullptr;
};
