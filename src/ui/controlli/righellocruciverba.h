#pragma once

#include "ui/controlli/selcolgrid.h"

// The ruler beside a crossword grid: the numbers 1..26 of the grid's columns (across its top) or
// rows (down its left side), white on blue and centred, one for each cell of the grid. It takes
// no focus and has no scroll bars.
class TRighelloCruciverba : public TSelColGrid {
    Q_OBJECT
public:
    TRighelloCruciverba(Qt::Orientation verso, const QString& nome, QWidget* genitore);

    Qt::Orientation Verso() const { return FVerso; }

    // Lines up the ruler with `celle` cells of `cella` pixels of a grid drawn in `font`; `spessore`
    // is its other side. Its numbers take the grid's font, made smaller while "26" does not fit.
    void Dimensiona(int celle, int cella, int spessore, const QFont& font);

private:
    Qt::Orientation FVerso;
};
