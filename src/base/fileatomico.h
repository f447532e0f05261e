#pragma once

#include <QIODevice>
#include <QString>

#include <functional>

// Writes a file so that nothing replaces the old one until the new one is complete: the bytes go
// to a temporary file in the same folder, which is renamed over the old file only when the writer
// reports success and every byte reached the disk.
struct TEsitoSalvataggio {
    bool Ok = false;
    QString Errore;
    explicit operator bool() const { return Ok; }
};

using TScrittura = std::function<bool(QIODevice& dispositivo)>;

TEsitoSalvataggio SalvaAtomico(const QString& nomeFile, const TScrittura& scrittura);
