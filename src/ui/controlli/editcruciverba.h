#pragma once

#include <QColor>
#include <QFont>

#include <memory>

#include "ui/controlli/grigliadisegnata.h"

class TCruciverba;

// The on-screen crossword: one square per cell, coloured by the cell's kind, with its number.
// In schema mode a red frame cursor follows the mouse and the arrow keys, and clicking, dragging
// or Enter turns cells black or white. In display mode the control only shows the grid, with the
// highlighted cells and, in checking mode, the winning numbers marked; it then takes no focus
// and leaves the keyboard to its window.
//
// Column c and row r (from 0) show the grid cell X = c + 1, Y = r + 1. The control always has
// the size of its cells: owners set the cell size (SetDefaultColWidth/SetDefaultRowHeight) and
// call Ridimensiona after a change of the grid's size; after changing cells themselves they
// repaint the control (update()).
class TEditCruciverba : public TGrigliaDisegnata {
    Q_OBJECT
public:
    explicit TEditCruciverba(QWidget* parent = nullptr);
    ~TEditCruciverba() override;

    TCruciverba* Cruciverba() const { return FCruciverba; }
    // Shows `c`, which stays the caller's. The first call destroys the control's own grid.
    void SetCruciverba(TCruciverba* c);
    bool CruciverbaDeallocato() const { return FCruciverbaDeallocato; }
    // Columns and rows from the grid's size, the control's size from them, scrolled to the
    // start; explores the grid.
    void Ridimensiona();

    QColor ColoreCursore() const { return FColoreCursore; }
    QColor ColoreEvidenziati() const { return FColoreEvidenziati; }
    QColor SfondoEvidenziati() const { return FSfondoEvidenziati; }
    void SetColoreCursore(const QColor& c);
    void SetColoreEvidenziati(const QColor& c);
    void SetSfondoEvidenziati(const QColor& c);

    bool EditSchemaMode() const { return FEditSchemaMode; }
    bool ModoSpoglio() const { return FModoSpoglio; }
    void SetEditSchemaMode(bool m);
    void SetModoSpoglio(bool m);

    // The cursor cell, control column and row from 0.
    int CurrPosX() const { return FCurrPosX; }
    int CurrPosY() const { return FCurrPosY; }

signals:
    // A cell was toggled by the user.
    void OnChange();

protected:
    void DisegnaCella(QPainter& p, int col, int row, const QRect& rect) override;
    bool MostraFuoco() const override { return false; }
    // Shown for numbers, a staggered schema is drawn as itself: each row (column) moved by half a
    // cell from the one before, and the black cells left out when the schema draws none.
    bool Sfalsata() const override;
    QPoint Spostamento(int col, int row) const override;
    bool Disegnata(int col, int row) const override;
    // Around a staggered grid the window's colour, so the grid's shape shows.
    QColor ColoreFondo() const override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // The left button's action: toggles the cursor cell between black and white.
    void Premi();
    // Shown for numbers, a schema that draws no black cells leaves them out.
    bool NereNascoste() const;
    void SpostaCursore(int c, int r);
    const QFont& FontNumeri(const QSize& cella);

    std::unique_ptr<TCruciverba> Proprio;
    TCruciverba* FCruciverba = nullptr;
    bool FCruciverbaDeallocato = false;
    QColor FColoreCursore = Qt::red;
    QColor FColoreEvidenziati = Qt::white;
    QColor FSfondoEvidenziati = Qt::red;
    int FCurrPosX = 0;
    int FCurrPosY = 0;
    bool FEditSchemaMode = true;
    bool FModoSpoglio = false;
    bool FMousePremuto = false;

    // The numbers' font, shrunk when the cells are too small for the control's font.
    QFont FontAdattato;
    QFont FontDiBase;
    QSize CellaDiBase;
};
