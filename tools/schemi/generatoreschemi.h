#pragma once

#include <QList>
#include <QString>

#include "model/cruciverba.h"

// The schemas shipped with the program, of our own design: each is built here cell by cell, so
// the files in data/Schemi can be written again byte for byte.
struct TSchemaSpedito {
    QString NomeFile;
    TCruciverba Schema;
};

QList<TSchemaSpedito> SchemiSpediti();

// Writes every shipped schema into `cartella`; false with the reason when a schema has cells that
// belong to no line or a file cannot be written.
bool GeneraSchemi(const QString& cartella, QString& errore);
