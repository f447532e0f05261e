/*
 * Builds a run of systems from one model grid by drawing numbers at random, developing their
 * columns and handing each system to a printing callback. Esegui drives the run: it checks the
 * request with Verifica, prepares the weights once, then for each system calls GeneraUno and, for
 * stub-only runs, saves the columns under a code from NuovoCodice. The columns travel through the
 * shared Stampa object, where GeneraUno leaves them for both saving and printing. One system's
 * failure is noted in its own result and the run goes on. RegistraIn supplies a job that records
 * pages instead of printing them.
 */
#include "printing/generazioneautomatica.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>

#include <algorithm>

#include "base/cartelle.h"
#include "model/casuale.h"
#include "model/gencolonnecasuali.h"
#include "model/sistema.h"
#include "printing/formstampabollette.h"
#include "printing/registratorepagine.h"
#include "printing/scritturapdf.h"

namespace {

constexpr std::int32_t PrimoCodice = 10000;
// With PrimoCodice this spans 10000 to 99999, so a code has five digits.
constexpr std::int32_t CodiciPossibili = 90000;
const QString EstensioneCodice = QStringLiteral(".cmb");
constexpr int TentativiPiazzamento = 10;

// The numbers of positive weight: the most one draw can give.
int Estraibili(const TGenColonneCasuali& gen) {
    // Pesi holds running totals, so a number has weight only where the total rises: totals 0, 3,
    // 3, 5 count numbers 1 and 3, not 2.
    int n = 0;
    for (std::size_t i = 1; i <= 20; ++i)
        n += gen.Pesi[i] > gen.Pesi[i - 1] ? 1 : 0;
    return n;
}

// Puts the printing object's fields back as they were when the run started.
class TRipristinoStampa {
public:
    // Takes copies by value, so it must be constructed before the run changes any of these fields.
    explicit TRipristinoStampa(TFormStampaBollette& s)
        : S(s), Sistema(s.Sistema), Colonne(s.Colonne), Opzioni(s.Opzioni), NumeroSistema(s.NumeroSistema),
          Nome(s.NomeDelSistema), Automatici(s.SistemiAutomatici), Cedola(s.CedolaPerProspetto),
          Taratura(s.StampaDiTaratura) {}
    ~TRipristinoStampa() {
        S.Sistema = Sistema;
        S.Colonne = Colonne;
        S.Opzioni = Opzioni;
        S.NumeroSistema = NumeroSistema;
        S.NomeDelSistema = Nome;
        S.SistemiAutomatici = Automatici;
        S.CedolaPerProspetto = Cedola;
        S.StampaDiTaratura = Taratura;
        // MaxSchedine is not saved but worked out again from the saved columns and options, which
        // keeps it in step with them.
        S.MaxSchedine = TOpzioniStampa::MaxSchedine(Colonne.NumeroDiColonne(), Opzioni.ColonnePerSchedina);
    }
    // A copy would put the same fields back a second time, at the end of its own life.
    TRipristinoStampa(const TRipristinoStampa&) = delete;
    TRipristinoStampa& operator=(const TRipristinoStampa&) = delete;

private:
    TFormStampaBollette& S;
    TSistema* Sistema;
    T_GestoreListaColonne Colonne;
    TOpzioniStampa Opzioni;
    qint32 NumeroSistema;
    QString Nome;
    bool Automatici;
    bool Cedola;
    bool Taratura;
};

} // namespace

// Gives positions in the run, not the codes that stub-only systems carry in Numero.
QList<int> TRisultatoGenerazione::NonGenerati() const {
    QList<int> elenco;
    for (const TSistemaGenerato& s : Sistemi)
        if (!s.Ok())
            elenco.append(s.Progressivo);
    return elenco;
}

// Empty when nothing failed; otherwise, with systems 3 and 7 failed, "2 sistemi non generati: 3,
// 7".
QString TRisultatoGenerazione::Riepilogo() const {
    const QList<int> elenco = NonGenerati();
    if (elenco.isEmpty())
        return {};
    QStringList numeri;
    for (int k : elenco)
        numeri.append(QString::number(k));
    const QString testa = elenco.size() == 1
                              ? QStringLiteral("1 sistema non generato: ")
                              : QString::number(elenco.size()) + QStringLiteral(" sistemi non generati: ");
    return testa + numeri.join(QStringLiteral(", "));
}

