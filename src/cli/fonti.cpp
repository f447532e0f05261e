/*
 * Finds the folder of the installed matrices and reads an archive of draws into memory, printing
 * nothing itself.
 */
#include "cli/fonti.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "base/cartelle.h"
#include "base/datiinstallati.h"

QString MatriciInstallate(const QString& eseguibile) {
    const QString cartella = CartellaDatiInstallati(eseguibile);
    for (const QString& candidata :
         {Percorso(cartella, QStringLiteral("Matrici")), Percorso(cartella, QStringLiteral("../Matrici"))})
        if (QFileInfo(candidata).isDir())
            return QDir::cleanPath(candidata);
    // With neither folder present the first candidate comes back, so the caller may hold a path
    // that does not exist.
    return Percorso(cartella, QStringLiteral("Matrici"));
}

bool CaricaArchivio(const QString& nome, TArchivio& archivio) {
    QFile file(nome);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray contenuto = file.readAll();
    // readAll() can return partial data, so archivio is replaced only after this check.
    if (file.error() != QFileDevice::NoError)
        return false;
    archivio.Estrazioni = TArchivio::Leggi(QByteArrayView(contenuto));
    return true;
}
