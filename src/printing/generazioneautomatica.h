#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

#include "base/esito.h"
#include "model/combinazione.h"
#include "model/gestorelistacolonne.h"
#include "model/logoprospetto.h"

class TArchivio;
class TFormStampaBollette;
class TRegistratorePagine;
class TGenColonneCasuali;
class TSistema;

// How the numbers of a generated system are drawn.
enum class TTecnicaGenerazione { Casuale, Scelta, Statistica };

struct TParametriGenerazione {
    static constexpr int MinimoSistemi = 1;
    static constexpr int MassimoSistemi = 200;
    static constexpr int MinimoNumeri = 15;
    static constexpr int MassimoNumeri = 20;

    int Quanti = 5;  // "Cruciverba da generare"
    int Numeri = 18; // "Quantità di numeri da inserire nello schema", fixed numbers included
    TTecnicaGenerazione Tecnica = TTecnicaGenerazione::Casuale;
    TCombinazione Scelti;    // the numbers picked on the board: they restrict every technique
    bool SoloCedola = false; // "Stampa solo la cedola e memorizza lo sviluppo"
};

// One system of a run, generated or not.
struct TSistemaGenerato {
    int Progressivo = 0;     // 1, 2, 3 ... in the run
    std::int32_t Numero = 0; // the printed number: the progressive, or the stored code
    TCombinazione Altri;     // the numbers drawn for the cells, fixed numbers apart
    TCombinazione Fisse;     // the fixed numbers drawn
    TCombinazione Numeri;    // the distinct numbers in its grid, ascending
    int Colonne = 0;         // its developed entries
    QString Errore;          // empty when it was generated
    bool Ok() const { return Errore.isEmpty(); }
};

struct TRisultatoGenerazione {
    QList<TSistemaGenerato> Sistemi;
    bool Interrotta = false; // stopped by the user after a system
    QList<int> NonGenerati() const;
    // "3 sistemi non generati: 2, 5, 9", or empty when every system was generated.
    QString Riepilogo() const;
};

// Generates a run of systems on the shape of a model system: same grid, black cells, lines,
// fixed count and development, fresh numbers drawn by a technique and placed at random. Each
// system is printed as numbered playslips, or only its stub is printed and its columns are stored
// under a five-digit code. The run works on a copy of the model, so the model's grid is exactly
// as before whatever happens; the printing object gets its own fields back at the end.
class TGenerazioneAutomatica {
public:
    // All three must outlive the object.
    TGenerazioneAutomatica(const TSistema& modello, TFormStampaBollette& stampa, const TArchivio& archivio);

    QString CartellaMatrici; // empty: the user's matrix folder
    QString CartellaCodici;  // empty: CartellaSistemiAutomatici()
    // The logo the stubs print; none: the model's own.
    std::optional<TLogoProspetto> Logo;
    // A fixed seed repeats the run: the same numbers, placements and codes.
    std::optional<std::uint64_t> Seme;
    // Prints the job the printing object is set up for; a failure comes back with the message for
    // the user, whom the caller tells. None: nothing is printed (the command line stores codes
    // without stubs).
    std::function<TEsito(TFormStampaBollette& stampa)> StampaSistema;
    // A StampaSistema that records every system's pages, one after another, into `tutte` (which
    // must outlive the run): the whole batch then goes into one PDF.
    static std::function<TEsito(TFormStampaBollette& stampa)> RegistraIn(TRegistratorePagine& tutte);
    // After each system: `fatti` of `quanti` done. False stops the run there.
    std::function<bool(int fatti, int quanti)> Avanzamento;

    // The least count of picked numbers "Casuale nell'ambito dei numeri" asks for.
    static int Minimo(int numeri) { return numeri; }
    // The caption of the technique with that minimum.
    static QString TestoScelta(int numeri);

    // Whether a run with these choices can draw every system's numbers; the refusal says why.
    TEsito Verifica(const TParametriGenerazione& p) const;
    // The run. Fails before the first system when Verifica refuses; otherwise succeeds, with the
    // systems that could not be generated listed in the result.
    TEsito Esegui(const TParametriGenerazione& p, TRisultatoGenerazione& risultato);

    // The stored codes of a folder that begin with `inizio`, ascending.
    static QStringList Codici(const QString& cartella, const QString& inizio = QString());
    static QString FileCodice(const QString& cartella, const QString& codice);

private:
    QString Cartella() const;
    // A free code of the folder, or 0 when every code is taken.
    std::int32_t NuovoCodice() const;
    bool GeneraUno(TSistema& sistema, TGenColonneCasuali& gen, int numeri, TSistemaGenerato& g);

    const TSistema& Modello;
    TFormStampaBollette& Stampa;
    const TArchivio& Archivio;
};
