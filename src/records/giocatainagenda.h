#pragma once

#include <QString>

#include "base/tdate.h"

class TLettoreBinario;
class TScrittoreBinario;

// One play of the agenda: what was played, with which program and system file, what it cost and
// what it won.
class TGiocataInAgenda {
public:
    static constexpr int LunghezzaTesto = 100;
    static constexpr int DimensioneRiservata = 400;
    static constexpr int DimensioneFile =
        3 * (1 + LunghezzaTesto) + 8 + 8 + 4 + 8 + DimensioneRiservata; // 731

    // Dated today.
    TGiocataInAgenda();

    QString NomeDelFileDelSistema;
    QString DescrizioneGiocata;
    QString DescrizioneVincita;
    double Costo = 0;
    double Vincita = 0;
    qint32 Programma = 0; // 1-based position in NomiProgrammi(); 0 when none was chosen
    TDate Data = 0;

    // Every text cut to 100 characters.
    void Limita();

    // The 731-byte record: play description, win description, system file, cost, win, program,
    // date, 400 reserved bytes written as zeros.
    void Salva(TScrittoreBinario& w) const;
    // Reads one record; nothing changes unless it was read whole. A length byte above 100 is read
    // as 100 and sets `testoTroppoLungo`.
    bool Carica(TLettoreBinario& r, bool& testoTroppoLungo);

    bool operator==(const TGiocataInAgenda&) const = default;
};
