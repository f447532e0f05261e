/*
 * Edits a list of lines as one text, joined with newlines on opening and split again on
 * confirmation. Commento is changed only in accept(), so cancelling leaves it as it was.
 */
#include "ui/scelta/formcommento.h"

#include <algorithm>

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/servizi/aiuto.h"
#include "ui/servizi/argomentiaiuto.h"

TFormCommento::TFormCommento(QStringList& commento, QWidget* genitore)
    : QDialog(genitore), Commento(commento) {
    setObjectName(QStringLiteral("FormCommento"));
    setWindowTitle(QStringLiteral("Commento"));
    auto* strati = new QVBoxLayout(this);
    Testo = new QPlainTextEdit(this);
    Testo->setObjectName(QStringLiteral("MemoCommento"));
    // Lines stay as typed, so both scroll bars can appear.
    Testo->setLineWrapMode(QPlainTextEdit::NoWrap);
    Testo->setPlainText(commento.join(u'\n'));
    strati->addWidget(Testo);
    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    pulsanti->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annulla"));
    strati->addWidget(pulsanti);
    // accept() is virtual, so connecting the base class's pointer still runs the override below.
    connect(pulsanti, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    ImpostaAiuto(this, AiutoCommento);
    resize(420, 300);
}

void TFormCommento::accept() {
    Commento = Testo->toPlainText().split(u'\n');
    // Splitting an empty text yields one empty line, not an empty list, so blank comments are
    // reduced to no lines at all. Blank lines among others survive: "a", "" and "b" stay three
    // entries.
    const bool vuoto = std::all_of(Commento.cbegin(), Commento.cend(),
                                   [](const QString& riga) { return riga.trimmed().isEmpty(); });
    if (vuoto)
        Commento.clear();
    QDialog::accept();
}
