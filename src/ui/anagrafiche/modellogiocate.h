#pragma once

#include <QAbstractTableModel>
#include <QList>

#include "records/giocatainagenda.h"

// "€ 1.234,50" and "-€ 5,50": money as the agenda shows it, in the user's number format.
QString TestoEuro(double importo);

// The plays of the agenda as a read-only table: "Descrizione", "Data", "Costo", "Programma",
// "File del Sistema" (the band "Giocate"), "Vincita", "Descrizione" (the band "Vincite"). The
// sort role gives each column's raw value, so dates and amounts sort as numbers.
class TModelloGiocate : public QAbstractTableModel {
    Q_OBJECT
public:
    enum TColonna {
        ColDescrizione,
        ColData,
        ColCosto,
        ColProgramma,
        ColFile,
        ColVincita,
        ColDescrizioneVincita,
        NumeroColonne
    };
    static constexpr int RuoloOrdinamento = Qt::UserRole;
    static constexpr int RuoloNumero = Qt::UserRole + 1; // the play's 1-based list position

    // The list stays the caller's; Ricarica tells the views it changed.
    explicit TModelloGiocate(const QList<TGiocataInAgenda>& giocate, QObject* genitore = nullptr);
    void Ricarica();

    int rowCount(const QModelIndex& genitore = {}) const override;
    int columnCount(const QModelIndex& genitore = {}) const override;
    QVariant data(const QModelIndex& indice, int ruolo = Qt::DisplayRole) const override;
    QVariant headerData(int sezione, Qt::Orientation orientamento,
                        int ruolo = Qt::DisplayRole) const override;

private:
    const QList<TGiocataInAgenda>& Giocate;
};