TGenerazioneAutomatica::TGenerazioneAutomatica(const TSistema& modello, TFormStampaBollette& stampa,
                                               const TArchivio& archivio)
    : Modello(modello), Stampa(stampa), Archivio(archivio) {}

// Shows the same Minimo that Verifica enforces for chosen numbers, so the text and the check
// agree.
QString TGenerazioneAutomatica::TestoScelta(int numeri) {
    return QStringLiteral("Casuale nell'ambito dei numeri (Minimo ") + QString::number(Minimo(numeri)) + u')';
}

QString TGenerazioneAutomatica::Cartella() const {
    return CartellaCodici.isEmpty() ? CartellaSistemiAutomatici() : CartellaCodici;
}

// NuovoCodice tests this path and Esegui saves to it; both must go through here, or a code could
// look free while its file exists.
QString TGenerazioneAutomatica::FileCodice(const QString& cartella, const QString& codice) {
    return cartella + u'/' + codice + EstensioneCodice;
}

QStringList TGenerazioneAutomatica::Codici(const QString& cartella, const QString& inizio) {
    // The beginning is compared as text, never used as a file pattern.
    const QStringList file =
        QDir(cartella).entryList({QStringLiteral("*") + EstensioneCodice}, QDir::Files, QDir::Name);
    QStringList codici;
    for (const QString& nome : file) {
        const QString codice = QFileInfo(nome).completeBaseName();
        if (codice.startsWith(inizio))
            codici.append(codice);
    }
    // The folder's order includes the extension, which can differ from that of the bare codes:
    // "12-a.cmb" comes before "12.cmb", but "12" before "12-a".
    std::sort(codici.begin(), codici.end());
    return codici;
}

// Returns the first failed check as a message to show. The limits in the first two messages are
// written out as text, so they must be changed together with the constants.
TEsito TGenerazioneAutomatica::Verifica(const TParametriGenerazione& p) const {
    if (p.Quanti < TParametriGenerazione::MinimoSistemi || p.Quanti > TParametriGenerazione::MassimoSistemi)
        return TEsito::Fallito(QStringLiteral("Si possono generare da 1 a 200 cruciverba"));
    if (p.Numeri < TParametriGenerazione::MinimoNumeri || p.Numeri > TParametriGenerazione::MassimoNumeri)
        return TEsito::Fallito(QStringLiteral("La quantità di numeri da inserire va da 15 a 20"));
    // The grid is explored on a local copy, leaving the model as it was.
    TCruciverba griglia;
    griglia.Copia(Modello.Cruciverba);
    griglia.Esplora();
    if (griglia.Combinazioni.isEmpty())
        return TEsito::Fallito(QStringLiteral("Il cruciverba non ha combinazioni da giocare"));
    const int fisse = griglia.NumFisse;
    // The requested quantity includes the fixed numbers: 18 with 4 fixed leaves 14 others, while
    // 15 with 15 fixed leaves none and is refused.
    const int altri = p.Numeri - fisse;
    if (altri < 1)
        return TEsito::Fallito(QStringLiteral("La quantità di numeri da inserire deve superare le fisse (") +
                               QString::number(fisse) + u')');
    if (p.Tecnica == TTecnicaGenerazione::Scelta && p.Scelti.NumeroDiNumeri < Minimo(p.Numeri))
        return TEsito::Fallito(QStringLiteral("La quantità di numeri selezionati è insufficiente"));

    TGenColonneCasuali gen(Archivio);
    // Esegui prepares its weights with these same arguments, so the count checked here is the one
    // the run will have.
    gen.PreparaPesi(p.Tecnica == TTecnicaGenerazione::Casuale, p.Tecnica == TTecnicaGenerazione::Statistica,
                    p.Scelti);
    const int estraibili = Estraibili(gen);
    // The larger of the two, not their sum, because GeneraUno draws the groups separately and a
    // number may come up in both: 14 others and 4 fixed need 14 drawable numbers.
    const int servono = std::max(altri, fisse);
    if (estraibili < servono) {
        const QString origine = p.Scelti.NumeroDiNumeri > 0
                                    ? QStringLiteral("I numeri selezionati sono ")
                                    : QStringLiteral("I numeri che la tecnica può estrarre sono ");
        return TEsito::Fallito(origine + QString::number(estraibili) +
                               QStringLiteral(": ne servono almeno ") + QString::number(servono) +
                               QStringLiteral(" per ogni cruciverba"));
    }
    return TEsito::Riuscito();
}

