#pragma once

#include <QString>
#include <QStringList>

// What the desktop program's command line asks for, decided before any window exists (so
// "--version" works without a display). Qt's own options (-platform, -style, ...) are left to Qt;
// the remaining words are the system file to open.
enum class TAzioneAvvio { Avvia, Versione, Aiuto, Errore };

struct TOpzioniAvvio {
    TAzioneAvvio Azione = TAzioneAvvio::Avvia;
    QString Errore; // with TAzioneAvvio::Errore: the word that was not understood
};

// `argomenti` without the program's name.
TOpzioniAvvio AnalizzaOpzioniAvvio(const QStringList& argomenti);

// The system files named on the command line as absolute paths. Start-up makes the program's
// folder the current one, so a relative name ("mio.TSY" typed in a terminal) is taken from
// `cartellaAvvio`, the folder the program was started from.
QStringList FileDaAprire(const QStringList& argomenti, const QString& cartellaAvvio);

// The usage text printed by "--help" and, on standard error, after an unknown option.
QString UsoProgramma();
// The one line printed by "--version".
QString RigaVersione();
