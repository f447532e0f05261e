#pragma once

#include "model/gestorelistacolonne.h"
#include "ui/principale/passo.h"

class QLabel;
class QTabWidget;
class TContestoProcesso;
class TGruppoStampante;
class TPaginaProspetto;
class TPaginaSchedine;

// Step 3 of the main window, "Stampe": the printouts of the current system on two pages,
// "Prospetto" (summary sheet and stubs) and "Schedine e Tabulati" (playslips and listings), under
// the printer group they share.
class TPassoStampe : public TPasso {
    Q_OBJECT
public:
    TPassoStampe(TContestoProcesso& contesto, QWidget* genitore);

    void Prepara() override;
    // The summary sheet's preview with the page's current options (the customisation dialog's
    // "Anteprima").
    void AnteprimaProspetto();
    // The printer was chosen elsewhere (the printer set-up): the group shows it.
    void StampanteCambiata();

private:
    TContestoProcesso& Contesto;
    // The columns of the current system, made again every time the step is shown.
    T_GestoreListaColonne Colonne;
    TGruppoStampante* Stampante = nullptr;
    QTabWidget* Pagine = nullptr;
    TPaginaProspetto* Prospetto = nullptr;
    TPaginaSchedine* Schedine = nullptr;
    QLabel* AvvisoIncompleto = nullptr;
};
