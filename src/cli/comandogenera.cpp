/*
 * Generates several systems from one system file and either prints their slips, to a PDF or a
 * printer, or stores them under codes in a folder. Options are checked first, then the system and
 * the archive are loaded, and a print form is set up for TGenerazioneAutomatica to use on every
 * system. When printing, the pages collect in one recorder and are sent out together after the
 * generation. The report comes last: systems that were made go to the output, those that failed go
 * into a final error.
 */
#include <QJsonArray>
#include <QJsonObject>
#include <QPrinter>
#include <QRegularExpression>

#include "cli/comandi.h"
#include "cli/fonti.h"
#include "cli/sistemacli.h"
#include "cli/stampantecli.h"
#include "cli/uscita.h"
#include "model/letturanumeri.h"
#include "printing/formstampabollette.h"
#include "printing/generazioneautomatica.h"
#include "printing/registratorepagine.h"
#include "printing/scritturapdf.h"
#include "printing/stampantisistema.h"
#include "printing/taraturaschedine.h"

namespace {

// The numbers of a TCombinazione start at index 1, so the loop includes NumeroDiNumeri itself:
// with three numbers it reads slots 1, 2 and 3 and leaves slot 0 out.
QJsonArray NumeriJson(const TCombinazione& c) {
    QJsonArray numeri;
    for (int i = 1; i <= c.NumeroDiNumeri; ++i)
        numeri.append(c.Numeri[static_cast<std::size_t>(i)]);
    return numeri;
}

} // namespace

