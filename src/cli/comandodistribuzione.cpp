/*
 * Fills a TParametri from the options, loads the archive and the system, and lets
 * TRicercaDistribuzione try placements of the numbers. The options are all checked before a file
 * is opened, so usage errors come first. The best result supplies both the cells that --salva
 * writes and the historical figures that are printed.
 */
#include <QJsonArray>
#include <QJsonObject>

#include "checking/analisistorica.h"
#include "checking/ricercadistribuzione.h"
#include "cli/argomenti.h"
#include "cli/comandi.h"
#include "cli/fonti.h"
#include "cli/sistemacli.h"
#include "cli/uscita.h"
#include "model/costi.h"

// tessara-cli distribuzione: the best-distribution search of the desktop's "Cerca migliore
// distrib." on a system file, with the figures of the best placement and, on request, the system
// saved with that placement.

int ComandoDistribuzione(const TArgomenti& a) {
    if (a.Posizionali.size() != 1 || !a.Ha(QStringLiteral("--archivio")) ||
        !a.Ha(QStringLiteral("--tentativi")))
        return a.ErroreUso(QStringLiteral("servono il file di sistema, --archivio e --tentativi"));

    TRicercaDistribuzione::TParametri parametri;
    // No default is given, since --tentativi is required; the value must lie between 1 and
    // MassimoTentativi.
    const TValoreOpzione<int> tentativi =
        a.Intero(QStringLiteral("--tentativi"), 1, TRicercaDistribuzione::MassimoTentativi, std::nullopt);
    if (!tentativi)
        return a.ErroreUso(tentativi.Errore);
    parametri.Tentativi = tentativi.Valore;
    const QString modo = a.Valore(QStringLiteral("--modo"), QStringLiteral("vincite"));
    if (modo == u"vincite")
        parametri.Modo = TModoRicerca::Vincite;
    else if (modo == u"ritardo")
        parametri.Modo = TModoRicerca::Ritardo;
    else
        return a.ErroreUso(QStringLiteral("--modo vale vincite o ritardo"));
    // The accepted scores come from PuntiScelti, and leaving the option out keeps the value
    // TParametri starts with. The message lists the scores by hand, so it has to follow any change
    // to PuntiScelti.
    const TValoreOpzione<int> punti = a.Intero(
        QStringLiteral("--punti"),
        QList<int>(TRicercaDistribuzione::PuntiScelti.begin(), TRicercaDistribuzione::PuntiScelti.end()),
        parametri.Punti, QStringLiteral("--punti vale 0, 1, 2, 3, 7, 8, 9 o 10"));
    if (!punti)
        return a.ErroreUso(punti.Errore);
    parametri.Punti = punti.Valore;
    const TValoreOpzione<std::uint64_t> seme = a.Naturale(QStringLiteral("--seme"), 0);
    if (!seme)
        return a.ErroreUso(seme.Errore);
    // The seed is stored only when the option is present. The 0 given to Naturale as a default is
    // never used, so "--seme 0" asks for seed 0, while no option leaves Seme as TParametri set it.
    if (a.Ha(QStringLiteral("--seme")))
        parametri.Seme = seme.Valore;

    TArchivio archivio(TArchivio::Vuoto{});
    if (!CaricaArchivio(a.Valore(QStringLiteral("--archivio")), archivio))
        return Errore(QStringLiteral("Impossibile caricare gli archivi."));
    TSistemaCli s;
    if (!s.Carica(a.Posizionali.first(), a))
        return UscitaErrore;
    // The search needs a complete grid, so an incomplete one is turned down before any attempt is
    // made.
    if (!s.Sistema.Cruciverba.Completo())
        return Errore(TCruciverba::MessaggioIncompleto());

    TRicercaDistribuzione ricerca;
    const TEsito esito = ricerca.Esegui(s.Sistema, archivio, s.CartellaMatrici, parametri);
    if (!esito)
        return Errore(esito.Errore);
    // Esegui can succeed without one placement having worked. This test must stay ahead of
    // Risultato, as there is then no best placement to read.
    if (ricerca.Riusciti() == 0)
        return Errore(QStringLiteral("La quantità di numeri selezionati è insufficiente."));
    const TRicercaDistribuzione::TMigliore& migliore = ricerca.Risultato();

    if (a.Ha(QStringLiteral("--salva"))) {
        // The best cells replace those of the system in memory, and Esplora runs on them before
        // Salva. Keep this order: saving first would write the system before Esplora has seen the
        // new cells.
        s.Sistema.Cruciverba.Caselle = migliore.Caselle;
        s.Sistema.Cruciverba.Esplora();
        const TEsito salvato = s.Sistema.Salva(a.Valore(QStringLiteral("--salva")));
        // A failed save ends the command before the figures are printed, although the search
        // itself succeeded.
        if (!salvato)
            return Errore(QStringLiteral("Impossibile Salvare il Sistema: ") + salvato.Errore);
    }

    const TAnalisiStorica& analisi = migliore.Analisi;
    if (a.Json()) {
        // The JSON gives the attempts made and those that worked, but not which attempt was the
        // best; only the text output shows that number.
        StampaJson({{QStringLiteral("tentativi"), ricerca.Fatti()},
                    {QStringLiteral("riusciti"), ricerca.Riusciti()},
                    {QStringLiteral("migliore"),
                     QJsonObject{{QStringLiteral("concorsi"), analisi.ConcorsiUtili},
                                 {QStringLiteral("colonne"), analisi.NumeroColonne},
                                 {QStringLiteral("totale"), analisi.Vincite.Totale},
                                 {QStringLiteral("righe"), RigheStoricoJson(analisi)}}}});
        return UscitaOk;
    }
    StampaTesto(QStringLiteral("Tentativi effettuati : ") + QString::number(ricerca.Fatti()) +
                QStringLiteral("\nDistribuzioni riuscite : ") + QString::number(ricerca.Riusciti()) +
                QStringLiteral("\nMigliore distribuzione : tentativo ") +
                QString::number(migliore.Tentativo) + u'\n' + TabellaStoricoTesto(analisi));
    return UscitaOk;
}
