/*
 * Tries many random placements of a system's numbers on worker threads and keeps the one with the
 * best figures over the archive. Avvia copies what the search needs into members and starts the
 * threads, and each runs Lavora, which draws attempt numbers from one shared counter until they
 * run out or Stop is set. The copied inputs stay unchanged while workers run and are read without
 * a lock; the best placement and the error are written under Blocco. Results are read once Attendi
 * has joined the threads.
 */
#include "checking/ricercadistribuzione.h"

#include <chrono>

#include "model/casuale.h"

namespace {

// The seed of attempt k: the search's seed and k mixed, so neighbouring attempts are unrelated.
std::uint64_t SemeTentativo(std::uint64_t base, int k) {
    // Unsigned arithmetic wraps modulo 2^64, and each step here is reversible (odd multipliers,
    // xor with a right shift), so with one base two different k never share a seed.
    std::uint64_t z = base + static_cast<std::uint64_t>(k) * 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

} // namespace

TRicercaDistribuzione::~TRicercaDistribuzione() {
    // Stop is raised before the wait so that workers leave after their current attempt. The join
    // cannot be dropped: the workers use this object's members, and destroying a joinable
    // std::thread ends the program.
    Interrompi();
    Attendi();
}

bool TRicercaDistribuzione::Migliore(const TAnalisiStorica& tentativo, const TAnalisiStorica& migliore,
                                     TModoRicerca modo, int punti) {
    if (modo == TModoRicerca::Ritardo) {
        const auto p = static_cast<std::size_t>(punti);
        return tentativo.FreqRit[p].RitAtt > migliore.FreqRit[p].RitAtt;
    }
    // With punti 10, equal wins of 10 and then 3 wins of 9 against 2 settle it for the attempt; 8
    // and below are not looked at.
    for (int q = punti; q >= 0; --q) {
        const auto p = static_cast<std::size_t>(q);
        if (tentativo.FreqRit[p].NumVincite != migliore.FreqRit[p].NumVincite)
            return tentativo.FreqRit[p].NumVincite > migliore.FreqRit[p].NumVincite;
    }
    return false;
}

bool TRicercaDistribuzione::Sostituisce(const TAnalisiStorica& t, int k) const {
    if (Best.Tentativo == 0)
        return true;
    if (Migliore(t, Best.Analisi, Parametri.Modo, Parametri.Punti))
        return true;
    // Attempts finish out of order: if attempt 7 is stored and attempt 3 ends later with equal
    // figures, 3 takes its place, while an equal attempt 9 does not.
    return k < Best.Tentativo && !Migliore(Best.Analisi, t, Parametri.Modo, Parametri.Punti);
}

TEsito TRicercaDistribuzione::Avvia(const TSistema& sistema, const TArchivio& archivio,
                                    const QString& cartellaMatrici, const TParametri& parametri,
                                    TProgresso progresso) {
    if (!Lavoratori.empty()) {
        if (Attivi.load() > 0)
            return TEsito::Fallito(QStringLiteral("La ricerca è già in corso."));
        // The earlier workers are done but still unjoined; joining them empties the list for the
        // new run.
        Attendi();
    }
    if (parametri.Tentativi < 1 || parametri.Tentativi > MassimoTentativi)
        return TEsito::Fallito(QStringLiteral("Il numero di tentativi va da 1 a 100000."));
    if (parametri.Punti < 0 || parametri.Punti > 10)
        return TEsito::Fallito(QStringLiteral("Il punteggio va da 0 a 10."));
    Parametri = parametri;
    if (!Parametri.Seme)
        Parametri.Seme =
            static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    Modello.Copia(sistema);
    TCruciverba& c = Modello.Cruciverba;
    c.NumeriSelezionati(Numeri);
    c.Esplora();
    Fisse = c.NumFisse > 0 ? c.Fisse : TCombinazione();
    Concorsi = TAnalisiStorica::Compatta(archivio);
    Matrici = cartellaMatrici;
    Progresso = std::move(progresso);
    Best = TMigliore();
    Best.Caselle = c.Caselle; // the grid as it was, should no attempt place the numbers
    ErroreColonne.reset();
    // Lavora increments before use, so attempts start at 1 and 0 stays free to mean no best yet.
    Prossimo = 0;
    Stop = false;
    FattiTotali = 0;
    RiuscitiTotali = 0;

    int thread =
        Parametri.Thread > 0 ? Parametri.Thread : static_cast<int>(std::thread::hardware_concurrency());
    // hardware_concurrency may return 0, which becomes 1 here; 8 threads for 3 attempts become 3.
    thread = std::clamp(thread, 1, Parametri.Tentativi);
    // Set before the first thread starts, since a quick worker may already decrement it while the
    // others are being created.
    Attivi = thread;
    for (int i = 0; i < thread; ++i)
        Lavoratori.emplace_back([this] { Lavora(); });
    return TEsito::Riuscito();
}

void TRicercaDistribuzione::Lavora() {
    // Each worker places and develops on its own copy and buffers, so the long part of an attempt
    // runs without the lock.
    TSistema sistema;
    sistema.Copia(Modello);
    T_GestoreListaColonne colonne;
    TSistema::TMatriciLette matrici;
    TAnalisiStorica analisi;
    std::vector<TMaschera> maschere;
    for (;;) {
        if (Stop.load())
            break;
        const int k = ++Prossimo;
        if (k > Parametri.Tentativi)
            break;
        // Seeding per attempt, not per worker, ties the random sequence to k whichever thread
        // draws it.
        GeneratoreCasuale().InizializzaRipetibile(SemeTentativo(*Parametri.Seme, k));
        TCombinazione numeri = Numeri;
        bool riuscito = sistema.Cruciverba.InserisciNumeri(1, 1, numeri, Fisse, true);
        if (riuscito) {
            const TEsito esito = sistema.SviluppaColonne(colonne, Matrici, &matrici);
            if (!esito) {
                // The same lines fail in every placement: the search cannot go on.
                std::lock_guard blocco(Blocco);
                // Several workers may fail before they see Stop; the first message is kept. A
                // failed attempt leaves the loop without being counted or reported.
                if (!ErroreColonne)
                    ErroreColonne = esito.Errore;
                Stop = true;
                break;
            }
            maschere.clear();
            for (const T_Colonna& col : colonne)
                maschere.push_back(MascheraColonna(col));
            analisi.Elabora(Concorsi, maschere, false);
            ++RiuscitiTotali;
        }
        std::lock_guard blocco(Blocco);
        // When the placement failed, analisi still holds an earlier attempt's figures, so riuscito
        // must be tested first. Comparing and storing under one lock keeps another worker from
        // changing Best in between.
        const bool nuovo = riuscito && Sostituisce(analisi, k);
        if (nuovo) {
            Best.Tentativo = k;
            Best.Caselle = sistema.Cruciverba.Caselle;
            Best.Analisi = analisi;
        }
        const int fatti = ++FattiTotali;
        // Blocco is still held here, which keeps Best unchanged during the call; a slow callback
        // delays the other workers.
        if (Progresso)
            Progresso({fatti, Parametri.Tentativi, nuovo ? &Best : nullptr});
    }
    --Attivi;
}

void TRicercaDistribuzione::Interrompi() {
    Stop = true;
}

void TRicercaDistribuzione::Attendi() {
    for (std::thread& t : Lavoratori)
        if (t.joinable())
            t.join();
    Lavoratori.clear();
}

TEsito TRicercaDistribuzione::Esegui(const TSistema& sistema, const TArchivio& archivio,
                                     const QString& cartellaMatrici, const TParametri& parametri,
                                     TProgresso progresso) {
    const TEsito avvio = Avvia(sistema, archivio, cartellaMatrici, parametri, std::move(progresso));
    if (!avvio)
        return avvio;
    Attendi();
    // An interrupted search also ends as Riuscito; Interrotta tells the two apart.
    if (ErroreColonne)
        return TEsito::Fallito(*ErroreColonne);
    return TEsito::Riuscito();
}
