#include "contesto.h"

#include "valoriprocesso.h"

TContestoProcesso::~TContestoProcesso() {
    Rivenditori().clear();
    if (::Traduttore() == TraduttorePtr.get())
        ImpostaTraduttore(nullptr);
}

TEsitoAvvio TContestoProcesso::Avvia(const QString& percorsoEseguibile) {
    TEsitoAvvio esito;
    // Amounts are always shown with two decimals; FormattaImporto takes care of it, so there is
    // no process-wide number format to set here.
    DeterminaCartellaProgramma(percorsoEseguibile);

    const TEsitoCartelle condivise = PreparaCartelleCondivise();
    esito.CartelleCreate << condivise.Create;
    if (!condivise.Ok)
        return {false, condivise.Errore, esito.CartelleCreate};

    TraduttorePtr = std::make_unique<TTranslator>(Percorso(CartellaProgramma(), QStringLiteral("language.txt")));
    ImpostaTraduttore(TraduttorePtr.get());

    CaricaRivenditori();
    FontStampa() = TFont{};
    VersioneLetta() = 100;

    const TEsitoCartelle dati = PreparaCartelleDati();
    esito.CartelleCreate << dati.Create;
    if (!dati.Ok)
        return {false, dati.Errore, esito.CartelleCreate};
    return esito;
}
