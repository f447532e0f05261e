/*
 * Builds an invariant matrix by choosing whole block orbits until every target orbit is covered.
 * The constructor tabulates which orbits cover which, in both directions; Genera then runs Goloso
 * for a first cover, Ricerca to lighten it until the bound or the deadline, and Espandi to turn
 * the best choice into blocks. After Azzera the choice changes through Aggiungi and Togli, which
 * keep Scelte, Conta and Scoperti in step. Guadagno and Perdita price a change from those counts
 * and the weights in Valore without making it.
 */
#include "matrici/coperturaorbite.h"

#include <algorithm>
#include <chrono>

#include "matrici/generatorematrici.h"

namespace {
using Orologio = std::chrono::steady_clock;
} // namespace

TCoperturaOrbite::TCoperturaOrbite(const TParametriMatrice& parametri, const TSceltaGruppo& scelta,
                                   std::uint64_t seme)
    : P(parametri), Gruppo(parametri.Liberi(), scelta), Caso(seme) {
    const int v = P.Liberi();
    // Leaving here keeps Blocchi and Bersagli null, which Genera takes as nothing to search; the
    // private methods use them without a check.
    if (v <= P.PerRecord() || Gruppo.Ordine() == 0)
        return;
    Blocchi = std::make_unique<TOrbite>(Gruppo, v, P.PerRecord());
    Bersagli = std::make_unique<TOrbite>(Gruppo, v, P.Bersaglio());

    // A block orbit covers the orbit of every subset its smallest block covers, and nothing else.
    const std::size_t nb = Blocchi->Quante();
    const std::size_t nt = Bersagli->Quante();
    Timbro.assign(nt, 0);
    std::vector<std::int64_t> quanti(nt + 1, 0);
    InizioCopre.assign(nb + 1, 0);
    for (std::size_t b = 0; b < nb; ++b) {
        ++TimbroCorrente;
        PerOgniCoperto(P, Blocchi->Rappresentante(b), [&](std::uint32_t s) {
            const std::int32_t t = Bersagli->Orbita(s);
            // One block can cover several subsets of the same orbit; the stamp lets each target
            // orbit enter the list of b once, so Conta later counts orbits and not subsets.
            if (Timbro[static_cast<std::size_t>(t)] != TimbroCorrente) {
                Timbro[static_cast<std::size_t>(t)] = TimbroCorrente;
                Copre.push_back(t);
                ++quanti[static_cast<std::size_t>(t) + 1];
            }
        });
        InizioCopre[b + 1] = static_cast<std::int64_t>(Copre.size());
    }
    // Running sums turn the counts, stored one place ahead, into starts: counts 2, 0, 3 are held
    // as 0, 2, 0, 3 and become 0, 2, 2, 5. The starts are copied before the fill below, which
    // advances quanti as write positions.
    for (std::size_t t = 0; t < nt; ++t)
        quanti[t + 1] += quanti[t];
    InizioCopertoDa = quanti;
    CopertoDa.resize(Copre.size());
    for (std::size_t b = 0; b < nb; ++b)
        for (std::int64_t i = InizioCopre[b]; i < InizioCopre[b + 1]; ++i) {
            std::int64_t& posto = quanti[static_cast<std::size_t>(Copre[static_cast<std::size_t>(i)])];
            CopertoDa[static_cast<std::size_t>(posto++)] = static_cast<std::int32_t>(b);
        }
    Azzera();
}

// Every weight goes back to its orbit's size, so what an earlier search added does not carry over.
void TCoperturaOrbite::Azzera() {
    const std::size_t nt = Bersagli->Quante();
    Conta.assign(nt, 0);
    Scoperti.Azzera(nt, true);
    Valore.resize(nt);
    for (std::size_t t = 0; t < nt; ++t)
        Valore[t] = Bersagli->Dimensione(t);
    Scelte.Azzera(Blocchi->Quante(), false);
}

// Only passages between 0 and 1 touch Scoperti: a target covered by two chosen orbits that loses
// one goes from 2 to 1 and stays covered.
void TCoperturaOrbite::Segna(std::int32_t bersaglio, int passo) {
    const std::size_t t = static_cast<std::size_t>(bersaglio);
    if (passo > 0) {
        if (Conta[t]++ == 0)
            Scoperti.Togli(bersaglio);
    } else if (--Conta[t] == 0) {
        Scoperti.Aggiungi(bersaglio);
    }
}

void TCoperturaOrbite::Aggiungi(std::int32_t orbita) {
    const std::size_t b = static_cast<std::size_t>(orbita);
    Scelte.Aggiungi(orbita);
    for (std::int64_t i = InizioCopre[b]; i < InizioCopre[b + 1]; ++i)
        Segna(Copre[static_cast<std::size_t>(i)], +1);
}

