/*
 * Each entry is a checkable item of a model owned by the combo box, and the ticks live in that
 * model alone. An event filter on the open list turns mouse releases and the space bar into calls
 * to Inverti, which changes the tick through Spunta and then raises SpunteCambiate. The closed box
 * is painted with text that Testo builds from the ticks, in place of the current entry.
 */
#include "ui/controlli/listaspunte.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QStylePainter>

TListaSpunte::TListaSpunte(const QStringList& voci, const QString& nessuno, QWidget* parent)
    : QComboBox(parent), Modello(new QStandardItemModel(this)), Nessuno(nessuno) {
    for (const QString& v : voci) {
        auto* voce = new QStandardItem(v);
        // Without the selectable flag an entry can be ticked but not chosen as in an ordinary
        // combo box.
        voce->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        // An item shows a check box only once it has a check state, so even unticked entries need
        // one.
        voce->setData(Qt::Unchecked, Qt::CheckStateRole);
        Modello->appendRow(voce);
    }
    setModel(Modello);
    setMaxVisibleItems(static_cast<int>(voci.size()));
    // Mouse events arrive at the view's viewport and keys at the view itself, so both are watched.
    view()->viewport()->installEventFilter(this);
    view()->installEventFilter(this);
}

int TListaSpunte::Voci() const {
    return Modello->rowCount();
}

// An index outside the list counts as not ticked.
bool TListaSpunte::Spuntata(int voce) const {
    const QStandardItem* v = Modello->item(voce);
    return v != nullptr && v->checkState() == Qt::Checked;
}

// An index outside the list changes no tick. The tool tip carries the full text, which the closed
// box may have to shorten.
void TListaSpunte::Spunta(int voce, bool spuntata) {
    if (QStandardItem* v = Modello->item(voce))
        v->setCheckState(spuntata ? Qt::Checked : Qt::Unchecked);
    setToolTip(Testo());
    update();
}

// Entries come in list order, whatever order they were ticked in.
QString TListaSpunte::Testo() const {
    QStringList spuntate;
    for (int i = 0; i < Voci(); ++i)
        if (Spuntata(i))
            spuntate << Modello->item(i)->text();
    return spuntate.isEmpty() ? Nessuno : spuntate.join(QStringLiteral(", "));
}

void TListaSpunte::Inverti(int voce) {
    // This also drops the -1 that the space bar passes when the list has no current entry.
    if (voce < 0 || voce >= Voci())
        return;
    Spunta(voce, !Spuntata(voce));
    emit SpunteCambiate();
}

void TListaSpunte::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    const QRect campo =
        style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
    // The text is shortened with an ellipsis to the style's edit field, less 4 pixels.
    opt.currentText = fontMetrics().elidedText(Testo(), Qt::ElideRight, campo.width() - 4);
    opt.currentIcon = QIcon();
    p.drawComplexControl(QStyle::CC_ComboBox, opt);
    p.drawControl(QStyle::CE_ComboBoxLabel, opt);
}

bool TListaSpunte::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == view()->viewport() && evento->type() == QEvent::MouseButtonRelease) {
        const auto* m = static_cast<QMouseEvent*>(evento);
        const QModelIndex i = view()->indexAt(m->position().toPoint());
        if (i.isValid())
            Inverti(i.row());
        // Consuming the release, even over no entry, keeps the combo box from taking it as a
        // choice and closing.
        return true; // the list stays open
    }
    if (oggetto == view() && evento->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(evento);
        if (k->key() == Qt::Key_Space) {
            Inverti(view()->currentIndex().row());
            return true;
        }
    }
    return QComboBox::eventFilter(oggetto, evento);
}
