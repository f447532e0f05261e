#include <QFileInfo>
#include <QJsonObject>
#include <QPrinter>

#include "cli/comandi.h"
#include "cli/sistemacli.h"
#include "cli/stampantecli.h"
#include "cli/uscita.h"
#include "printing/formstampabollette.h"
#include "printing/stampantisistema.h"
#include "printing/stampaprospetto.h"
#include "printing/taraturaschedine.h"

namespace {

const char* const UsoProspetto =
    "Uso: tessara-cli prospetto SISTEMA.TSY (--pdf FILE | --stampante NOME) [--matrici DIR] [--cedole "
    "0|3|4]\n"
    "                [--copie N] [--commento] [--tabulato] [--concorso N] [--bianco-nero] [--json]";

} // namespace

int ComandoProspetto(const QStringList& parole) {
    if (parole.contains(QStringLiteral("--help"))) {
        StampaTesto(QString::fromUtf8(UsoProspetto));
        return UscitaOk;
    }
    const TArgomenti a = AnalizzaArgomenti(
        parole,
        {QStringLiteral("--pdf"), QStringLiteral("--matrici"), QStringLiteral("--cedole"),
         QStringLiteral("--copie"), QStringLiteral("--concorso"), QStringLiteral("--stampante")},
        {QStringLiteral("--commento"), QStringLiteral("--tabulato"), QStringLiteral("--bianco-nero")});
    TDestinazioneStampa destinazione;
    if (!a.Errore.isEmpty() || a.Posizionali.size() != 1 || !destinazione.Leggi(a))
        return ErroreUso(a.Errore.isEmpty()
                             ? QStringLiteral("servono il file di sistema e --pdf o --stampante")
                             : a.Errore,
                         UsoProspetto);
    bool ok = true;
    int cedole = 0;
    if (a.Ha(QStringLiteral("--cedole"))) {
        cedole = a.Valore(QStringLiteral("--cedole")).toInt(&ok);
        if (!ok || (cedole != 0 && cedole != 3 && cedole != 4))
            return ErroreUso(QStringLiteral("--cedole vale 0, 3 o 4"), UsoProspetto);
    }
    int copie = 0;
    if (a.Ha(QStringLiteral("--copie"))) {
        copie = a.Valore(QStringLiteral("--copie")).toInt(&ok);
        if (!ok || copie < 1 || copie > 120)
            return ErroreUso(QStringLiteral("--copie vale da 1 a 120"), UsoProspetto);
    }
    int concorso = 0;
    if (a.Ha(QStringLiteral("--concorso"))) {
        concorso = a.Valore(QStringLiteral("--concorso")).toInt(&ok);
        if (!ok || concorso < 1 || concorso > 366)
            return ErroreUso(QStringLiteral("--concorso vale da 1 a 366"), UsoProspetto);
    }

    QPrinter printer(QPrinter::HighResolution);
    if (destinazione.SuStampante() && !destinazione.PreparaStampante(printer))
        return UscitaErrore;

    TSistemaCli s;
    if (!s.Carica(a.Posizionali.first(), a))
        return UscitaErrore;
    if (!s.Sistema.Cruciverba.Completo())
        return Errore(TCruciverba::MessaggioIncompleto());
    if (!s.ImpostaColonne())
        return UscitaErrore;
    if (concorso > 0)
        s.Sistema.NumeroConcorso = concorso;
    s.Sistema.NomeSistema = a.Posizionali.first();

    TStampantiElenco stampanti;
    T_TaraturaSchedine taratura(stampanti);
    const TMatriceCostiRO matrice = s.Matrice();
    TFormStampaBollette bollette(taratura);
    bollette.Sistema = &s.Sistema;
    bollette.Matrice = &matrice;
    bollette.Colonne = s.Colonne;
    bollette.Opzioni.Puntata1Euro = s.Sistema.Puntata1Euro;
    bollette.Opzioni.Abbonamento = s.Sistema.Abbonamento;
    bollette.Opzioni.Stampante = TOpzioniStampa::StampantePdf();
    bollette.NomeDelSistema = QFileInfo(a.Posizionali.first()).fileName();

    TStampaProspetto prospetto(s.Sistema, bollette);
    TOpzioniProspetto& o = prospetto.Opzioni;
    o.Formato = cedole == 0 ? TFormatoProspetto::FoglioA4 : TFormatoProspetto::CedoleA4;
    o.CedolePerFoglio = cedole == 4 ? 4 : 3;
    o.Commento = a.Ha(QStringLiteral("--commento"));
    o.Tabulato = a.Ha(QStringLiteral("--tabulato"));
    o.Colore = !a.Ha(QStringLiteral("--bianco-nero"));
    o.NumeroConcorso = s.Sistema.NumeroConcorso;
    o.Iniziale = TStampaProspetto::NumeroProgressivo(s.Sistema.NumeroConcorso);
    o.Finale = o.Iniziale;
    o.CopiaPerPartecipante = copie == 0;
    o.Copie = qMax(1, copie);
    o.Matrice = &matrice;

    const TEsito stampato =
        destinazione.SuStampante() ? prospetto.Stampa(printer) : prospetto.StampaPdf(destinazione.FilePdf);
    if (!stampato)
        return Errore(stampato.Errore);
    StampaRisultato(a, destinazione, prospetto.PagineStampate,
                    {{QStringLiteral("copie"), prospetto.NumeroCopie()}});
    return UscitaOk;
}
