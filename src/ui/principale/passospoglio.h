#pragma once

#include "principale/passo.h"

class QLabel;
class QVBoxLayout;
class TContestoProcesso;

// Step 4 of the main window, "Spoglio": the checks of the current system and of systems on
// disk against the draws. Its commands are laid out in `Pagine`, above the navigation row.
class TPassoSpoglio : public TPasso {
    Q_OBJECT
public:
    TPassoSpoglio(TContestoProcesso& contesto, QWidget* genitore);

    void Prepara() override;

private:
    TContestoProcesso& Contesto;
    // The step's controls, one under the other; the description stands in until they come.
    QVBoxLayout* Pagine = nullptr;
    QLabel* Descrizione = nullptr;
};
