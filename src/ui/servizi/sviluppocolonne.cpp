/*
 * Develops the system's columns and passes the outcome, failure message included, through
 * MostraEsito.
 */
#include "ui/servizi/sviluppocolonne.h"

#include "model/sistema.h"
#include "ui/servizi/mostraesito.h"

bool ImpostaColonne(TSistema& sistema, T_GestoreListaColonne& colonne, const QString& cartellaMatrici) {
    return MostraEsito(sistema.SviluppaColonne(colonne, cartellaMatrici));
}
