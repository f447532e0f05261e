/*
 * Moves through the archive's draws by year and edits the list, with Current as the position the
 * methods share. Aggiungi, Riordina and Elimina change the list and Current together, so that it
 * stays on an existing draw, or at -1 when the list is empty. The search in Riordina relies on the
 * other draws being in date order.
 */
#include "archive/manutenzionearchivio.h"

#include <algorithm>

#include "base/orologio.h"

// Archivio is declared before Current, so the reference is already bound when Ultima() reads it.
TManutenzioneArchivio::TManutenzioneArchivio(TArchivio& archivio) : Archivio(archivio), Current(Ultima()) {}

int TManutenzioneArchivio::AnnoIndietro() const {
    if (Current < 0)
        return Current;
    const auto& e = Archivio.Estrazioni;
    const int anno = e[static_cast<std::size_t>(Current)].Anno();
    const int numero = e[static_cast<std::size_t>(Current)].Numero;
    int pos = Current > 0 ? Current - 1 : 0;
    // From number 40 of 2012 this stops at the nearest earlier draw of 2011 numbered 40 or less;
    // position 0 ends the search without being tested.
    while (pos > 0 && !(e[static_cast<std::size_t>(pos)].Anno() == anno - 1 &&
                        e[static_cast<std::size_t>(pos)].Numero <= numero))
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
    while (pos < Ultima() && !(e[static_cast<std::size_t>(pos)].Anno() == anno + 1 &&
                               e[static_cast<std::size_t>(pos)].Numero >= numero))
        ++pos;
    return pos;
}

bool TManutenzioneArchivio::Esiste(TDate data, int numero, int pos) const {
    const QDate giorno = DataDaTDate(data);
    for (int i = 0; i <= Ultima(); ++i) {
        const TEstrazione& e = Archivio.Estrazioni[static_cast<std::size_t>(i)];
        // Skipping `pos` keeps a stored draw from matching itself; with -1 every draw is compared.
        if (i != pos && e.Numero == numero && DataDaTDate(e.Data) == giorno)
            return true;
    }
    return false;
}

// Minutes are dropped: 14:25 gives 15:00, 7:30 gives 8:00 and 22:00 gives 8:00 of the next day.
TDate TManutenzioneArchivio::DataSuccessiva(TDate ultima) {
    const QDateTime dataOra = DataOraDaTDate(ultima);
    const int ora = dataOra.time().hour();
    if (ora < 8)
        return TDateDaDataOra(QDateTime(dataOra.date(), QTime(8, 0), Qt::UTC));
    if (ora >= 22)
        return TDateDaDataOra(QDateTime(dataOra.date().addDays(1), QTime(8, 0), Qt::UTC));
    return TDateDaDataOra(QDateTime(dataOra.date(), QTime(ora + 1, 0), Qt::UTC));
}

int TManutenzioneArchivio::Aggiungi() {
    const int numero = Archivio.ProssimoNumero();
    TEstrazione nuova;
    if (!Archivio.Estrazioni.empty()) {
        const TEstrazione& ultima = Archivio.Estrazioni.back();
        // A number above 65535 is stored as 0 instead of wrapping round, while the caller still
        // gets the full value.
        nuova.Numero = static_cast<std::uint16_t>(numero <= 65535 ? numero : 0);
        nuova.Data = DataSuccessiva(ultima.Data);
    }
    Archivio.Estrazioni.push_back(nuova);
    Current = Ultima();
    return numero;
}

void TManutenzioneArchivio::Riordina() {
    if (Current < 0 || Current > Ultima())
        return;
    auto& e = Archivio.Estrazioni;
    const auto da = e.begin() + Current;
    // A draw already between its neighbours stays where it is.
    if ((da == e.begin() || std::prev(da)->Data <= da->Data) &&
        (std::next(da) == e.end() || da->Data <= std::next(da)->Data))
        return;
    // Copied first, because erase destroys the original. With days 1, 2, 5, 3 and Current 2, day 5
    // is taken out, the search runs over 1, 2, 3, and the draw goes back in at position 3.
    const TEstrazione spostata = *da;
    e.erase(da);
    const auto dove =
        std::upper_bound(e.begin(), e.end(), spostata.Data,
                         [](TDate data, const TEstrazione& altra) { return data < altra.Data; });
    // Computed before the insert, which invalidates `dove`.
    Current = static_cast<int>(dove - e.begin());
    e.insert(dove, spostata);
}

void TManutenzioneArchivio::Elimina() {
    if (Current < 0 || Current > Ultima())
        return;
    Archivio.Estrazioni.erase(Archivio.Estrazioni.begin() + Current);
    // Otherwise Current now names the draw that followed the removed one; removing the sole draw
    // gives -1.
    if (Current > Ultima())
        Current = Ultima();
}
