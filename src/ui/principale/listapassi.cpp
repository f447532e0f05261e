/*
 * Shows the four steps as a single column of large pictures with captions and marks one of them
 * with an arrow. The constructor sets up the list and fills it with pictures drawn in code.
 * ImpostaMarcatore writes a flag into each entry's data and TDelegatoPassi reads it when painting,
 * so the marker is independent of the list's selection.
 */
#include "ui/principale/listapassi.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyledItemDelegate>

namespace {

constexpr int RuoloMarcatore = Qt::UserRole + 1;
constexpr int LatoIcona = 48;

// The marker of the current step: a small arrow at the entry's left edge.
class TDelegatoPassi : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* p, const QStyleOptionViewItem& opzioni, const QModelIndex& indice) const override {
        // The entry is painted first, so the arrow lies on top of it.
        QStyledItemDelegate::paint(p, opzioni, indice);
        if (!indice.data(RuoloMarcatore).toBool())
            return;
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        const QRect r = opzioni.rect;
        // Half of the 48-pixel icon, below an offset of 6 from the top: in an entry starting at 0
        // the arrow's tip is at y = 30 and its base runs from 21 to 39.
        const double y = r.top() + 6 + LatoIcona / 2.0;
        QPainterPath freccia;
        freccia.moveTo(r.left() + 6, y - 9);
        freccia.lineTo(r.left() + 16, y);
        freccia.lineTo(r.left() + 6, y + 9);
        freccia.closeSubpath();
        p->setPen(QPen(QColor(120, 40, 0), 1));
        p->setBrush(QColor(240, 120, 20));
        p->drawPath(freccia);
        p->restore();
    }
};

QPixmap Icona(int passo) {
    QPixmap pm(LatoIcona, LatoIcona);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor blu(20, 70, 130), arancio(240, 140, 40);
    switch (passo) {
    case 0: { // a small crossword
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) {
                // With the cells counted row by row from 0, this picks 3, 8 and 13: the last of
                // the first row, the first of the third and the second of the fourth.
                const bool nera = (r * 4 + c) % 5 == 3;
                p.setPen(QPen(blu, 1));
                p.setBrush(nera ? blu : QColor(Qt::white));
                p.drawRect(QRectF(4 + c * 10, 4 + r * 10, 10, 10));
            }
        break;
    }
    case 1: { // numbered balls
        QFont f = p.font();
        f.setPixelSize(11);
        f.setBold(true);
        p.setFont(f);
        const QPointF centri[] = {{15, 16}, {33, 16}, {24, 33}};
        const int numeri[] = {7, 12, 20};
        for (int i = 0; i < 3; ++i) {
            p.setPen(QPen(blu, 1.5));
            p.setBrush(i == 2 ? arancio : QColor(Qt::white));
            p.drawEllipse(centri[i], 10, 10);
            p.setPen(i == 2 ? QColor(Qt::white) : blu);
            p.drawText(QRectF(centri[i].x() - 10, centri[i].y() - 10, 20, 20), Qt::AlignCenter,
                       QString::number(numeri[i]));
        }
        break;
    }
    case 2: { // a printer with a sheet
        p.setPen(QPen(blu, 1.5));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(14, 5, 20, 14));
        p.setBrush(QColor(200, 215, 235));
        p.drawRoundedRect(QRectF(5, 17, 38, 18), 3, 3);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(13, 29, 22, 15));
        p.setPen(QPen(arancio, 1.5));
        p.drawLine(QPointF(16, 34), QPointF(32, 34));
        p.drawLine(QPointF(16, 39), QPointF(28, 39));
        break;
    }
    // Step 3 and any value without a case of its own end here, so each value of passo gives a
    // picture.
    default: { // a ticked sheet under a magnifier
        p.setPen(QPen(blu, 1.5));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6, 4, 26, 34));
        p.setPen(QPen(QColor(40, 150, 60), 3));
        p.drawPolyline(QPolygonF{QPointF(11, 20), QPointF(17, 27), QPointF(27, 11)});
        p.setPen(QPen(blu, 3));
        p.setBrush(QColor(255, 255, 255, 170));
        p.drawEllipse(QPointF(30, 30), 8, 8);
        p.drawLine(QPointF(36, 36), QPointF(44, 44));
        break;
    }
    }
    return pm;
}

} // namespace

TListaPassi::TListaPassi(QWidget* parent) : QListWidget(parent) {
    setObjectName(QStringLiteral("ListView"));
    // Icon mode by itself flows left to right, wraps and lets entries be moved about; the three
    // settings after it turn that into one fixed column.
    setViewMode(QListView::IconMode);
    setFlow(QListView::TopToBottom);
    setWrapping(false);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setIconSize(QSize(LatoIcona, LatoIcona));
    setGridSize(QSize(Larghezza - 8, 96));
    setSpacing(0);
    setUniformItemSizes(true);
    setWordWrap(true);
    setFixedWidth(Larghezza);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    // The view does not take ownership of its delegate; the parent given here is what gets it
    // deleted.
    setItemDelegate(new TDelegatoPassi(this));
    setStyleSheet(QStringLiteral("QListWidget { background: rgba(255, 255, 255, 190); }"));
    const QString voci[] = {QStringLiteral("Scelta del Cruciverba "), QStringLiteral("Numeri in Gioco"),
                            QStringLiteral("Stampe"), QStringLiteral("Spoglio")};
    for (int i = 0; i < 4; ++i) {
        // The same picture when selected: the list shows the selection on the caption.
        QIcon icona;
        icona.addPixmap(Icona(i), QIcon::Normal);
        icona.addPixmap(Icona(i), QIcon::Selected);
        // Passing the list as parent appends the entry, so position i matches both its caption and
        // the picture drawn by Icona(i).
        auto* voce = new QListWidgetItem(icona, voci[i], this);
        voce->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
        voce->setSizeHint(QSize(Larghezza - 8, 96));
    }
}

void TListaPassi::ImpostaMarcatore(int indice) {
    // Every entry is rewritten, so the old marker goes as the new one appears. An index with no
    // entry clears them all, yet Marcatore() still returns it.
    FMarcatore = indice;
    for (int i = 0; i < count(); ++i)
        item(i)->setData(RuoloMarcatore, i == indice);
}
