#pragma once

#include <QList>
#include <QTableWidget>

#include "records/rigacliente.h"

// The grid of customers or participants shared by the register, the chooser and the participants
// dialog: " Nome e Cognome", " Telefono", " Indirizzo", " Note", one row per customer. Each row
// remembers the register key of the customer it shows.
class TGrigliaClienti : public QTableWidget {
    Q_OBJECT
public:
    enum TColonna { ColNome, ColTelefono, ColIndirizzo, ColNote };

    // `lunghezze`: the longest text of each column when the cells are edited in place; an empty
    // list makes the grid read-only with whole-row selection.
    explicit TGrigliaClienti(const QList<int>& lunghezze, QWidget* genitore = nullptr);

    void ImpostaRighe(const QList<TRigaCliente>& righe);
    QList<TRigaCliente> Righe() const;
    TRigaCliente Riga(int riga) const;
    // Appends a row and returns its index.
    int AggiungiRiga(const TRigaCliente& r);
    bool InModifica() const { return state() == QAbstractItemView::EditingState; }
    // Confirms a cell being edited, so that reading the rows sees what was typed.
    void ConfermaModifica();
};