void TCoperturaOrbite::Togli(std::int32_t orbita) {
    const std::size_t b = static_cast<std::size_t>(orbita);
    Scelte.Togli(orbita);
    for (std::int64_t i = InizioCopre[b]; i < InizioCopre[b + 1]; ++i)
        Segna(Copre[static_cast<std::size_t>(i)], -1);
}

// A new stamp value voids every mark at once without clearing the list. When the counter wraps to
// 0 old marks could match again, so the list is cleared and counting restarts at 1.
void TCoperturaOrbite::NuovoTimbro() {
    if (++TimbroCorrente == 0) {
        std::fill(Timbro.begin(), Timbro.end(), 0);
        TimbroCorrente = 1;
    }
}

std::int64_t TCoperturaOrbite::Guadagno(std::int32_t orbita) {
    // Also marks the targets of the orbit, which Perdita then leaves out.
    NuovoTimbro();
    const std::size_t b = static_cast<std::size_t>(orbita);
    std::int64_t guadagno = 0;
    for (std::int64_t i = InizioCopre[b]; i < InizioCopre[b + 1]; ++i) {
        const std::size_t t = static_cast<std::size_t>(Copre[static_cast<std::size_t>(i)]);
        Timbro[t] = TimbroCorrente;
        if (Conta[t] == 0)
            guadagno += Valore[t];
    }
    return guadagno;
}

// Meant for a chosen orbit: when Conta is 1 the single cover is then its own, and removing it
// uncovers the target.
std::int64_t TCoperturaOrbite::Perdita(std::int32_t orbita) const {
    const std::size_t b = static_cast<std::size_t>(orbita);
    std::int64_t perdita = 0;
    for (std::int64_t i = InizioCopre[b]; i < InizioCopre[b + 1]; ++i) {
        const std::size_t t = static_cast<std::size_t>(Copre[static_cast<std::size_t>(i)]);
        if (Conta[t] == 1 && Timbro[t] != TimbroCorrente)
            perdita += Valore[t];
    }
    return perdita;
}

std::int64_t TCoperturaOrbite::Peso() const {
    std::int64_t peso = 0;
    for (const std::int32_t o : Scelte)
        peso += Blocchi->Dimensione(static_cast<std::size_t>(o));
    return peso;
}

void TCoperturaOrbite::Goloso() {
    // Each step the orbit that covers most new subsets per block it costs.
    Azzera();
    while (!Scoperti.empty()) {
        std::int32_t scelta = -1;
        double meglio = -1;
        for (std::size_t b = 0; b < Blocchi->Quante(); ++b) {
            if (Scelte.Contiene(static_cast<std::int32_t>(b)))
                continue;
            std::int64_t nuovi = 0;
            for (std::int64_t i = InizioCopre[b]; i < InizioCopre[b + 1]; ++i) {
                const std::size_t t = static_cast<std::size_t>(Copre[static_cast<std::size_t>(i)]);
                if (Conta[t] == 0)
                    nuovi += Bersagli->Dimensione(t);
            }
            // 12 new subsets from an orbit of 4 blocks yield 3 and beat 15 from one of 6, which
            // yield 2.5; on equal yields the lower index stays.
            const double resa = static_cast<double>(nuovi) / static_cast<double>(Blocchi->Dimensione(b));
            if (resa > meglio) {
                meglio = resa;
                scelta = static_cast<std::int32_t>(b);
            }
        }
        Aggiungi(scelta);
    }
}

TCoperturaOrbite::TBlocchi TCoperturaOrbite::Genera(double secondi) {
    if (!Blocchi)
        return {};
    // Goloso leaves its cover in Scelte, where Ricerca starts; migliore is a separate copy because
    // the search goes on changing Scelte. The greedy start is not timed against `secondi`.
    Goloso();
    std::vector<std::int32_t> migliore = Scelte.Elementi();
    if (Diario)
        Diario(QStringLiteral("%1 orbite di blocchi, %2 di sottoinsiemi; goloso %3 blocchi")
                   .arg(Blocchi->Quante())
                   .arg(Bersagli->Quante())
                   .arg(Peso()));
    Ricerca(secondi, migliore);
    return Espandi(migliore);
}

