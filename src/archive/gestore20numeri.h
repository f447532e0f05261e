#pragma once

#include <cstdint>

#include "archive/archivio.h"
#include "archive/gestoreeventi.h"

// Frequency and delay of the twenty numbers over the archive: event code n - 1 is the number n.
class TGestore20Numeri {
public:
    TGestore20Numeri(const TArchivio& archivio, std::int32_t ruota = 0, std::uint8_t tipo = 0);

    TGestoreEventi GestoreEventi{20};
    const TArchivio& Archivio;
    std::int32_t Ruota;
    std::uint8_t Tipo;

    // Applies one draw. A draw whose ten numbers are not distinct numbers of 1..20 (the default
    // draw of an archive that failed to load, a damaged record) is skipped and not counted.
    void AnalizzaEstrazione(const TEstrazione& estrazione);
    void AnalizzaArchivio();
};
