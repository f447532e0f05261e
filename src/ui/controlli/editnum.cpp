#include "ui/controlli/editnum.h"

#include <QKeyEvent>
#include <QRegularExpressionValidator>

TEditNum::TEditNum(QWidget* parent) : QLineEdit(parent) {
    // Typed characters are filtered below; the validator keeps pasted text to the same rule.
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,2}")), this));
    setAlignment(Qt::AlignCenter);
    setTextMargins(0, 0, 0, 0);
}

void TEditNum::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit OnInvio();
        e->accept();
        return;
    case Qt::Key_Up:
        emit OnSu();
        e->accept();
        return;
    case Qt::Key_Down:
        emit OnGiu();
        e->accept();
        return;
    case Qt::Key_Backspace:
        QLineEdit::keyPressEvent(e);
        return;
    default:
        break;
    }
    const QString testo = e->text();
    const bool carattere = !testo.isEmpty() && testo.at(0).isPrint() &&
                           !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (!carattere) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    // A digit goes in while the box keeps fewer than two characters; a selected text is
    // replaced by what is typed, so a box selected after an error can be typed over.
    const int restanti = text().size() - selectedText().size();
    if (testo.size() == 1 && testo.at(0).isDigit() && testo.at(0).unicode() < 128 && restanti < 2)
        QLineEdit::keyPressEvent(e);
    else
        e->accept();
}
