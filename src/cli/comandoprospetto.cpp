/*
 * Prints the prospectus of a system to a PDF file or a printer. The options are checked first,
 * then the printer, then the system is prepared, so the cheaper refusals come before the heavier
 * work. The prospectus draws on a TFormStampaBollette filled with the system, its columns and its
 * cost matrix, and those locals must outlive it.
 */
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

int ComandoProspetto(const TArgomenti& a) {
    TDestinazioneStampa destinazione;
    if (a.Posizionali.size() != 1 || !destinazione.Leggi(a))
        return a.ErroreUso(QStringLiteral("servono il file di sistema e --pdf o --stampante"));
    // 0, the default, asks for the plain A4 sheet; 3 and 4 are the slips per sheet.
    const TValoreOpzione<int> cedole =
        a.Intero(QStringLiteral("--cedole"), {0, 3, 4}, 0, QStringLiteral("--cedole vale 0, 3 o 4"));
    if (!cedole)
        return a.ErroreUso(cedole.Errore);
    const TValoreOpzione<int> copie = a.Intero(QStringLiteral("--copie"), 1, 120, 0);
    if (!copie)
        return a.ErroreUso(copie.Errore);
    const TValoreOpzione<int> concorso = a.Intero(QStringLiteral("--concorso"), 1, 366, 0);
    if (!concorso)
        return a.ErroreUso(concorso.Errore);

    QPrinter printer(QPrinter::HighResolution);
    if (destinazione.SuStampante() && !destinazione.PreparaStampante(printer))
        return UscitaErrore;

    TSistemaCli s;
    if (!s.Prepara(a))
        return UscitaErrore;
    // Replaces the draw number just when one is given, and has to come before the options below,
    // which derive their progressive number from it.
    if (concorso.Valore > 0)
        s.Sistema.NumeroConcorso = concorso.Valore;
    s.Sistema.NomeSistema = a.Posizionali.first();

    TStampantiElenco stampanti;
    T_TaraturaSchedine taratura(stampanti);
    const TMatriceCostiRO matrice = s.Matrice();
    TFormStampaBollette bollette(taratura);
    // The form keeps pointers to s.Sistema and matrice, so both are declared before it and live
    // until the function ends.
    bollette.Sistema = &s.Sistema;
    bollette.Matrice = &matrice;
    bollette.Colonne = s.Colonne;
    bollette.Opzioni.Puntata1Euro = s.Sistema.Puntata1Euro;
    bollette.Opzioni.Abbonamento = s.Sistema.Abbonamento;
    bollette.Opzioni.Stampante = TOpzioniStampa::StampantePdf();
    bollette.NomeDelSistema = QFileInfo(a.Posizionali.first()).fileName();

    TStampaProspetto prospetto(s.Sistema, bollette);
    TOpzioniProspetto& o = prospetto.Opzioni;
    o.Formato = cedole.Valore == 0 ? TFormatoProspetto::FoglioA4 : TFormatoProspetto::CedoleA4;
    // With --cedole 0 this gives 3, though the format is then the A4 sheet.
    o.CedolePerFoglio = cedole.Valore == 4 ? 4 : 3;
    o.Commento = a.Ha(QStringLiteral("--commento"));
    o.Tabulato = a.Ha(QStringLiteral("--tabulato"));
    o.Colore = !a.Ha(QStringLiteral("--bianco-nero"));
    o.NumeroConcorso = s.Sistema.NumeroConcorso;
    o.Iniziale = TStampaProspetto::NumeroProgressivo(s.Sistema.NumeroConcorso);
    // First and last are the same, so the prospectus covers a single draw.
    o.Finale = o.Iniziale;
    // Without --copie the value is 0: one copy per participant is asked for, and Copie is raised
    // to 1. With --copie 5 the first is false and Copie is 5.
    o.CopiaPerPartecipante = copie.Valore == 0;
    o.Copie = qMax(1, copie.Valore);
    o.Matrice = &matrice;

    const TEsito stampato =
        destinazione.SuStampante() ? prospetto.Stampa(printer) : prospetto.StampaPdf(destinazione.FilePdf);
    if (!stampato)
        return Errore(stampato.Errore);
    StampaRisultato(a, destinazione, prospetto.PagineStampate,
                    {{QStringLiteral("copie"), prospetto.NumeroCopie()}});
    return UscitaOk;
}
