#pragma once

#include "base/esito.h"

#include <functional>

#include <QIODevice>

// Writes a file so that nothing replaces the old one until the new one is complete: the bytes go
// to a temporary file in the same folder, which is renamed over the old file only when the writer
// reports success and every byte reached the disk.
using TScrittura = std::function<bool(QIODevice& dispositivo)>;

TEsito SalvaAtomico(const QString& nomeFile, const TScrittura& scrittura);
