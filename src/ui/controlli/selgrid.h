#pragma once

#include <QColor>
#include <QHash>
#include <QPainter>
#include <QPoint>
#include <QString>

#include <array>

#include "ui/controlli/grigliadisegnata.h"

// One mark per cell for the first 27 columns and 101 rows, the cells the text grids track.
using TMarcheCelle = std::array<std::array<bool, 101>, 27>;

// A text grid whose cells can be marked with a selection colour; with AutomaticSelect a left
// click toggles the cell's mark (only the cells marked Selezionabili when SoloSelezionabili).
// Texts are centred.
class TSelGrid : public TGrigliaDisegnata {
    Q_OBJECT
public:
    static constexpr int ColonneTracciate = 27;
    static constexpr int RigheTracciate = 101;

    explicit TSelGrid(QWidget* parent = nullptr);

    QString Cells(int col, int row) const { return Testi.value(QPoint(col, row)); }
    void SetCells(int col, int row, const QString& testo);

    // Marks outside the tracked cells read false and are not stored.
    bool Selezionata(int col, int row) const { return Marca(Selezionate, col, row); }
    void ImpostaSelezionata(int col, int row, bool s);
    bool Selezionabile(int col, int row) const { return Marca(Selezionabili, col, row); }
    void ImpostaSelezionabile(int col, int row, bool s);
    void PulisciSelezione();

    bool SoloSelezionabili = false;
    bool AutomaticSelect() const { return FAutomaticSelect; }
    void SetAutomaticSelect(bool a) { FAutomaticSelect = a; }
    QColor SelColor() const { return FSelColor; }
    void SetSelColor(const QColor& c);

signals:
    void OnChange();
    // Raised by the grids that let their owner paint over a cell after their own painting.
    void OnDrawCell(QPainter* p, int col, int row, const QRect& rect);

protected:
    static bool Marca(const TMarcheCelle& marche, int col, int row);
    static bool Tracciata(int col, int row);

    void DisegnaCella(QPainter& p, int col, int row, const QRect& rect) override;
    void mousePressEvent(QMouseEvent* e) override;

    TMarcheCelle Selezionate{};
    TMarcheCelle Selezionabili{};

private:
    QHash<QPoint, QString> Testi;
    bool FAutomaticSelect = false;
    QColor FSelColor;
};