void TCoperturaOrbite::Ricerca(double secondi, std::vector<std::int32_t>& migliore) {
    const auto scadenza = Orologio::now() + std::chrono::duration_cast<Orologio::duration>(
                                                std::chrono::duration<double>(secondi));
    // The bound holds for any design with these parameters, so for invariant ones too: a cover
    // that reaches it ends the search.
    const std::int64_t limite = TGeneratoreMatrici(P, 0).LimiteInferiore();
    std::int64_t pesoMigliore = Peso();
    // When each orbit last came in or went out: ties go to the one left alone longest.
    std::vector<std::int64_t> eta(Blocchi->Quante(), 0);
    const auto primaDi = [&](std::int32_t a, std::int32_t b) {
        return eta[static_cast<std::size_t>(a)] < eta[static_cast<std::size_t>(b)];
    };
    std::int32_t entrata = -1;
    std::int32_t uscita = -1;
    for (std::int64_t mossa = 1;; ++mossa) {
        if (Scoperti.empty()) {
            const std::int64_t peso = Peso();
            if (peso < pesoMigliore) {
                pesoMigliore = peso;
                migliore = Scelte.Elementi();
                if (Diario)
                    Diario(QStringLiteral("%1 blocchi in %2 orbite").arg(peso).arg(Scelte.size()));
            }
            if (peso <= limite || Scelte.size() <= 1)
                return;
            // Away goes the orbit whose loss costs least per block it saves.
            NuovoTimbro();
            std::int32_t via = Scelte[0];
            double meno = -1;
            for (const std::int32_t o : Scelte) {
                const double resa = static_cast<double>(Perdita(o)) /
                                    static_cast<double>(Blocchi->Dimensione(static_cast<std::size_t>(o)));
                if (meno < 0 || resa < meno) {
                    meno = resa;
                    via = o;
                }
            }
            // If the loss was 0 the cover is still whole, and the next turn records it as lighter.
            // This branch does not read the clock, but a run of such turns ends because each
            // leaves one orbit fewer.
            Togli(via);
            eta[static_cast<std::size_t>(via)] = mossa;
            continue;
        }
        // A step weighs every orbit that covers the target: with large lists one step costs
        // milliseconds, so the clock is read every step.
        if (Orologio::now() >= scadenza)
            return;
        // A step: the chosen orbit whose loss costs least goes out (not the one that just came
        // in), then of the orbits covering a random uncovered target the one that gains most
        // comes in (not the one that just went out). Targets still uncovered then weigh more,
        // so that the search leaves the places where it keeps failing.
        NuovoTimbro();
        std::int32_t esce = -1;
        std::int64_t perdita = 0;
        for (const std::int32_t o : Scelte) {
            if (o == entrata)
                continue;
            const std::int64_t p = Perdita(o);
            if (esce < 0 || p < perdita || (p == perdita && primaDi(o, esce))) {
                esce = o;
                perdita = p;
            }
        }
        // When the choice is empty or holds just the orbit that came in last, esce is still -1:
        // nothing goes out and uscita keeps its earlier value.
        if (esce >= 0) {
            Togli(esce);
            eta[static_cast<std::size_t>(esce)] = mossa;
            uscita = esce;
        }
        // Scoperti cannot be empty here: it was not before the removal, and Togli can only add to
        // it.
        const std::size_t u =
            static_cast<std::size_t>(Scoperti[static_cast<std::size_t>(Caso() % Scoperti.size())]);
        std::int32_t entra = -1;
        std::int64_t guadagno = 0;
        // Since u is uncovered, none of the orbits listed for it is in Scelte, so the one picked
        // can be added without counting it twice.
        for (std::int64_t i = InizioCopertoDa[u]; i < InizioCopertoDa[u + 1]; ++i) {
            const std::int32_t o = CopertoDa[static_cast<std::size_t>(i)];
            if (o == uscita)
                continue;
            const std::int64_t g = Guadagno(o);
            if (entra < 0 || g > guadagno || (g == guadagno && primaDi(o, entra))) {
                entra = o;
                guadagno = g;
            }
        }
        if (entra < 0) // only the orbit that just went out covers the target
            entra = uscita;
        Aggiungi(entra);
        eta[static_cast<std::size_t>(entra)] = mossa;
        entrata = entra;
        // A target orbit of size 4 left uncovered for three steps weighs 4 + 3 * 4 = 16, in both
        // Guadagno and Perdita. The search never lowers a weight, even once the target is covered.
        for (const std::int32_t t : Scoperti)
            Valore[static_cast<std::size_t>(t)] += Bersagli->Dimensione(static_cast<std::size_t>(t));
    }
}

// Distinct orbits share no block, so the joined lists repeat none as long as `orbite` has no
// duplicates.
TCoperturaOrbite::TBlocchi TCoperturaOrbite::Espandi(const std::vector<std::int32_t>& orbite) const {
    TBlocchi blocchi;
    for (const std::int32_t o : orbite) {
        const std::vector<std::uint32_t> elementi = Blocchi->Elementi(static_cast<std::size_t>(o));
        blocchi.insert(blocchi.end(), elementi.begin(), elementi.end());
    }
    return blocchi;
}
