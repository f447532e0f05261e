#pragma once

#include <QPointF>
#include <QRectF>

// The summary sheet's three columns across the page, in millimetres: 60 mm wide, the first from
// 6 mm in, the last ending half a millimetre before R (5 mm from the right edge), with two equal
// gaps G between them.
struct TColonneProspetto {
    static constexpr double Colonna = 60;

    explicit TColonneProspetto(double larghezzaPagina);

    double L = 6;
    double R = 0;
    double G = 0;
    double X1 = 0;
    double X2 = 0;
    double X3 = 0;
};

// Where the boxes of the sheet's top block lie: the block is H high from its top T, and every
// title sits above its box at the height of the text ("Tg" is hT high, "gH" hG). The A4 sheet and
// the stubs share it; a stub shows the crossword's picture where the sheet has the numbers.
struct TLayoutIntestazione : TColonneProspetto {
    TLayoutIntestazione(double larghezzaPagina, double top, double altezza, double hT, double hG);

    double T = 0;
    double H = 0;

    // Column 1: who validates the system, then the crossword's characteristics.
    QPointF TitoloConvalida;
    QRectF Convalida;
    QPointF TitoloCaratteristiche;
    QRectF Caratteristiche;
    // Column 2 on the sheet: the numbers, and below them the row of the fixed numbers.
    QPointF TitoloNumeri;
    QRectF Numeri;
    QRectF RigaFisse;
    // On a stub instead: the crossword's picture, reaching into column 3's gap.
    QRectF Figura;
    // Column 3: the program that made the system, the cost, the system's logo.
    QPointF TitoloCredito;
    QRectF Credito;
    QPointF TitoloCosto;
    QRectF Costo;
    QPointF TitoloLogo;
    QRectF Logo;
    // The product's logo, centred in column 2: under the first title on the sheet, at the top of
    // a stub, a little lower on a sheet of three stubs.
    double TopLogoProdotto(bool foglio) const { return foglio ? T + AltezzaTitolo + 0.5 : T; }
    double AltezzaLogoProdotto(bool foglio, int cedolePerFoglio) const {
        return 0.2 * H + 0.5 - (!foglio && cedolePerFoglio == 3 ? 1.5 : 0);
    }

private:
    double AltezzaTitolo = 0;
};
