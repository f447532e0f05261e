/*
 * Draws a table header in two halves: the ordinary section below and a band title above. sizeHint
 * doubles the height to make room, and paintSection paints both halves for one section at a time.
 * The bands come from the constructor and are given as inclusive column ranges.
 */
#include "ui/anagrafiche/intestazionebande.h"

#include <QPainter>
#include <QStyleOptionHeader>

TIntestazioneBande::TIntestazioneBande(QList<TBanda> bande, QWidget* genitore)
    : QHeaderView(Qt::Horizontal, genitore), Bande(std::move(bande)) {
    setSectionsClickable(true);
    // A band spans from the left of Prima to the right of Ultima, which holds only while columns
    // keep their order.
    setSectionsMovable(false);
    setHighlightSections(false);
}

QSize TIntestazioneBande::sizeHint() const {
    QSize s = QHeaderView::sizeHint();
    s.setHeight(2 * s.height());
    return s;
}

// A column outside all bands gives an empty title.
QString TIntestazioneBande::TitoloBanda(int colonna) const {
    for (const TBanda& b : Bande)
        if (colonna >= b.Prima && colonna <= b.Ultima)
            return b.Titolo;
    return {};
}

void TIntestazioneBande::paintSection(QPainter* pittore, const QRect& rettangolo, int sezione) const {
    const int meta = rettangolo.height() / 2;
    pittore->save();
    QHeaderView::paintSection(pittore, rettangolo.adjusted(0, meta, 0, 0), sezione);
    pittore->restore();

    // Every column of a band draws the whole band clipped to its own width, so the band reads as
    // one cell across its columns.
    for (const TBanda& b : Bande) {
        if (sezione < b.Prima || sezione > b.Ultima)
            continue;
        // With columns 0 and 1 of widths 100 and 60, both draw a band from 0 to 160; column 1
        // shows only 100 to 160.
        const int sinistra = sectionViewportPosition(b.Prima);
        const int destra = sectionViewportPosition(b.Ultima) + sectionSize(b.Ultima);
        QStyleOptionHeader opzioni;
        initStyleOption(&opzioni);
        opzioni.rect = QRect(sinistra, rettangolo.top(), destra - sinistra, meta);
        opzioni.text = b.Titolo;
        opzioni.textAlignment = Qt::AlignCenter;
        opzioni.section = sezione;
        opzioni.position = QStyleOptionHeader::Middle;
        opzioni.state |= QStyle::State_Enabled;
        pittore->save();
        pittore->setClipRect(QRect(rettangolo.left(), rettangolo.top(), rettangolo.width(), meta));
        style()->drawControl(QStyle::CE_Header, &opzioni, pittore, this);
        pittore->restore();
    }
}
