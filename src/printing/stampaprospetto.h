#pragma once

#include <QString>

#include "base/esito.h"
#include "printing/imptabulato.h"

class QPaintDevice;
class QPrinter;
class QRectF;
struct TLayoutIntestazione;
class TFormStampaBollette;
class TMatriceCostiRO;
class TRegistratorePagine;
class TUscitaPagine;
class TSistema;
class TmmPrinter;

// The three layouts of the summary sheet's page: the A4 sheet, stubs on A4, the stub on the
// playslip form.
enum class TFormatoProspetto { FoglioA4, CedoleA4, Cedolina };

// What a summary-sheet job prints, as the "Prospetto" page of the printing step holds it, with the
// settings the sheet reads.
struct TOpzioniProspetto {
    TFormatoProspetto Formato = TFormatoProspetto::FoglioA4;
    int CedolePerFoglio = 3;                // "3 cedole per foglio" / "4 cedole per foglio"
    bool Commento = true;                   // "Commento al sistema"
    bool Tabulato = false;                  // "Stampa il Tabulato "
    QString Iniziale = QStringLiteral("0"); // the playslips' serial numbers
    QString Finale = QStringLiteral("0");
    bool Colore = true;               // "Stampa a Colori"
    int NumeroConcorso = 1;           // "Nº"
    bool CopiaPerPartecipante = true; // "Stampa una Copia per ogni partecipante"; false: Copie
    int Copie = 1;                    // "Specifica il numero di Copie"

    // From the configuration.
    bool StampaConcorso = true;
    QString Intestazione; // the retailer's data
    QString Indirizzo;
    QString Citta;
    QString Telefono;
    TImpProspetto Impostazioni;
    bool SchedinaDaUna = true;
    const TMatriceCostiRO* Matrice = nullptr; // prices reduced lines; none: they cost 0
};

// The summary sheet of a system ("Prospetto") and its stubs: what a retailer hands to the players
// of a shared system. Every job is recorded page by page; the caller shows the pages, prints them
// or writes them to a PDF. The stub on the playslip form and the column listing come from the
// playslip printing object, which the caller has set up with the system's columns and options.
class TStampaProspetto {
public:
    static const QString MessaggioErrore; // "Impossibile Stampare il Prospetto del Sistema"

    // Both must outlive the object.
    TStampaProspetto(TSistema& sistema, TFormStampaBollette& bollette);

    TOpzioniProspetto Opzioni;

    // The serial number the printing step proposes for the playslips: draw 111 gives "01110".
    static QString NumeroProgressivo(int concorso) { return u'0' + QString::number(concorso) + u'0'; }

    // The copies: the number asked, or one per participant.
    int NumeroCopie() const;
    // The job's title on the printer.
    QString Titolo() const;

    // Records the job laid out for `modello` (its page size): every copy, or only the first for
    // a preview (stubs on A4: every stub; a preview keeps the first pages of a long listing).
    // With `uscita` every page is sent there as soon as it is done instead of being kept.
    // A failure comes back with the message to show (MessaggioErrore, or the playslip printing's).
    TEsito Registra(QPaintDevice& modello, bool anteprima, TRegistratorePagine& pagine,
                    TUscitaPagine* uscita = nullptr);
    // Prints every copy on `stampante`.
    TEsito Stampa(QPrinter& stampante);
    // Every copy into a PDF file (A4, no margins); nothing is written when the job fails.
    TEsito StampaPdf(const QString& nomeFile);

    // The pieces of the sheet, on the current page of `prn`.
    // The top block at `top`, `altezza` high; `foglio` for the A4 sheet (numbers box) or a stub
    // (the crossword's picture); `copia` is the copy's number from 1.
    void DisegnaIntestazione(TmmPrinter& prn, double top, double altezza, bool foglio, int copia);
    // The A4 sheet of one copy, followed by the listing when asked. False when a page could not be
    // started.
    bool DisegnaFoglio(TmmPrinter& prn, int copia);
    // `copie` stubs, N to a sheet. False when a page could not be started.
    bool DisegnaCedole(TmmPrinter& prn, int copie);

    // Pages drawn by the last job.
    int PagineStampate = 0;

private:
    TEsito RegistraCedolina(QPaintDevice& modello, int copia, TRegistratorePagine& pagine);
    void Casella(TmmPrinter& prn, double x1, double y1, double x2, double y2);
    void Casella(TmmPrinter& prn, const QRectF& r);
    // The boxes of the top block, each where the layout puts it.
    void DisegnaLogoProdotto(TmmPrinter& prn, const TLayoutIntestazione& lay, bool foglio);
    void DisegnaCaratteristiche(TmmPrinter& prn, const TLayoutIntestazione& lay, int copia);
    void DisegnaConvalida(TmmPrinter& prn, const TLayoutIntestazione& lay);
    void DisegnaNumeri(TmmPrinter& prn, const TLayoutIntestazione& lay);
    void DisegnaFigura(TmmPrinter& prn, const TLayoutIntestazione& lay);
    void DisegnaCosto(TmmPrinter& prn, const TLayoutIntestazione& lay);
    void DisegnaCredito(TmmPrinter& prn, const TLayoutIntestazione& lay);
    void DisegnaLogoSistema(TmmPrinter& prn, const TLayoutIntestazione& lay);
    void Titolo(TmmPrinter& prn, const QString& testo, double x, double y);
    QString RigaCopia(int copia) const;
    double CostoTotale() const;
    double DisegnaBanda(TmmPrinter& prn, double& t2);
    double DisegnaCommento(TmmPrinter& prn, double y);
    void DisegnaRiduzioni(TmmPrinter& prn, double top);

    TSistema& Sistema;
    TFormStampaBollette& Bollette;
};
