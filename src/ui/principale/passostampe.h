#pragma once

#include "gestorelistacolonne.h"
#include "principale/passo.h"

class QLabel;
class QVBoxLayout;
class TContestoProcesso;

// Step 3 of the main window, "Stampe": the printouts of the current system (summary sheet,
// stubs, playslips, listings). Its commands are laid out in `Pagine`, above the navigation row.
class TPassoStampe : public TPasso {
    Q_OBJECT
public:
    TPassoStampe(TContestoProcesso& contesto, QWidget* genitore);

    void Prepara() override;

private:
    TContestoProcesso& Contesto;
    // The columns of the current system, made again every time the step is shown.
    T_GestoreListaColonne Colonne;
    // The step's controls, one under the other; the description stands in until they come.
    QVBoxLayout* Pagine = nullptr;
    QLabel* Descrizione = nullptr;
};
