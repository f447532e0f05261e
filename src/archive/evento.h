#pragma once

#include <cstdint>

// One event of a statistics set (for WinForLife, one of the twenty numbers): how often it
// occurred and how long it has been absent.
struct TEvento {
    std::int32_t Uscite = 0;
    std::int32_t SettimaneDiAssenza = 0; // current delay
    std::int32_t MassimaAssenza = 0;     // longest absence that has ended
    bool AppenaUscito = false;
    std::int32_t Codice = 0;

    void Copia(const TEvento& e) {
        Uscite = e.Uscite;
        SettimaneDiAssenza = e.SettimaneDiAssenza;
        MassimaAssenza = e.MassimaAssenza;
        Codice = e.Codice;
    }
    // Average number of draws per occurrence; 0 when it never occurred.
    double Frequenza(std::int32_t estrValide) const {
        return Uscite == 0 ? 0.0 : static_cast<double>(estrValide) / Uscite;
    }
    // Current delay over the average interval; 1 means absent exactly as long as usual.
    double IC(std::int32_t estrValide) const {
        const double f = Frequenza(estrValide);
        return f > 0 ? SettimaneDiAssenza / f : 0.0;
    }
};
