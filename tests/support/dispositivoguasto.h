#pragma once

#include <QIODevice>

// A write-only device that accepts the first `limite` bytes and then fails, like a full disk.
class TDispositivoGuasto : public QIODevice {
public:
    explicit TDispositivoGuasto(qint64 limite) : Limite(limite) { open(QIODevice::WriteOnly); }
    QByteArray Scritti;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* dati, qint64 n) override {
        const qint64 spazio = Limite - Scritti.size();
        if (spazio <= 0) {
            setErrorString(QStringLiteral("Disco pieno"));
            return -1;
        }
        const qint64 presi = n < spazio ? n : spazio;
        Scritti.append(dati, presi);
        return presi;
    }

private:
    qint64 Limite;
};
