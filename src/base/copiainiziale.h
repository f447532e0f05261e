#pragma once

#include <QString>
#include <QStringList>

// Installation data shipped beside the program (reduction matrices, background pictures) is copied
// into the user's folder on the first run, that is when that folder does not exist yet. An existing
// folder is never touched: the user may have replaced or removed files on purpose.
struct TEsitoCopiaIniziale {
    bool Ok = true;
    QString Errore;
    int Copiati = 0;
};

// Copies the files of `sorgente` whose names match `modelli` (whatever the letter case) into
// `destinazione`, made with its parents. The files are gathered in a temporary folder beside the
// destination and moved into place in one rename, so an interrupted copy leaves no half-filled
// folder that would stop later attempts. Nothing to copy creates nothing.
TEsitoCopiaIniziale CopiaCartellaIniziale(const QString& sorgente, const QString& destinazione,
                                          const QStringList& modelli);
