#pragma once

#include <QMap>
#include <QString>

// Where the download password lives: the desktop keyring when there is one. When the keyring
// cannot be reached the secret is kept in memory for the running session only, and the user is
// told so once.
class TDepositoSegreti {
public:
    virtual ~TDepositoSegreti() = default;
    // Empty when nothing is stored.
    virtual QString Leggi(const QString& chiave) = 0;
    // True when the secret is kept for good; false when it lives in memory for this session only.
    virtual bool Scrivi(const QString& chiave, const QString& valore) = 0;
    virtual void Elimina(const QString& chiave) = 0;
};

// The keyring through QtKeychain, with the in-memory fallback.
class TDepositoPortachiavi : public TDepositoSegreti {
public:
    QString Leggi(const QString& chiave) override;
    bool Scrivi(const QString& chiave, const QString& valore) override;
    void Elimina(const QString& chiave) override;

    // True once the keyring has refused to store something; the secrets then live in memory only.
    bool SoloSessione() const { return Sessione; }

private:
    void PassaASessione();

    bool Sessione = false;
    bool Avvisato = false;
    QMap<QString, QString> Memoria;
};

// Secrets in memory only (the command line and tests).
class TDepositoMemoria : public TDepositoSegreti {
public:
    QString Leggi(const QString& chiave) override { return Valori.value(chiave); }
    bool Scrivi(const QString& chiave, const QString& valore) override {
        Valori.insert(chiave, valore);
        return Durevole;
    }
    void Elimina(const QString& chiave) override { Valori.remove(chiave); }
    QMap<QString, QString> Valori;
    bool Durevole = true; // false: behaves as a keyring that refuses to store
};
