#pragma once

#include <QString>

#include "archive/archivio.h"

// The installation's matrices for an executable at `eseguibile`: share/tessara-winforlife/Matrici
// when installed; in the build tree, beside the desktop program one folder up.
QString MatriciInstallate(const QString& eseguibile);

// Reads an archive file in the 221-byte record format; false when it cannot be read.
bool CaricaArchivio(const QString& nome, TArchivio& archivio);
