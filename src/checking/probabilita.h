#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

#include "checking/punteggio.h"

class TArchivio;

// Per score 0..10, over every possible draw.
struct TRigaProbabilita {
    std::int64_t Colonne = 0;   // columns making the score, summed over all draws
    std::int32_t AlmenoUna = 0; // draws in which at least one column makes it
    std::int32_t Migliore = 0;  // draws in which the best column makes it
};

// Draws in which exactly h of the system's numbers are drawn (h = 0..10).
struct TRigaPresenti {
    std::int32_t Estrazioni = 0;
    int Minimo = 0; // the lowest best score among them (meaningful when Estrazioni > 0)
};

// The mean prize of a score's category over an archive: the mean Quota over the draws in which
// the category had winners.
struct TQuotaMedia {
    int Punti = 0;
    double Quota = 0.0;
    std::int32_t Concorsi = 0; // draws with winners in the category
};
using TQuoteMedie = std::array<TQuotaMedia, 8>;

// The exact odds of a system: how its columns score against every one of the C(20,10) = 184,756
// possible draws of ten numbers out of twenty.
struct TProbabilita {
    static constexpr std::int32_t Estrazioni = 184756;
    // Scores that earn money.
    static constexpr std::array<int, 8> PuntiVincenti = {10, 9, 8, 7, 3, 2, 1, 0};

    std::int32_t NumeroColonne = 0;
    std::array<TRigaProbabilita, 11> Righe{};
    // Draws in which some column makes a score that earns money.
    std::int32_t Vincita = 0;
    // The lowest best score over all draws (0 with no columns).
    int Garanzia = 0;
    // The system's numbers, and the draws by how many of them are drawn.
    TMaschera NumeriSistema = 0;
    std::array<TRigaPresenti, 11> Presenti{};

    // Expected columns making `punti` in one draw.
    double Attese(int punti) const;

    // In the order of PuntiVincenti; a category that never had winners has quota 0.
    static TQuoteMedie QuoteMedie(const TArchivio& archivio);
    // The expected win of one draw: the expected columns of each category times its mean quota.
    double RitornoAtteso(const TQuoteMedie& quote) const;
    // The return over the cost of one draw (0 when the system costs nothing).
    double RitornoPerEuro(const TQuoteMedie& quote, double costo) const;
    // The lines that tell them: the expected return, the cost, the return per euro.
    QStringList RigheRitorno(const TQuoteMedie& quote, double costo) const;

    // The table's row of a score: points, expected columns, then the chance that at least one
    // column makes it and that the best column makes it, each as a percentage and as "1 su N".
    QStringList RigaPunti(int punti) const;
    // The row of h numbers of the system drawn: h, draws, the lowest best score.
    QStringList RigaPresenti(int presenti) const;

    // "Colonne giocate : N su tutte le 184756 estrazioni possibili".
    static QString TestoColonne(std::int64_t colonne);
    // The chance of a win, and the guarantee, as the tables' captions tell them.
    QString TestoVincita() const;
    QString TestoGaranzia() const;

    // A count of draws as a chance: "12.3456%", and "1 su 15" (one draw in 15; "mai" for none).
    static QString TestoPercentuale(std::int64_t estrazioni);
    static QString TestoUnoSu(std::int64_t estrazioni);
};
