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

namespace {

const char* const UsoDistribuzione =
    "Uso: tessara-cli distribuzione SISTEMA.TSY --archivio FILE [--matrici DIR] --tentativi N\n"
    "                [--modo vincite|ritardo] [--punti P] [--seme S] [--salva OUT.TSY] [--json]";

QString TabellaTesto(const TAnalisiStorica& analisi) {
    QString testo = QStringLiteral("Risultati del confronto con le ") +
                    QString::number(analisi.ConcorsiUtili) +
                    QStringLiteral(" combinazioni dell'archivio\nCombinazioni Analizzate : ") +
                    QString::number(analisi.NumeroColonne) +
                    QStringLiteral("\nPunteggio  N. Vincite  Vincita in Euro  Frequenza  Ritardo Attuale  "
                                   "Ritardo Massimo      IC\n");
    for (int p = 0; p <= 10; ++p) {
        const QStringList riga = analisi.RigaSommario(p, FormattaImporto);
        testo += QStringLiteral("%1  %2  %3  %4  %5  %6  %7\n")
                     .arg(riga[0], 9)
                     .arg(riga[1], 10)
                     .arg(riga[2], 15)
                     .arg(riga[3], 9)
                     .arg(riga[4], 15)
                     .arg(riga[5], 15)
                     .arg(riga[6], 7);
    }
    return testo + QStringLiteral("Vincita Totale : € ") + FormattaImporto(analisi.Vincite.Totale) + u'\n';
}

} // namespace

int ComandoDistribuzione(const QStringList& parole) {
    const TArgomenti a = AnalizzaArgomenti(parole, {QStringLiteral("--archivio"), QStringLiteral("--matrici"),
                                                    QStringLiteral("--tentativi"), QStringLiteral("--modo"),
                                                    QStringLiteral("--punti"), QStringLiteral("--seme"),
                                                    QStringLiteral("--salva")});
    if (!a.Errore.isEmpty())
        return ErroreUso(a.Errore, UsoDistribuzione);
    if (a.Posizionali.size() != 1 || !a.Ha(QStringLiteral("--archivio")) ||
        !a.Ha(QStringLiteral("--tentativi")))
        return ErroreUso(QStringLiteral("servono il file di sistema, --archivio e --tentativi"),
                         UsoDistribuzione);

    TRicercaDistribuzione::TParametri parametri;
    bool ok = false;
    parametri.Tentativi = a.Valore(QStringLiteral("--tentativi")).toInt(&ok);
    if (!ok || parametri.Tentativi < 1 || parametri.Tentativi > TRicercaDistribuzione::MassimoTentativi)
        return ErroreUso(QStringLiteral("--tentativi vale da 1 a 100000"), UsoDistribuzione);
    const QString modo =
        a.Ha(QStringLiteral("--modo")) ? a.Valore(QStringLiteral("--modo")) : QStringLiteral("vincite");
    if (modo == u"vincite")
        parametri.Modo = TModoRicerca::Vincite;
    else if (modo == u"ritardo")
        parametri.Modo = TModoRicerca::Ritardo;
    else
        return ErroreUso(QStringLiteral("--modo vale vincite o ritardo"), UsoDistribuzione);
    if (a.Ha(QStringLiteral("--punti"))) {
        parametri.Punti = a.Valore(QStringLiteral("--punti")).toInt(&ok);
        if (!ok ||
            std::find(TRicercaDistribuzione::PuntiScelti.begin(), TRicercaDistribuzione::PuntiScelti.end(),
                      parametri.Punti) == TRicercaDistribuzione::PuntiScelti.end())
            return ErroreUso(QStringLiteral("--punti vale 0, 1, 2, 3, 7, 8, 9 o 10"), UsoDistribuzione);
    }
    if (a.Ha(QStringLiteral("--seme"))) {
        const qulonglong seme = a.Valore(QStringLiteral("--seme")).toULongLong(&ok);
        if (!ok)
            return ErroreUso(QStringLiteral("--seme vuole un numero intero non negativo"), UsoDistribuzione);
        parametri.Seme = seme;
    }

    TArchivio archivio(TArchivio::Vuoto{});
    if (!CaricaArchivio(a.Valore(QStringLiteral("--archivio")), archivio))
        return Errore(QStringLiteral("Impossibile caricare gli archivi."));
    TSistemaCli s;
    if (!s.Carica(a.Posizionali.first(), a))
        return UscitaErrore;
    if (!s.Sistema.Cruciverba.Completo())
        return Errore(TCruciverba::MessaggioIncompleto());

    TRicercaDistribuzione ricerca;
    const TEsito esito = ricerca.Esegui(s.Sistema, archivio, s.CartellaMatrici, parametri);
    if (!esito)
        return Errore(esito.Errore);
    if (ricerca.Riusciti() == 0)
        return Errore(QStringLiteral("La quantità di numeri selezionati è insufficiente."));
    const TRicercaDistribuzione::TMigliore& migliore = ricerca.Risultato();

    if (a.Ha(QStringLiteral("--salva"))) {
        s.Sistema.Cruciverba.Caselle = migliore.Caselle;
        s.Sistema.Cruciverba.Esplora();
        const TEsito salvato = s.Sistema.Salva(a.Valore(QStringLiteral("--salva")));
        if (!salvato)
            return Errore(QStringLiteral("Impossibile Salvare il Sistema: ") + salvato.Errore);
    }

    const TAnalisiStorica& analisi = migliore.Analisi;
    if (a.Json()) {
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
                QString::number(migliore.Tentativo) + u'\n' + TabellaTesto(analisi));
    return UscitaOk;
}
