#pragma once

#include "ui/inserimento/formnumeridainserire.h"

// "Seleziona i Numeri": the user picks the pool on the board ("Tutti", "Azzera"), and "Inserisci"
// arranges it over the grid with the fixed numbers. A pool that cannot fill the grid is reported
// and the partial placement stays, so the user sees where it stopped.
class TFormSelezionaNumeriDaIns : public TFormNumeriDaInserire {
    Q_OBJECT
public:
    TFormSelezionaNumeriDaIns(TSistema& sistema, std::function<void()> aggiornaGriglia = {},
                              QWidget* genitore = nullptr);

protected:
    int Totale() const override;
    void Inserisci() override;
};
