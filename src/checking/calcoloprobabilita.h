#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "checking/probabilita.h"
#include "checking/punteggio.h"

class TCruciverba;

// Scores a system's columns against every possible draw, in lexicographic order, on the
// bit-planes of the historical check. The draws are split in blocks among worker threads (one per
// core unless told otherwise); each keeps its own sums and they are added at the end, so the
// figures do not depend on the number of threads.
class TCalcoloProbabilita {
public:
    // Called from the worker threads, one call at a time, after every block of draws with the
    // draws done so far; returning false stops the run.
    using TProgresso = std::function<bool(std::int32_t fatte, std::int32_t totale)>;

    // The ten-number columns that are played: an entry of more than ten numbers (an integral
    // entry) stands for every ten-number column of its numbers; other entries stay as they are.
    static std::vector<TMaschera> ColonneGiocate(std::span<const TMaschera> voci);

    // The numbers of the grid's lines (the grid explored): the numbers the system plays, also
    // those a reduction leaves out of every column.
    static TMaschera NumeriDelSistema(const TCruciverba& cruciverba);

    // Runs on the caller's thread until every draw is scored, or until stopped through the
    // progress or Interrompi (false, and the result cleared). The table by numbers drawn counts
    // `numeri` (0: the numbers of the columns). `thread` 0 means one per core.
    bool Calcola(std::span<const TMaschera> colonne, TMaschera numeri = 0, const TProgresso& progresso = {},
                 int thread = 0);
    // Asks the run in progress, from any thread, to stop after the blocks being scored. A stop
    // asked before the run starts is kept: the run stops at once.
    void Interrompi() { Stop = true; }

    const TProbabilita& Risultato() const { return Figure; }

private:
    TProbabilita Figure;
    std::atomic<bool> Stop{false};
};
