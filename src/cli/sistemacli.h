#pragma once

#include <QJsonArray>
#include <QString>

#include "cli/argomenti.h"
#include "model/gestorelistacolonne.h"
#include "model/matricecosti.h"
#include "model/sistema.h"

class TAnalisiStorica;

// A system file loaded for a command, with the matrix folder it is developed from.
struct TSistemaCli {
    TSistema Sistema;
    QString CartellaMatrici; // --matrici DIR, or the user's matrix folder
    T_GestoreListaColonne Colonne;

    // Loads the file; false (with the program's message on standard error) when it is refused.
    bool Carica(const QString& nome, const TArgomenti& a);
    // Builds the entries from the grid; false when a line cannot be developed (already reported).
    bool ImpostaColonne();
    // Loads the command's system file and builds its entries; checks and listings need every
    // cell filled. False when refused (already reported).
    bool Prepara(const TArgomenti& a);
    TMatriceCostiRO Matrice() const;
};

// The winning combination of --vincente; false after printing the number entry's message.
bool LeggiVincente(const TArgomenti& a, TCombinazione& vincente);

// The eleven summary rows (points 0..10) of a historical check as `storico --json` writes them;
// `distribuzione` answers the same rows for its best placement.
QJsonArray RigheStoricoJson(const TAnalisiStorica& analisi);

// The same summary as text, as `storico` and `distribuzione` print it: the heading, the eleven rows
// and the total won.
QString TabellaStoricoTesto(const TAnalisiStorica& analisi);
