/*
 * Loads the draws archive whole into memory as fixed-size records and writes it back whole. Carica
 * keeps a SHA-256 digest of the bytes it read from the draws folder, a successful save there
 * renews it, and SalvaSeInvariato compares it with the file on disk to notice that another program
 * wrote in between. Both ways of saving to the draws folder take the lock first and end in
 * ScriviCartellaConcorsi. A save to another folder takes no lock and leaves the digest as it was.
 */
#include "archive/archivio.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>

#include <QFile>
#include <algorithm>

#include "archive/bloccoarchivio.h"
#include "base/cartelle.h"
#include "base/fileatomico.h"

const QString TArchivio::NomeFile = QStringLiteral("EstrazioniWinForLifeC.dat");
const QString TArchivio::TestoSalvataggioFallito = QStringLiteral("Impossibile Salvare gli archivi");

namespace {

// The digest of the bytes of a file; empty when it does not exist, a fixed mark when unreadable.
QByteArray ImprontaFile(const QString& nome) {
    QFile file(nome);
    if (!file.exists())
        return {};
    // This mark is neither empty nor 32 bytes long, so it can equal no stored digest: an
    // unreadable file counts as changed and is not overwritten.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArrayLiteral("illeggibile");
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result();
}

QByteArray ImprontaByte(QByteArrayView byte) {
    return QCryptographicHash::hash(byte, QCryptographicHash::Sha256);
}

} // namespace

QString TArchivio::PercorsoFile(const QString& cartellaBackup) {
    const QString cartella = cartellaBackup.isEmpty() ? CartellaConcorsi() : cartellaBackup;
    return TrovaFile(Percorso(cartella, NomeFile));
}

std::vector<TEstrazione> TArchivio::Leggi(QIODevice& dispositivo) {
    std::vector<TEstrazione> estrazioni;
    // A sequential device does not know its full size in advance, so room is reserved only for the
    // others.
    if (!dispositivo.isSequential())
        estrazioni.reserve(static_cast<std::size_t>(dispositivo.size() / TEstrazione::DimensioneRecord + 1));
    for (;;) {
        TEstrazione e;
        if (!e.Carica(dispositivo))
            break;
        estrazioni.push_back(e);
    }
    return estrazioni;
}

std::vector<TEstrazione> TArchivio::Leggi(QByteArrayView byte) {
    std::vector<TEstrazione> estrazioni;
    estrazioni.reserve(static_cast<std::size_t>(byte.size() / TEstrazione::DimensioneRecord + 1));
    const TEstrazione predefinita;
    // The last slice may be short: 500 bytes give slices at 0, 221 and 442, the last of 58 bytes,
    // hence three draws.
    for (qsizetype inizio = 0; inizio < byte.size(); inizio += TEstrazione::DimensioneRecord) {
        estrazioni.push_back(predefinita);
        estrazioni.back().Carica(
            byte.sliced(inizio, std::min<qsizetype>(TEstrazione::DimensioneRecord, byte.size() - inizio)));
    }
    return estrazioni;
}

bool TArchivio::Scrivi(QIODevice& dispositivo) const {
    for (const TEstrazione& e : Estrazioni)
        if (!e.Salva(dispositivo))
            return false;
    return true;
}

TEsito TArchivio::Carica(const QString& cartellaBackup) {
    QFile file(PercorsoFile(cartellaBackup));
    // A new installation has no archive yet: that is an empty archive, not a failure. A file
    // that exists and cannot be read still is one.
    if (cartellaBackup.isEmpty() && !file.exists()) {
        Estrazioni.clear();
        // An empty digest is also what ImprontaFile gives for a missing file, so the first
        // SalvaSeInvariato of a new installation goes through.
        Impronta.clear();
        return TEsito::Riuscito();
    }
    bool ok = file.open(QIODevice::ReadOnly);
    QByteArray contenuto;
    if (ok) {
        contenuto = file.readAll();
        // readAll gives back what it got even when the read broke off; the error state tells a
        // complete file from a cut one.
        ok = file.error() == QFileDevice::NoError;
    }
    if (!ok) {
        if (!cartellaBackup.isEmpty())
            return TEsito::Fallito(QStringLiteral("Impossibile ripristinare gli archivi."));
        Estrazioni.assign(1, TEstrazione());
        return TEsito::Fallito(QStringLiteral("Impossibile caricare gli archivi."));
    }
    Estrazioni = Leggi(QByteArrayView(contenuto));
    // After a restore the digest still describes the draws folder's file, which is the one
    // SalvaSeInvariato will compare.
    if (cartellaBackup.isEmpty())
        Impronta = ImprontaByte(contenuto);
    return TEsito::Riuscito();
}

TEsito TArchivio::ScriviCartellaConcorsi() const {
    QByteArray byte;
    {
        QBuffer buffer(&byte);
        buffer.open(QIODevice::WriteOnly);
        Scrivi(buffer);
    }
    if (!SalvaAtomico(PercorsoFile({}), [&byte](QIODevice& d) { return d.write(byte) == byte.size(); }))
        return TEsito::Fallito(TestoSalvataggioFallito);
    // Renewed only after the write succeeded, from the same bytes, so a second save by this object
    // does not mistake its own file for a foreign change.
    Impronta = ImprontaByte(byte);
    return TEsito::Riuscito();
}

TEsito TArchivio::Salva(const QString& cartellaBackup) const {
    if (cartellaBackup.isEmpty()) {
        // The draws folder is not made at start-up; the first save (a restore, a download) makes it.
        QDir().mkpath(CartellaConcorsi());
        TBloccoArchivio blocco(PercorsoFile({}));
        if (const TEsito preso = blocco.Prendi(); !preso)
            return preso;
        return ScriviCartellaConcorsi();
    }
    const TEsito esito =
        SalvaAtomico(PercorsoFile(cartellaBackup), [this](QIODevice& d) { return Scrivi(d); });
    return esito.Ok ? TEsito::Riuscito() : TEsito::Fallito(TestoSalvataggioFallito);
}

TArchivio::TSalvataggio TArchivio::SalvaSeInvariato(QString* errore) {
    QDir().mkpath(CartellaConcorsi());
    TBloccoArchivio blocco(PercorsoFile({}));
    TEsito esito = blocco.Prendi();
    if (esito) {
        // Compared with the lock already held: checked earlier, the file could be changed by
        // another writer between the comparison and the write.
        if (ImprontaFile(PercorsoFile({})) != Impronta)
            return TSalvataggio::CambiatoSuDisco;
        esito = ScriviCartellaConcorsi();
    }
    if (esito)
        return TSalvataggio::Salvato;
    if (errore != nullptr)
        *errore = esito.Errore;
    return TSalvataggio::Fallito;
}

int TArchivio::ProssimoNumero() const {
    return Estrazioni.empty() ? 1 : Estrazioni.back().Numero + 1;
}
