#pragma once

// What the main window asks of the manual insertion window, which lives for the whole run beside
// it: the cell that receives the next number (grid coordinates from 1), showing and closing it,
// and refreshing its picker from the grid.
class TFinestraInserimentoManuale {
public:
    virtual ~TFinestraInserimentoManuale() = default;

    virtual bool Visibile() const = 0;
    // Shows the window from its first cell.
    virtual void Mostra() = 0;
    // Shows the window keeping the position already set (a click on a grid cell opens it there).
    virtual void MostraDaCella() = 0;
    virtual void Chiudi() = 0;
    virtual void ImpostaPosizione(int currX, int currY) = 0;
    virtual void Aggiorna() = 0;
};
