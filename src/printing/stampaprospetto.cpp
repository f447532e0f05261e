/*
 * Draws the sheet that describes a system, as coupons sharing an A4 page, as a playslip coupon or
 * as a full page, and sends it to a printer, a PDF or a page recorder. Stampa and StampaPdf lead
 * to Registra, which picks the form, repeats it for the copies and gathers the pages. Coupons and
 * full page share DisegnaIntestazione, whose boxes are placed by one TLayoutIntestazione. The
 * drawing methods work in millimetres on one canvas and leave pen, brush and font changed unless
 * they restore them, so each sets what it needs before measuring or writing. The playslip and the
 * listing borrow Bollette and alter its state.
 */
#include "printing/stampaprospetto.h"

#include <QFileInfo>
#include <QPrinter>

#include <cmath>
#include <optional>

#include "base/cartelle.h"
#include "base/valoriprocesso.h"
#include "model/costi.h"
#include "model/sistema.h"
#include "printing/disegnaanteprima.h"
#include "printing/formstampabollette.h"
#include "printing/layoutintestazione.h"
#include "printing/logostampa.h"
#include "printing/mmprinter.h"
#include "printing/registratorepagine.h"
#include "printing/scritturapdf.h"
#include "printing/uscitapagine.h"

const QString TStampaProspetto::MessaggioErrore =
    QStringLiteral("Impossibile Stampare il Prospetto del Sistema");

namespace {

const QString Carattere = QStringLiteral("Times New Roman");
constexpr double PuntiMinimi = 5; // below this a text is cut instead of shrunk further

// Writes the text at (x, y) in the current font at `punti` or smaller, so that it stays within
// `larghezza` and `altezza`; what is still too wide at the smallest size is cut with "...".
void ScriviIn(TmmPrinter& prn, QString testo, double x, double y, double larghezza, double altezza,
              double punti, double minimo = PuntiMinimi) {
    prn.ImpostaDimensioneFont(punti);
    // Shrinks in half-point steps, measuring again after each. A height of 0 switches the height
    // test off, so only the width counts.
    while (punti > minimo &&
           (prn.TextWidthMM(testo) > larghezza || (altezza > 0 && prn.TextHeightMM(testo) > altezza))) {
        punti -= 0.5;
        prn.ImpostaDimensioneFont(punti);
    }
    if (prn.TextWidthMM(testo) > larghezza) {
        // At least one character stays before the dots, so in an extremely narrow space the result
        // can still be wider than asked.
        while (testo.size() > 1 && prn.TextWidthMM(testo + QStringLiteral("...")) > larghezza)
            testo.chop(1);
        testo += QStringLiteral("...");
    }
    // The reduced size stays on the printer after the call; a caller that measures or writes by
    // other means must set its own size again.
    prn.TextOutMM(testo, x, y);
}

// Cuts a text at blanks into lines no wider than `larghezza` in the current font.
QStringList Righe(const TmmPrinter& prn, const QString& testo, double larghezza) {
    QStringList righe;
    QString riga;
    // Runs of blanks count as one, and a text of blanks alone gives an empty list, not one empty
    // line.
    for (const QString& parola : testo.split(u' ', Qt::SkipEmptyParts)) {
        const QString prova = riga.isEmpty() ? parola : riga + u' ' + parola;
        // The first word of a line is accepted whatever its width. A word wider than the line
        // therefore stands alone and unbroken, and no empty line comes before it.
        if (!riga.isEmpty() && prn.TextWidthMM(prova) > larghezza) {
            righe << riga;
            riga = parola;
        } else {
            riga = prova;
        }
    }
    if (!riga.isEmpty())
        righe << riga;
    return righe;
}

QRect Riquadro(const TmmPrinter& prn, double x1, double y1, double x2, double y2) {
    // A QRect built from two points includes both corners, hence the -1: edges at dots 100 and 200
    // give columns 100 to 199, a width of 100.
    return QRect(QPoint(prn.XToDots(x1), prn.YToDots(y1)), QPoint(prn.XToDots(x2) - 1, prn.YToDots(y2) - 1));
}

QString NomeElaborazione(const TElaborazioneCombinazione& e) {
    QString nome;
    NomeSviluppo(e.Ridotto, e.Ortogonale, e.GaranziaRid, e.GaranziaOrto, nome);
    return nome;
}

} // namespace

TStampaProspetto::TStampaProspetto(TSistema& sistema, TFormStampaBollette& bollette)
    : Sistema(sistema), Bollette(bollette) {}

int TStampaProspetto::NumeroCopie() const {
    // A typed number is held between 1 and 120. One copy per participant follows the number of
    // members instead, with no upper limit, and still gives one copy when there are none.
    if (!Opzioni.CopiaPerPartecipante)
        return qBound(1, Opzioni.Copie, 120);
    return qMax(1, Sistema.NumeroDiSoci());
}

QString TStampaProspetto::Titolo() const {
    return Opzioni.Formato == TFormatoProspetto::CedoleA4
               ? QStringLiteral("Stampa delle cedoline del Sistema")
               : QStringLiteral("Stampa del Prospetto del Sistema");
}

double TStampaProspetto::CostoTotale() const {
    return Costo(Sistema.Cruciverba, Sistema.Elaborazione,
                 Sistema.ParametriCosto(Opzioni.SchedinaDaUna, Opzioni.Matrice));
}