// Returns 0 when every code is taken. The code is not reserved: it counts as used only once its
// file exists, so the caller must save before asking for another.
std::int32_t TGenerazioneAutomatica::NuovoCodice() const {
    const QString cartella = Cartella();
    const auto libero = [&](std::int32_t c) {
        return !QFileInfo::exists(FileCodice(cartella, QString::number(c)));
    };
    // Codes are drawn at random; a crowded folder ends in a walk from a random start.
    for (int tentativo = 0; tentativo < 1000; ++tentativo) {
        const std::int32_t c = PrimoCodice + GeneratoreCasuale().Intero(CodiciPossibili);
        if (libero(c))
            return c;
    }
    const std::int32_t inizio = GeneratoreCasuale().Intero(CodiciPossibili);
    for (std::int32_t i = 0; i < CodiciPossibili; ++i) {
        // The remainder wraps the walk round, so each code is tried once: from a start of 89999
        // the first is 99999 and the next 10000.
        const std::int32_t c = PrimoCodice + (inizio + i) % CodiciPossibili;
        if (libero(c))
            return c;
    }
    return 0;
}

// Fills `g` and leaves the developed columns in Stampa.Colonne, replacing the previous system's.
// On false, `g.Errore` holds the reason; true means there is at least one column.
bool TGenerazioneAutomatica::GeneraUno(TSistema& sistema, TGenColonneCasuali& gen, int numeri,
                                       TSistemaGenerato& g) {
    TCruciverba& c = sistema.Cruciverba;
    // The other numbers and the fixed ones are drawn apart: a fixed number drawn among the
    // others is placed once, so the grid then holds one distinct number fewer.
    gen.ColonnaCasuale(numeri - c.NumFisse, g.Altri, false);
    gen.ColonnaCasuale(c.NumFisse, g.Fisse, false);
    // The placement is random and may paint itself into a corner: the same numbers are placed
    // afresh a few times before the system counts as not generated.
    bool piazzati = false;
    for (int tentativo = 0; tentativo < TentativiPiazzamento && !piazzati; ++tentativo) {
        // A fresh copy for each attempt, so whatever the placement does to it, the next attempt
        // and the result still have the full draw.
        TCombinazione altri = g.Altri;
        piazzati = c.InserisciNumeri(1, 1, altri, g.Fisse, true);
    }
    if (!piazzati) {
        g.Errore = QStringLiteral("i numeri non trovano posto nel cruciverba");
        return false;
    }
    // Read back from the grid instead of joining the two draws, since a number present in both
    // must appear once: 12 others and 4 fixed sharing one give 15.
    c.NumeriSelezionati(g.Numeri);
    g.Numeri.Ordina();
    const TEsito esito = sistema.SviluppaColonne(Stampa.Colonne, CartellaMatrici);
    if (!esito) {
        g.Errore = esito.Errore;
        return false;
    }
    g.Colonne = Stampa.Colonne.NumeroDiColonne();
    // A development can succeed and still yield nothing; that counts as a failure, as there would
    // be no playslip to fill.
    if (g.Colonne == 0) {
        g.Errore = QStringLiteral("nessuna combinazione sviluppata");
        return false;
    }
    return true;
}

