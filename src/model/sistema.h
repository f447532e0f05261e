#pragma once

#include <QDate>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>

#include "base/esito.h"
#include "model/abbonamento.h"
#include "model/combinazione.h"
#include "model/costi.h"
#include "model/cruciverba.h"
#include "model/elaborazionecruciverba.h"
#include "model/gestorelistacolonne.h"
#include "model/listasoci.h"
#include "model/logoprospetto.h"

// The edits of the first step that change the system, each by its control.
enum class TModificaSistema { Schema, Dimensioni, Fisse, Linee, Sviluppo, Garanzia };

// One complete system: the grid with its numbers, the development, the draw it is played for,
// the stake, the subscription, the participants, a comment and the logo of its summary sheet.
class TSistema {
public:
    // The number of the next draw: the archive's last draw number plus one. Start-up points it at
    // the archive; until then a new system is for draw 1.
    using TProssimoConcorso = std::function<int()>;

    explicit TSistema(TProssimoConcorso prossimoConcorso = {});

    QString NomeSistema;
    std::int32_t NumeroConcorso = 1;
    double DataConcorso = 0; // day count; the date only
    TLogoProspetto LogoProspetto;
    bool Puntata1Euro = true;
    TAbbonamentoConcorsi Abbonamento;
    TCruciverba Cruciverba;
    bool SenzaSchema = true;
    TElaborazioneCruciverba Elaborazione;
    TCombinazione Fisse;
    bool Modificato = false;
    bool PrimaVoltaSN = true;
    QStringList Commento;
    TListaSoci Soci;

    // Records an edit of the first step: the system counts as modified, and an edit of the grid's
    // shape (schema, size, fixed numbers, lines played) empties the grid, since its numbers were
    // placed for the old shape. The development and its guarantee keep the numbers.
    void Modifica(TModificaSistema modifica);
    static bool SvuotaNumeri(TModificaSistema modifica);

    void ImpostaProssimoConcorso(TProssimoConcorso prossimoConcorso) {
        ProssimoConcorso = std::move(prossimoConcorso);
    }

    // The empty default system: 10 x 10 without schema, rows and columns, every line integral,
    // 1 euro, the next draw on the next Tuesday, Thursday or Saturday. The subscription and the
    // comment stay as they were.
    void Clear();
    // Every field but the name and the draw-number source.
    void Copia(const TSistema& s);

    // The system file, written atomically. Neither changes NomeSistema.
    TEsito Salva(const QString& nome);
    bool Salva(QIODevice& file) const;
    // A file that ends early or holds impossible values is refused and leaves the system exactly
    // as it was. VersioneLetta() takes the file's version.
    TEsito Carica(const QString& nome);
    TEsito Carica(QIODevice& file);

    // Builds the playable entries from the explored grid and the matrix files of `cartellaMatrici`
    // (empty: the user's matrices folder). A line that cannot be developed stops the building:
    // the failure comes back with the message the user reads, the entries built so far kept.
    // With `lette`, matrices are read from disk once and kept there by file name for later calls
    // (the best-distribution search develops the same lines thousands of times).
    using TMatriciLette = std::map<QString, T_GestoreListaColonne>;
    TEsito SviluppaColonne(T_GestoreListaColonne& colonne, const QString& cartellaMatrici = QString(),
                           TMatriciLette* lette = nullptr);

    // Pricing with this system's stake and subscription.
    TParametriCosto ParametriCosto(bool schedinaDaUna, const TMatriceCostiRO* matrice) const;
    double CostoColonna(bool schedinaDaUna) const;
    // The participants, at least 1.
    std::int32_t NumeroDiSoci() const;

    // The arranged numbers of a reduced line: `fisse` holds the numbers common to every line, the
    // first `numFisse` of them the fixed numbers. They come first, in their order, then the line's
    // other numbers ascending; every number of the line is kept, however many are common.
    static TCombinazione DisponiFisse(const TCombinazione& linea, const TCombinazione& fisse, int numFisse);
    // Tuesday, Thursday or Saturday on or after `giorno`.
    static QDate ProssimoGiornoDiConcorso(QDate giorno);

private:
    TProssimoConcorso ProssimoConcorso;
};
