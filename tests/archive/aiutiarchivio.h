#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "archive/archivio.h"
#include "base/cartelle.h"

// The folder of the archive fixtures; tests of other folders name it in their build.
#ifndef WFL_DATI_ARCHIVIO
#define WFL_DATI_ARCHIVIO WFL_TEST_DATA
#endif

// Aids of the tests on the draws folder's archive.
namespace AiutiArchivio {

inline QByteArray Leggi(const QString& nome) {
    QFile f(nome);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
inline void Scrivi(const QString& nome, const QByteArray& byte) {
    QDir().mkpath(QFileInfo(nome).path());
    QFile f(nome);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(byte);
}
// Three draws, the last one numbered 65535.
inline QByteArray Fixture() {
    return Leggi(QStringLiteral(WFL_DATI_ARCHIVIO "/archivio3.dat"));
}
inline QString FileArchivio() {
    return CartellaConcorsi() + QStringLiteral("/EstrazioniWinForLifeC.dat");
}
// The draws folder's archive, loaded.
inline TArchivio Caricato() {
    TArchivio archivio(TArchivio::Vuoto{});
    archivio.Carica();
    return archivio;
}

} // namespace AiutiArchivio
