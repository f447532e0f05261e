#pragma once

#include <QDialog>

#include "ui/inserimento/finestrainserimentomanuale.h"

class TGraphNumSelector;
class TNotificheSistema;
class TSistema;

// "Inserisci i Numeri": writes the number picked on its board into the current cell of the grid
// and moves on to the next cell that is not black, in reading order. A number already standing in
// a played line through the cell is refused with a message. The window lives for the whole run and
// is shown and closed; while shown exactly the current cell is highlighted in the grid. What it
// changes it tells through the system's notifications: the numbers placed, the highlighted cell,
// and the fixed numbers dropped on closing.
class TFormInserimentoManuale : public QDialog, public TFinestraInserimentoManuale {
    Q_OBJECT
public:
    TFormInserimentoManuale(TSistema& sistema, TNotificheSistema& notifiche, QWidget* genitore = nullptr);

    // TFinestraInserimentoManuale
    bool Visibile() const override { return isVisible(); }
    // Shows the window from its first cell; pressed while it is open, it only brings it forward.
    void Mostra() override;
    void MostraDaCella() override;
    void Chiudi() override { close(); }
    void ImpostaPosizione(int currX, int currY) override;
    // Moves the window to (10, 10) and shows the grid's numbers picked on the board.
    void Aggiorna() override;

    int CurrX = 1;
    int CurrY = 1;

    // The conflict message for the lines the grid plays.
    static QString MessaggioConflitto(std::uint8_t utilizzoCombinazioni);
    // Writes `numero` into the current cell (the board's click).
    void NumeroScelto(int numero);

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    TSistema& Sistema;
    TNotificheSistema& Notifiche;
    TGraphNumSelector* ProSelector;
    bool ChangeEnabled = true;
};