QString TStampaProspetto::RigaCopia(int copia) const {
    const TListaSoci& soci = Sistema.Soci;
    // Copies count from 1 and the list from 0. A copy beyond the named members falls back to its
    // number, and the limit of 90 characters includes the "Copia per" prefix.
    if (soci.UsaNomi && Opzioni.CopiaPerPartecipante && copia >= 1 && copia <= soci.Clienti.size())
        return QString(QStringLiteral("Copia per ") + soci.Clienti[copia - 1].Nome).left(90);
    return QStringLiteral("Copia Nº ") + QString::number(copia);
}

void TStampaProspetto::Casella(TmmPrinter& prn, double x1, double y1, double x2, double y2) {
    QPainter& c = prn.Canvas();
    // The caller's pen and brush are put back at the end, so a frame can be drawn between setting
    // a text colour and writing. The empty brush keeps the frame from painting over what is
    // already inside it.
    const QPen testo = c.pen();
    const QColor colore =
        Opzioni.Colore ? ColoreWindows(Opzioni.Impostazioni.ColoreBordiIntestazione) : QColor(Qt::black);
    c.setPen(QPen(colore, prn.XToDotsF(0.5), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    const QBrush pennello = c.brush();
    c.setBrush(Qt::NoBrush);
    c.drawRect(
        QRectF(QPointF(prn.XToDotsF(x1), prn.YToDotsF(y1)), QPointF(prn.XToDotsF(x2), prn.YToDotsF(y2))));
    c.setBrush(pennello);
    c.setPen(testo);
}

void TStampaProspetto::Titolo(TmmPrinter& prn, const QString& testo, double x, double y) {
    prn.ImpostaFont(Carattere, 10);
    prn.Canvas().setPen(QPen(Qt::black, 0));
    // The height is passed as 0, so a long title shrinks, and is then cut, by the column's width
    // alone. Font and pen are left changed: callers set their own after the title.
    ScriviIn(prn, testo, x, y, TColonneProspetto::Colonna, 0, 10);
}

void TStampaProspetto::DisegnaIntestazione(TmmPrinter& prn, double T, double H, bool foglio, int copia) {
    QPainter& c = prn.Canvas();
    c.setBrush(Qt::NoBrush);
    c.setPen(QPen(Qt::black, 0));
    // The font comes before the layout, which takes its text heights as measured at 10 points.
    // Another size here would shift the boxes for all the methods called below.
    prn.ImpostaFont(Carattere, 10);
    const TLayoutIntestazione lay(prn.PageWidthMM(), T, H, prn.TextHeightMM(QStringLiteral("Tg")),
                                  prn.TextHeightMM(QStringLiteral("gH")));
    DisegnaLogoProdotto(prn, lay, foglio);
    DisegnaCaratteristiche(prn, lay, copia);
    // Either a town or a telephone number brings the box in; a heading alone does not.
    if (!Opzioni.Citta.isEmpty() || !Opzioni.Telefono.isEmpty())
        DisegnaConvalida(prn, lay);
    // The full page lists the numbers here because its picture is drawn later, by DisegnaFoglio; a
    // coupon has its picture inside the header.
    if (foglio)
        DisegnaNumeri(prn, lay);
    else
        DisegnaFigura(prn, lay);
    DisegnaCosto(prn, lay);
    DisegnaCredito(prn, lay);
    DisegnaLogoSistema(prn, lay);
    // The logo and the boxes leave their own font behind, so the plain 10-point black state is set
    // again for what is drawn next.
    prn.ImpostaFont(Carattere, 10);
    c.setPen(QPen(Qt::black, 0));
    c.setBrush(Qt::NoBrush);
}

void TStampaProspetto::Casella(TmmPrinter& prn, const QRectF& r) {
    Casella(prn, r.left(), r.top(), r.right(), r.bottom());
}

void TStampaProspetto::DisegnaLogoProdotto(TmmPrinter& prn, const TLayoutIntestazione& lay, bool foglio) {
    QPainter& c = prn.Canvas();
    const double altezza = lay.AltezzaLogoProdotto(foglio, Opzioni.CedolePerFoglio);
    const double top = lay.TopLogoProdotto(foglio);
    const double colonna = TColonneProspetto::Colonna;
    // "LogoWFLBN.bmp" in black and white, else the colour picture turned grey.
    const QString nome = Percorso(CartellaImmaginiProgramma(), QStringLiteral("LogoWFL.bmp"));
    const QImage logo = Opzioni.Colore ? LeggiImmagine(nome) : ImmagineBiancoNero(nome);
    // A file that cannot be read gives a null image; the height test also guards the division
    // below.
    if (!logo.isNull() && logo.height() > 0) {
        // The width follows the picture's proportions up to the column's width: at 20 mm high, a
        // picture of 300 by 100 pixels takes 60 mm if the column allows it. What is left of the
        // column is split evenly on both sides.
        const double larghezza = qMin(colonna, altezza * logo.width() / logo.height());
        c.drawImage(prn.RettangoloDots(lay.X2 + (colonna - larghezza) / 2, top, larghezza, altezza), logo);
        return;
    }
    // Without the picture the product's name stands in its place.
    const QString testo = QStringLiteral("Tessara WinForLife");
    prn.ImpostaFont(Carattere, 10, true);
    prn.FitFont(testo, colonna - 2, altezza * 0.6);
    c.setPen(QPen(Opzioni.Colore ? QColor(0, 90, 160) : QColor(Qt::black), 0));
    prn.TextOutMM(testo, lay.X2 + (colonna - prn.TextWidthMM(testo)) / 2,
                  top + (altezza - prn.TextHeightMM(testo)) / 2);
    c.setPen(QPen(Qt::black, 0));
}

void TStampaProspetto::DisegnaCaratteristiche(TmmPrinter& prn, const TLayoutIntestazione& lay, int copia) {
    const TCruciverba& cruciverba = Sistema.Cruciverba;
    const QRectF& box = lay.Caratteristiche;
    Titolo(prn, QStringLiteral("Caratteristiche del cruciverba"), lay.TitoloCaratteristiche.x(),
           lay.TitoloCaratteristiche.y());
    Casella(prn, box);
    QStringList righe;
    // Without a contest number an empty row is still added, so the rows below keep their places.
    righe << (Opzioni.StampaConcorso
                  ? QStringLiteral("Concorso Nº ") + QString::number(Opzioni.NumeroConcorso)
                  : QString());
    righe << QStringLiteral("Nome : ") + QFileInfo(Sistema.NomeSistema).completeBaseName();
    TCombinazione numeri;
    cruciverba.NumeriSelezionati(numeri);
    QString riga = QStringLiteral("Numeri : ") + QString::number(numeri.NumeroDiNumeri);
    if (cruciverba.NumFisse == 1)
        riga += QStringLiteral(" con 1 Fissa");
    else if (cruciverba.NumFisse > 1)
        riga += QStringLiteral(" con ") + QString::number(cruciverba.NumFisse) + QStringLiteral(" Fisse");
    righe << riga;
    righe << QStringLiteral("Dimensioni : ") + QString::number(cruciverba.Larghezza()) + u'x' +
                 QString::number(cruciverba.Altezza());
    // A preset has one development for the whole crossword, which can be named here. Custom
    // reductions differ by direction or length, so the row only announces them and
    // DisegnaRiduzioni lists them on the full page.
    const TDataElaborazione& e = Sistema.Elaborazione.Data;
    if (e.Preset) {
        QString nome;
        NomeSviluppo(e.Ridotto, e.Ortogonale, e.GaranziaRid, e.GaranziaOrto, nome);
        // A name of up to 14 characters gets the word in front, 25 characters at most; one of 15
        // or more stands alone to spare the row's width.
        righe << (nome.size() < 15 ? QStringLiteral("Cruciverba ") + nome : nome);
    } else {
        righe << QStringLiteral("Cruciverba con riduzioni pers.");
    }
    // The count is that of the columns held by Bollette, while the amount is worked out from the
    // crossword and its development settings.
    righe << QStringLiteral("Combinazioni : ") + QString::number(Bollette.Colonne.NumeroDiColonne()) +
                 QStringLiteral("  (€ ") + FormattaImporto(CostoTotale()) + u')';
    righe << QStringLiteral("Estr. convalida : ") + Opzioni.Iniziale + u'-' + Opzioni.Finale;
    if (Sistema.NumeroDiSoci() > 1)
        righe << RigaCopia(copia);
    // The rows share the box evenly: there are seven, or eight with the copy's own row. A box 44
    // mm high gives steps of 6 mm, or 5.25 mm with eight.
    const double passo = (box.height() - 2) / righe.size();
    prn.ImpostaFont(Carattere, 12);
    for (int i = 0; i < righe.size(); ++i)
        ScriviIn(prn, righe[i], box.left() + 2, box.top() + 1 + i * passo, box.width() - 4, passo, 12, 8);
}

void TStampaProspetto::DisegnaConvalida(TmmPrinter& prn, const TLayoutIntestazione& lay) {
    const QRectF& box = lay.Convalida;
    Titolo(prn, QStringLiteral("Sistema convalidato da"), lay.TitoloConvalida.x(), lay.TitoloConvalida.y());
    Casella(prn, box);
    const QString righe[3] = {Opzioni.Intestazione, Opzioni.Indirizzo + QStringLiteral(" - ") + Opzioni.Citta,
                              QStringLiteral("Telefono : ") + Opzioni.Telefono};
    const double passo = (box.height() - 0.4) / 3;
    prn.ImpostaFont(Carattere, 10);
    // Each row is fitted by itself, so a long address shrinks without making the name or the
    // telephone smaller.
    for (int j = 0; j < 3; ++j)
        ScriviIn(prn, righe[j], box.left() + 2, box.top() + 0.3 + j * passo, box.width() - 4, passo, 10);
}

void TStampaProspetto::DisegnaNumeri(TmmPrinter& prn, const TLayoutIntestazione& lay) {
    QPainter& c = prn.Canvas();
    const TCruciverba& cruciverba = Sistema.Cruciverba;
    const QRectF& box = lay.Numeri;
    Titolo(prn, QStringLiteral("Numeri del pronostico"), lay.TitoloNumeri.x(), lay.TitoloNumeri.y());
    Casella(prn, box);
    TCombinazione numeri;
    cruciverba.NumeriSelezionati(numeri);
    numeri.Ordina();
    const int quanti = numeri.NumeroDiNumeri;
    // More numbers get a smaller font: 42 are written at 16 points, 43 to 63 at 13, and more than
    // that at 10. The cell sizes below are measured in this font, so it has to be set first.
    prn.ImpostaFont(Carattere, quanti <= 42 ? 16 : (quanti <= 63 ? 13 : 10), true);
    c.setPen(QPen(Qt::black, 0));
    const double cw = 1.4 * prn.TextWidthMM(QStringLiteral("99"));
    const double ch = prn.TextHeightMM(QStringLiteral("99"));
    // At least one number per row, because the value divides below. A box 60 mm wide with cells of
    // 9 mm takes 6, and the 6 mm left over are split on both sides by x0.
    const int perRiga = qMax(1, static_cast<int>(box.width() / cw));
    const double x0 = box.left() + (box.width() - perRiga * cw) / 2 + 1;
    for (int i = 0; i < quanti; ++i) {
        // The numbers are stored from index 1, so entry i of the grid is element i + 1.
        const QString n = QString::number(numeri.Numeri[static_cast<std::size_t>(i + 1)]);
        // Dividing cw by 1.4 gives back the width of "99", within which each number is centred, so
        // single digits line up with pairs. With 6 per row, i = 8 falls in the second row, third
        // column.
        prn.TextOutMM(n, x0 + (i % perRiga) * cw + (cw / 1.4 - prn.TextWidthMM(n)) / 2,
                      box.top() + 1 + (i / perRiga) * ch);
    }

    // The fixed numbers: their label, then their box to the column's end.
    const QRectF& riga = lay.RigaFisse;
    const double hf = riga.height();
    prn.ImpostaFont(Carattere, 10);
    const QString etichetta = QStringLiteral("Numeri fissi");
    const double w = prn.TextWidthMM(etichetta);
    prn.TextOutMM(etichetta, riga.left(),
                  riga.top() + (hf - prn.TextHeightMM(QStringLiteral("Nu"))) / 2 - 0.3);
    Casella(prn, riga.left() + w + 3, riga.top(), riga.right(), riga.bottom());
    prn.ImpostaFont(Carattere, 14, true);
    c.setPen(QPen(Opzioni.Colore ? QColor(Qt::red) : QColor(Qt::black), 0));
    const double passo = 1.4 * prn.TextWidthMM(QStringLiteral("99"));
    const double y = riga.top() + (hf - prn.TextHeightMM(QStringLiteral("33"))) / 2;
    // The lower of the two counts is used, so the loop does not go past the numbers that Fisse
    // declares.
    const int fisse = qMin<int>(cruciverba.NumFisse, cruciverba.Fisse.NumeroDiNumeri);
    // The text starts 3 mm inside the box, which itself starts 3 mm after the label, and stops 1
    // mm before the right edge: 7 mm in all.
    const double spazio = riga.width() - w - 7;
    // Taking zero apart also keeps the scale below from dividing by it.
    if (fisse <= 0) {
        ScriviIn(prn, QStringLiteral("Nessuno"), riga.left() + w + 6, y, spazio, hf, 14);
    } else {
        // More fixed numbers than the box holds at this size get a smaller one.
        const double scala = qMin(1.0, spazio / (fisse * passo));
        // The font and the step shrink together: 10 numbers at 8 mm in a space of 40 mm give a
        // scale of 0.5, so 7 points and steps of 4 mm.
        prn.ImpostaDimensioneFont(14 * scala);
        // The height is measured again because the smaller font would otherwise sit too high in
        // the box.
        const double yf = riga.top() + (hf - prn.TextHeightMM(QStringLiteral("33"))) / 2;
        for (int j = 0; j < fisse; ++j)
            prn.TextOutMM(QString::number(cruciverba.Fisse.Numeri[static_cast<std::size_t>(j + 1)]),
                          riga.left() + w + 6 + j * passo * scala, yf);
    }
    c.setPen(QPen(Qt::black, 0));
}

void TStampaProspetto::DisegnaFigura(TmmPrinter& prn, const TLayoutIntestazione& lay) {
    QPainter& c = prn.Canvas();
    const TCruciverba& cruciverba = Sistema.Cruciverba;
    TOpzioniAnteprima opzioni;
    opzioni.Stampa = true;
    opzioni.AColori = Opzioni.Colore;
    opzioni.Numeri = true;
    // The preview drawing takes its area in printer dots, unlike the layout, which is in
    // millimetres.
    opzioni.Rect =
        Riquadro(prn, lay.Figura.left(), lay.Figura.top(), lay.Figura.right(), lay.Figura.bottom());
    DisegnaAnteprima(c, cruciverba, opzioni);
    c.setPen(QPen(Qt::black, 0));
    c.setBrush(Qt::white);
    // How the system wins, in one line across the page under the characteristics.
    QString frase;
    int m = 0;
    cruciverba.ImpostaComeSivince(frase, m, false);
    prn.ImpostaFont(Carattere, 7);
    const double larghezza = prn.PageWidthMM() - 12;
    // The sentence keeps 7 points when it fits between margins of 6 mm, and is refitted only when
    // it is wider.
    if (prn.TextWidthMM(frase) > larghezza)
        prn.FitFont(frase, larghezza, 10);
    prn.CenterText(frase, lay.Caratteristiche.bottom() + 0.7);
    c.setBrush(Qt::NoBrush);
}

void TStampaProspetto::DisegnaCosto(TmmPrinter& prn, const TLayoutIntestazione& lay) {
    QPainter& c = prn.Canvas();
    const int soci = Sistema.NumeroDiSoci();
    const QRectF& box = lay.Costo;
    // With two or more members the title speaks of a share, and the total goes to TestoCostoSoci
    // together with their number.
    Titolo(prn, soci <= 1 ? QStringLiteral("Costo del sistema") : QStringLiteral("Costo della quota"),
           lay.TitoloCosto.x(), lay.TitoloCosto.y());
    Casella(prn, box);
    const QString testo = QStringLiteral("€ ") + TestoCostoSoci(true, CostoTotale(), soci);
    prn.ImpostaFont(Carattere, 10, true);
    c.setPen(QPen(Qt::black, 0));
    prn.FitFont(testo, box.width() - 2, box.height() - 1);
    // Centring comes after FitFont, since both measurements depend on the size it settles on.
    prn.TextOutMM(testo, box.left() + (box.width() - prn.TextWidthMM(testo)) / 2,
                  box.top() + (box.height() - prn.TextHeightMM(testo)) / 2);
}

void TStampaProspetto::DisegnaCredito(TmmPrinter& prn, const TLayoutIntestazione& lay) {
    const QRectF& box = lay.Credito;
    Titolo(prn, QStringLiteral("Sistema realizzato con il software"), lay.TitoloCredito.x(),
           lay.TitoloCredito.y());
    Casella(prn, box);
    const QString righe[2] = {QStringLiteral("Tessara WinForLife ") + VersioneProgramma() +
                                  QStringLiteral(" - Valdoria"),
                              QStringLiteral("Sistemi a cruciverba per WinForLife")};
    const double passo = (box.height() - 2) / 2;
    prn.ImpostaFont(Carattere, 12);
    // The rows are set slightly closer than the step: in a box 20 mm high the step is 9 mm, and
    // they start 2 and 10.1 mm from the top.
    for (int j = 0; j < 2; ++j)
        ScriviIn(prn, righe[j], box.left() + 2, box.top() + 2 + j * passo * 0.9, box.width() - 4, passo, 12);
}

void TStampaProspetto::DisegnaLogoSistema(TmmPrinter& prn, const TLayoutIntestazione& lay) {
    QPainter& c = prn.Canvas();
    const QRectF& box = lay.Logo;
    const double g = box.height();
    const double colonna = box.width();
    TLogoProspetto& logo = Sistema.LogoProspetto;
    if (logo.NessunLogo) {
        const QString nome = Percorso(CartellaImmaginiProgramma(), QStringLiteral("estrazione.bmp"));
        const QImage immagine = Opzioni.Colore ? LeggiImmagine(nome) : ImmagineBiancoNero(nome);
        // With no logo chosen and no stock picture to show, the area stays blank, without even a
        // frame.
        if (immagine.isNull())
            return;
        Casella(prn, box);
        const double larghezza = qMin(colonna - 1, 1.18 * g);
        const double top = box.top() + 0.01 * g + 1;
        // The height is the distance from top to 98% of the box: for a box of 50 mm the picture
        // starts at 1.5 mm and is 47.5 mm high.
        c.drawImage(prn.RettangoloDots(box.left() + (colonna - larghezza) / 2, top, larghezza,
                                       box.top() + 0.98 * g - top),
                    immagine);
        return;
    }
    Casella(prn, box);
    Titolo(prn, logo.DescrizioneTipo(), lay.TitoloLogo.x(), lay.TitoloLogo.y());
    // This acts on the system's own logo, held by reference, and comes before the picture and the
    // name are asked for, so both are read after the choice.
    logo.ScegliSegno();
    // A missing picture leaves the whole box to the name.
    const bool figura = !logo.SoloTesto() && !ImmagineLogo(logo, Opzioni.Colore).isNull();
    const QString nome = logo.Nome();
    prn.ImpostaFont(Carattere, 10, true);
    c.setPen(QPen(Qt::black, 0));
    // The picture takes a square at the right and the name what remains. With a column of 60 mm
    // and a height of 30, the name may run from 2 to 28.5 mm and the picture starts at 29.4.
    const double larghezza = figura ? colonna - 2 - 1.05 * g : colonna - 4;
    if (!nome.isEmpty()) {
        prn.FitFont(nome, larghezza, qMin(g, 14.0));
        const double x = figura ? box.left() + 2 : box.left() + (colonna - prn.TextWidthMM(nome)) / 2;
        prn.TextOutMM(nome, x, box.top() + (g - prn.TextHeightMM(nome)) / 2);
    }
    if (figura)
        StampaLogo(logo, Opzioni.Colore, prn, 0, true, 0.96 * g, 0.96 * g, box.top() + 0.02 * g,
                   box.left() + colonna - 1.02 * g);
}

bool TStampaProspetto::DisegnaCedole(TmmPrinter& prn, int copie) {
    // A value other than 4 counts as 3. On a 297 mm page the height of a coupon is then 92.3 mm,
    // or 69.25 mm with four.
    const int n = Opzioni.CedolePerFoglio == 4 ? 4 : 3;
    const double H = (prn.PageHeightMM() - 20) / n;
    const TColonneProspetto k(prn.PageWidthMM());
    int posizione = 1;
    for (int s = 1; s <= copie; ++s) {
        const double T = 5 + (posizione - 1) * H;
        if (posizione > 1) {
            // 9. A dashed line to cut along.
            QPainter& c = prn.Canvas();
            c.setPen(QPen(Qt::black, 0));
            for (int j = 0; j <= 50; ++j) {
                // Dashes of 2 mm start every fiftieth of the width: over 200 mm that is every 4
                // mm, so dash and gap are equal.
                const double x = k.L + (k.R - k.L) * 2 * j / 100.0;
                prn.MoveToMM(x, T - 1);
                prn.LineToMM(x + 2, T - 1);
            }
        }
        DisegnaIntestazione(prn, T, H, false, s);
        // The page is turned only when another copy is waiting, so a full last page is not
        // followed by a blank one: 6 copies at 3 per page make 2 pages.
        if (posizione == n && s < copie) {
            if (!prn.NewPage())
                return false;
            posizione = 1;
        } else {
            ++posizione;
        }
    }
    return true;
}

double TStampaProspetto::DisegnaBanda(TmmPrinter& prn, double& t2) {
    constexpr double Y0 = 87;
    const TColonneProspetto k(prn.PageWidthMM());
    QPainter& c = prn.Canvas();
    QString frase;
    int m = 0;
    Sistema.Cruciverba.ImpostaComeSivince(frase, m, false);
    const double larghezza = prn.PageWidthMM() - 20;
    double punti = 11;
    prn.ImpostaFont(Carattere, punti);
    QStringList righe = Righe(prn, frase, larghezza);
    // The sentence is broken again at each size, since smaller letters move the line breaks. The
    // loop ends at two lines or at the minimum size, where lines after the second are dropped.
    while (righe.size() > 2 && punti > PuntiMinimi) {
        punti -= 0.5;
        prn.ImpostaDimensioneFont(punti);
        righe = Righe(prn, frase, larghezza);
    }
    const int n = qMin<int>(2, righe.size());
    const double h = prn.TextHeightMM(QStringLiteral("HHhhgg"));
    const double alto = h * n + 2;
    const QColor sfondo = Opzioni.Colore ? QColor(255, 242, 150) : QColor(Qt::white);
    // The background is painted before the frame and the text, which it would otherwise cover.
    c.fillRect(QRectF(QPointF(prn.XToDotsF(6), prn.YToDotsF(Y0)),
                      QPointF(prn.XToDotsF(prn.PageWidthMM() - 6), prn.YToDotsF(Y0 + alto))),
               sfondo);
    Casella(prn, 6, Y0, k.R - 0.5, Y0 + alto);
    c.setPen(QPen(Qt::black, 0));
    c.setBrush(Qt::NoBrush);
    for (int i = 0; i < n; ++i)
        prn.CenterText(righe[i], Y0 + 0.5 + i * h + 1);
    // Two starting points come back: t2 for a picture placed directly below and the result for a
    // comment. With two lines of 5 mm they are 102 and 102.5 mm.
    t2 = Y0 + h * n + 5;
    return Y0 + 0.5 + h * n + 2 + 3;
}

double TStampaProspetto::DisegnaCommento(TmmPrinter& prn, double y) {
    const TColonneProspetto k(prn.PageWidthMM());
    QPainter& c = prn.Canvas();
    // The frame's top is kept because the frame is drawn last, once the text has shown how far
    // down it reaches.
    const double top = y;
    y += 0.5;
    prn.ImpostaFont(Opzioni.Impostazioni.FontCommento);
    if (!Opzioni.Colore)
        c.setPen(QPen(Qt::black, 0));
    // The text starts at 8 mm, 2 mm inside the frame's left edge, and the same 2 mm are kept free
    // on the right.
    const double larghezza = k.R - 0.5 - 8 - 2;
    const double passo = prn.TextHeightMM(QStringLiteral("ajKg"));
    // The comment keeps most of the page for the crossword's picture.
    const double limite = prn.PageHeightMM() * 0.62;
    bool tagliato = false;
    for (const QString& riga : Sistema.Commento) {
        QStringList righe = Righe(prn, riga.trimmed(), larghezza);
        // A blank row of the comment yields no lines; one empty line is put in so that the space
        // between paragraphs survives.
        if (righe.isEmpty())
            righe << QString();
        for (const QString& r : righe) {
            // On a 297 mm page the limit is about 184 mm, and a line is written only if it fits
            // above it whole.
            if (y + passo > limite) {
                tagliato = true;
                break;
            }
            prn.TextOutMM(r, 8, y);
            y += passo;
        }
        // The inner break leaves only the current paragraph; without this one, the next would be
        // tried as well.
        if (tagliato)
            break;
    }
    // The dots go at the right end of the last line written, one step above the current position.
    if (tagliato)
        prn.TextOutMM(QStringLiteral("..."), k.R - 0.5 - 2 - prn.TextWidthMM(QStringLiteral("...")),
                      y - passo);
    y += 0.5;
    const QColor colore =
        Opzioni.Colore ? ColoreWindows(Opzioni.Impostazioni.ColoreBordiCommento) : QColor(Qt::black);
    c.setPen(QPen(colore, prn.XToDotsF(0.5)));
    c.setBrush(Qt::NoBrush);
    c.drawRect(QRectF(QPointF(prn.XToDotsF(6), prn.YToDotsF(top)),
                      QPointF(prn.XToDotsF(k.R - 0.5), prn.YToDotsF(y))));
    c.setPen(QPen(Qt::black, 0));
    return y + 3;
}

void TStampaProspetto::DisegnaRiduzioni(TmmPrinter& prn, double top) {
    const TCruciverba& cruciverba = Sistema.Cruciverba;
    const TCustomized& p = Sistema.Elaborazione.Data.Customized;
    QStringList righe;
    const QString rientro = QStringLiteral("  ");
    // Custom reductions come in two kinds: by direction, for rows, columns and diagonals, or by
    // length of the combinations. Only the kind in use is listed.
    if (p.UsaRCD) {
        righe << QStringLiteral("Sviluppo delle righe :") << rientro + NomeElaborazione(p.PerRCD.Righe)
              << QString();
        righe << QStringLiteral("Sviluppo delle colonne :") << rientro + NomeElaborazione(p.PerRCD.Colonne)
              << QString();
        // One kind of diagonal in use is enough for the row to appear.
        if (cruciverba.UtilizzoCombinazioni &
            (TCruciverba::UsaDiagonaliPrincipali | TCruciverba::UsaDiagonaliSecondarie))
            righe << QStringLiteral("Sviluppo delle diagonali :")
                  << rientro + NomeElaborazione(p.PerRCD.Diagonali);
    } else {
        for (int l = TCustomized::LunghezzaMinima; l <= TCustomized::LunghezzaMassima; ++l) {
            // Lengths that do not occur in the crossword are skipped, even if a reduction is set
            // for them.
            const int c = cruciverba.Lunghezze[static_cast<std::size_t>(l)];
            if (c <= 0)
                continue;
            righe << QStringLiteral("Sviluppo") +
                         (c == 1 ? QStringLiteral(" della combinazione ")
                                 : QStringLiteral(" delle ") + QString::number(c) +
                                       QStringLiteral(" combinazioni ")) +
                         QStringLiteral("di lunghezza ") + QString::number(l) + QStringLiteral(" :");
            righe << rientro + NomeElaborazione(p.PerLunghezza(l)) << QString();
        }
    }
    // The table is 60 mm wide. DisegnaFoglio ends the picture 71 mm from the right edge of the
    // page, which leaves 5 mm between them; the two figures must change together.
    const double x1 = prn.PageWidthMM() - 66;
    const double x2 = prn.PageWidthMM() - 6;
    QPainter& c = prn.Canvas();
    c.setPen(QPen(Qt::black, 0));
    prn.ImpostaFont(Carattere, 8, true);
    prn.TextOutMM(QStringLiteral("Riduzioni Personalizzate"), x1, top);
    double y = top + prn.TextHeightMM(QStringLiteral("Riduzioni Personalizzate")) + 0.5;
    const double inizio = y;
    y += 1;
    prn.ImpostaFont(Carattere, 8);
    for (const QString& r : righe) {
        if (!r.isEmpty())
            ScriviIn(prn, r, x1 + 1.5, y, x2 - x1 - 3, 0, 8);
        // ScriviIn may have left a smaller font, so the size is reset before measuring. Every row
        // then moves down by its height at 8 points, and empty ones by that of a sample text.
        prn.ImpostaDimensioneFont(8);
        y += prn.TextHeightMM(r.isEmpty() ? QStringLiteral("Hg") : r);
    }
    Casella(prn, x1, inizio, x2, y + 1);
}

bool TStampaProspetto::DisegnaFoglio(TmmPrinter& prn, int copia) {
    DisegnaIntestazione(prn, 5, 85, true, copia);
    double t2 = 0;
    double y = DisegnaBanda(prn, t2);
    // A comment made only of blank rows counts as none, so no empty frame is drawn.
    const bool commento =
        Opzioni.Commento && std::any_of(Sistema.Commento.cbegin(), Sistema.Commento.cend(),
                                        [](const QString& r) { return !r.trimmed().isEmpty(); });
    // The picture starts below the comment, or at t2 when there is none; the reductions table then
    // starts 4 mm lower than the picture.
    const double top = commento ? DisegnaCommento(prn, y) : t2;
    const bool personalizzato = !Sistema.Elaborazione.Data.Preset;

    TOpzioniAnteprima opzioni;
    opzioni.Stampa = true;
    opzioni.AColori = Opzioni.Colore;
    opzioni.Numeri = true;
    // Custom reductions take 65 mm from the picture's width: on a 210 mm page it ends at 139 mm
    // instead of 204.
    const double destra = prn.PageWidthMM() - 6 - (personalizzato ? 65 : 0);
    opzioni.Rect = Riquadro(prn, 6, top, destra, prn.PageHeightMM() - 14);
    DisegnaAnteprima(prn.Canvas(), Sistema.Cruciverba, opzioni);
    prn.Canvas().setBrush(Qt::NoBrush);
    // The reductions table sits beside the picture, below the comment when there is one.
    if (personalizzato)
        DisegnaRiduzioni(prn, qMax(t2 + 4, top));

    // The listing goes through the same printer object, on a new page after the sheet, so both
    // belong to one job. All the slips are selected, and MaxSchedine is read only after
    // ImpostaTutto has run.
    if (Opzioni.Tabulato) {
        Bollette.ImpostaTutto();
        Bollette.ParserStampa.ImpostaTutte(Bollette.MaxSchedine);
        if (!prn.NewPage())
            return false;
        if (!Bollette.StampaSuTabulato(prn))
            return false;
    }
    return true;
}

TEsito TStampaProspetto::RegistraCedolina(QPaintDevice& modello, int copia, TRegistratorePagine& pagine) {
    Q_UNUSED(copia);
    // Bollette is shared with the rest of the program, so its options are saved here and put back
    // below. Nothing returns in between, so a failed run restores them too.
    const TOpzioniStampa prima = Bollette.Opzioni;
    Bollette.Opzioni.Cedolina = true;
    Bollette.Opzioni.Tabulato = false;
    Bollette.Opzioni.Colore = Opzioni.Colore;
    Bollette.CedolaPerProspetto = true;
    // Called once the options are in place, so that it works with the coupon's settings and not
    // the caller's.
    Bollette.ImpostaTutto();
    const TEsito esito = Bollette.Esegui(modello, true, &pagine);
    Bollette.CedolaPerProspetto = false;
    Bollette.Opzioni = prima;
    return esito;
}

TEsito TStampaProspetto::Registra(QPaintDevice& modello, bool anteprima, TRegistratorePagine& pagine,
                                  TUscitaPagine* uscita) {
    PagineStampate = 0;
    // A recorder used before starts empty again, and the page count restarts with it.
    pagine.Svuota();
    pagine.Uscita = uscita;
    if (anteprima)
        pagine.Massimo = TRegistratorePagine::LimiteAnteprima;
    const int copie = NumeroCopie();
    bool ok = true;
    // A job printed with an output sends each page on as soon as it is done.
    const auto lavoro = [&](TmmPrinter& prn) {
        // With an output, pages go straight to it; otherwise the printer's own recorder takes over
        // the page limit, which for a preview keeps a long job short.
        if (uscita != nullptr)
            prn.InviaA(*uscita);
        else
            prn.Pagine().Massimo = pagine.Massimo;
    };
    if (Opzioni.Formato == TFormatoProspetto::CedoleA4) {
        TmmPrinter prn(modello);
        lavoro(prn);
        prn.PageNumbering = false;
        ok = DisegnaCedole(prn, copie);
        // EndDoc stands first in the condition so that the job is closed even when the drawing has
        // failed; swapped, the && would skip it. The same order is used below.
        ok = prn.EndDoc() && ok;
        if (ok)
            pagine.Accoda(prn.Pagine());
        PagineStampate = prn.Pagine().PagineTotali();
    } else {
        // Every copy is a job of its own; their pages follow one another.
        for (int i = 1; i <= copie && ok; ++i) {
            if (Opzioni.Formato == TFormatoProspetto::Cedolina) {
                // Each playslip copy is recorded apart and joined only when it has succeeded.
                TRegistratorePagine copia;
                if (const TEsito cedolina = RegistraCedolina(modello, i, copia); !cedolina)
                    return cedolina; // the playslip printing's own message
                pagine.Accoda(copia);
                PagineStampate += copia.PagineTotali();
            } else {
                TmmPrinter prn(modello);
                lavoro(prn);
                // Page numbers appear only when the listing follows the sheet; a single page needs
                // none.
                prn.PageNumbering = Opzioni.Tabulato;
                ok = DisegnaFoglio(prn, i);
                ok = prn.EndDoc() && ok;
                pagine.Accoda(prn.Pagine());
                PagineStampate += prn.Pagine().PagineTotali();
            }
            // The copies differ little, so a preview stops after the first, even for twelve
            // members. Coupons on A4 share their pages and are drawn for all copies within the
            // page limit.
            if (anteprima)
                break;
        }
    }
    // What is still held goes out before the result is judged; placed after the &&, it would be
    // skipped on failure.
    ok = pagine.Scarica() && ok;
    if (!ok) {
        // After a failure neither pages nor count remain, so a caller cannot take a part for the
        // whole.
        pagine.Svuota();
        PagineStampate = 0;
        return TEsito::Fallito(MessaggioErrore);
    }
    return TEsito::Riuscito();
}

TEsito TStampaProspetto::Stampa(QPrinter& stampante) {
    // The title is set before the output is opened on the printer, while the job has not begun.
    stampante.setDocName(Titolo());
    TUscitaPagine uscita(stampante);
    TRegistratorePagine pagine;
    if (const TEsito esito = Registra(stampante, false, pagine, &uscita); !esito) {
        // The output is closed on failure too, but its result is ignored: the first error is the
        // one reported.
        uscita.Chiudi();
        return esito;
    }
    // A job counts as printed only when closing also succeeds, even if every page was drawn.
    if (!uscita.Chiudi())
        return TEsito::Fallito(MessaggioErrore);
    return TEsito::Riuscito();
}

TEsito TStampaProspetto::StampaPdf(const QString& nomeFile) {
    // Empty until the drawing has run, which tells a file that could not be prepared from a job
    // that failed while drawing.
    std::optional<TEsito> lavoro;
    const TEsito esito = ScriviPdf(nomeFile, [&](QPrinter& stampante) {
        lavoro = Stampa(stampante);
        return lavoro->Ok;
    });
    // The drawing's own message comes first, because ScriviPdf learns only true or false from the
    // function it is given.
    if (lavoro && !*lavoro)
        return *lavoro;
    // The file could not be made or put in place: the reason goes under the sheet's message.
    if (!esito)
        return TEsito::Fallito(MessaggioErrore + u'\n' + esito.Errore);
    return TEsito::Riuscito();
}
