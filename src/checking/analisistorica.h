#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "archive/archivio.h"
#include "checking/pianicolonne.h"
#include "checking/punteggio.h"

// Per score 0..10: draws in which at least one column made it.
struct TFreq {
    std::int32_t Concorsi = 0;
    bool Uscito = false;
};

// Per score 0..10: columns that made it over all draws, the current and the longest delay.
struct TFreqRit {
    std::int32_t NumVincite = 0;
    std::int32_t RitAtt = 0;
    std::int32_t RitMax = 0;
    bool Uscito = false;
};

struct TVinCats {
    double Totale = 0.0;
    std::array<double, 11> PerPunti{};
};

// One row of the draw-by-draw table.
struct TRigaConcorso {
    std::uint16_t Numero = 0;
    int Anno = 0;
    TConteggi Conteggi{};
    std::array<double, 11> Vincite{}; // euro per score; 0 for 4, 5 and 6
};

// What the analysis reads of one draw, gathered once so that many analyses of the same archive
// (the best-distribution search) stream a compact table instead of the whole draw records.
struct TConcorsoCompatto {
    std::array<std::uint8_t, 10> Numeri{};
    bool Valido = false;
    std::uint16_t Numero = 0;
    int Anno = 0;
    std::array<double, 8> Quote{}; // the Quota of each score of PuntiPremiati, in that order
};

// The historical check: the system's columns played against every draw of the archive, oldest
// first. It allocates nothing inside the draw loop, so the best-distribution search can run it
// many thousands of times.
class TAnalisiStorica {
public:
    // Called once per draw before it is analysed, with the draws done and the draws in all;
    // returning false stops the analysis.
    using TProgresso = std::function<bool(std::int32_t fatti, std::int32_t totale)>;

    // Scores that earn money, in the order the draw table lists them.
    static constexpr std::array<int, 8> PuntiPremiati = {10, 9, 8, 7, 3, 2, 1, 0};

    // Runs the whole analysis; false when stopped through the progress callback (the figures
    // then hold what was done so far). Draws whose ten numbers are not distinct numbers of 1..20
    // are damaged: they are skipped and counted in ConcorsiScartati. With `dettaglio` the
    // draw-by-draw rows are kept.
    bool Elabora(const TArchivio& archivio, std::span<const TMaschera> colonne, bool dettaglio = true,
                 const TProgresso& progresso = {});
    // The same over the compact form of an archive; the figures are identical.
    bool Elabora(std::span<const TConcorsoCompatto> concorsi, std::span<const TMaschera> colonne,
                 bool dettaglio = true, const TProgresso& progresso = {});
    static std::vector<TConcorsoCompatto> Compatta(const TArchivio& archivio);

    std::int32_t ConcorsiUtili = 0;
    std::int32_t ConcorsiScartati = 0;
    std::int32_t NumeroColonne = 0;
    std::array<TFreq, 11> Freq{};
    std::array<TFreqRit, 11> FreqRit{};
    TVinCats Vincite;
    std::vector<TRigaConcorso> Righe;

    // "3.50" style texts of the summary: Frequenza is draws over draws-with-a-win ("0" with no
    // win), IC is wins-draws over draws times the current delay ("0" with no draws).
    QString TestoFrequenza(int punti) const;
    QString TestoIC(int punti) const;
    // The summary row of a score: Punteggio, N. Vincite, Vincita in Euro, Frequenza,
    // Ritardo Attuale, Ritardo Massimo, IC. Money uses `importo` (empty for 4, 5 and 6).
    QStringList RigaSommario(int punti, const std::function<QString(double)>& importo) const;
    // Whether the row's Ritardo Massimo is highlighted: its IC text starts with 1..9.
    bool RitardoEvidenziato(int punti) const;

private:
    void Azzera();
    void Inizia(std::span<const TMaschera> colonne, std::size_t concorsi, bool dettaglio);
    // One valid draw; with `dettaglio` (its number and year) its row is kept.
    void Concorso(const std::array<std::uint8_t, 10>& numeri, const std::array<double, 8>& quote,
                  const TRigaConcorso* dettaglio);

    TPianiColonne Piani; // kept between runs, so repeated analyses do not allocate
};
