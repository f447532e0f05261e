/*
 * Holds the factory calibration of one printer and moves that calibration to and from its fixed
 * record. Kinds 1 and 3 are written out in full, and 2 and 4 are taken from them. Salva and Carica
 * must list the fields in the same order, since nothing in the record names them.
 */
#include "printing/taraturastampante.h"

#include <QtGlobal>

T_TaraturaStampante::T_TaraturaStampante()
    : Geometrie{TSchedinaWinforLife(true), TSchedinaWinforLife(true), TSchedinaWinforLife(false),
                TSchedinaWinforLife(false)} {
    Reset();
}

// Maps kinds 1..4 to slots 0..3. A debug build stops on another kind; otherwise it is clamped, so
// 0 uses slot 0 and 7 slot 3.
std::size_t T_TaraturaStampante::Indice(int tipo) {
    Q_ASSERT(tipo >= 1 && tipo <= 4);
    return static_cast<std::size_t>(qBound(1, tipo, 4) - 1);
}

void T_TaraturaStampante::Reset() {
    // One-column playslips never use DistanzaColonne, so the factory leaves it alone.
    TSchedinaWinforLife& una = Dati(1);
    una.XPrimaCol = 13;
    una.YPrimaCol = 43;
    una.DistanzaSegniOriz = 12;
    una.DistanzaSegniVert = 11.4;
    una.ScrittaX = 5;
    una.ScrittaY = 151;
    una.LargOvale = 3;
    una.AltOvale = 2;

    TSchedinaWinforLife& cinque = Dati(3);
    cinque.XPrimaCol = 12;
    cinque.YPrimaCol = 44.2;
    cinque.DistanzaSegniOriz = 2.5;
    cinque.DistanzaSegniVert = 1.8;
    cinque.ScrittaX = 5;
    cinque.ScrittaY = 170;
    cinque.DistanzaColonne = 15;
    cinque.LargOvale = 2.5;
    cinque.AltOvale = 2.2;

    // These copies come last, once both vertical kinds have their values.
    Dati(2).Copia(una);
    Dati(4).Copia(cinque);
    Consumo = 2;
    StampaScritta = true;
}

void T_TaraturaStampante::Salva(TScrittoreBinario& w) const {
    for (const TSchedinaWinforLife& s : Geometrie)
        s.Salva(w);
    w.ScriviTesto(NomeStampante, LunghezzaNome);
    w.ScriviInt32(Consumo);
    w.ScriviBool(StampaScritta);
}

bool T_TaraturaStampante::Carica(TLettoreBinario& r) {
    // Reading fills a copy, so a record cut short leaves this object as it was.
    T_TaraturaStampante letto(*this);
    for (TSchedinaWinforLife& s : letto.Geometrie)
        s.Carica(r);
    letto.NomeStampante = r.LeggiTesto(LunghezzaNome);
    letto.Consumo = r.LeggiInt32();
    letto.StampaScritta = r.LeggiBool();
    if (r.Corto())
        return false;
    *this = letto;
    return true;
}
