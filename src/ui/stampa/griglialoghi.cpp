/*
 * Shows logos in a table that holds no items: the delegate paints each cell straight from Elenco
 * and Immagini. Cell and list position are tied by index = row * Colonne + column, used alike for
 * painting, clicks and keyboard moves. The selection is the Selezionato flag in Elenco, not Qt's
 * own, so a change to it needs an explicit viewport update. Imposta fills the grid silently, while
 * Seleziona is what announces a choice.
 */
#include "ui/stampa/griglialoghi.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

class TGrigliaLoghi::TDelegato : public QStyledItemDelegate {
public:
    explicit TDelegato(TGrigliaLoghi& griglia) : QStyledItemDelegate(&griglia), Griglia(griglia) {}

    void paint(QPainter* p, const QStyleOptionViewItem& opzione, const QModelIndex& indice) const override {
        const QRect r = opzione.rect;
        // Row 2, column 1 is entry 9. Cells past the end of the list are painted plain white, and
        // the bounds are tested before Elenco is read.
        const int i = indice.row() * Colonne + indice.column();
        const bool pieno = i >= 0 && i < Griglia.Elenco.size();
        const bool scelto = pieno && Griglia.FEvidenzia && Griglia.Elenco[i].Selezionato;
        p->save();
        p->fillRect(r, scelto ? QColor(0, 255, 0) : QColor(Qt::white));
        if (pieno) {
            const TLogo& logo = Griglia.Elenco[i];
            p->setPen(Qt::black);
            if (logo.Percorso.isEmpty()) {
                QFont f = opzione.font;
                f.setBold(true);
                // Size 12, smaller only when a long name would not fit the cell.
                for (int punti = 12; punti >= 7; --punti) {
                    f.setPointSize(punti);
                    // Leaves 3 pixels free on each side. If even size 7 is too wide, the loop ends
                    // there and the text is drawn at 7.
                    if (QFontMetrics(f).horizontalAdvance(logo.Testo) <= r.width() - 6)
                        break;
                }
                p->setFont(f);
                p->drawText(r, Qt::AlignCenter, logo.Testo);
            } else {
                // A file that could not be read has no entry, so value gives a null image and the
                // cell stays blank.
                const QImage immagine = Griglia.Immagini.value(i);
                if (!immagine.isNull()) {
                    // The picture fills the cell less 5 pixels at the sides and top and 15 at the
                    // bottom, where its name goes, keeping its proportions.
                    const QRect spazio = r.adjusted(5, 5, -5, -15);
                    QSize dimensione = immagine.size();
                    // Scales up as well as down: a 200 x 100 picture in a 110 x 70 space becomes
                    // 110 x 55, then is centred.
                    dimensione.scale(spazio.size(), Qt::KeepAspectRatio);
                    QRect area(QPoint(0, 0), dimensione);
                    area.moveCenter(spazio.center());
                    p->setRenderHint(QPainter::SmoothPixmapTransform);
                    p->drawImage(area, immagine);
                    QFont f = opzione.font;
                    f.setPointSize(8);
                    p->setFont(f);
                    const QRect nome(r.left(), r.bottom() - 13, r.width(), 13);
                    p->drawText(nome, Qt::AlignHCenter | Qt::AlignTop,
                                p->fontMetrics().elidedText(QFileInfo(logo.Percorso).completeBaseName(),
                                                            Qt::ElideRight, r.width() - 4));
                }
            }
        }
        if (opzione.state & QStyle::State_HasFocus) {
            p->setPen(QPen(Qt::gray, 1, Qt::DotLine));
            p->drawRect(r.adjusted(1, 1, -2, -2));
        }
        p->restore();
    }

private:
    TGrigliaLoghi& Griglia;
};

TGrigliaLoghi::TGrigliaLoghi(QWidget* genitore) : QTableWidget(3, Colonne, genitore) {
    setItemDelegate(new TDelegato(*this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Qt's selection is off, but the current cell still moves, and that drives the connection
    // below.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    connect(this, &QTableWidget::currentCellChanged, this, [this](int riga, int colonna) {
        const int i = riga * Colonne + colonna;
        if (riga >= 0 && colonna >= 0 && i < Elenco.size() && !Elenco[i].Selezionato)
            Seleziona(i);
    });
    // Catches a click on the cell that is already current, for which currentCellChanged stays
    // silent. When both signals come from one click, the Selezionato test stops a second
    // announcement.
    connect(this, &QTableWidget::cellPressed, this, [this](int riga, int colonna) {
        const int i = riga * Colonne + colonna;
        if (i < Elenco.size() && !Elenco[i].Selezionato)
            Seleziona(i);
    });
}

void TGrigliaLoghi::Imposta(const QList<TLogo>& loghi) {
    Elenco = loghi;
    Immagini.clear();
    for (int i = 0; i < Elenco.size(); ++i)
        if (!Elenco[i].Percorso.isEmpty()) {
            QImage immagine(Elenco[i].Percorso);
            if (!immagine.isNull())
                Immagini.insert(i, immagine);
        }
    const bool scelta =
        std::any_of(Elenco.cbegin(), Elenco.cend(), [](const TLogo& l) { return l.Selezionato; });
    if (!scelta && !Elenco.isEmpty())
        Elenco[0].Selezionato = true;
    // Rounds up to whole rows, never under 3: 13 logos give 16 / 4 = 4 rows.
    const int righe = std::max(3, static_cast<int>((Elenco.size() + Colonne - 1) / Colonne));
    // Resizing and setting the current cell could otherwise reach Seleziona and emit
    // SceltaCambiata during a fill.
    blockSignals(true);
    setRowCount(righe);
    // The columns share the grid's width; a long grid gives up room to its scroll bar.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    for (int r = 0; r < righe; ++r)
        setRowHeight(r, 90);
    const int i = Selezionata();
    if (i >= 0)
        setCurrentCell(i / Colonne, i % Colonne);
    blockSignals(false);
    viewport()->update();
}

int TGrigliaLoghi::Selezionata() const {
    for (int i = 0; i < Elenco.size(); ++i)
        if (Elenco[i].Selezionato)
            return i;
    return -1;
}

// Leaves exactly one entry flagged, and emits only after the flags are set, so receivers already
// see the new choice. The current cell is not moved.
void TGrigliaLoghi::Seleziona(int indice) {
    if (indice < 0 || indice >= Elenco.size())
        return;
    for (int i = 0; i < Elenco.size(); ++i)
        Elenco[i].Selezionato = i == indice;
    viewport()->update();
    emit SceltaCambiata(indice);
}

// Affects the painting only: Selezionata still returns the flagged entry.
void TGrigliaLoghi::ImpostaEvidenzia(bool evidenzia) {
    FEvidenzia = evidenzia;
    viewport()->update();
}
