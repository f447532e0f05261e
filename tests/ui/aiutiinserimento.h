#pragma once

#include <QTest>

#include "model/cruciverba.h"

// The cell of the grid (X, Y from 1).
inline const TCasella& Cella(const TCruciverba& c, int x, int y) {
    return c.Caselle(x, y);
}

// True when every cell of the grid's area holds a number and no played line repeats one.
inline bool RiempitoSenzaRipetizioni(TCruciverba& c) {
    if (!c.Completo())
        return false;
    c.Esplora();
    for (const TCruciCombinazione& l : c.Combinazioni)
        if (l.Comb.NumeroDiNumeri != l.Lunghezza() || l.Comb.Contiene(0))
            return false;
    return !c.Combinazioni.isEmpty();
}

inline bool GrigliaVuota(const TCruciverba& c) {
    for (int x = 1; x <= c.Larghezza(); ++x)
        for (int y = 1; y <= c.Altezza(); ++y)
            if (c.Caselle(x, y).Numero != 0)
                return false;
    return true;
}

template <typename T> T* Trova(QWidget& w, const char* nome) {
    T* trovato = w.findChild<T*>(QString::fromLatin1(nome));
    if (trovato == nullptr)
        qFatal("control %s not found", nome);
    return trovato;
}
