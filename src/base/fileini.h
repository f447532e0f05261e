#pragma once

#include <QString>
#include <QStringList>

#include "base/fileatomico.h"

// An INI file with the semantics of the Windows profile services: sections and keys are found
// whatever their letter case, values are kept raw (no escaping), blanks around keys and values are
// ignored, lines that are neither a section nor a key (comments, garbage) are kept as they are.
// A new key goes at the end of its section, a new section at the end of the file. The file is in
// Windows-1252 with CRLF line ends; changes reach the disk only through Salva(), atomically.
class TFileIni {
public:
    TFileIni() = default;
    explicit TFileIni(const QString& nomeFile);

    // Reads the file; a missing file gives an empty profile. False when it exists but cannot be read.
    bool Carica(const QString& nomeFile);
    TEsito Salva() const;
    TEsito SalvaCome(const QString& nomeFile) const;

    const QString& NomeFile() const { return Nome; }

    bool EsisteSezione(const QString& sezione) const;
    bool EsisteChiave(const QString& sezione, const QString& chiave) const;
    QStringList Sezioni() const;
    QStringList Chiavi(const QString& sezione) const;

    QString LeggiTesto(const QString& sezione, const QString& chiave, const QString& predefinito = {}) const;
    // A missing key or a value that is not a decimal integer gives the default.
    qint32 LeggiIntero(const QString& sezione, const QString& chiave, qint32 predefinito) const;
    // Read as an integer: non-zero is true.
    bool LeggiBool(const QString& sezione, const QString& chiave, bool predefinito) const;

    void ScriviTesto(const QString& sezione, const QString& chiave, const QString& valore);
    void ScriviIntero(const QString& sezione, const QString& chiave, qint32 valore);
    void ScriviBool(const QString& sezione, const QString& chiave, bool valore);
    void EliminaChiave(const QString& sezione, const QString& chiave);

    QByteArray Contenuto() const;
    void ImpostaContenuto(const QByteArray& byte);

private:
    // Index of the section header line, or -1.
    qsizetype TrovaSezione(const QString& sezione) const;
    // Index of the key line within the section that starts at `inizio`, or -1.
    qsizetype TrovaChiave(qsizetype inizio, const QString& chiave) const;
    // First line after the section's last key line.
    qsizetype FineSezione(qsizetype inizio) const;

    QString Nome;
    QStringList Righe;
};
