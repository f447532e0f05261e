#pragma once

#include <QRect>

class QPainter;
class TCombinazione;
class TCruciverba;

// How the picture of a grid is drawn.
struct TOpzioniAnteprima {
    QRect Rect;                             // the box to fill
    bool Stampa = false;                    // the printed look: black lines, bold numbers
    bool AColori = false;                   // colour print: main diagonals green, not grey
    bool Numeri = false;                    // write the cells' numbers
    bool Orizzontale = true;                // false: the grid turned a quarter turn clockwise
    const TCombinazione* CombVin = nullptr; // numbers whose cells are filled red
    bool EvidenzaDiagonali = true;          // the settings' choice to mark the diagonals
};

// Where the cells go: cell (x, y), both from 0, has its top-left corner at
// (OX + x * s + y * SfasamentoOrizzontale * (s / 2), OY + y * s + x * SfasamentoVerticale * (s / 2)).
struct TGeometriaAnteprima {
    int Colonne = 0; // the picture's extent in cells
    int Righe = 0;
    int Lato = 0; // s, always even
    int OX = 0;
    int OY = 0;
};

// The layout of the picture of `c` in `rect`: the cell size from the box and the extent of the
// cells that are drawn, the origin centring them and moved so that the first drawn cell starts
// there even when leading rows or columns are not drawn.
TGeometriaAnteprima GeometriaAnteprima(const TCruciverba& c, const QRect& rect);

// Draws the picture of a grid on any surface: the previews on screen (grey lines) and the
// printed sheets (black lines, bold numbers, the main diagonals shaded when they are played).
// Cells are drawn when they are not black or the schema draws its black cells.
void DisegnaAnteprima(QPainter& canvas, const TCruciverba& c, const TOpzioniAnteprima& opzioni);
