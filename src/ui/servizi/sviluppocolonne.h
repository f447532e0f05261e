#pragma once

#include <QString>

class TSistema;
class T_GestoreListaColonne;

// Builds the system's playable entries from the matrices of `cartellaMatrici` (empty: the user's
// matrices folder); when a line cannot be developed the user reads why. False after the message.
bool ImpostaColonne(TSistema& sistema, T_GestoreListaColonne& colonne, const QString& cartellaMatrici = {});
