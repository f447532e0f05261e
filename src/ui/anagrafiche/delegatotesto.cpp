/*
 * Gives the text editors of a grid a length limit per column and makes Enter store the cell and
 * open the next one. The limit is set when an editor is created, and the key is caught by the
 * event filter.
 */
#include "ui/anagrafiche/delegatotesto.h"

#include <QKeyEvent>
#include <QLineEdit>

TDelegatoTesto::TDelegatoTesto(QList<int> lunghezze, QObject* genitore)
    : QStyledItemDelegate(genitore), Lunghezze(std::move(lunghezze)) {}

QWidget* TDelegatoTesto::createEditor(QWidget* genitore, const QStyleOptionViewItem& opzioni,
                                      const QModelIndex& indice) const {
    QWidget* editor = QStyledItemDelegate::createEditor(genitore, opzioni, indice);
    // A column past the end of Lunghezze keeps the line edit's own limit.
    if (auto* riga = qobject_cast<QLineEdit*>(editor); riga != nullptr && indice.column() < Lunghezze.size())
        riga->setMaxLength(Lunghezze.at(indice.column()));
    return editor;
}

bool TDelegatoTesto::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        const int tasto = static_cast<QKeyEvent*>(evento)->key();
        auto* editor = qobject_cast<QWidget*>(oggetto);
        if (editor != nullptr && (tasto == Qt::Key_Return || tasto == Qt::Key_Enter)) {
            // The text is committed before the editor closes, otherwise it would be lost.
            // Returning true then keeps the key from the base filter, which would handle Enter its
            // own way.
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::EditNextItem);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(oggetto, evento);
}
