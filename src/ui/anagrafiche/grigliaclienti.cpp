/*
 * Shows customers in a four-column table and converts between TRigaCliente and cells. The list of
 * lengths given at construction decides whether cells can be edited. AggiungiRiga writes a record
 * into a row, Riga rebuilds it, and Righe collects all rows from top to bottom. An editor still
 * open is not yet in the cells, so callers run ConfermaModifica before reading.
 */
#include "ui/anagrafiche/grigliaclienti.h"

#include <QHeaderView>

#include "ui/anagrafiche/delegatotesto.h"

TGrigliaClienti::TGrigliaClienti(const QList<int>& lunghezze, QWidget* genitore)
    : QTableWidget(0, 4, genitore) {
    setHorizontalHeaderLabels({QStringLiteral(" Nome e Cognome"), QStringLiteral(" Telefono"),
                               QStringLiteral(" Indirizzo"), QStringLiteral(" Note")});
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->setVisible(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    setColumnWidth(ColNome, 180);
    setColumnWidth(ColTelefono, 110);
    setColumnWidth(ColIndirizzo, 200);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAlternatingRowColors(true);
    setTabKeyNavigation(true);
    if (lunghezze.isEmpty()) {
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setSelectionBehavior(QAbstractItemView::SelectRows);
    } else {
        // setItemDelegate does not take ownership; the grid as parent deletes the delegate.
        setItemDelegate(new TDelegatoTesto(lunghezze, this));
        setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                        QAbstractItemView::AnyKeyPressed);
    }
}

void TGrigliaClienti::ImpostaRighe(const QList<TRigaCliente>& righe) {
    setRowCount(0);
    for (const TRigaCliente& r : righe)
        AggiungiRiga(r);
    // Gives a filled grid a current row of 0 instead of -1.
    if (rowCount() > 0)
        setCurrentCell(0, ColNome);
}

int TGrigliaClienti::AggiungiRiga(const TRigaCliente& r) {
    const int riga = rowCount();
    insertRow(riga);
    // The order must match TColonna, since the index is used as the column.
    const QString testi[] = {r.Nome, r.Telefono, r.Indirizzo, r.Note};
    for (int c = 0; c < 4; ++c)
        setItem(riga, c, new QTableWidgetItem(testi[c]));
    // The key travels in the name cell, which exists only after the loop above.
    item(riga, ColNome)->setData(Qt::UserRole, r.Id);
    return riga;
}

// A cell without an item reads as empty text; without a name cell the key keeps its default.
TRigaCliente TGrigliaClienti::Riga(int riga) const {
    const auto testo = [&](int c) {
        const QTableWidgetItem* i = item(riga, c);
        return i != nullptr ? i->text() : QString();
    };
    TRigaCliente r;
    if (const QTableWidgetItem* i = item(riga, ColNome))
        r.Id = i->data(Qt::UserRole).toLongLong();
    r.Nome = testo(ColNome);
    r.Telefono = testo(ColTelefono);
    r.Indirizzo = testo(ColIndirizzo);
    r.Note = testo(ColNote);
    return r;
}

QList<TRigaCliente> TGrigliaClienti::Righe() const {
    QList<TRigaCliente> righe;
    for (int i = 0; i < rowCount(); ++i)
        righe.append(Riga(i));
    return righe;
}

void TGrigliaClienti::ConfermaModifica() {
    // Moving the current cell away commits the open editor; the cell is then restored.
    const QModelIndex corrente = currentIndex();
    if (!InModifica())
        return;
    setCurrentIndex(QModelIndex());
    setCurrentIndex(corrente);
}
