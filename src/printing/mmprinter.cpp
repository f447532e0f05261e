/*
 * Turns millimetre drawing calls into painter calls on either the page recorder or the printer
 * itself. The Direct flag selects the painter and the resolution at each call, so a job that
 * changes it must call BeginDoc before drawing on the printer. Font and Punti hold the chosen font
 * apart from the painters, and are applied again whenever a page or document begins. A job runs
 * from BeginDoc through NewPage to EndDoc, which hands the recorded pages on.
 */
#include "printing/mmprinter.h"

#include <cmath>

#include <QFontMetricsF>
#include <QPagedPaintDevice>

namespace {
int Arrotonda(double v) {
    // Halves go to the even neighbour, as the default floating-point rounding does.
    return static_cast<int>(std::nearbyint(v));
}
} // namespace

TmmPrinter::TmmPrinter(QPaintDevice& stampante) : Stampante(stampante) {
    DpiX = Stampante.logicalDpiX();
    DpiY = Stampante.logicalDpiY();
    // The page size needs both resolutions, and BeginDoc needs the font, so this order matters.
    Registro.DimensioneMM = QSizeF(PageWidthMM(), PageHeightMM());
    Font = QFont(QStringLiteral("Arial"));
    BeginDoc();
    PageNumbering = true;
}

// Only the painters are closed here: a job dropped without EndDoc gets no last footer and its
// recorder is not asked to deliver.
TmmPrinter::~TmmPrinter() {
    if (Registrazione.isActive())
        Registrazione.end();
    if (Diretto.isActive())
        Diretto.end();
}

bool TmmPrinter::ApriPaginaRegistrata() {
    // The painter must leave the old picture before it can begin on the next. It then starts with
    // default settings, so callers set pen, brush and font again.
    if (Registrazione.isActive())
        Registrazione.end();
    QPicture& pagina = Registro.NuovaPagina();
    Registrazione.begin(&pagina);
    return Registro.UscitaOk();
}

bool TmmPrinter::BeginDoc() {
    PageNo = 1;
    if (Direct) {
        if (Diretto.isActive())
            return true;
        if (!Diretto.begin(&Stampante))
            return false;
        Diretto.setPen(QPen(Qt::black, 0));
        Diretto.setBrush(Qt::white);
        ApplicaFont(Diretto);
        return true;
    }
    // The recorder's document is begun once; after an EndDoc the next pages follow the recorded ones.
    if (Registrazione.isActive())
        return true;
    ApriPaginaRegistrata();
    Registrazione.setPen(QPen(Qt::black, 0));
    Registrazione.setBrush(Qt::white);
    ApplicaFont(Registrazione);
    return true;
}

bool TmmPrinter::NewPage() {
    // The footer must be drawn before the number advances and the page changes.
    PrintPageNumber();
    ++PageNo;
    QPainter& c = Canvas();
    // These are copies because beginning a new recorded page resets the same painter.
    const QPen penna = c.pen();
    const QBrush pennello = c.brush();
    if (Direct) {
        // A device without pages, such as a QImage, cannot break the page and makes the call fail.
        auto* paginato = dynamic_cast<QPagedPaintDevice*>(&Stampante);
        if (paginato == nullptr || !paginato->newPage())
            return false;
    } else if (!ApriPaginaRegistrata()) {
        return false;
    }
    QPainter& n = Canvas();
    n.setPen(penna);
    n.setBrush(pennello);
    ApplicaFont(n);
    return true;
}

bool TmmPrinter::EndDoc() {
    PrintPageNumber();
    if (Direct)
        return !Diretto.isActive() || Diretto.end();
    // Ending the painter completes the last picture before the recorder delivers it.
    if (Registrazione.isActive())
        Registrazione.end();
    return Registro.Scarica();
}

void TmmPrinter::PrintPageNumber() {
    if (!PageNumbering || !Canvas().isActive())
        return;
    // ImpostaFont overwrites both fields, so they are kept and put back for the job's next text.
    const QFont font = Font;
    const double punti = Punti;
    ImpostaFont(QStringLiteral("Courier New"), 8);
    const double y = PageHeightMM() - TextHeightMM(QStringLiteral("Pagina Nº ")) - 10;
    CenterText(QStringLiteral("Pagina Nº ") + QString::number(PageNo), y);
    Font = font;
    Punti = punti;
    ApplicaFont(Canvas());
}

double TmmPrinter::PageWidthMM() const {
    // The device's own resolution is used in both modes, so the page size does not change with
    // Direct: 827 dots at 100 per inch give about 210 mm.
    return DpiX > 0 ? Stampante.width() / DpiX / PolliciPerMm : 0;
}

double TmmPrinter::PageHeightMM() const {
    return DpiY > 0 ? Stampante.height() / DpiY / PolliciPerMm : 0;
}

double TmmPrinter::TextWidthMM(const QString& testo) const {
    QFont f = Font;
    // This must match the rounding in ApplicaFont, or measured and drawn text would differ. On the
    // recorder 8 points give 11.1, so 11 pixels; the minimum of 1 is there because Qt rejects a
    // pixel size of zero.
    f.setPixelSize(qMax(1, Arrotonda(Punti * DpiAttivoY() / 72.0)));
    return QFontMetricsF(f).horizontalAdvance(testo) / DpiAttivoX() / PolliciPerMm;
}

// The text is ignored: the result is the font's line height, whatever the letters.
double TmmPrinter::TextHeightMM(const QString&) const {
    QFont f = Font;
    f.setPixelSize(qMax(1, Arrotonda(Punti * DpiAttivoY() / 72.0)));
    return QFontMetricsF(f).height() / DpiAttivoY() / PolliciPerMm;
}

