#pragma once

#include <QColor>

#include "model/combinazione.h"
#include "ui/controlli/grigliadisegnata.h"

// A board of numbered squares on which numbers are picked with the mouse or with Enter: cell
// (c, r) shows r x ColCount + c + 1. Picked numbers are written bold in their own colours,
// numbers that may not be picked are greyed. The owner sets the column and row counts (the
// insertion and generation dialogs use 5 x 4 for 1..20); the board always has the size of its
// cells.
class TGraphNumSelector : public TGrigliaDisegnata {
    Q_OBJECT
public:
    explicit TGraphNumSelector(QWidget* parent = nullptr);

    // Copies `c` into the picked numbers, repaints and raises OnChange.
    void ImpostaSelezionati(const TCombinazione& c);
    void LeggiSelezionati(TCombinazione& c) const { c = Selezionati; }
    const TCombinazione& NumeriSelezionati() const { return Selezionati; }
    const TCombinazione& NumeriSelezionabili() const { return Selezionabili; }
    void ImpostaSelezionabili(const TCombinazione& c);

    int MaxNumeri() const { return FMaxNumeri; }
    void SetMaxNumeri(int n);
    QColor ColoreSelezionati() const { return FColoreSelezionati; }
    QColor ColoreSfondoSelezionati() const { return FColoreSfondoSelezionati; }
    QColor ColoreSelezionabili() const { return FColoreSelezionabili; }
    QColor ColoreDisabilitati() const { return FColoreDisabilitati; }
    QColor ColoreSfondo() const { return FColoreSfondo; }
    QColor ColoreCursore() const { return FColoreCursore; }
    void SetColoreSelezionati(const QColor& c);
    void SetColoreSfondoSelezionati(const QColor& c);
    void SetColoreSelezionabili(const QColor& c);
    void SetColoreDisabilitati(const QColor& c);
    void SetColoreSfondo(const QColor& c);
    void SetColoreCursore(const QColor& c);
    bool UsaCursore() const { return FUsaCursore; }
    void SetUsaCursore(bool u);

    // A click on a picked number unpicks it.
    bool ConsentiDeselezione = true;
    // The number of the last accepted click.
    int UltimoNumero() const { return FUltimoNumero; }

    // The cursor cell is the grid's current cell.
    int CursoreCol() const { return Col(); }
    int CursoreRiga() const { return Row(); }
    int Numero(int col, int row) const { return row * ColCount() + col + 1; }

signals:
    void OnChange();

protected:
    void DisegnaCella(QPainter& p, int col, int row, const QRect& rect) override;
    // Without the cursor frame, a dotted frame shows where Enter acts.
    bool MostraFuoco() const override { return !FUsaCursore; }
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // The button-pressed action on the cursor cell.
    void Premi();
    void Imposta(QColor& campo, const QColor& valore);

    TCombinazione Selezionati;
    TCombinazione Selezionabili;
    int FMaxNumeri = 90;
    QColor FColoreSelezionati = Qt::red;
    QColor FColoreSfondoSelezionati = Qt::white;
    QColor FColoreSelezionabili = Qt::black;
    QColor FColoreDisabilitati = QColor(128, 128, 128);
    QColor FColoreSfondo = Qt::white;
    QColor FColoreCursore = Qt::red;
    bool FUsaCursore = false;
    int FUltimoNumero = 0;
    bool Premuto = false;
};
