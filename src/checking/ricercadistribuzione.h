#pragma once

#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "archive/archivio.h"
#include "base/esito.h"
#include "checking/analisistorica.h"
#include "model/casella.h"
#include "model/sistema.h"

enum class TModoRicerca { Vincite, Ritardo };

// The best-distribution search: many random placements of the system's numbers in its grid, each
// checked against the whole archive, keeping the best for one score. The attempts run on worker
// threads (as many as the machine has cores unless told otherwise), never on the caller's.
//
// With a seed, attempt k places the numbers the same way whatever thread runs it, and the best is
// the first attempt in attempt order that no later one beats, exactly as if the attempts had run
// one after the other: the outcome does not depend on the number of threads.
class TRicercaDistribuzione {
public:
    // The scores the dialog offers.
    static constexpr std::array<int, 8> PuntiScelti = {0, 1, 2, 3, 7, 8, 9, 10};
    static constexpr int MassimoTentativi = 100000;

    struct TParametri {
        int Tentativi = 50;
        TModoRicerca Modo = TModoRicerca::Vincite;
        int Punti = 10;
        std::optional<std::uint64_t> Seme; // none: from the clock
        int Thread = 0;                    // 0: one per core
    };

    // A placement with its figures over the archive. Tentativo 0: none yet.
    struct TMigliore {
        int Tentativo = 0;
        TCaselle Caselle;
        TAnalisiStorica Analisi;
    };

    // Reported from the worker threads, one call at a time, after every attempt: the attempts
    // finished so far and, when the attempt changed it, the best so far.
    struct TAvanzamento {
        int Fatti = 0;
        int Tentativi = 0;
        const TMigliore* NuovoMigliore = nullptr; // valid during the call only
    };
    using TProgresso = std::function<void(const TAvanzamento&)>;

    TRicercaDistribuzione() = default;
    TRicercaDistribuzione(const TRicercaDistribuzione&) = delete;
    TRicercaDistribuzione& operator=(const TRicercaDistribuzione&) = delete;
    // Stops after the attempts in progress and waits for them.
    ~TRicercaDistribuzione();

    // "Maggiori vincite": more wins of p, ties settled by p-1, p-2 ... 0 (4, 5 and 6 included);
    // equal all the way down is not better. "Maggior ritardo": a longer current delay of p.
    static bool Migliore(const TAnalisiStorica& tentativo, const TAnalisiStorica& migliore, TModoRicerca modo,
                         int punti);

    // Starts the search on a copy of the system and returns at once (the archive is read before
    // it returns). Fails when a search is running or the parameters are out of range.
    TEsito Avvia(const TSistema& sistema, const TArchivio& archivio, const QString& cartellaMatrici,
                 const TParametri& parametri, TProgresso progresso = {});
    // Asks the workers to stop after the attempt each is running.
    void Interrompi();
    // Waits for the workers to finish.
    void Attendi();
    bool InCorso() const { return !Lavoratori.empty() && Attivi.load() > 0; }

    // Avvia and Attendi in one call.
    TEsito Esegui(const TSistema& sistema, const TArchivio& archivio, const QString& cartellaMatrici,
                  const TParametri& parametri, TProgresso progresso = {});

    // After Attendi:
    int Fatti() const { return FattiTotali.load(); }
    int Riusciti() const { return RiuscitiTotali.load(); }
    bool Interrotta() const { return Stop.load() && !ErroreColonne.has_value(); }
    // The columns could not be built (a matrix missing): the program's message; the search stopped.
    QString Errore() const { return ErroreColonne.value_or(QString()); }
    // The best placement; Tentativo 0 when no attempt placed the numbers.
    const TMigliore& Risultato() const { return Best; }

private:
    void Lavora();
    // Whether `t` (attempt k) replaces the best: better figures, or equal ones from an earlier attempt.
    bool Sostituisce(const TAnalisiStorica& t, int k) const;

    TParametri Parametri;
    TSistema Modello;
    TCombinazione Numeri;
    TCombinazione Fisse;
    std::vector<TConcorsoCompatto> Concorsi;
    QString Matrici;
    TProgresso Progresso;

    std::vector<std::thread> Lavoratori;
    std::atomic<int> Attivi{0};
    std::atomic<int> Prossimo{0};
    std::atomic<bool> Stop{false};
    std::atomic<int> FattiTotali{0};
    std::atomic<int> RiuscitiTotali{0};
    std::mutex Blocco; // guards Best, ErroreColonne and the progress calls
    TMigliore Best;
    std::optional<QString> ErroreColonne;
};
