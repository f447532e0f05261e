/*
 * Prints the betting slips of a system to a PDF file or a printer. After the options are read, the
 * printer is checked, the system prepared and the calibration chosen, and then a
 * TFormStampaBollette receives them all and prints. The calibration and the list of printers work
 * as a pair: the list must have the right name selected when the form is set up.
 */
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

// The calibration the job uses: the factory values, or a record of a calibration file (the one
// named, else the first). The printers list holds that record's name only, selected.
bool CaricaTaratura(const TArgomenti& a, TStampantiElenco& stampanti, T_TaraturaSchedine& taratura) {
    // Without --taratura nothing is touched and the call succeeds, which leaves the choice to
    // ComandoStampa.
    if (!a.Ha(QStringLiteral("--taratura")))
        return true;
    QFile file(a.Valore(QStringLiteral("--taratura")));
    if (!file.open(QIODevice::ReadOnly) || !taratura.Carica(file)) {
        Errore(QStringLiteral("Impossibile caricare i dati sulla taratura"));
        return false;
    }
    // An index of -1 means the file has no records. With no printer named, that is still a success
    // and the printers list stays as it was.
    int indice = taratura.DatiTaratura.isEmpty() ? -1 : 0;
    if (a.Ha(QStringLiteral("--stampante"))) {
        // A printer named on the line must have its own record; there is no falling back on the
        // first one, which belongs to another printer.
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

int ComandoStampa(const TArgomenti& a) {
    TDestinazioneStampa destinazione;
    if (a.Posizionali.size() != 1 || !destinazione.Leggi(a))
        return a.ErroreUso(QStringLiteral("servono il file di sistema e --pdf o --stampante"));
    const TValoreOpzione<TFormatoSchedine> formato = LeggiFormatoSchedine(a);
    if (!formato)
        return a.ErroreUso(formato.Errore);

    // An unknown printer is refused before any work, and nothing is sent.
    QPrinter printer(QPrinter::HighResolution);
    if (destinazione.SuStampante() && !destinazione.PreparaStampante(printer))
        return UscitaErrore;

    TSistemaCli s;
    if (!s.Prepara(a))
        return UscitaErrore;

    TStampantiElenco stampanti;
    T_TaraturaSchedine taratura(stampanti);
    if (!CaricaTaratura(a, stampanti, taratura))
        return UscitaErrore;
    // Runs for a real printer without a calibration file of its own. For a PDF without --taratura
    // neither block applies, and the calibration stays as it was constructed.
    if (destinazione.SuStampante() && !a.Ha(QStringLiteral("--taratura"))) {
        // A printer prints with the calibration the program keeps for it (factory values when it
        // has none yet).
        if (const TEsito caricata = taratura.CaricaFile(); !caricata)
            Errore(caricata.Errore); // the printer then prints with factory values
        // Selects the printer even when the load failed, so that the job goes on under its name.
        stampanti.Nomi = {destinazione.Stampante};
        stampanti.Seleziona(destinazione.Stampante);
    }
    const TMatriceCostiRO matrice = s.Matrice();

    TFormStampaBollette form(taratura);
    form.Sistema = &s.Sistema;
    form.Matrice = &matrice;
    form.Colonne = s.Colonne;
    TOpzioniStampa& o = form.Opzioni;
    o.TipoSchedina = formato.Valore.Tipo;
    o.ColonnePerSchedina = formato.Valore.PerSchedina;
    // Without --schedine all the slips are printed; with it, its text says which ones.
    o.Tutte = !a.Ha(QStringLiteral("--schedine"));
    o.Bollette = a.Valore(QStringLiteral("--schedine"));
    o.Cedolina = a.Ha(QStringLiteral("--cedolina"));
    o.Tabulato = a.Ha(QStringLiteral("--tabulato"));
    // Keeps the job from pausing, as a command may run with nobody there to answer.
    o.Pausa = false;
    o.Puntata1Euro = s.Sistema.Puntata1Euro;
    o.Abbonamento = s.Sistema.Abbonamento;
    o.Stampante = destinazione.SuStampante() ? destinazione.Stampante : TOpzioniStampa::StampantePdf();
    form.NomeDelSistema = QFileInfo(a.Posizionali.first()).fileName();
    // Comes after the system, the matrix, the columns and the options have been filled in, because
    // it sets the form up from them.
    form.ImpostaTutto();

    if (destinazione.SuStampante()) {
        // The form borrows the local printer through a pointer, so it must not be used after this
        // function returns.
        form.StampanteScelta = &printer;
        if (const TEsito esito = form.Stampa(false); !esito)
            return Errore(esito.Errore);
    } else if (const TEsito esito = form.StampaPdf(destinazione.FilePdf); !esito) {
        return Errore(esito.Errore);
    }
    StampaRisultato(a, destinazione, form.PagineStampate, {});
    return UscitaOk;
}
