#pragma once

#include <QString>

#include "archivio.h"

// Reads an archive file in the 221-byte record format; false when it cannot be read.
bool CaricaArchivio(const QString& nome, TArchivio& archivio);
