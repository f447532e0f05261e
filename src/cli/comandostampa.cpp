#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QPrinter>

#include "cli/comandi.h"
#include "cli/sistemacli.h"
#include "cli/stampantecli.h"
#include "cli/uscita.h"
#include "printing/formstampabollette.h"
#include "printing/stampantisistema.h"
#include "printing/taraturaschedine.h"

namespace {

const char* const UsoStampa =
    "Uso: tessara-cli stampa SISTEMA.TSY (--pdf FILE | --stampante NOME) [--matrici DIR] [--tipo 1..4]\n"
    "                [--per-schedina 1..5] [--schedine \"1,6,10-14\"] [--taratura FILE] [--cedolina] "
    "[--tabulato] [--json]\n"
    "  --pdf FILE        scrive le pagine in un file PDF (A4); con --stampante usa la taratura di quella "
    "stampante\n"
    "  --stampante NOME  senza --pdf, invia la stampa alla stampante installata NOME, con la sua taratura\n"
    "  --taratura FILE   il file di taratura da usare (senza: valori di fabbrica per --pdf, la taratura del\n"
    "                    programma per una stampante)";

// An integer option within its bounds; `valore` keeps its default when the option is absent.
bool Intero(const TArgomenti& a, const QString& opzione, int minimo, int massimo, int& valore) {
    if (!a.Ha(opzione))
        return true;
    bool ok = false;
    const int v = a.Valore(opzione).toInt(&ok);
    if (!ok || v < minimo || v > massimo)
        return false;
    valore = v;
    return true;
}

// The calibration the job uses: the factory values, or a record of a calibration file (the one
// named, else the first). The printers list holds that record's name only, selected.
bool CaricaTaratura(const TArgomenti& a, TStampantiElenco& stampanti, T_TaraturaSchedine& taratura) {
    if (!a.Ha(QStringLiteral("--taratura")))
        return true;
    QFile file(a.Valore(QStringLiteral("--taratura")));
    if (!file.open(QIODevice::ReadOnly) || !taratura.Carica(file)) {
        Errore(QStringLiteral("Impossibile caricare i dati sulla taratura"));
        return false;
    }
    int indice = taratura.DatiTaratura.isEmpty() ? -1 : 0;
    if (a.Ha(QStringLiteral("--stampante"))) {
        indice = taratura.TrovaStampante(a.Valore(QStringLiteral("--stampante")));
        if (indice < 0) {
            Errore(QStringLiteral("La stampante \"") + a.Valore(QStringLiteral("--stampante")) +
                   QStringLiteral("\" non è nel file di taratura"));
            return false;
        }
    }
    if (indice >= 0) {
        stampanti.Nomi = {taratura.DatiTaratura[indice].NomeStampante};
        stampanti.Seleziona(stampanti.Nomi.first());
    }
    return true;
}

} // namespace

int ComandoStampa(const QStringList& parole) {
    if (parole.contains(QStringLiteral("--help"))) {
        StampaTesto(QString::fromUtf8(UsoStampa));
        return UscitaOk;
    }
    const TArgomenti a =
        AnalizzaArgomenti(parole,
                          {QStringLiteral("--pdf"), QStringLiteral("--matrici"), QStringLiteral("--tipo"),
                           QStringLiteral("--per-schedina"), QStringLiteral("--schedine"),
                           QStringLiteral("--taratura"), QStringLiteral("--stampante")},
                          {QStringLiteral("--cedolina"), QStringLiteral("--tabulato")});
    TDestinazioneStampa destinazione;
    if (!a.Errore.isEmpty() || a.Posizionali.size() != 1 || !destinazione.Leggi(a))
        return ErroreUso(a.Errore.isEmpty()
                             ? QStringLiteral("servono il file di sistema e --pdf o --stampante")
                             : a.Errore,
                         UsoStampa);
    int tipo = 1;
    if (!Intero(a, QStringLiteral("--tipo"), 1, 4, tipo))
        return ErroreUso(QStringLiteral("--tipo vale da 1 a 4"), UsoStampa);
    int perSchedina = TOpzioniStampa::MassimoColonne(tipo);
    if (!Intero(a, QStringLiteral("--per-schedina"), 1, 5, perSchedina))
        return ErroreUso(QStringLiteral("--per-schedina vale da 1 a 5"), UsoStampa);
    if (perSchedina > TOpzioniStampa::MassimoColonne(tipo))
        return ErroreUso(QStringLiteral("le schedine da 1 combinazione (--tipo 1 e 2) ne prendono solo 1"),
                         UsoStampa);

    // An unknown printer is refused before any work, and nothing is sent.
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

    TStampantiElenco stampanti;
    T_TaraturaSchedine taratura(stampanti);
    if (!CaricaTaratura(a, stampanti, taratura))
        return UscitaErrore;
    if (destinazione.SuStampante() && !a.Ha(QStringLiteral("--taratura"))) {
        // A printer prints with the calibration the program keeps for it (factory values when it
        // has none yet).
        if (const TEsito caricata = taratura.CaricaFile(); !caricata)
            Errore(caricata.Errore); // the printer then prints with factory values
        stampanti.Nomi = {destinazione.Stampante};
        stampanti.Seleziona(destinazione.Stampante);
    }
    const TMatriceCostiRO matrice = s.Matrice();

    TFormStampaBollette form(taratura);
    form.Sistema = &s.Sistema;
    form.Matrice = &matrice;
    form.Colonne = s.Colonne;
    TOpzioniStampa& o = form.Opzioni;
    o.TipoSchedina = tipo;
    o.ColonnePerSchedina = perSchedina;
    o.Tutte = !a.Ha(QStringLiteral("--schedine"));
    o.Bollette = a.Valore(QStringLiteral("--schedine"));
    o.Cedolina = a.Ha(QStringLiteral("--cedolina"));
    o.Tabulato = a.Ha(QStringLiteral("--tabulato"));
    o.Pausa = false;
    o.Puntata1Euro = s.Sistema.Puntata1Euro;
    o.Abbonamento = s.Sistema.Abbonamento;
    o.Stampante = destinazione.SuStampante() ? destinazione.Stampante : TOpzioniStampa::StampantePdf();
    form.NomeDelSistema = QFileInfo(a.Posizionali.first()).fileName();
    form.ImpostaTutto();

    if (destinazione.SuStampante()) {
        form.StampanteScelta = &printer;
        if (const TEsito esito = form.Stampa(false); !esito)
            return Errore(esito.Errore);
    } else if (const TEsito esito = form.StampaPdf(destinazione.FilePdf); !esito) {
        return Errore(esito.Errore);
    }
    StampaRisultato(a, destinazione, form.PagineStampate, {});
    return UscitaOk;
}
