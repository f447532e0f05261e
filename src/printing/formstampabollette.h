#pragma once

#include <QString>

#include <functional>

#include "base/esito.h"
#include "model/gestorelistacolonne.h"
#include "printing/imptabulato.h"
#include "printing/opzionistampa.h"
#include "printing/parserstampa.h"

class QPaintDevice;
class QPrinter;
class TMatriceCostiRO;
class TRegistratorePagine;
class QRectF;
class TPosizioniSchedina;
class TSistema;
class TmmPrinter;
class T_TaraturaSchedine;

// Prints a system's columns on the official playslips: for every selected playslip the marks of
// its columns, the stake, the subscription and a caption, where the selected printer's
// calibration puts them; in front of them, optionally, the stub with the crossword's picture.
// The job is a value: the options (filled by the print panel, the command line or the automatic
// generation through `Opzioni`), the columns and the selection; the panel's controls and their
// rules belong to the page of the printing step.
class TFormStampaBollette {
public:
    static constexpr double LarghezzaSchedina = 95;

    // The calibration must outlive the object.
    explicit TFormStampaBollette(T_TaraturaSchedine& taratura);

    TParserStampa ParserStampa;
    T_GestoreListaColonne Colonne; // the developed columns to print
    qint32 MaxSchedine = 0;
    qint32 CurrTipo = 1;
    qint32 NumeroSistema = 0; // number (or code) of an automatic system
    QString NomeDelSistema;   // empty: the system file's name; emptied after every job
    bool StampaDiTaratura = false;
    bool SistemiAutomatici = false;
    bool CedolaPerProspetto = false;
    bool ConModulo = false; // the test print draws the playslip form under its marks
    QString Ced_Concorso;
    QString Ced_NumerieFisse;
    QString Ced_Garanzia;

    TOpzioniStampa Opzioni;
    TImpTabulato ImpTabulato;                 // the listing's look: the configuration's, copied in
    TSistema* Sistema = nullptr;              // the system printed
    const TMatriceCostiRO* Matrice = nullptr; // prices the stub's total; none: reduced lines cost 0
    // The printer a printing job uses (set by the printer group, with its properties); none: one
    // made for Opzioni.Stampante.
    QPrinter* StampanteScelta = nullptr;
    // Shows a recorded job: the desktop installs its preview window here.
    std::function<void(const TRegistratorePagine& pagine, const QString& titolo)> MostraAnteprima;
    // A run on a real printer with Opzioni.Pausa stops between two playslips: this shows the pause
    // message and returns when the next playslip is in. None: the run goes on without stopping.
    std::function<void(const QString& messaggio)> AttendiPausa;

    // Takes the panel's options: kind, columns per playslip, the playslips the columns fill, and
    // the stub's texts when a stub will be printed.
    void ImpostaTutto();
    void ImpostaCedolaGenerale();
    // One job: preview (every page recorded, then shown), or printing on the chosen printer, or,
    // when VaInPdf, into the PDF file `filePdf`. A failure comes back with the message to show.
    TEsito Stampa(bool previewMode, const QString& filePdf = {});
    // Whether a printed (not previewed) job goes to a PDF file: no printer, or the PDF entry.
    bool VaInPdf() const;
    // One job written to a PDF file; nothing is written when the job fails.
    TEsito StampaPdf(const QString& nomeFile);
    // The calibration's test print of kind `tipo` on `stampante`: all 20 numbers of every column
    // position, both stakes, the test subscription marks and the test caption.
    // `conModulo`: on plain paper, with the playslip form drawn under the marks.
    TEsito StampaTaratura(qint32 tipo, QPaintDevice& stampante, bool conModulo = false);
    // The selected playslips as a column listing, from the current page on: one framed block per
    // playslip with its columns side by side. Fails with "Impossibile Stampare il Tabulato" when a
    // page cannot be started; the pages drawn so far stay in the job.
    TEsito StampaSuTabulato(TmmPrinter& prn);

    // The job on any device: the printer in direct mode, or recorded for preview. The selection
    // must have been prepared (PreparaSelezione). A failure comes back with the message to show.
    TEsito Esegui(QPaintDevice& stampante, bool previewMode, TRegistratorePagine* registrate = nullptr);
    // Step 1 of a job: all playslips, or the panel's text ("Gli intervalli o le schedine indicate
    // non sono validi" when it is wrong).
    TEsito PreparaSelezione();

    // Pages of the last job.
    int PagineStampate = 0;
    // Where the last printed job went ("Stampa inviata a ...", "PDF salvato in ..."), for the
    // window to show; empty after a preview or a failure.
    QString Destinazione;

private:
    TEsito CorsaSchedine(TmmPrinter& prn, bool pausa);
    void StampaCedola(TmmPrinter& prn);
    void Segno(TmmPrinter& prn, const QRectF& segno);
    void SegnaPuntata(TmmPrinter& prn, const TPosizioniSchedina& pos);
    void SegnaAbbonamento(TmmPrinter& prn, const TPosizioniSchedina& pos);
    void SegnaColonna(TmmPrinter& prn, const TPosizioniSchedina& pos, const T_Colonna& col, int posizione);
    void Scritta(TmmPrinter& prn, const TPosizioniSchedina& pos, qint32 schedina, double costo);
    QString EtichettaSistema() const;
    bool PausaPossibile(const QPaintDevice& stampante) const;

    T_TaraturaSchedine& Taratura;
};
