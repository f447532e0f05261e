/*
 * Keeps a set of picked numbers and a set of pickable ones, and paints each square from them.
 * Mouse and Enter both end in Premi, which works on the grid's current cell, so the mouse handlers
 * need that cell set before they call it. Premi changes the picked set, refreshes that one square
 * and raises OnChange; replacing a whole set or a colour repaints the board. Numero links a square
 * to its number through the column count, so changing the columns renumbers the squares.
 */
#include "ui/controlli/graphnumselector.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "ui/controlli/disegnocella.h"

namespace {

constexpr int NumeroMassimo = 90;

} // namespace

TGraphNumSelector::TGraphNumSelector(QWidget* parent) : TGrigliaDisegnata(parent) {
    // Every number from 1 to 90 can be picked until the owner narrows the set; the 9 x 10 board
    // set below has exactly one square for each.
    for (int n = 1; n <= NumeroMassimo; ++n)
        Selezionabili.Aggiungi(static_cast<std::uint8_t>(n));
    QFont f = font();
    f.setPointSize(12);
    setFont(f);
    SetGridLineWidth(0);
    SetDefaultColWidth(30);
    SetDefaultRowHeight(24);
    SetColCount(9);
    SetRowCount(10);
    viewport()->setMouseTracking(true);
    viewport()->setCursor(Qt::PointingHandCursor);
    SetAutoDimensione(true);
}

void TGraphNumSelector::ImpostaSelezionati(const TCombinazione& c) {
    Selezionati = c;
    AdattaDimensioni();
    viewport()->update();
    emit OnChange();
}

void TGraphNumSelector::ImpostaSelezionabili(const TCombinazione& c) {
    Selezionabili = c;
    viewport()->update();
}

void TGraphNumSelector::SetMaxNumeri(int n) {
    if (n == FMaxNumeri)
        return;
    FMaxNumeri = n;
    viewport()->update();
}

// Shared by the colour setters: `campo` is a reference to the member itself, so the assignment
// below changes the control, and an equal colour costs no repaint.
void TGraphNumSelector::Imposta(QColor& campo, const QColor& valore) {
    if (campo == valore)
        return;
    campo = valore;
    viewport()->update();
}

void TGraphNumSelector::SetColoreSelezionati(const QColor& c) {
    Imposta(FColoreSelezionati, c);
}
void TGraphNumSelector::SetColoreSfondoSelezionati(const QColor& c) {
    Imposta(FColoreSfondoSelezionati, c);
}
void TGraphNumSelector::SetColoreSelezionabili(const QColor& c) {
    Imposta(FColoreSelezionabili, c);
}
void TGraphNumSelector::SetColoreDisabilitati(const QColor& c) {
    Imposta(FColoreDisabilitati, c);
}
void TGraphNumSelector::SetColoreSfondo(const QColor& c) {
    Imposta(FColoreSfondo, c);
}
void TGraphNumSelector::SetColoreCursore(const QColor& c) {
    Imposta(FColoreCursore, c);
}

void TGraphNumSelector::SetUsaCursore(bool u) {
    if (u == FUsaCursore)
        return;
    FUsaCursore = u;
    viewport()->update();
}

void TGraphNumSelector::DisegnaCella(QPainter& p, int col, int row, const QRect& rect) {
    const int n = Numero(col, row);
    if (n < 1)
        return;
    QFont f = font();
    f.setItalic(false);
    f.setUnderline(false);
    f.setStrikeOut(false);
    const bool scelto = Selezionati.Contiene(n);
    // Bold is set before the font is fitted below, because bold digits can be wider and the fit
    // must measure what is drawn.
    f.setBold(scelto);
    QColor testo;
    QColor sfondo;
    if (scelto) {
        testo = FColoreSelezionati;
        sfondo = FColoreSfondoSelezionati;
    } else {
        testo = Selezionabili.Contiene(n) ? FColoreSelezionabili : FColoreDisabilitati;
        sfondo = FColoreSfondo;
    }
    p.fillRect(rect, sfondo);
    // Squares past the maximum keep their background and can still show the cursor, but carry no
    // number.
    if (n <= FMaxNumeri) {
        p.setFont(FontCheEntra(f, QStringLiteral("88"), rect.size()));
        p.setPen(testo);
        p.drawText(rect.translated(scelto ? 1 : 0, 0), Qt::AlignCenter, QString::number(n));
    }
    if (FUsaCursore && col == Col() && row == Row())
        CorniceInterna(p, rect, 3, FColoreCursore);
}

void TGraphNumSelector::Premi() {
    const int n = Numero(Col(), Row());
    // The upper bound also keeps the cast to eight bits below from wrapping: 257 would become 1.
    if (n > NumeroMassimo || !Selezionabili.Contiene(n))
        return;
    FUltimoNumero = n;
    const auto b = static_cast<std::uint8_t>(n);
    // With ConsentiDeselezione off, a number already picked stays picked, yet it still becomes the
    // last number and OnChange is still raised.
    if (!Selezionati.Contiene(n))
        Selezionati.Aggiungi(b);
    else if (ConsentiDeselezione)
        Selezionati.Togli(b);
    AggiornaCella(Col(), Row());
    emit OnChange();
}

void TGraphNumSelector::mousePressEvent(QMouseEvent* e) {
    // The grid's own handling takes the focus and puts the cursor under the mouse.
    TGrigliaDisegnata::mousePressEvent(e);
    int c = 0;
    int r = 0;
    if (!CellaSinistro(e, c, r))
        return;
    Premuto = true;
    Premi();
}

void TGraphNumSelector::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    int c = 0;
    int r = 0;
    if (!viewport()->rect().contains(p) || !MouseToCell(p, c, r) || (c == Col() && r == Row()))
        return;
    // Must come before Premi, which reads the number from the current cell.
    SetCella(c, r);
    // Dragging with the button held picks every number passed over.
    if (Premuto && (e->buttons() & Qt::LeftButton) && ConsentiDeselezione &&
        !Selezionati.Contiene(Numero(c, r)))
        Premi();
}

void TGraphNumSelector::mouseReleaseEvent(QMouseEvent* e) {
    TGrigliaDisegnata::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton)
        Premuto = false;
}

void TGraphNumSelector::keyPressEvent(QKeyEvent* e) {
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) {
        TGrigliaDisegnata::keyPressEvent(e);
        return;
    }
    Premi();
    Premuto = false;
    // On the default board Enter on 9 goes to 10, the first square of the next row; on 90 the
    // cursor stays.
    if (Col() < ColCount() - 1)
        SetCella(Col() + 1, Row());
    else if (Row() < RowCount() - 1)
        SetCella(0, Row() + 1);
    e->accept();
}
