#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// Where a long improvement of one matrix stands, saved between runs so that a stopped run goes on
// where it was: the seconds already spent, the rounds already begun and the design being searched
// (fewer blocks than the file, not yet covering). A text file: "secondi S", "giri R", "blocchi B"
// and then B free-position masks, one a line.
struct TStatoMiglioramento {
    double Secondi = 0;
    int Giri = 0;
    std::vector<std::uint32_t> Lavoro;

    // nullopt when the file is missing or not a state file.
    static std::optional<TStatoMiglioramento> Leggi(const QString& nomeFile);
    // Through an atomic save; false and a message in *errore when it fails.
    bool Scrivi(const QString& nomeFile, QString* errore) const;
};
