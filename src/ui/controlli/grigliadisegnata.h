#pragma once

#include <QAbstractScrollArea>
#include <QColor>
#include <QList>

class QPainter;

// The drawn grid under the program's grid controls (the crossword editor, the number board, the
// text grids): columns and rows with their own widths and heights, grid lines of a given width
// after every cell, optional fixed rows and columns that stay in place while the rest scrolls by
// whole rows and columns, and a current cell moved by the arrow keys. Every cell is painted by the
// subclass; the grid paints the lines and the area past the last cell.
//
// Columns and rows count from 0. The border is a 2-pixel sunken frame, so a bordered grid is 4
// pixels wider and higher than its cells and lines.
class TGrigliaDisegnata : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TGrigliaDisegnata(QWidget* parent = nullptr);

    int ColCount() const { return LarghezzeColonne.size(); }
    int RowCount() const { return AltezzeRighe.size(); }
    void SetColCount(int n);
    void SetRowCount(int n);
    int FixedCols() const { return FFixedCols; }
    int FixedRows() const { return FFixedRows; }
    void SetFixedCols(int n);
    void SetFixedRows(int n);

    // Changing a default size gives every column (row) that size.
    int DefaultColWidth() const { return FDefaultColWidth; }
    int DefaultRowHeight() const { return FDefaultRowHeight; }
    void SetDefaultColWidth(int w);
    void SetDefaultRowHeight(int h);
    int ColWidth(int c) const;
    int RowHeight(int r) const;
    void SetColWidth(int c, int w);
    void SetRowHeight(int r, int h);
    int GridLineWidth() const { return FGridLineWidth; }
    void SetGridLineWidth(int w);

    bool Bordo() const { return FBordo; }
    void SetBordo(bool b);

    // The first scrolling column and row shown after the fixed ones.
    int LeftCol() const { return FLeftCol; }
    int TopRow() const { return FTopRow; }
    void SetLeftCol(int c);
    void SetTopRow(int r);

    // The current cell, moved by clicks and the arrow keys, kept out of the fixed cells.
    int Col() const { return FCol; }
    int Row() const { return FRow; }
    void SetCella(int c, int r);

    QColor Colore() const { return FColore; }
    QColor ColoreFont() const { return FColoreFont; }
    QColor ColoreFisso() const { return FColoreFisso; }
    void SetColore(const QColor& c);
    void SetColoreFont(const QColor& c);
    void SetColoreFisso(const QColor& c);

    // The rectangle of a cell inside the viewport, without its grid lines; empty when the cell is
    // scrolled away or does not exist.
    QRect CellRect(int c, int r) const;
    // The cell under a viewport point; false when the point is on no cell.
    bool MouseToCell(const QPoint& p, int& c, int& r) const;

    // Width and height that show every cell: (cell + grid line) summed over the columns and the
    // rows, plus the border.
    QSize DimensioneNaturale() const;
    // Fixes the control to DimensioneNaturale. With AutoDimensione every change of counts, sizes,
    // lines or border does it again, so the control always shows exactly its cells.
    void AdattaDimensioni();
    bool AutoDimensione() const { return FAutoDimensione; }
    void SetAutoDimensione(bool a);

    void AggiornaCella(int c, int r);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // Left button pressed and released on the same cell.
    void OnClick(int col, int row);
    void OnDblClick(int col, int row);
    // The current cell changed.
    void OnSelectCell(int col, int row);

protected:
    virtual void DisegnaCella(QPainter& p, int col, int row, const QRect& rect) = 0;
    // A staggered grid moves each cell by this much from its place in the rows and columns (never
    // to the left of or above the grid); the control grows to show the moved cells and finds the
    // cell under the mouse among them.
    virtual QPoint Spostamento(int col, int row) const;
    virtual bool Sfalsata() const { return false; }
    // A cell that is not drawn (neither it nor its grid lines) and takes no clicks.
    virtual bool Disegnata(int col, int row) const;
    // What fills the control around and between the cells.
    virtual QColor ColoreFondo() const { return FColore; }
    // The frame that shows keyboard focus on the current cell; the grids with a cursor of their
    // own draw none.
    virtual bool MostraFuoco() const { return true; }

    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

    // The cell under a left-button event; false for other buttons and points on no cell.
    bool CellaSinistro(const QMouseEvent* e, int& c, int& r) const;
    // Scrolls so that the cell is wholly visible when it can be.
    void RendiVisibile(int c, int r);

private:
    QSize Area() const;
    int UltimaVisibile(bool colonne) const;
    int InizioMassimo(bool colonne) const;
    void AggiornaBarre();
    void CambiaDimensioni();
    int Posizione(bool colonne, int indice) const;

    QList<int> LarghezzeColonne;
    QList<int> AltezzeRighe;
    int FFixedCols = 0;
    int FFixedRows = 0;
    int FDefaultColWidth = 64;
    int FDefaultRowHeight = 24;
    int FGridLineWidth = 1;
    bool FBordo = true;
    bool FAutoDimensione = false;
    int FLeftCol = 0;
    int FTopRow = 0;
    int FCol = 0;
    int FRow = 0;
    QColor FColore = Qt::white;
    QColor FColoreFont = Qt::black;
    QColor FColoreFisso = QColor(240, 240, 240);
    int ColPremuta = -1;
    int RigaPremuta = -1;
    bool AggiornandoBarre = false;
};
