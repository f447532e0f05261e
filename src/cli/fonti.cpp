#include "fonti.h"

#include <QBuffer>
#include <QFile>

bool CaricaArchivio(const QString& nome, TArchivio& archivio) {
    QFile file(nome);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray contenuto = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    QBuffer buffer(&contenuto);
    buffer.open(QIODevice::ReadOnly);
    archivio.Estrazioni = TArchivio::Leggi(buffer);
    return true;
}