// Fails only when the request is refused or the folder cannot be made. Systems that could not be
// generated or printed still give a successful outcome, so callers must look in `risultato` too.
TEsito TGenerazioneAutomatica::Esegui(const TParametriGenerazione& p, TRisultatoGenerazione& risultato) {
    risultato = TRisultatoGenerazione();
    const TEsito verifica = Verifica(p);
    if (!verifica)
        return verifica;
    const QString cartella = Cartella();
    if (p.SoloCedola && !QDir().mkpath(cartella))
        return TEsito::Fallito(QStringLiteral("Impossibile creare la cartella ") + cartella);

    // NuovoCodice draws from this generator as well, so the seed also governs the codes tried;
    // which one is accepted still depends on the files already in the folder.
    if (Seme)
        GeneratoreCasuale().InizializzaRipetibile(*Seme);
    TGenColonneCasuali gen(Archivio);
    gen.PreparaPesi(p.Tecnica == TTecnicaGenerazione::Casuale, p.Tecnica == TTecnicaGenerazione::Statistica,
                    p.Scelti);

    // The systems are built on a copy: the model's grid is never touched.
    TSistema sistema;
    sistema.Copia(Modello);
    sistema.NomeSistema = Modello.NomeSistema;
    if (Logo)
        sistema.LogoProspetto.Copia(*Logo);

    // Declared after `sistema` so that it is destroyed first: Stampa.Sistema points back to its
    // old system before the local one goes, on every way out.
    TRipristinoStampa ripristino(Stampa);
    Stampa.Sistema = &sistema;
    const int quanti = p.Quanti;
    for (int k = 1; k <= quanti; ++k) {
        TSistemaGenerato g;
        g.Progressivo = k;
        g.Numero = k;
        QString file;
        if (GeneraUno(sistema, gen, p.Numeri, g) && p.SoloCedola) {
            // The code replaces the position in the run as the number to print; Progressivo keeps
            // the position for the summary.
            g.Numero = NuovoCodice();
            if (g.Numero == 0) {
                g.Errore = QStringLiteral("non ci sono più codici liberi");
            } else {
                file = FileCodice(cartella, QString::number(g.Numero));
                const TEsito salvato = Stampa.Colonne.SalvaSuFile(file);
                if (!salvato) {
                    g.Errore = salvato.Errore;
                    // An empty `file` means that nothing was saved, which the removal after a
                    // failed print relies on.
                    file.clear();
                }
            }
        }
        // Without a callback the systems are generated, and saved if asked, but not printed.
        if (g.Ok() && StampaSistema) {
            Stampa.NumeroSistema = g.Numero;
            Stampa.SistemiAutomatici = true;
            Stampa.CedolaPerProspetto = p.SoloCedola;
            Stampa.StampaDiTaratura = false;
            // Each system prints its stub and then all its playslips.
            Stampa.Opzioni.Cedolina = true;
            Stampa.Opzioni.Tabulato = false;
            Stampa.Opzioni.Tutte = true;
            // Must follow the new columns and options, from which it works out the playslips to
            // print.
            Stampa.ImpostaTutto();
            Stampa.ImpostaCedolaGenerale();
            if (!StampaSistema(Stampa)) {
                g.Errore = QStringLiteral("stampa non riuscita");
                // Nobody could learn the code of a stub that was not printed.
                if (!file.isEmpty())
                    QFile::remove(file);
            }
        }
        risultato.Sistemi.append(g);
        // Progress is reported after the last system too, but a stop request there is ignored
        // because nothing is left to skip: of 5 systems, false at 3 marks the run interrupted,
        // false at 5 does not.
        if (Avanzamento && !Avanzamento(k, quanti) && k < quanti) {
            risultato.Interrotta = true;
            break;
        }
    }
    return TEsito::Riuscito();
}

// The returned job keeps a reference to `tutte`, which must outlive it. Successive systems add
// their pages at the end, in run order.
std::function<TEsito(TFormStampaBollette&)> TGenerazioneAutomatica::RegistraIn(TRegistratorePagine& tutte) {
    return [&tutte](TFormStampaBollette& f) {
        QPrinter modello(QPrinter::HighResolution);
        PreparaStampantePdf(modello, QString());
        // Each system is recorded apart and copied over only on success, so a failed job leaves no
        // partial pages in `tutte`.
        TRegistratorePagine pagine;
        TEsito esito = f.PreparaSelezione();
        if (esito)
            esito = f.Esegui(modello, true, &pagine);
        if (!esito)
            return esito;
        // The page size comes from the first system recorded, and has to be taken before its pages
        // are added, while the count is still zero.
        if (tutte.NumeroPagine() == 0)
            tutte.DimensioneMM = pagine.DimensioneMM;
        for (int i = 0; i < pagine.NumeroPagine(); ++i)
            tutte.NuovaPagina() = pagine.Pagina(i);
        return TEsito::Riuscito();
    };
}