int TmmPrinter::XToDots(double mm) const {
    return Arrotonda(mm * PolliciPerMm * DpiAttivoX());
}

int TmmPrinter::YToDots(double mm) const {
    return Arrotonda(mm * PolliciPerMm * DpiAttivoY());
}

QRectF TmmPrinter::RettangoloDots(double x, double y, double w, double h) const {
    if (Direct) {
        // Both edges are rounded and the size is their difference, so adjoining rectangles meet.
        // At 100 dots per inch, x 10 and width 10 give edges 39 and 79, a width of 40, where
        // rounding the width alone would give 39.
        const int x1 = XToDots(x);
        const int y1 = YToDots(y);
        return QRectF(x1, y1, XToDots(x + w) - x1, YToDots(y + h) - y1);
    }
    return QRectF(XToDotsF(x), YToDotsF(y), XToDotsF(w), YToDotsF(h));
}

void TmmPrinter::ApplicaFont(QPainter& p) const {
    if (!p.isActive())
        return;
    QFont f = Font;
    f.setPixelSize(qMax(1, Arrotonda(Punti * DpiAttivoY() / 72.0)));
    p.setFont(f);
}

void TmmPrinter::ImpostaFont(const QString& nome, double punti, bool grassetto) {
    // Starting from a new font drops any italic, underline or strike-out set earlier; the pen's
    // colour stays.
    Font = QFont(nome);
    Font.setBold(grassetto);
    Punti = punti;
    ApplicaFont(Canvas());
}

void TmmPrinter::ImpostaFont(const TFont& font) {
    Font = QFont(font.Nome);
    Font.setBold(font.Grassetto);
    Font.setItalic(font.Corsivo);
    Font.setUnderline(font.Sottolineato);
    Font.setStrikeOut(font.Barrato);
    // A size of zero or less falls back to 10 points.
    Punti = font.Dimensione > 0 ? font.Dimensione : 10;
    ApplicaFont(Canvas());
    QPainter& c = Canvas();
    if (c.isActive()) {
        QPen penna = c.pen();
        // The low byte is red. The colour stays in the pen, so it also tints lines drawn later on
        // that canvas.
        penna.setColor(QColor(font.Colore & 0xFF, (font.Colore >> 8) & 0xFF, (font.Colore >> 16) & 0xFF));
        c.setPen(penna);
    }
}

void TmmPrinter::ImpostaDimensioneFont(double punti) {
    Punti = punti;
    ApplicaFont(Canvas());
}

void TmmPrinter::TextOutMM(const QString& testo, double x, double y) {
    QPainter& c = Canvas();
    const QFontMetricsF fm(c.font());
    const QPointF punto(XToDots(x), YToDots(y));
    // A solid brush is the text's background, as on the printer's canvas.
    if (c.brush().style() == Qt::SolidPattern)
        c.fillRect(QRectF(punto, QSizeF(fm.horizontalAdvance(testo), fm.height())), c.brush().color());
    // Here y is the top of the text while Qt draws from the baseline, hence the ascent.
    c.drawText(punto + QPointF(0, fm.ascent()), testo);
}

void TmmPrinter::TextOutAngle(const QString& testo, int angolo, double x, double y) {
    QPainter& c = Canvas();
    const QFontMetricsF fm(c.font());
    c.save();
    c.translate(XToDots(x), YToDots(y));
    // Qt turns clockwise for positive angles, so the sign is reversed.
    c.rotate(-angolo);
    if (c.brush().style() == Qt::SolidPattern)
        c.fillRect(QRectF(0, 0, fm.horizontalAdvance(testo), fm.height()), c.brush().color());
    c.drawText(QPointF(0, fm.ascent()), testo);
    c.restore();
}

void TmmPrinter::CenterText(const QString& testo, double y) {
    TextOutMM(testo, (PageWidthMM() - TextWidthMM(testo)) / 2, y);
}

void TmmPrinter::MoveToMM(double x, double y) {
    // The pen position uses the recorder's resolution even in direct mode.
    const double k = PolliciPerMm * TRegistratorePagine::Dpi;
    Penna = QPointF(std::nearbyint(x * k), std::nearbyint(y * k));
}

void TmmPrinter::LineToMM(double x, double y) {
    const double k = PolliciPerMm * TRegistratorePagine::Dpi;
    const QPointF fine(std::nearbyint(x * k), std::nearbyint(y * k));
    if (Registrazione.isActive())
        Registrazione.drawLine(Penna, fine);
    // The position advances even when nothing is drawn, so a chain of lines stays connected.
    Penna = fine;
}

void TmmPrinter::RectangleMM(double x1, double y1, double x2, double y2) {
    // Four lines make an outline without filling it, and the pen position ends back at the first
    // corner.
    MoveToMM(x1, y1);
    LineToMM(x2, y1);
    LineToMM(x2, y2);
    LineToMM(x1, y2);
    LineToMM(x1, y1);
}

void TmmPrinter::FitFont(const QString& testo, double larghezzaMax, double altezzaMax) {
    // An empty text has no width to fit, so the current size is left alone.
    if (testo.isEmpty())
        return;
    double dimensione = 3;
    ImpostaDimensioneFont(dimensione);
    // A size bound keeps a zero or negative limit from running away.
    while (TextWidthMM(testo) < larghezzaMax && TextHeightMM(testo) < altezzaMax && dimensione < 1000)
        ImpostaDimensioneFont(++dimensione);
    // The loop stops at the first size that reaches a limit, so one point is taken off: if 13 is
    // the first too large, 12 stays. When even 3 is too large the result is 2.
    ImpostaDimensioneFont(dimensione - 1);
}
