#pragma once

#include <QColor>

#include <array>
#include <cstdint>

#include "ui/controlli/selgrid.h"

// A text grid with a highlight text colour per cell and an alignment per column; after painting
// a cell it raises OnDrawCell so its owner can add to it. Marks and highlights count only in the
// first 41 rows.
class TSelColGrid : public TSelGrid {
    Q_OBJECT
public:
    enum Allineamento : std::uint8_t { Sinistra = 0, Destra = 1, Centrato = 2 };
    using TAllineamenti = std::array<std::uint8_t, 41>;

    explicit TSelColGrid(QWidget* parent = nullptr);

    void ImpostaAllineamenti(const TAllineamenti& a);
    const TAllineamenti& Allineamenti() const { return FAllineamenti; }
    void ImpostaEvidenziate(const TMarcheCelle& e);
    bool Evidenziata(int col, int row) const { return Marca(Evidenziate, col, row); }
    QColor ColEvidenziati() const { return FColEvidenziati; }
    void SetColEvidenziati(const QColor& c);

protected:
    void DisegnaCella(QPainter& p, int col, int row, const QRect& rect) override;

private:
    TMarcheCelle Evidenziate{};
    QColor FColEvidenziati = Qt::red;
    TAllineamenti FAllineamenti{};
};