int ComandoGenera(const TArgomenti& a) {
    if (a.Posizionali.size() != 1 || !a.Ha(QStringLiteral("--quanti")) || !a.Ha(QStringLiteral("--numeri")))
        return a.ErroreUso(QStringLiteral("servono il file di sistema, --quanti e --numeri"));
    TDestinazioneStampa destinazione;
    const bool stampa = destinazione.Leggi(a);
    const bool pdf = stampa && !destinazione.SuStampante();
    const bool memorizza = a.Ha(QStringLiteral("--memorizza"));
    // The two flags are equal when both outputs are asked for or neither is, so this one test
    // demands exactly one of them.
    if (stampa == memorizza)
        return a.ErroreUso(QStringLiteral("serve --pdf oppure --memorizza"));
    // Slip type and columns per slip shape printed pages, so they are refused when the systems are
    // only stored.
    if (memorizza && (a.Ha(QStringLiteral("--tipo")) || a.Ha(QStringLiteral("--per-schedina"))))
        return a.ErroreUso(QStringLiteral("--tipo e --per-schedina valgono solo con --pdf"));
    // An unknown printer is refused before any work, and nothing is sent.
    QPrinter printer(QPrinter::HighResolution);
    if (stampa && destinazione.SuStampante() && !destinazione.PreparaStampante(printer))
        return UscitaErrore;

    TParametriGenerazione p;
    const TValoreOpzione<int> quanti =
        a.Intero(QStringLiteral("--quanti"), TParametriGenerazione::MinimoSistemi,
                 TParametriGenerazione::MassimoSistemi, std::nullopt);
    if (!quanti)
        return a.ErroreUso(quanti.Errore);
    p.Quanti = quanti.Valore;
    const TValoreOpzione<int> numeri =
        a.Intero(QStringLiteral("--numeri"), TParametriGenerazione::MinimoNumeri,
                 TParametriGenerazione::MassimoNumeri, std::nullopt);
    if (!numeri)
        return a.ErroreUso(numeri.Errore);
    p.Numeri = numeri.Valore;
    const QString tecnica = a.Valore(QStringLiteral("--tecnica"), QStringLiteral("casuale"));
    if (tecnica == u"casuale")
        p.Tecnica = TTecnicaGenerazione::Casuale;
    else if (tecnica == u"scelta")
        p.Tecnica = TTecnicaGenerazione::Scelta;
    else if (tecnica == u"statistica")
        p.Tecnica = TTecnicaGenerazione::Statistica;
    else
        return a.ErroreUso(QStringLiteral("--tecnica vale casuale, scelta o statistica"));
    if (a.Ha(QStringLiteral("--scelti"))) {
        // Chosen numbers start from 1, and 99 is not accepted as one.
        TRegoleNumeri regole;
        regole.MinNumero = 1;
        regole.Ammetti99 = false;
        // Numbers may be separated by blanks, commas or both: "3, 15 27" gives three pieces. Empty
        // pieces are dropped, so a value made only of separators gives an empty list, which is
        // refused below with its own message.
        const QStringList pezzi =
            a.Valore(QStringLiteral("--scelti"))
                .split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
        const TEsitoLettura lettura = LeggiNumeri(pezzi, regole, p.Scelti);
        if (!lettura.Ok || pezzi.isEmpty())
            return a.ErroreUso(QStringLiteral("--scelti: ") +
                               (pezzi.isEmpty() ? QStringLiteral("nessun numero") : lettura.Messaggio));
    }
    const TValoreOpzione<std::uint64_t> seme = a.Naturale(QStringLiteral("--seme"), 0);
    if (!seme)
        return a.ErroreUso(seme.Errore);
    const TValoreOpzione<TFormatoSchedine> formato = LeggiFormatoSchedine(a);
    if (!formato)
        return a.ErroreUso(formato.Errore);

    TSistemaCli s;
    if (!s.Carica(a.Posizionali.first(), a))
        return UscitaErrore;
    // The archive is optional and stays empty without --archivio. The statistical technique then
    // tests for draws, not for the option, so it also refuses an archive file that holds none.
    TArchivio archivio(TArchivio::Vuoto{});
    if (a.Ha(QStringLiteral("--archivio")) &&
        !CaricaArchivio(a.Valore(QStringLiteral("--archivio")), archivio))
        return UscitaErrore;
    if (p.Tecnica == TTecnicaGenerazione::Statistica && archivio.Estrazioni.empty())
        return Errore(
            QStringLiteral("La tecnica statistica vuole un archivio delle estrazioni (--archivio)"));

    // Declared before the calibration, which is built on it, so that it is also destroyed after
    // it.
    TStampantiElenco stampanti;
    T_TaraturaSchedine taratura(stampanti);
    if (stampa && destinazione.SuStampante()) {
        // A printer prints with the calibration the program keeps for it.
        if (const TEsito caricata = taratura.CaricaFile(); !caricata)
            Errore(caricata.Errore); // the printer then prints with factory values
        stampanti.Nomi = {destinazione.Stampante};
        stampanti.Seleziona(destinazione.Stampante);
    }
    // The form keeps pointers to this object and to s.Sistema, so both must outlive every use of
    // the form.
    const TMatriceCostiRO matrice = s.Matrice();
    TFormStampaBollette form(taratura);
    form.Sistema = &s.Sistema;
    form.Matrice = &matrice;
    // A reference, so the assignments below change the form's own options.
    TOpzioniStampa& o = form.Opzioni;
    o.TipoSchedina = formato.Valore.Tipo;
    o.ColonnePerSchedina = formato.Valore.PerSchedina;
    o.Pausa = false;
    o.Puntata1Euro = s.Sistema.Puntata1Euro;
    o.Abbonamento = s.Sistema.Abbonamento;
    // The form is set to the PDF printer even when the destination is a real one, because the
    // form's pages go to the recorder and reach the printer only after the generation.
    o.Stampante = TOpzioniStampa::StampantePdf();

    TGenerazioneAutomatica generazione(s.Sistema, form, archivio);
    generazione.CartellaMatrici = s.CartellaMatrici;
    // As with the other options, the seed is set only if given; otherwise the generator keeps its
    // own.
    if (a.Ha(QStringLiteral("--seme")))
        generazione.Seme = seme.Valore;
    // The stubs carry a zodiac sign drawn at every print, as the generation logo starts.
    TLogoProspetto logo;
    logo.Segno = 0;
    generazione.Logo = logo;
    // When storing, only the stub is requested and the codes go to the folder named by
    // --memorizza; when printing, CartellaCodici is left untouched.
    p.SoloCedola = memorizza;
    if (memorizza)
        generazione.CartellaCodici = a.Valore(QStringLiteral("--memorizza"));

    // Every system's pages are recorded, then all of them go into the one PDF or print job.
    TRegistratorePagine tutte;
    if (stampa) {
        // Replaces the print step of each system with one that records its pages. The recorder is
        // held by the lambda, an error is reported as soon as it occurs, and the outcome is still
        // returned so that the generation knows about it. tutte has to stay alive for the whole
        // run.
        generazione.StampaSistema = [registra =
                                         TGenerazioneAutomatica::RegistraIn(tutte)](TFormStampaBollette& f) {
            const TEsito esito = registra(f);
            if (!esito)
                Errore(esito.Errore);
            return esito;
        };
    }

    TRisultatoGenerazione risultato;
    // A failure here concerns the run as a whole. Single systems that fail are marked inside
    // risultato and dealt with at the end.
    const TEsito esito = generazione.Esegui(p, risultato);
    if (!esito)
        return Errore(esito.Errore);

    const QString filePdf = destinazione.Nome();
    // With no recorded pages neither branch runs, so no blank PDF is written and no empty job is
    // sent.
    if (pdf && tutte.NumeroPagine() > 0) {
        const TEsito scritto =
            ScriviPdf(filePdf, [&tutte](QPrinter& stampante) { return tutte.Stampa(stampante); });
        if (!scritto)
            return Errore(QStringLiteral("Impossibile Stampare le schedine. ") + scritto.Errore);
    } else if (stampa && tutte.NumeroPagine() > 0) {
        // Only a real printer gets here: a PDF run skips the first branch just when there are no
        // pages, and then this condition is false as well.
        printer.setDocName(QStringLiteral("Stampa schedine"));
        if (!tutte.Stampa(printer))
            return Errore(QStringLiteral("Impossibile Stampare le schedine."));
    }

    QJsonArray sistemi;
    QStringList righe;
    for (const TSistemaGenerato& g : risultato.Sistemi) {
        if (!g.Ok())
            continue;
        QJsonObject voce{{QStringLiteral("sistema"), g.Progressivo},
                         {QStringLiteral("numeri"), NumeriJson(g.Numeri)},
                         {QStringLiteral("colonne"), g.Colonne}};
        // The key is present in both modes so that the entries keep one shape: the code as a
        // string when storing, null when printing.
        voce.insert(QStringLiteral("codice"),
                    memorizza ? QJsonValue(QString::number(g.Numero)) : QJsonValue());
        sistemi.append(voce);
        // The text names a stored system by its code and a printed one by its position in the run.
        righe.append((memorizza ? QStringLiteral("Codice ") + QString::number(g.Numero)
                                : QStringLiteral("Sistema Nº ") + QString::number(g.Progressivo)) +
                     QStringLiteral(": ") + g.Numeri.Testo(false) + QStringLiteral(" (") +
                     QString::number(g.Colonne) + QStringLiteral(" colonne)"));
    }
    if (a.Json()) {
        QJsonArray nonGenerati;
        for (int k : risultato.NonGenerati())
            nonGenerati.append(k);
        QJsonObject uscita{{QStringLiteral("sistemi"), sistemi},
                           {QStringLiteral("non_generati"), nonGenerati}};
        if (stampa) {
            // The key depends on the kind of destination, and its value is null when no page was
            // produced, so a reader does not look for output that does not exist.
            uscita.insert(destinazione.Chiave(),
                          tutte.NumeroPagine() > 0 ? QJsonValue(filePdf) : QJsonValue());
            uscita.insert(QStringLiteral("pagine"), tutte.NumeroPagine());
        } else {
            uscita.insert(QStringLiteral("cartella"), generazione.CartellaCodici);
        }
        StampaJson(uscita);
    } else {
        if (stampa && tutte.NumeroPagine() > 0)
            righe.append(filePdf + QStringLiteral(": ") + QString::number(tutte.NumeroPagine()) +
                         QStringLiteral(" pagine"));
        if (!righe.isEmpty())
            StampaTesto(righe.join(u'\n'));
    }
    // Systems that could not be made are named; the others are written all the same.
    const QString riepilogo = risultato.Riepilogo();
    // A partial run prints its results and still ends with an error code. If system 2 of 3 fails,
    // the output lists 1 and 3, and the error has the summary followed by a "Sistema 2: " line
    // with the reason.
    if (!riepilogo.isEmpty()) {
        QString dettagli;
        for (const TSistemaGenerato& g : risultato.Sistemi)
            if (!g.Ok())
                dettagli += QStringLiteral("\nSistema ") + QString::number(g.Progressivo) +
                            QStringLiteral(": ") + g.Errore;
        return Errore(riepilogo + dettagli);
    }
    return UscitaOk;
}
