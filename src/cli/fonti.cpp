#include "fonti.h"

#include <QFile>

bool CaricaArchivio(const QString& nome, TArchivio& archivio) {
    QFile file(nome);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray contenuto = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    archivio.Estrazioni = TArchivio::Leggi(QByteArrayView(contenuto));
    return true;
}
