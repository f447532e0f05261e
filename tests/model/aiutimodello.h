#pragma once

#include <QList>

#include <initializer_list>

#include "model/combinazione.h"
#include "model/cruciverba.h"

// Small builders shared by the model's tests.

// The numbers of positions 1..count, in position order.
inline QList<int> Elenco(const TCombinazione& c) {
    QList<int> l;
    for (int i = 1; i <= c.NumeroDiNumeri; ++i)
        l << c.Numeri[static_cast<std::size_t>(i)];
    return l;
}

// A combination holding exactly these numbers in this order.
inline TCombinazione Da(const QList<int>& numeri) {
    TCombinazione c;
    for (const int n : numeri)
        c.Numeri[static_cast<std::size_t>(++c.NumeroDiNumeri)] = static_cast<std::int16_t>(n);
    return c;
}
inline TCombinazione Da(std::initializer_list<int> numeri) {
    return Da(QList<int>(numeri));
}

inline TCombinazione DaUnoA(int n) {
    TCombinazione c;
    for (int i = 1; i <= n; ++i)
        c.Aggiungi(static_cast<std::uint8_t>(i));
    return c;
}

// An explored grid without black cells.
inline TCruciverba Griglia(int larghezza, int altezza, std::uint8_t utilizzo) {
    TCruciverba g;
    g.UtilizzoCombinazioni = utilizzo;
    g.SetLarghezza(larghezza);
    g.SetAltezza(altezza);
    g.Esplora();
    return g;
}
