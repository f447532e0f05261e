#pragma once

#include <QDialog>

#include <functional>

#include "inserimento/finestrainserimentomanuale.h"

class TGraphNumSelector;
class TSistema;

// What the manual insertion window asks of its owner (the main window) after it changed the grid.
struct TCollegamentiInserimentoManuale {
    std::function<void()> AggiornaGriglia;         // repaint the grid control
    std::function<void()> AggiornaTabellaPresenze; // recount the numbers in the grid
    std::function<void()> AzzeraComboFisse;        // the fixed-number choice back to "0"
};

// "Inserisci i Numeri": writes the number picked on its board into the current cell of the grid
// and moves on to the next cell that is not black, in reading order. A number already standing in
// a played line through the cell is refused with a message. The window lives for the whole run and
// is shown and closed; while shown exactly the current cell is highlighted in the grid.
class TFormInserimentoManuale : public QDialog, public TFinestraInserimentoManuale {
    Q_OBJECT
public:
    TFormInserimentoManuale(TSistema& sistema, TCollegamentiInserimentoManuale collegamenti = {},
                            QWidget* genitore = nullptr);

    // TFinestraInserimentoManuale
    bool Visibile() const override { return isVisible(); }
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
    void AggiornaGriglia();

    TSistema& Sistema;
    TCollegamentiInserimentoManuale Collegamenti;
    TGraphNumSelector* ProSelector;
    bool ChangeEnabled = true;
};
