/*
 * Lays out a table model on paper as framed cells, page after page. The widths are worked out
 * first, from screen pixels or measured texts, and shrunk together with the font when the table is
 * too wide; the rows are then drawn with that fixed geometry. One scale factor governs fonts,
 * padding and widths, so the proportions hold at each size. The heading block is redrawn on every
 * new page, and it also sets the font and the starting height that the rows depend on.
 */
#include "printing/stampatabella.h"

#include <QAbstractItemModel>
#include <QBrush>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

#include "printing/mmprinter.h"

namespace {

constexpr double Margine = 12.7;             // left, right and top, in mm
constexpr double MargineBasso = 12.7 + 6.35; // the page number sits in the footer band
// At scale 1 a 96 pixel column becomes 25.4 mm wide.
constexpr double MmPerPixel = 25.4 / 96.0;   // a screen pixel of a 96-dpi grid
constexpr double PuntiTesto = 8;
constexpr double PuntiTitolo = 12;
const QString Carattere = QStringLiteral("Arial");
const QColor Argento(192, 192, 192);

// A printed column. Hidden columns get no entry, so the position in the list can differ from
// Indice, the column's number in the model.
struct TColonna {
    int Indice = 0;
    double Larghezza = 0; // mm
};

// The page layout the rows are laid out on: scale, columns, row height.
class TImpaginazione {
public:
    // Keeps references only: printer, model and options must outlive the object.
    TImpaginazione(TmmPrinter& s, const QAbstractItemModel& m, const TOpzioniTabella& o)
        : Stampante(s), Modello(m), Opzioni(o) {}

    // Fixes scale, widths, row height and left edge; it must run before Stampa, which only reads
    // them.
    void Prepara() {
        Scala = ScalaTabella(Opzioni.LarghezzaGriglia) / 100.0;
        Misura();
        const double disponibile = Stampante.PageWidthMM() - 2 * Margine;
        const double totale = Totale();
        if (totale > disponibile && totale > 0) {
            // On a 210 mm page 184.6 mm are available: a table of 230.75 mm gets k = 0.8, and a
            // scale of 1.2 drops to 0.96. Scaling the font by the same factor keeps the texts in
            // proportion to their cells.
            const double k = disponibile / totale;
            Scala *= k;
            for (TColonna& c : Colonne)
                c.Larghezza *= k;
        }
        // Measured only now, because the row height must follow the final scale.
        Stampante.ImpostaFont(Carattere, PuntiTesto * Scala);
        AltezzaRiga = Stampante.TextHeightMM(QStringLiteral("Ag")) + 1.2 * Scala;
        Sinistra = (Stampante.PageWidthMM() - Totale()) / 2;
    }

    // The heading is drawn before any row is looked at, so an empty list still yields one page
    // with headers. Row numbers outside the model are skipped and take no space.
    int Stampa(const QList<int>& righe) {
        int pagine = 1;
        double y = Intestazione();
        const double fondo = Stampante.PageHeightMM() - MargineBasso;
        for (const int r : righe) {
            if (r < 0 || r >= Modello.rowCount())
                continue;
            // A page is opened only when a further row needs it, so no empty page follows the last
            // one. The second condition lets a row too tall for the page be drawn as the first
            // one, instead of leaving a page with headers alone; 0.01 absorbs rounding.
            if (y + AltezzaRiga > fondo && y > PrimaRiga + 0.01) {
                Stampante.NewPage();
                ++pagine;
                y = Intestazione();
            }
            Riga(r, y);
            y += AltezzaRiga;
        }
        return pagine;
    }

private:
    double Totale() const {
        double t = 0;
        for (const TColonna& c : Colonne)
            t += c.Larghezza;
        return t;
    }

    QString Testo(int r, int c) const {
        return Modello.data(Modello.index(r, c), Qt::DisplayRole).toString();
    }
    QString Titolo(int c) const { return Modello.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(); }

    // Widths from the screen where the grid gave them, else from the widest text of the column.
    void Misura() {
        Colonne.clear();
        for (int c = 0; c < Modello.columnCount(); ++c) {
            // A listed width of zero or less drops the column; only columns past the end of the
            // list are measured.
            if (c < Opzioni.LarghezzeColonne.size()) {
                if (Opzioni.LarghezzeColonne[c] > 0)
                    Colonne.append({c, Opzioni.LarghezzeColonne[c] * MmPerPixel * Scala});
                continue;
            }
            // The title is measured in bold and the cells in regular type, as they are printed.
            // All the model's rows count here, even those not being printed.
            Stampante.ImpostaFont(Carattere, PuntiTesto * Scala, true);
            double larghezza = Stampante.TextWidthMM(Titolo(c));
            Stampante.ImpostaFont(Carattere, PuntiTesto * Scala);
            for (int r = 0; r < Modello.rowCount(); ++r)
                larghezza = std::max(larghezza, Stampante.TextWidthMM(Testo(r, c)));
            // Cella takes 1.6 × Scala for its side padding, so 3 × Scala leaves some slack and
            // measured texts are not cut.
            Colonne.append({c, larghezza + 3 * Scala});
        }
    }

    QRectF Dots(double x, double y, double w, double h) const { return Stampante.RettangoloDots(x, y, w, h); }

