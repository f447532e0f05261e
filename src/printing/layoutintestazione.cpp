/*
 * Computes the positions of the top block's boxes once, in the constructors, as plain millimetre
 * values. The base class settles the columns from the page width, and the derived class then
 * places the rows as fractions of the block's height.
 */
#include "printing/layoutintestazione.h"

TColonneProspetto::TColonneProspetto(double larghezzaPagina) {
    R = larghezzaPagina - 5;
    // For a width of 210, R is 205 and G is 9.25, so the columns start at 6, 75.25 and 144.5 and
    // the last ends at 204.5.
    G = (R - L - 3 * Colonna - 0.5) / 2;
    X1 = L;
    X2 = L + Colonna + G;
    X3 = L + 2 * (Colonna + G);
}

TLayoutIntestazione::TLayoutIntestazione(double larghezzaPagina, double top, double altezza, double hT,
                                         double hG)
    : TColonneProspetto(larghezzaPagina), T(top), H(altezza), AltezzaTitolo(hT) {
    // The first row of boxes hangs from the block's top, the second from 0.27 H.
    const double riga1 = T + hT + 0.5;
    const double titoli2 = T + 0.27 * H;
    TitoloConvalida = {X1, T};
    Convalida = {X1, riga1, Colonna, 0.17 * H};
    TitoloCaratteristiche = {X1, titoli2};
    Caratteristiche = {X1, titoli2 + hT + 0.5, Colonna, 0.59 * H};

    const double riga2 = titoli2 + hG + 0.5;
    TitoloNumeri = {X2, titoli2};
    Numeri = {X2, riga2, Colonna, 0.49 * H};
    RigaFisse = {X2, riga2 + 0.51 * H, Colonna, 0.08 * H};
    // The picture keeps 3 mm clear of the first and third columns: X1 + 117 + 2G is X3 - 3.
    Figura =
        QRectF(QPointF(X1 + 63, T + 0.17 * H + 1.5), QPointF(X1 + 117 + 2 * G, Caratteristiche.bottom()));

    TitoloCredito = {X3, T};
    Credito = {X3, riga1, Colonna, 0.17 * H};
    TitoloCosto = {X3, titoli2};
    Costo = {X3, riga2, Colonna, 0.18 * H};
    TitoloLogo = {X3, T + 0.55 * H};
    Logo = {X3, T + 0.55 * H + hG + 0.5, Colonna, 0.31 * H};
}
