/*
 * Declares the functions that carry out the console commands. They share one signature, the one
 * TComando keeps in its Gestore member, so a command table can store them and call them once the
 * options are parsed.
 */
#pragma once

// A forward declaration is enough here because the handlers take the arguments by reference; code
// that reads the members needs the full type.
struct TArgomenti;

// The handlers of the commands: each takes its parsed words and returns the exit code.
int ComandoIntegrali(const TArgomenti& a);
int ComandoNumeri(const TArgomenti& a);
int ComandoColonne(const TArgomenti& a);
int ComandoCosto(const TArgomenti& a);
int ComandoSpoglio(const TArgomenti& a);
int ComandoStorico(const TArgomenti& a);
int ComandoSistemi(const TArgomenti& a);
int ComandoStampa(const TArgomenti& a);
int ComandoProspetto(const TArgomenti& a);
int ComandoGenera(const TArgomenti& a);
int ComandoDistribuzione(const TArgomenti& a);
int ComandoProbabilita(const TArgomenti& a);
int ComandoArchivioEsporta(const TArgomenti& a);
int ComandoArchivioImporta(const TArgomenti& a);
int ComandoArchivioAggiorna(const TArgomenti& a);
int ComandoMatriciVerifica(const TArgomenti& a);
int ComandoMatriciGenera(const TArgomenti& a);
int ComandoMatriciMigliora(const TArgomenti& a);
int ComandoMatriciEsaustiva(const TArgomenti& a);
int ComandoMatriciComponi(const TArgomenti& a);
int ComandoMatriciComplementa(const TArgomenti& a);
int ComandoMatriciDeriva(const TArgomenti& a);
int ComandoMatriciImporta(const TArgomenti& a);
int ComandoMatriciRapporto(const TArgomenti& a);