    // Fills the cell, frames it, then writes the text on one line in the printer's current font,
    // ending in an ellipsis when it is too long. The caller must have set the font.
    void Cella(double x, double y, double w, double h, const QString& testo, Qt::Alignment allineamento,
               const QColor& fondo, const QColor& colore) {
        QPainter& p = Stampante.Canvas();
        const QRectF r = Dots(x, y, w, h);
        p.fillRect(r, fondo);
        // The frame is 0.2 mm thick but never under one dot, so it stays visible at low
        // resolution.
        p.setPen(QPen(Qt::black, std::max(1.0, Stampante.XToDotsF(0.2))));
        // Without this, drawRect would paint the current brush over the background just filled.
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
        const QRectF dentro = Dots(x + 0.8 * Scala, y, std::max(0.0, w - 1.6 * Scala), h);
        p.setPen(colore);
        const QString visibile = QFontMetricsF(p.font()).elidedText(testo, Qt::ElideRight, dentro.width());
        p.drawText(dentro, static_cast<int>((allineamento & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter),
                   visibile);
    }

    QColor FondoIntestazione() const { return Opzioni.Colori ? Argento : QColor(Qt::white); }

    // Title, bands and column headers; returns where the first row goes.
    double Intestazione() {
        // Leaves the regular font active and stores PrimaRiga, both of which the row loop counts
        // on.
        double y = Margine;
        if (!Opzioni.Titolo.isEmpty()) {
            Stampante.ImpostaFont(Carattere, PuntiTitolo * Scala, true);
            Stampante.Canvas().setPen(Qt::black);
            Stampante.TextOutMM(Opzioni.Titolo, Sinistra, y);
            // The title is followed by an empty line.
            y += 2 * Stampante.TextHeightMM(Opzioni.Titolo);
        }
        Stampante.ImpostaFont(Carattere, PuntiTesto * Scala, true);
        if (!Opzioni.Bande.isEmpty()) {
            double x = Sinistra;
            // Each pass consumes one band or one unbanded column. A band over columns 0 to 2 with
            // column 1 hidden spans the widths of 0 and 2. Columns are in ascending order, and the
            // first one found lies inside the band, so j always moves on.
            for (int i = 0; i < Colonne.size();) {
                const int indice = Colonne[i].Indice;
                const auto banda = std::find_if(
                    Opzioni.Bande.cbegin(), Opzioni.Bande.cend(),
                    [indice](const TBandaTabella& b) { return indice >= b.Prima && indice <= b.Ultima; });
                double w = 0;
                int j = i;
                if (banda == Opzioni.Bande.cend()) {
                    // A column without a band gets an empty cell, which keeps the row unbroken.
                    w = Colonne[j++].Larghezza;
                } else {
                    while (j < Colonne.size() && Colonne[j].Indice <= banda->Ultima)
                        w += Colonne[j++].Larghezza;
                }
                Cella(x, y, w, AltezzaRiga, banda == Opzioni.Bande.cend() ? QString() : banda->Titolo,
                      Qt::AlignHCenter, FondoIntestazione(), Qt::black);
                x += w;
                i = j;
            }
            y += AltezzaRiga;
        }
        double x = Sinistra;
        for (const TColonna& c : Colonne) {
            Cella(x, y, c.Larghezza, AltezzaRiga, Titolo(c.Indice), Qt::AlignHCenter, FondoIntestazione(),
                  Qt::black);
            x += c.Larghezza;
        }
        Stampante.ImpostaFont(Carattere, PuntiTesto * Scala);
        PrimaRiga = y + AltezzaRiga;
        return PrimaRiga;
    }

    void Riga(int r, double y) {
        double x = Sinistra;
        for (const TColonna& c : Colonne) {
            const QModelIndex i = Modello.index(r, c.Indice);
            QColor fondo = Qt::white;
            QColor colore = Qt::black;
            if (Opzioni.Colori) {
                const QVariant f = Modello.data(i, Qt::BackgroundRole);
                const QVariant t = Modello.data(i, Qt::ForegroundRole);
                // Only the brush's colour is taken, so a patterned background prints plain.
                if (f.isValid())
                    fondo = f.canConvert<QBrush>() ? f.value<QBrush>().color() : f.value<QColor>();
                if (t.isValid())
                    colore = t.canConvert<QBrush>() ? t.value<QBrush>().color() : t.value<QColor>();
            }
            // A model without an alignment gives 0, which falls back to left; the vertical part is
            // ignored, since Cella always centres.
            const auto allineamento = Qt::Alignment(Modello.data(i, Qt::TextAlignmentRole).toInt());
            Cella(x, y, c.Larghezza, AltezzaRiga, Testo(r, c.Indice),
                  (allineamento & Qt::AlignHorizontal_Mask) ? allineamento : Qt::AlignLeft, fondo, colore);
            x += c.Larghezza;
        }
    }

    TmmPrinter& Stampante;
    const QAbstractItemModel& Modello;
    const TOpzioniTabella& Opzioni;
    QList<TColonna> Colonne;
    double Scala = 1;
    double AltezzaRiga = 5;
    double Sinistra = Margine;
    double PrimaRiga = Margine;
};

} // namespace

// The limits belong to the larger scale: 451 gives 100, 450 gives 120 and 400 gives 140, as does
// an unset width of 0.
int ScalaTabella(int larghezza) {
    if (larghezza > 450)
        return 100;
    if (larghezza > 400)
        return 120;
    return 140;
}

int StampaTabella(TmmPrinter& stampante, const QAbstractItemModel& modello, const QList<int>& righe,
                  const TOpzioniTabella& opzioni) {
    TImpaginazione impaginazione(stampante, modello, opzioni);
    impaginazione.Prepara();
    return impaginazione.Stampa(righe);
}
