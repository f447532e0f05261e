/*
 * Presents the caller's list of plays as a read-only table, without copying it. data answers by
 * role: display text, plain amounts, raw sort values or the play's position. Since the list is
 * held by reference, it must outlive the model, and Ricarica must follow a change so that views do
 * not keep outdated rows.
 */
#include "ui/anagrafiche/modellogiocate.h"

#include "base/numeriitaliani.h"
#include "base/tdate.h"
#include "records/nomiprogrammi.h"

QString TestoEuro(double importo) {
    return FormattaEuro(importo);
}

TModelloGiocate::TModelloGiocate(const QList<TGiocataInAgenda>& giocate, QObject* genitore)
    : QAbstractTableModel(genitore), Giocate(giocate) {}

// The reset makes attached views drop their indexes and ask for the counts again.
void TModelloGiocate::Ricarica() {
    beginResetModel();
    endResetModel();
}

// The table is flat: a valid parent is a cell, and cells have no children.
int TModelloGiocate::rowCount(const QModelIndex& genitore) const {
    return genitore.isValid() ? 0 : static_cast<int>(Giocate.size());
}

int TModelloGiocate::columnCount(const QModelIndex& genitore) const {
    return genitore.isValid() ? 0 : NumeroColonne;
}

QVariant TModelloGiocate::data(const QModelIndex& indice, int ruolo) const {
    if (!indice.isValid() || indice.row() >= Giocate.size())
        return {};
    const TGiocataInAgenda& g = Giocate.at(indice.row());
    // Answered before the column is looked at, so any cell of the row gives it; row 0 gives 1.
    if (ruolo == RuoloNumero)
        return indice.row() + 1;
    if (ruolo == Qt::TextAlignmentRole) {
        if (indice.column() == ColCosto || indice.column() == ColVincita)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    // Amounts as plain numbers, for the spreadsheet export.
    if (ruolo == Qt::EditRole && indice.column() == ColCosto)
        return g.Costo;
    if (ruolo == Qt::EditRole && indice.column() == ColVincita)
        return g.Vincita;
    const bool ordinamento = ruolo == RuoloOrdinamento;
    if (!ordinamento && ruolo != Qt::DisplayRole && ruolo != Qt::ToolTipRole)
        return {};
    switch (indice.column()) {
    case ColDescrizione:
        return g.DescrizioneGiocata;
    // As text, 02/01/2024 would sort before 31/12/2023, so sorting uses the raw number. A value of
    // zero or less shows as blank.
    case ColData:
        if (ordinamento)
            return g.Data;
        // Italian day first whatever the system's locale, as the program's other dates.
        return g.Data > 0 ? DataDaTDate(g.Data).toString(QStringLiteral("dd/MM/yyyy")) : QString();
    case ColCosto:
        // Both branches are wrapped because the conditional needs one common type.
        return ordinamento ? QVariant(g.Costo) : QVariant(TestoEuro(g.Costo));
    case ColProgramma:
        return NomeProgramma(g.Programma);
    case ColFile:
        return g.NomeDelFileDelSistema;
    case ColVincita:
        return ordinamento ? QVariant(g.Vincita) : QVariant(TestoEuro(g.Vincita));
    case ColDescrizioneVincita:
        return g.DescrizioneVincita;
    default:
        return {};
    }
}

// Row headers and other roles go to the base class, which numbers rows from 1.
QVariant TModelloGiocate::headerData(int sezione, Qt::Orientation orientamento, int ruolo) const {
    if (orientamento != Qt::Horizontal || ruolo != Qt::DisplayRole)
        return QAbstractTableModel::headerData(sezione, orientamento, ruolo);
    // The order must follow TColonna, because the section number is the index.
    static const QString titoli[] = {QStringLiteral("Descrizione"),
                                     QStringLiteral("Data"),
                                     QStringLiteral("Costo"),
                                     QStringLiteral("Programma"),
                                     QStringLiteral("File del Sistema"),
                                     QStringLiteral("Vincita"),
                                     QStringLiteral("Descrizione")};
    return sezione >= 0 && sezione < NumeroColonne ? titoli[sezione] : QString();
}
