#include "manutenzionearchivio.h"

#include "orologio.h"

TManutenzioneArchivio::TManutenzioneArchivio(TArchivio& archivio) : Archivio(archivio), Current(Ultima()) {}

int TManutenzioneArchivio::AnnoIndietro() const {
    if (Current < 0)
        return Current;
    const auto& e = Archivio.Estrazioni;
    const int anno = e[static_cast<std::size_t>(Current)].Anno();
    const int numero = e[static_cast<std::size_t>(Current)].Numero;
    int pos = Current > 0 ? Current - 1 : 0;
    while (pos > 0 && !(e[static_cast<std::size_t>(pos)].Anno() == anno - 1 && e[static_cast<std::size_t>(pos)].Numero <= numero))
        --pos;
    return pos;
}

int TManutenzioneArchivio::AnnoAvanti() const {
    if (Current < 0)
        return Current;
    const auto& e = Archivio.Estrazioni;
    const int anno = e[static_cast<std::size_t>(Current)].Anno();
    const int numero = e[static_cast<std::size_t>(Current)].Numero;
    int pos = Ultima() == 0 ? 0 : 1;
    while (pos < Ultima() && !(e[static_cast<std::size_t>(pos)].Anno() == anno + 1 && e[static_cast<std::size_t>(pos)].Numero >= numero))
        ++pos;
    return pos;
}

bool TManutenzioneArchivio::Esiste(TDate data, int numero, int pos) const {
    const QDate giorno = DataDaTDate(data);
    for (int i = 0; i <= Ultima(); ++i) {
        const TEstrazione& e = Archivio.Estrazioni[static_cast<std::size_t>(i)];
        if (i != pos && e.Numero == numero && DataDaTDate(e.Data) == giorno)
            return true;
    }
    return false;
}

int TManutenzioneArchivio::Aggiungi() {
    const int numero = Archivio.ProssimoNumero();
    TEstrazione nuova;
    if (!Archivio.Estrazioni.empty()) {
        const TEstrazione& ultima = Archivio.Estrazioni.back();
        nuova.Numero = static_cast<std::uint16_t>(numero <= 65535 ? numero : 0);
        nuova.Data = TDateDaDataOra(QDateTime(DataDaTDate(ultima.Data), QTime(8, 0), Qt::UTC));
    }
    Archivio.Estrazioni.push_back(nuova);
    Current = Ultima();
    return numero;
}

void TManutenzioneArchivio::Elimina() {
    if (Current < 0 || Current > Ultima())
        return;
    Archivio.Estrazioni.erase(Archivio.Estrazioni.begin() + Current);
    if (Current > Ultima())
        Current = Ultima();
}
