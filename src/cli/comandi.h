#pragma once

#include <QStringList>

// Each command takes the words after its name and returns the exit code.
int ComandoIntegrali(const QStringList& parole);
int ComandoNumeri(const QStringList& parole);
int ComandoColonne(const QStringList& parole);
int ComandoCosto(const QStringList& parole);
int ComandoSpoglio(const QStringList& parole);
int ComandoStorico(const QStringList& parole);
int ComandoSistemi(const QStringList& parole);
int ComandoStampa(const QStringList& parole);
int ComandoProspetto(const QStringList& parole);
int ComandoGenera(const QStringList& parole);
int ComandoDistribuzione(const QStringList& parole);
int ComandoArchivio(const QStringList& parole);
int ComandoProbabilita(const QStringList& parole);
