#pragma once

#include <QList>
#include <QString>

class QAbstractItemModel;
class TmmPrinter;

// A band over neighbouring columns of a table's header ("Giocate" over its first columns).
struct TBandaTabella {
    int Prima = 0;
    int Ultima = 0;
    QString Titolo;
};

// What a grid on screen hands to its printed table.
struct TOpzioniTabella {
    QString Titolo;
    // The model's own colours (header, text and cell backgrounds); otherwise black on white.
    bool Colori = true;
    // The grid's width on screen in pixels: it gives the scale (ScalaTabella).
    int LarghezzaGriglia = 0;
    // The columns' widths on screen in pixels, in model order; 0 hides a column. Missing widths
    // are measured from the texts.
    QList<int> LarghezzeColonne;
    QList<TBandaTabella> Bande;
};

// The print scale of a grid `larghezza` pixels wide, in percent: narrow grids print larger.
int ScalaTabella(int larghezza);

// Prints the rows `righe` (model rows, in the order given) of a table model on the printer's
// active surface, starting on its current page: the title, the bands and the column headers at the
// top of every page, then as many rows as fit, the table centred across the page. Returns the
// number of pages used. A table wider than the page is narrowed to fit it, so no column is lost.
int StampaTabella(TmmPrinter& stampante, const QAbstractItemModel& modello, const QList<int>& righe,
                  const TOpzioniTabella& opzioni);
