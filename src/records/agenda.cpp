/*
 * Reads and writes the play agenda as a header followed by records up to the end of the file. The
 * overloads taking a name deal with the file itself, and those taking a device with its bytes.
 * Both loads start from an empty list and share CaricamentoIncompleto with the save: a load that
 * fails sets it, and the next save then keeps a copy of the old file before replacing it.
 */
#include "records/agenda.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "base/binario.h"
#include "base/cartelle.h"
#include "base/fileatomico.h"
#include "base/orologio.h"

QString TAgenda::NomeFilePredefinito() {
    return Percorso(CartellaAgenda(), QStringLiteral("DatiAgenda.Dat"));
}

QString TAgenda::MessaggioCaricamento() {
    return QStringLiteral("Errore durante il caricamento dell'agenda delle giocate");
}

QString TAgenda::MessaggioSalvataggio() {
    return QStringLiteral("Errore durante il salvataggio dell'agenda delle giocate");
}

TEsito TAgenda::Carica(const QString& nomeFile) {
    ListaGiocate.clear();
    Avvisi.clear();
    CaricamentoIncompleto = false;
    const QString nome = TrovaFile(nomeFile);
    // Nothing exists to be lost here, so the flag stays false and a later save makes no copy.
    if (!QFileInfo::exists(nome))
        return TEsito::Riuscito();
    QFile file(nome);
    if (!file.open(QIODevice::ReadOnly)) {
        // The file exists but its plays are unknown, so saving the empty list over it must first
        // set it aside.
        CaricamentoIncompleto = true;
        return TEsito::Fallito(file.errorString());
    }
    return Carica(file);
}

TEsito TAgenda::Carica(QIODevice& file) {
    ListaGiocate.clear();
    Avvisi.clear();
    CaricamentoIncompleto = false;
    TLettoreBinario r(&file);
    // The value is dropped; the read matters because it moves the device to the first record and
    // shows whether the header is there.
    r.LeggiInt32();
    if (r.Corto()) {
        CaricamentoIncompleto = true;
        return TEsito::Fallito(QStringLiteral("il file non ha l'intestazione dell'agenda"));
    }
    while (!file.atEnd()) {
        TGiocataInAgenda g;
        bool troppoLungo = false;
        if (!g.Carica(r, troppoLungo)) {
            CaricamentoIncompleto = true;
            const QString motivo = file.errorString();
            // The list holds the whole plays only: if the eighth is cut, its size is 7 and the
            // message names play 8 and 7 plays read.
            return TEsito::Fallito(QStringLiteral("il file si interrompe a metà della giocata n. %1; le %2 "
                                                  "giocate precedenti sono state lette")
                                       .arg(ListaGiocate.size() + 1)
                                       .arg(ListaGiocate.size()) +
                                   (motivo.isEmpty() || motivo == QStringLiteral("Unknown error")
                                        ? QString()
                                        : QStringLiteral(" (") + motivo + u')'));
        }
        ListaGiocate.append(g);
        if (troppoLungo)
            Avvisi.append(
                QStringLiteral(
                    "La giocata n. %1 ha un testo più lungo di %2 caratteri: ne sono stati letti %2.")
                    .arg(ListaGiocate.size())
                    .arg(TGiocataInAgenda::LunghezzaTesto));
    }
    return TEsito::Riuscito();
}

bool TAgenda::Salva(QIODevice& file) const {
    TScrittoreBinario w(&file);
    w.ScriviInt32(ValoreIntestazione);
    for (const TGiocataInAgenda& g : ListaGiocate)
        g.Salva(w);
    return w.Ok();
}

TEsito TAgenda::Salva(const QString& nomeFile) {
    const QString nome = TrovaFile(nomeFile);
    // A copy is made only when the last load failed, the file is still there and no copy was made
    // before. A save that fails after copying can thus be repeated without a second copy.
    if (CaricamentoIncompleto && QFileInfo::exists(nome) && CopiaDiSicurezza.isEmpty()) {
        const QString base =
            nome + u'.' + Adesso().toString(QStringLiteral("yyyyMMdd-HHmmss")) + QStringLiteral(".bak");
        QString copia = base;
        // A name already taken gets -2, then -3 and so on, so an earlier copy is not overwritten.
        for (int i = 2; QFileInfo::exists(copia); ++i)
            copia = base + u'-' + QString::number(i);
        QFile originale(nome);
        if (!originale.copy(copia))
            return TEsito::Fallito(
                QStringLiteral("impossibile conservare una copia del file non letto per intero: ") +
                originale.errorString());
        CopiaDiSicurezza = copia;
    }
    const TEsito esito = SalvaAtomico(nome, [this](QIODevice& f) { return Salva(f); });
    // After a failed save the flag stays set, since the old file is still the one not read whole.
    if (esito)
        CaricamentoIncompleto = false;
    return esito;
}
