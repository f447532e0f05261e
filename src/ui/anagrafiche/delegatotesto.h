#pragma once

#include <QList>
#include <QStyledItemDelegate>

// Edits the text cells of a register grid: each column has its longest text, and Enter confirms
// the cell and moves on to the next one, as in the register windows of the program.
class TDelegatoTesto : public QStyledItemDelegate {
    Q_OBJECT
public:
    TDelegatoTesto(QList<int> lunghezze, QObject* genitore);

    QWidget* createEditor(QWidget* genitore, const QStyleOptionViewItem& opzioni,
                          const QModelIndex& indice) const override;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    QList<int> Lunghezze;
};
