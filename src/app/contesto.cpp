#include "app/contesto.h"

#include "base/copiainiziale.h"
#include "base/interazione.h"
#include "base/valoriprocesso.h"
#include "model/matriciiniziali.h"
#include "model/schemiiniziali.h"

namespace {
TContestoProcesso* Corrente = nullptr;

// The logos of one pictures folder ("Loghi Squadre", "Segni Zodiacali/Tipo1"...), from the program's
// pictures into the user's, where the logo chooser lists them and the user adds and removes them.
TEsitoCopiaIniziale CopiaImmaginiIniziali(const QString& cartella) {
    return CopiaCartellaIniziale(Percorso(CartellaImmaginiProgramma(), cartella),
                                 Percorso(CartellaImmagini(), cartella), {QStringLiteral("*.bmp")});
}

// The installation data the user's folders receive on the first run, before the configuration
// reads them: the matrices make the cost matrix, the settings name one of the backgrounds, and the
// schema chooser should not be empty on a new installation.
void CopiaDatiIniziali() {
    const TEsitoCopiaIniziale copie[] = {
        CopiaMatriciIniziali(),
        CopiaCartellaIniziale(Percorso(CartellaImmaginiProgramma(), QStringLiteral("Sfondi")),
                              CartellaSfondi(), {QStringLiteral("*.bmp")}),
        CopiaImmaginiIniziali(QStringLiteral("Segni Zodiacali/Tipo1")),
        CopiaImmaginiIniziali(QStringLiteral("Segni Zodiacali/Tipo2")),
        CopiaImmaginiIniziali(QStringLiteral("Segni Zodiacali/Tipo3")),
        CopiaImmaginiIniziali(QStringLiteral("Loghi Squadre")),
        CopiaImmaginiIniziali(QStringLiteral("Altri Loghi")),
        CopiaSchemiIniziali(),
    };
    // A copy that fails costs the user those files only; the program works without them.
    for (const TEsitoCopiaIniziale& copia : copie)
        if (!copia.Ok)
            Interazione().Messaggio(copia.Errore, TTipoMessaggio::Avviso);
}
} // namespace

TContestoProcesso* Contesto() {
    return Corrente;
}

TContestoProcesso::TContestoProcesso(TDepositoSegreti& segreti, TStampantiSistema& stampanti)
    : Segreti(segreti), ElencoStampanti(stampanti) {
    Corrente = this;
}

TContestoProcesso::~TContestoProcesso() {
    ConfigurazionePtr.reset();
    ArchivioPtr.reset();
    SistemaPtr.reset();
    Rivenditori().clear();
    if (::Traduttore() == TraduttorePtr.get())
        ImpostaTraduttore(nullptr);
    TraduttorePtr.reset();
    if (Corrente == this)
        Corrente = nullptr;
}

TEsitoAvvio TContestoProcesso::Avvia(const QString& percorsoEseguibile) {
    TEsitoAvvio esito;
    // Amounts are always shown with two decimals by FormattaImporto, so there is no process-wide
    // number format to set here.
    DeterminaCartellaProgramma(percorsoEseguibile);

    const TEsitoCartelle condivise = PreparaCartelleCondivise();
    esito.CartelleCreate << condivise.Create;
    if (!condivise.Ok)
        return {false, condivise.Errore, esito.CartelleCreate};

    TraduttorePtr =
        std::make_unique<TTranslator>(Percorso(CartellaProgramma(), QStringLiteral("language.txt")));
    ImpostaTraduttore(TraduttorePtr.get());

    CaricaRivenditori();
    FontStampa() = TFont{};
    VersioneLetta() = 100;

    const TEsitoCartelle dati = PreparaCartelleDati();
    esito.CartelleCreate << dati.Create;
    if (!dati.Ok)
        return {false, dati.Errore, esito.CartelleCreate};

    LogoGenerazionePtr = std::make_unique<TLogoProspetto>();
    LogoGenerazionePtr->Tipo = TLogoProspetto::SegnoZodiacale;
    LogoGenerazionePtr->Segno = 0;
    LogoGenerazionePtr->NessunLogo = false;

    CopiaDatiIniziali();

    // The archive comes first: a new system takes its draw number from the last draw.
    ArchivioPtr = std::make_unique<TArchivio>(TArchivio::Vuoto{});
    if (const TEsito caricato = ArchivioPtr->Carica(); !caricato)
        Interazione().Messaggio(caricato.Errore, TTipoMessaggio::Errore);
    ConfigurazionePtr = std::make_unique<TConfigurazione>(Segreti, ElencoStampanti);
    SistemaPtr = std::make_unique<TSistema>([this] { return ArchivioPtr->ProssimoNumero(); });
    return esito;
}

TParametriCosto TContestoProcesso::ParametriCosto() const {
    return SistemaPtr->ParametriCosto(ConfigurazionePtr->SchedinaDaUna(), &ConfigurazionePtr->MatriceCostiRO);
}
