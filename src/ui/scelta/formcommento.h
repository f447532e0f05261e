#pragma once

#include <QDialog>
#include <QStringList>

class QPlainTextEdit;

// "Commento": edits the comment lines of a system. OK writes the text back line by line (blank lines
// included); a comment made only of blanks is stored as no comment. "Annulla" leaves the list alone.
class TFormCommento : public QDialog {
    Q_OBJECT
public:
    // The list stays the caller's and must outlive the dialog.
    explicit TFormCommento(QStringList& commento, QWidget* genitore = nullptr);

    void accept() override;

private:
    QStringList& Commento;
    QPlainTextEdit* Testo;
};
