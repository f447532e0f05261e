#include "printing/taraturaschedine.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include "base/cartelle.h"
#include "base/codifica.h"
#include "base/fileatomico.h"

namespace {
// The form in which a name is compared: as the file can hold it (255 Windows-1252 characters),
// without surrounding blanks, in capitals. A name the file cannot hold exactly still finds the
// entry it was stored under.
QString ChiaveStampante(const QString& nome) {
    return DecodificaWin1252(CodificaWin1252(nome.left(T_TaraturaStampante::LunghezzaNome)))
        .trimmed()
        .toUpper();
}
} // namespace

T_TaraturaSchedine::T_TaraturaSchedine(const TStampantiSistema& stampanti) : Stampanti(stampanti) {
    DefaultPrinter.NomeStampante = QStringLiteral("Default");
    AggiornaElenco();
}

int T_TaraturaSchedine::TrovaStampante(const QString& nome) const {
    const QString chiave = ChiaveStampante(nome);
    for (int i = 0; i < DatiTaratura.size(); ++i)
        if (ChiaveStampante(DatiTaratura[i].NomeStampante) == chiave)
            return i;
    return -1;
}

void T_TaraturaSchedine::AggiornaElenco() {
    for (const QString& nome : Stampanti.Elenco()) {
        if (TrovaStampante(nome) >= 0)
            continue;
        T_TaraturaStampante nuova;
        nuova.NomeStampante = nome.left(T_TaraturaStampante::LunghezzaNome);
        DatiTaratura.append(nuova);
    }
}

T_TaraturaStampante& T_TaraturaSchedine::Stampante() {
    const QString nome = Stampanti.Selezionata();
    if (nome.isEmpty())
        return DefaultPrinter;
    int i = TrovaStampante(nome);
    if (i < 0) {
        AggiornaElenco();
        i = TrovaStampante(nome);
    }
    if (i < 0) {
        // The PDF entry, or a printer named on the command line, gets a record of its own, so a
        // calibration made for it is saved with the others and found again next time.
        T_TaraturaStampante nuova;
        nuova.NomeStampante = nome.left(T_TaraturaStampante::LunghezzaNome);
        DatiTaratura.append(nuova);
        i = static_cast<int>(DatiTaratura.size()) - 1;
    }
    return DatiTaratura[i];
}

bool T_TaraturaSchedine::Salva(QIODevice& file) const {
    TScrittoreBinario w(&file);
    w.ScriviInt32(static_cast<qint32>(DatiTaratura.size()));
    w.ScriviInt32(ColPerSched);
    for (const T_TaraturaStampante& t : DatiTaratura)
        t.Salva(w);
    return w.Ok();
}

bool T_TaraturaSchedine::Carica(QIODevice& file) {
    DatiTaratura.clear();
    TLettoreBinario r(&file);
    const qint32 n = r.LeggiInt32();
    const qint32 colonne = r.LeggiInt32();
    if (r.Corto())
        return false;
    ColPerSched = colonne;
    if (n >= MassimoStampanti)
        return true;
    // Records are read one at a time, so a count larger than the file allocates nothing.
    for (qint32 i = 0; i < n; ++i) {
        T_TaraturaStampante t;
        if (!t.Carica(r))
            return false;
        DatiTaratura.append(t);
    }
    return true;
}

QString T_TaraturaSchedine::NomeFile() {
    return Percorso(CartellaImpostazioni(), QStringLiteral("Taratura.cfg"));
}

TEsito T_TaraturaSchedine::CaricaFile(const QString& nome) {
    const QFileInfo info(TrovaFile(nome));
    // Calibration files last written before this date are ignored.
    static const QDateTime primaData(QDate(2006, 3, 27), QTime(0, 0));
    if (!info.exists() || info.lastModified() < primaData)
        return TEsito::Riuscito();

    QFile file(info.filePath());
    const bool ok = file.open(QIODevice::ReadOnly) && Carica(file);
    AggiornaElenco();
    return ok ? TEsito::Riuscito()
              : TEsito::Fallito(QStringLiteral("Impossibile caricare i dati sulla taratura"));
}

TEsito T_TaraturaSchedine::SalvaFile(const QString& nome) const {
    // QSaveFile commits even when the write-back of its buffer fails (a full disk): flushing here
    // turns that into a failed save that leaves the old file in place.
    const auto scrittura = [this](QIODevice& d) {
        auto* file = qobject_cast<QFileDevice*>(&d);
        return Salva(d) && (file == nullptr || file->flush());
    };
    // A file copied from Windows under other letter case is the one loading finds: replace it.
    if (SalvaAtomico(TrovaFile(nome), scrittura))
        return TEsito::Riuscito();
    return TEsito::Fallito(QStringLiteral("Impossibile salvare i dati sulla taratura"));
}
