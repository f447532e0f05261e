/*
 * Prints playslips, or a listing of their columns, on a printer, into a PDF or as a preview.
 * Stampa checks the selection, picks the destination and hands the device to Esegui, which wraps
 * it in a printer working in millimetres and runs either StampaSuTabulato or CorsaSchedine; the
 * latter can put a cover slip first. ImpostaTutto has to run before Stampa, since it sets the
 * playslip type and the number of playslips that bounds the selection. Columns are taken in blocks
 * of equal size, so playslip k means the same columns in the listing and on the slips.
 */
#include "printing/formstampabollette.h"

#include <memory>
#include <optional>

#include <QFileInfo>
#include <QImage>
#include <QPrinter>

#include "base/valoriprocesso.h"
#include "model/costi.h"
#include "model/sistema.h"
#include "printing/disegnaanteprima.h"
#include "printing/logostampa.h"
#include "printing/mmprinter.h"
#include "printing/moduloschedina.h"
#include "printing/posizionischedina.h"
#include "printing/registratorepagine.h"
#include "printing/schedinawinforlife.h"
#include "printing/scritturapdf.h"
#include "printing/taraturaschedine.h"
#include "printing/uscitapagine.h"

namespace {

const QString MessaggioSelezione = QStringLiteral("Gli intervalli o le schedine indicate non sono validi");
const QString MessaggioCorsa = QStringLiteral("Impossibile Stampare le Schedine");
const QString MessaggioLavoro = QStringLiteral("Impossibile Stampare le schedine.");
const QString MessaggioPausa = QStringLiteral("Stampa schedine in pausa ( Ok Per Continuare )");
const QString TitoloLavoro = QStringLiteral("Stampa schedine");
const QString MessaggioTabulato = QStringLiteral("Impossibile Stampare il Tabulato");

// The fill of a mark by ink use: an 8 x 8 dot pattern, black where `nero` says, white elsewhere.
QBrush Trama(bool (*nero)(int x, int y)) {
    QImage immagine(8, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            immagine.setPixel(x, y, nero(x, y) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    return QBrush(immagine);
}

// Low use blackens 1 pixel in 16 and medium 1 in 4; other values print solid black. The two
// patterns are built at their first use and then kept.
QBrush Riempimento(qint32 consumo) {
    switch (consumo) {
    case 0: {
        static const QBrush basso = Trama([](int x, int y) { return x % 4 == 0 && y % 4 == 0; });
        return basso;
    }
    case 1: {
        static const QBrush medio = Trama([](int x, int y) { return x % 2 == 1 && y % 2 == 1; });
        return medio;
    }
    default:
        return QBrush(Qt::black);
    }
}

} // namespace

TFormStampaBollette::TFormStampaBollette(T_TaraturaSchedine& taratura) : Taratura(taratura) {}

// The order matters: the type limits the columns per playslip, and these give the number of
// playslips. The clamped column count is written back into the options, so later steps see the
// value in use.
void TFormStampaBollette::ImpostaTutto() {
    CurrTipo = qBound(1, Opzioni.TipoSchedina, 4);
    Opzioni.ColonnePerSchedina =
        qBound(1, Opzioni.ColonnePerSchedina, TOpzioniStampa::MassimoColonne(CurrTipo));
    MaxSchedine = TOpzioniStampa::MaxSchedine(Colonne.NumeroDiColonne(), Opzioni.ColonnePerSchedina);
    if (Opzioni.Cedolina || CedolaPerProspetto)
        ImpostaCedolaGenerale();
}

// Without a system the three texts keep their earlier values. A 10 x 10 grid with 18 numbers and 2
// fixed ones gives "10x10 con 18 Numeri e 2 Fisse".
void TFormStampaBollette::ImpostaCedolaGenerale() {
    if (Sistema == nullptr)
        return;
    const TCruciverba& c = Sistema->Cruciverba;
    TCombinazione numeri;
    c.NumeriSelezionati(numeri);
    Ced_NumerieFisse = QString::number(c.Larghezza()) + u'x' + QString::number(c.Altezza()) +
                       QStringLiteral(" con ") + QString::number(numeri.NumeroDiNumeri) +
                       QStringLiteral(" Numeri");
    const int fisse = c.Fisse.NumeroDiNumeri;
    if (fisse == 1)
        Ced_NumerieFisse += QStringLiteral(" e 1 Fissa");
    else if (fisse > 1)
        Ced_NumerieFisse += QStringLiteral(" e ") + QString::number(fisse) + QStringLiteral(" Fisse");

    const TDataElaborazione& e = Sistema->Elaborazione.Data;
    if (e.Preset) {
        QString nome;
        NomeSviluppo(e.Ridotto, e.Ortogonale, e.GaranziaRid, e.GaranziaOrto, nome);
        // The prefix is added only to names under 25 characters, which keeps the prefixed line
        // within 35.
        Ced_Garanzia = nome.size() < 25 ? QStringLiteral("Cruciverba ") + nome : nome;
    } else {
        Ced_Garanzia = QStringLiteral("Cruciverba con riduzioni pers.");
    }
    Ced_Concorso = Opzioni.StampaConcorso
                       ? QStringLiteral("Conc.Nº ") + QString::number(Sistema->NumeroConcorso)
                       : QString();
}

// Relies on MaxSchedine being up to date: both ways of selecting are bounded by it.
TEsito TFormStampaBollette::PreparaSelezione() {
    if (Opzioni.Tutte) {
        ParserStampa.ImpostaTutte(MaxSchedine);
        return TEsito::Riuscito();
    }
    if (ParserStampa.Analizza(Opzioni.Bollette, MaxSchedine))
        return TEsito::Riuscito();
    return TEsito::Fallito(MessaggioSelezione);
}

// A printer object that has been chosen decides alone; only without one does the name in the
// options count, and an empty name means PDF.
bool TFormStampaBollette::VaInPdf() const {
    if (StampanteScelta != nullptr)
        return StampanteScelta->outputFormat() != QPrinter::NativeFormat;
    return Opzioni.Stampante.isEmpty() || Opzioni.Stampante == TOpzioniStampa::StampantePdf();
}

// Destinazione is cleared first and filled only after a successful print or PDF, so it stays empty
// after a failure or a preview. A refused selection stops before a device is touched.
TEsito TFormStampaBollette::Stampa(bool previewMode, const QString& filePdf) {
    Destinazione.clear();
    if (const TEsito selezione = PreparaSelezione(); !selezione) {
        NomeDelSistema.clear();
        return selezione;
    }
    if (previewMode) {
        // The preview records every page; the printer only lends its page size and resolution.
        QPrinter modello(QPrinter::HighResolution);
        if (StampanteScelta == nullptr)
            PreparaStampantePdf(modello, QString());
        QPrinter& stampante = StampanteScelta != nullptr ? *StampanteScelta : modello;
        TRegistratorePagine pagine;
        const TEsito esito = Esegui(stampante, true, &pagine);
        if (esito && MostraAnteprima)
            MostraAnteprima(pagine, TitoloLavoro);
        return esito;
    }
    const auto suStampante = [this](QPrinter& stampante) {
        const TEsito esito = Esegui(stampante, false);
        if (esito)
            Destinazione = MessaggioStampaInviata(stampante.printerName(), PagineStampate);
        return esito;
    };
    if (!VaInPdf()) {
        if (StampanteScelta != nullptr)
            return suStampante(*StampanteScelta);
        QPrinter stampante(QPrinter::HighResolution);
        stampante.setPrinterName(Opzioni.Stampante);
        return suStampante(stampante);
    }
    // The PDF goes to `filePdf` through the printer that ScriviPdf supplies; a chosen printer that
    // led here is not used for the writing.
    const TEsito esito = StampaPdf(filePdf);
    if (esito)
        Destinazione = MessaggioPdfSalvato(filePdf);
    return esito;
}

TEsito TFormStampaBollette::StampaPdf(const QString& nomeFile) {
    if (const TEsito selezione = PreparaSelezione(); !selezione) {
        NomeDelSistema.clear();
        return selezione;
    }
    // Keeps the job's own result apart from ScriviPdf's: it stays empty when the job was not
    // started, and when the job failed its message is returned instead of the file error.
    std::optional<TEsito> lavoro;
    const TEsito esito = ScriviPdf(nomeFile, [&](QPrinter& stampante) {
        lavoro = Esegui(stampante, false);
        return lavoro->Ok;
    });
    if (lavoro && !*lavoro)
        return *lavoro;
    // The file could not be made or put in place.
    if (!esito)
        return TEsito::Fallito(MessaggioLavoro + u' ' + esito.Errore);
    return TEsito::Riuscito();
}

bool TFormStampaBollette::PausaPossibile(const QPaintDevice& stampante) const {
    // The pause lets the user put the next playslip in a real printer: a preview or a PDF file
    // shows or holds every page, so it does not pause.
    const auto* printer = dynamic_cast<const QPrinter*>(&stampante);
    return Opzioni.Pausa && printer != nullptr && printer->outputFormat() == QPrinter::NativeFormat;
}

// Runs one job on the device and counts its pages. `registrate`, when given, receives the recorded
// pages only if the job succeeds. The system's name is cleared at the end so that the next run
// reads it afresh from Sistema.
TEsito TFormStampaBollette::Esegui(QPaintDevice& stampante, bool previewMode,
                                   TRegistratorePagine* registrate) {
    PagineStampate = 0;
    CurrTipo = qBound(1, CurrTipo, 4);
    TEsito esito;
    {
        if (auto* printer = dynamic_cast<QPrinter*>(&stampante))
            printer->setDocName(TitoloLavoro);
        TmmPrinter prn(stampante);
        // Only playslips for a real output are painted straight onto the device; listings and
        // previews are recorded as pages first.
        prn.Direct = !Opzioni.Tabulato && !previewMode;
        // A printed listing goes to the printer page by page, so a long one needs the memory of
        // one page; a preview keeps the pages it can show.
        auto* paginato = dynamic_cast<QPagedPaintDevice*>(&stampante);
        std::unique_ptr<TUscitaPagine> uscita;
        if (!prn.Direct && !previewMode && paginato != nullptr) {
            uscita = std::make_unique<TUscitaPagine>(*paginato);
            prn.InviaA(*uscita);
        }
        if (previewMode)
            prn.Pagine().Massimo = TRegistratorePagine::LimiteAnteprima;
        if (Opzioni.Tabulato) {
            esito = StampaSuTabulato(prn);
            if (esito && !prn.EndDoc())
                esito = TEsito::Fallito(MessaggioLavoro);
        } else {
            esito = CorsaSchedine(prn, PausaPossibile(stampante) && prn.Direct);
            // The pages done so far stay in the job even when the run stopped.
            if (!prn.EndDoc() && esito)
                esito = TEsito::Fallito(MessaggioLavoro);
            if (esito && previewMode)
                prn.Pagine().Modulo = TModuloSchedina::Registra(CurrTipo);
        }
        if (!prn.Direct) {
            // For recorded jobs this count replaces the one kept during the run, and a failure
            // gives 0; a direct job keeps the number of sheets it reached.
            PagineStampate = esito ? prn.Pagine().PagineTotali() : 0;
            if (esito && registrate != nullptr)
                *registrate = prn.Pagine();
            // Chiudi is evaluated before `esito`, so the output is closed even after a failure,
            // and the earlier message survives. A listing on a device without pages has no
            // `uscita` and fails here.
            if (!previewMode && (uscita == nullptr || !uscita->Chiudi()) && esito)
                esito = TEsito::Fallito(MessaggioLavoro);
        }
    }
    NomeDelSistema.clear();
    return esito;
}

TEsito TFormStampaBollette::StampaSuTabulato(TmmPrinter& prn) {
    QPainter& c = prn.Canvas();
    c.setBrush(Qt::NoBrush);
    c.setPen(QPen(Qt::black, 0));
    prn.ImpostaFont(FontStampa());
    prn.CenterText(QStringLiteral("Tabulato delle combinazioni del sistema"), 10);
    double y = 10 + prn.TextHeightMM(QStringLiteral("hgHH")) + 3;
    double x = 6;

    const int p = qBound(1, Opzioni.ColonnePerSchedina, 5);
    const std::size_t n = static_cast<std::size_t>(Colonne.NumeroDiColonne());
    // An integral entry holds up to 14 numbers: the blocks are as tall as the longest entry listed.
    int righe = 10;
    for (std::size_t i = 0; i < n; ++i)
        righe = qMax(righe, LunghezzaColonna(Colonne[i]));

    // Block sizes are measured in the listing's font, so it has to be set before these lines. A
    // column takes a number's width plus a third, a row its height plus a fifth.
    prn.ImpostaFont(ImpTabulato.Font);
    const double w = prn.TextWidthMM(QStringLiteral("00"));
    const double cw = w + w / 3;
    const double h = prn.TextHeightMM(QStringLiteral("0"));
    const double ch = h + h / 5;
    // A narrow block still holds its header: playslip numbers reach four digits on large systems.
    const int ultima = (static_cast<int>(n) + p - 1) / p;
    // The wider of two widths wins: the columns with 6% to spare, or the header with the highest
    // playslip number plus 1 mm. With 23 columns in blocks of 5 that number is (23 + 4) / 5 = 5.
    const double bw =
        qMax(cw * p * 1.06 + (TOpzioniStampa::DaUna(CurrTipo) ? 2 : 0),
             prn.TextWidthMM((p == 5 ? QStringLiteral("Sc.Nº ") : QString()) + QString::number(ultima)) + 1);
    const double bh = ch * righe * 1.06;
    const double hh = prn.TextHeightMM(QStringLiteral("Sch. Nº")) * 1.3;
    // The page number of a numbered job sits at the foot: the blocks stay above it.
    const double fondo = prn.PageHeightMM() - (prn.PageNumbering ? 16 : 10);
    const QPen bordi(ColoreWindows(ImpTabulato.ColoreBordi), 2);

    // `i` walks the columns and `k` the playslips, and a skipped playslip must still move `i` on:
    // with 5 per playslip, block 3 holds indices 10 to 14 whether or not blocks 1 and 2 are
    // printed.
    std::size_t i = 0;
    for (qint32 k = 1; i < n; ++k) {
        if (!ParserStampa.Contiene(k)) {
            i += static_cast<std::size_t>(p);
            continue;
        }
        QPainter& tela = prn.Canvas();
        const QPen testo = tela.pen();
        tela.setPen(bordi);
        prn.RectangleMM(x, y, x + bw, y + hh + bh);
        prn.MoveToMM(x, y + hh);
        prn.LineToMM(x + bw, y + hh);
        tela.setPen(testo);
        const QString intestazione = (p == 5 ? QStringLiteral("Sc.Nº ") : QString()) + QString::number(k);
        prn.TextOutMM(intestazione, x + (bw - prn.TextWidthMM(intestazione)) / 2,
                      y + (hh - prn.TextHeightMM(intestazione)) / 2);
        // The gap after the last column is taken off before centring: with w = 6, five columns
        // take 5 * 8 - 2 = 38. The rows are centred in the same way.
        const double ox = (bw - (cw * p - w / 3)) / 2;
        const double oy = (bh - (ch * righe - h / 5)) / 2;
        for (int j = 0; j < p && i < n; ++j, ++i) {
            const T_Colonna& col = Colonne[i];
            const int numeri = LunghezzaColonna(col);
            for (int r = 0; r < numeri; ++r) {
                const QString numero =
                    QStringLiteral("%1").arg(col[static_cast<std::size_t>(r)], 2, 10, QLatin1Char('0'));
                prn.TextOutMM(numero, x + j * cw + ox, y + hh + oy + r * ch);
            }
        }
        x += bw + ImpTabulato.SpazioOriz;
        // A block that would cross the right margin starts a new row, and a row that would cross
        // the foot starts a new page. After the last selected playslip no page is added, so the
        // listing does not end on a blank sheet.
        if (x + bw > prn.PageWidthMM() - 3) {
            x = 6;
            y += bh + hh + ImpTabulato.SpazioVert;
            if (y + bh + hh > fondo && !ParserStampa.EUltima(k)) {
                y = 5;
                if (!prn.NewPage())
                    return TEsito::Fallito(MessaggioTabulato);
                prn.ImpostaFont(ImpTabulato.Font);
            }
        }
    }
    return TEsito::Riuscito();
}

// Borrows the normal print path for the test sheet: the members that steer it are saved, set up
// for one playslip of empty columns, and put back after the run. ParserStampa is not put back, as
// Stampa prepares the selection anew each time.
TEsito TFormStampaBollette::StampaTaratura(qint32 tipo, QPaintDevice& stampante, bool conModulo) {
    const T_GestoreListaColonne colonne = Colonne;
    const TOpzioniStampa opzioni = Opzioni;
    const bool cedola = CedolaPerProspetto;
    const qint32 tipoPrima = CurrTipo;
    CedolaPerProspetto = false;
    StampaDiTaratura = true;
    CurrTipo = qBound(1, tipo, 4);
    Opzioni.Tabulato = false;
    Opzioni.Cedolina = false;
    Opzioni.Pausa = false;
    Opzioni.Tutte = true;
    Opzioni.ColonnePerSchedina = TOpzioniStampa::MassimoColonne(CurrTipo);
    Colonne.Clear();
    // Only the number of columns matters here: during calibration SegnaColonna marks all 20
    // numbers whatever the column holds.
    for (int i = 0; i < Opzioni.ColonnePerSchedina; ++i)
        Colonne.AggiungiColonna(T_Colonna{});
    MaxSchedine = 1;
    ParserStampa.ImpostaTutte(1);
    ConModulo = conModulo;
    const TEsito esito = Esegui(stampante, false);
    ConModulo = false;
    StampaDiTaratura = false;
    Colonne = colonne;
    Opzioni = opzioni;
    CedolaPerProspetto = cedola;
    CurrTipo = tipoPrima;
    // Computed from the restored columns and options, so it has to come after them.
    MaxSchedine = TOpzioniStampa::MaxSchedine(Colonne.NumeroDiColonne(), Opzioni.ColonnePerSchedina);
    return esito;
}

QString TFormStampaBollette::EtichettaSistema() const {
    if (SistemiAutomatici)
        return QStringLiteral("Sistema Nº ") + QString::number(NumeroSistema);
    return Sistema != nullptr ? QFileInfo(Sistema->NomeSistema).completeBaseName() : QString();
}

// Prints the cover slip if asked for, then one sheet per selected playslip. Failures return at
// once; closing the document is left to Esegui.
TEsito TFormStampaBollette::CorsaSchedine(TmmPrinter& prn, bool pausa) {
    if (NomeDelSistema.isEmpty() && Sistema != nullptr)
        NomeDelSistema = QFileInfo(Sistema->NomeSistema).fileName();
    prn.PageNumbering = false;
    // Counts the sheet in progress, so it starts at 1 and rises only after a new page has begun.
    PagineStampate = 1;
    if (prn.Direct && !prn.BeginDoc())
        return TEsito::Fallito(MessaggioLavoro);
    const bool cedola = (Opzioni.Cedolina || CedolaPerProspetto) && !StampaDiTaratura;
    if (cedola && Sistema != nullptr) {
        StampaCedola(prn);
        // With CedolaPerProspetto the cover slip stays alone on its page: no new page is begun,
        // and the run ends just below.
        if (!CedolaPerProspetto) {
            if (!prn.NewPage())
                return TEsito::Fallito(MessaggioCorsa);
            ++PagineStampate;
        }
        prn.ImpostaDimensioneFont(10);
    }
    if (CedolaPerProspetto)
        return TEsito::Riuscito();

    const TPosizioniSchedina pos(CurrTipo, Taratura.Schedina(CurrTipo));
    const bool daUna = TOpzioniStampa::DaUna(CurrTipo);
    if (ConModulo && StampaDiTaratura) {
        // The test sheet on plain paper: the form under the marks, and how to use it beside.
        QPainter& c = prn.Canvas();
        // The scale lets the form be drawn in millimetres. It must be undone before the marks,
        // which are converted to dots by themselves and would be scaled twice.
        c.save();
        c.scale(prn.XToDotsF(1), prn.YToDotsF(1));
        TModuloSchedina::Disegna(c, CurrTipo, true);
        TModuloSchedina::DisegnaIstruzioni(c, CurrTipo);
        c.restore();
    }
    const int perSchedina = qBound(1, Opzioni.ColonnePerSchedina, 5);
    const std::size_t n = static_cast<std::size_t>(Colonne.NumeroDiColonne());
    std::size_t i = 0;
    for (qint32 k = 1; i < n; ++k) {
        if (!ParserStampa.Contiene(k)) {
            i += static_cast<std::size_t>(perSchedina);
            continue;
        }
        double costo = 0;
        SegnaPuntata(prn, pos);
        SegnaAbbonamento(prn, pos);
        for (int a = 0; a < perSchedina && i < n; ++a, ++i) {
            const T_Colonna& col = Colonne[i];
            const int numeri = LunghezzaColonna(col);
            costo += CostoSviluppo(numeri, Opzioni.Puntata1Euro, &Opzioni.Abbonamento, daUna);
            // Empty columns leave no marks, except in calibration, where the columns are empty and
            // the marks are still needed.
            if (numeri > 0 || StampaDiTaratura)
                SegnaColonna(prn, pos, col, a);
        }
        prn.Canvas().setBrush(Qt::white);
        if (Taratura.StampaScritta())
            Scritta(prn, pos, k, costo);
        // A new sheet is begun only if another selected playslip follows, so no blank one comes
        // out at the end.
        if (i < n && !ParserStampa.EUltima(k)) {
            bool avanti = true;
            if (pausa) {
                // Ending the document releases the sheet before the wait, and the next playslip
                // opens a new one. Without a callback the run goes on at once; the last document
                // is closed by Esegui.
                avanti = prn.EndDoc();
                if (avanti) {
                    if (AttendiPausa)
                        AttendiPausa(MessaggioPausa);
                    avanti = prn.BeginDoc();
                }
            } else {
                avanti = prn.NewPage();
            }
            if (!avanti)
                return TEsito::Fallito(MessaggioCorsa);
            ++PagineStampate;
        }
    }
    return TEsito::Riuscito();
}

void TFormStampaBollette::Segno(TmmPrinter& prn, const QRectF& segno) {
    QPainter& c = prn.Canvas();
    c.setPen(QPen(Qt::black, 0));
    c.drawEllipse(prn.RettangoloDots(segno.x(), segno.y(), segno.width(), segno.height()));
}

// Puntata(false) is the place for the 1 euro stake, Puntata(true) for the other. Calibration marks
// both, so that both can be compared with the form.
void TFormStampaBollette::SegnaPuntata(TmmPrinter& prn, const TPosizioniSchedina& pos) {
    prn.Canvas().setBrush(Riempimento(Taratura.Consumo()));
    if (Opzioni.Puntata1Euro || StampaDiTaratura)
        Segno(prn, pos.Puntata(false));
    if (!Opzioni.Puntata1Euro || StampaDiTaratura)
        Segno(prn, pos.Puntata(true));
}

void TFormStampaBollette::SegnaAbbonamento(TmmPrinter& prn, const TPosizioniSchedina& pos) {
    prn.Canvas().setBrush(Riempimento(Taratura.Consumo()));
    if (pos.DaUna()) {
        if (StampaDiTaratura) {
            for (int voce = 1; voce <= 8; ++voce)
                Segno(prn, pos.AbbonamentoDaUna(voce));
        } else {
            const int voce = Opzioni.Abbonamento.AbbonamentoDaUna;
            if (voce >= 1 && voce <= 8)
                Segno(prn, pos.AbbonamentoDaUna(voce));
        }
    } else {
        for (int d = 0; d < 7; ++d)
            for (int h = 0; h < 13; ++h) {
                // A mark is set where a chosen day meets a chosen hour: 2 days and 3 hours give 6
                // marks. Calibration marks the first and last hour of each day, 14 marks along two
                // edges of the grid.
                const bool segnato =
                    StampaDiTaratura ? (h == 0 || h == 12)
                                     : Opzioni.Abbonamento.AbbonamentoGiorno[static_cast<std::size_t>(d)] &&
                                           Opzioni.Abbonamento.AbbonamentoOra[static_cast<std::size_t>(h)];
                if (segnato)
                    Segno(prn, pos.AbbonamentoOra(d, h));
            }
    }
    prn.Canvas().setBrush(Qt::white);
}

void TFormStampaBollette::SegnaColonna(TmmPrinter& prn, const TPosizioniSchedina& pos, const T_Colonna& col,
                                       int posizione) {
    prn.Canvas().setBrush(Riempimento(Taratura.Consumo()));
    if (StampaDiTaratura) {
        for (int numero = 1; numero <= 20; ++numero)
            Segno(prn, pos.Numero(posizione, numero));
    } else {
        // Values outside 1 to 20 have no place on the playslip and are passed over, zeros
        // included.
        for (int j = 0; j < LunghezzaColonna(col); ++j)
            if (col[static_cast<std::size_t>(j)] >= 1 && col[static_cast<std::size_t>(j)] <= 20)
                Segno(prn, pos.Numero(posizione, col[static_cast<std::size_t>(j)]));
    }
    prn.Canvas().setBrush(Qt::white);
}

// Writes the caption, turned by 90 degrees on a horizontal feed. The prefix is the system's number
// in automatic runs, otherwise its file name if there is one; calibration uses a fixed sample
// text.
void TFormStampaBollette::Scritta(TmmPrinter& prn, const TPosizioniSchedina& pos, qint32 schedina,
                                  double costo) {
    prn.Canvas().setBrush(Qt::white);
    prn.ImpostaFont(QStringLiteral("Arial"), 10, true);
    QString testo;
    if (StampaDiTaratura) {
        testo = QStringLiteral("Nome del Sistema Sc. Nº 1 € 2,50");
    } else {
        testo = QStringLiteral("Sc. Nº ") + QString::number(schedina) + QStringLiteral(" € ") +
                FormattaImporto(costo);
        if (SistemiAutomatici)
            testo = (CedolaPerProspetto ? QStringLiteral("Codice : ") : QStringLiteral("Sistema Nº ")) +
                    QString::number(NumeroSistema) + u' ' + testo;
        else if (!NomeDelSistema.isEmpty())
            testo = NomeDelSistema + u' ' + testo;
    }
    const QPointF punto = pos.Scritta();
    if (pos.Orizzontale())
        prn.TextOutAngle(testo, 90, punto.x(), punto.y());
    else
        prn.TextOutMM(testo, punto.x(), punto.y());
}

// Uses Sistema without a test, so the caller must have checked it. Positions start from the
// calibrated first column, so the cover slip moves with the calibration of this playslip type.
void TFormStampaBollette::StampaCedola(TmmPrinter& prn) {
    const TSchedinaWinforLife& g = Taratura.Schedina(CurrTipo);
    const bool orizzontale = TOpzioniStampa::Orizzontale(CurrTipo);
    const double x1 = g.XPrimaCol;
    const double y1 = g.YPrimaCol;
    const double w = LarghezzaSchedina;
    QPainter& c = prn.Canvas();
    c.setBrush(Qt::white);
    prn.ImpostaFont(QStringLiteral("Times New Roman"), 12, true);
    const double h = prn.TextHeightMM(QStringLiteral("Hg"));

    // The crossword's picture, never turned.
    TOpzioniAnteprima opzioni;
    opzioni.Stampa = true;
    opzioni.AColori = Opzioni.Colore;
    opzioni.Numeri = true;
    // A QRect built from two corners includes the second one, hence the - 1: dots 100 to 400 give
    // a width of 300.
    const auto riquadro = [&](double ax, double ay, double bx, double by) {
        return QRect(QPoint(prn.XToDots(ax), prn.YToDots(ay)),
                     QPoint(prn.XToDots(bx) - 1, prn.YToDots(by) - 1));
    };
    opzioni.Rect = orizzontale ? riquadro(y1 - 11, 40, y1 + 44, 95) : riquadro(x1, y1 - 3, x1 + 55, y1 + 52);
    DisegnaAnteprima(c, Sistema->Cruciverba, opzioni);
    prn.ImpostaFont(QStringLiteral("Times New Roman"), 12, true);
    c.setBrush(Qt::white);

    // Stake and subscription come from the print options, not from the system's own fields, so the
    // cost agrees with the amounts in the playslip captions.
    TParametriCosto parametri;
    parametri.Puntata1Euro = Opzioni.Puntata1Euro;
    parametri.Abbonamento = &Opzioni.Abbonamento;
    parametri.SchedinaDaUna = TOpzioniStampa::DaUna(CurrTipo);
    parametri.Matrice = Matrice;
    const double costo = Costo(Sistema->Cruciverba, Sistema->Elaborazione, parametri);
    const int soci = Sistema->NumeroDiSoci();
    const QString testoA = TestoCostoSoci(true, costo, soci);
    const QString testoB = TestoCostoSoci(false, costo, soci);
    const QStringList righe = {QStringLiteral("Tessara WinForLife ") + VersioneProgramma() +
                                   QStringLiteral(" - ") + EtichettaSistema(),
                               Ced_NumerieFisse, Ced_Garanzia,
                               QStringLiteral("€ ") + testoA + u' ' + Ced_Concorso};
    // Lines go down the page, or across it turned a quarter turn on a horizontal feed.
    const auto scrivi = [&](const QString& testo, double lungo, double traverso) {
        if (orizzontale)
            prn.TextOutAngle(testo, 90, lungo, traverso);
        else
            prn.TextOutMM(testo, traverso, lungo);
    };
    // On a horizontal feed the text is placed from the opposite edge, so the margin is taken off
    // the width.
    const double traverso = orizzontale ? w - x1 : x1;
    // Successive lines advance by h on a vertical feed and go back by h on a horizontal one: with
    // h = 5 the fourth is at y1 + 73 or y1 + 43.
    for (int j = 0; j < righe.size(); ++j)
        scrivi(righe[j], orizzontale ? y1 + 58 - j * h : y1 + 58 + j * h, traverso);
    if (Opzioni.CostoGrande && costo > 0) {
        const QString grande = QStringLiteral("€ ") + testoB;
        prn.FitFont(grande, 80, 25);
        scrivi(grande, y1 - 30, traverso);
    }
    TLogoProspetto& logo = Sistema->LogoProspetto;
    if (!logo.NessunLogo) {
        // Acts on the system's own logo through the reference, before its description, name and
        // picture are read.
        logo.ScegliSegno();
        prn.ImpostaDimensioneFont(10);
        scrivi(logo.DescrizioneTipo(), y1 + 88, traverso);
        // The name gets less room, 31 instead of 51, when a picture stands beside it; on a
        // vertical feed that picture begins 41 mm from where the text starts.
        prn.FitFont(logo.Nome(), logo.SoloTesto() ? 51 : 31, 15);
        scrivi(logo.Nome(), y1 + 93, traverso);
        if (!logo.SoloTesto()) {
            QImage immagine(logo.FileImmagine());
            if (!immagine.isNull()) {
                if (orizzontale) {
                    immagine = immagine.transformed(QTransform().rotate(-90));
                    c.drawImage(prn.RettangoloDots(y1 + 88, w - x1 - 60, 25, 25), immagine);
                } else {
                    c.drawImage(prn.RettangoloDots(x1 + 41, y1 + 88, 25, 25), immagine);
                }
            }
        }
    }
    // The retailer's line, when the retailer's data are there.
    const QString& intestazione = Opzioni.IntestazioneRicevitoria;
    const QString& telefono = Opzioni.TelefonoRicevitoria;
    if (!intestazione.isEmpty() || !telefono.isEmpty()) {
        prn.ImpostaDimensioneFont(8);
        const QString riga = intestazione + QStringLiteral(" - Tel. ") + telefono;
        // These positions are fixed on the page and do not follow the calibration.
        if (orizzontale)
            prn.TextOutAngle(riga, 90, 5, w - 30);
        else
            prn.TextOutMM(riga, 30, 0);
    }
}
