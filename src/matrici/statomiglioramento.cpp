/*
 * Keeps the saved state as labels and numbers in a fixed order, which Leggi and Scrivi must share.
 * Leggi checks each label, value and stream status in turn and gives up at the first that fails,
 * so a caller gets a complete state or none. Scrivi builds the whole text in memory before the
 * atomic save starts.
 */
#include "matrici/statomiglioramento.h"

#include <QFile>
#include <QTextStream>

#include "base/fileatomico.h"

std::optional<TStatoMiglioramento> TStatoMiglioramento::Leggi(const QString& nomeFile) {
    QFile file(nomeFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    QTextStream in(&file);
    TStatoMiglioramento stato;
    QString parola;
    qint64 blocchi = -1;
    in >> parola >> stato.Secondi;
    if (parola != u"secondi" || in.status() != QTextStream::Ok || stato.Secondi < 0)
        return std::nullopt;
    in >> parola >> stato.Giri;
    if (parola != u"giri" || in.status() != QTextStream::Ok || stato.Giri < 0)
        return std::nullopt;
    in >> parola >> blocchi;
    if (parola != u"blocchi" || in.status() != QTextStream::Ok || blocchi < 0)
        return std::nullopt;
    // A count larger than the masks present fails at the first missing one; text after the last
    // counted mask is not looked at.
    for (qint64 i = 0; i < blocchi; ++i) {
        quint32 maschera = 0;
        in >> maschera;
        if (in.status() != QTextStream::Ok || maschera == 0)
            return std::nullopt;
        stato.Lavoro.push_back(maschera);
    }
    return stato;
}

bool TStatoMiglioramento::Scrivi(const QString& nomeFile, QString* errore) const {
    QByteArray testo;
    QTextStream out(&testo);
    // Three decimals are kept: 12.34567 seconds come back as 12.346.
    out << "secondi " << QString::number(Secondi, 'f', 3) << "\ngiri " << Giri << "\nblocchi "
        << Lavoro.size() << '\n';
    for (const std::uint32_t maschera : Lavoro)
        out << maschera << '\n';
    // The stream buffers its output; without this, testo could still be incomplete when it is
    // written.
    out.flush();
    const TEsito esito = SalvaAtomico(nomeFile, [&](QIODevice& d) { return d.write(testo) == testo.size(); });
    if (!esito && errore)
        *errore = esito.Errore;
    return esito.Ok;
}
