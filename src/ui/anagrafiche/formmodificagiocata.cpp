/*
 * Edits one play that belongs to the caller. The constructor copies its values into the fields,
 * and accept writes them all back through the reference Giocata, so the play must outlive the
 * dialog. Cancelling writes nothing, and the caller learns from Accettata whether the play was
 * changed.
 */
#include "ui/anagrafiche/formmodificagiocata.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/numeriitaliani.h"
#include "base/orologio.h"
#include "base/tdate.h"
#include "records/nomiprogrammi.h"

namespace {
// Upper limit of both money fields, eight digits before the decimals.
constexpr double ImportoMassimo = 99999999.99;

// Builds a euro field with two decimals. The range is set before the value because a new spin box
// stops at 99.99: a cost of 250 set first would be cut to that.
QDoubleSpinBox* Importo(const QString& nome, double valore, QWidget* genitore) {
    auto* s = new QDoubleSpinBox(genitore);
    s->setObjectName(nome);
    s->setRange(0, ImportoMassimo);
    s->setDecimals(2);
    s->setPrefix(QStringLiteral("€ "));
    s->setLocale(LocaleNumeri()); // "72,5" is seventy-two and a half on any system
    s->setGroupSeparatorShown(true);
    s->setValue(valore);
    return s;
}

// Builds a text field limited to LunghezzaTesto. The limit also shortens an initial text that is
// longer, and accept applies the same length when it writes the text back.
QLineEdit* Testo(const QString& nome, const QString& valore, QWidget* genitore) {
    auto* e = new QLineEdit(valore, genitore);
    e->setObjectName(nome);
    e->setMaxLength(TGiocataInAgenda::LunghezzaTesto);
    return e;
}
} // namespace

TFormModificaGiocata::TFormModificaGiocata(TGiocataInAgenda& giocata, QWidget* genitore)
    : QDialog(genitore), Giocata(giocata) {
    setObjectName(QStringLiteral("FormModificaGiocata"));
    setWindowTitle(QStringLiteral("Modifica Giocata"));
    auto* strati = new QVBoxLayout(this);

    auto* gruppoGiocata = new QGroupBox(QStringLiteral("Giocata"), this);
    auto* campiGiocata = new QFormLayout(gruppoGiocata);
    EditDescrizione = Testo(QStringLiteral("EditDescrizione"), giocata.DescrizioneGiocata, this);
    campiGiocata->addRow(QStringLiteral("&Descrizione"), EditDescrizione);
    EditData = new QDateEdit(this);
    EditData->setObjectName(QStringLiteral("EditData"));
    EditData->setCalendarPopup(true);
    EditData->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // A play without a date (zero or less) is offered today's. The date shown is remembered so
    // that accept can tell whether the user changed it.
    DataMostrata = giocata.Data > 0 ? DataDaTDate(giocata.Data) : Oggi();
    EditData->setDate(DataMostrata);
    campiGiocata->addRow(QStringLiteral("Data di &Gioco"), EditData);
    EditCosto = Importo(QStringLiteral("EditCosto"), giocata.Costo, this);
    campiGiocata->addRow(QStringLiteral("&Costo"), EditCosto);
    ComboProgramma = new QComboBox(this);
    ComboProgramma->setObjectName(QStringLiteral("ComboProgramma"));
    // The list position is the program number less one, so the names must come in number order
    // from 1: program 3 selects index 2, and accept turns index 2 back into 3.
    ComboProgramma->addItems(NomiProgrammi());
    // A play of no known program shows no choice until one is made.
    ComboProgramma->setCurrentIndex(NomeProgramma(giocata.Programma).isEmpty() ? -1 : giocata.Programma - 1);
    campiGiocata->addRow(QStringLiteral("&Programma"), ComboProgramma);
    EditFile = Testo(QStringLiteral("EditFile"), giocata.NomeDelFileDelSistema, this);
    campiGiocata->addRow(QStringLiteral("&File del Sistema"), EditFile);
    strati->addWidget(gruppoGiocata);

    auto* gruppoVincita = new QGroupBox(QStringLiteral("Vincita"), this);
    auto* campiVincita = new QFormLayout(gruppoVincita);
    EditDescrizioneVincita =
        Testo(QStringLiteral("EditDescrizioneVincita"), giocata.DescrizioneVincita, this);
    campiVincita->addRow(QStringLiteral("D&escrizione"), EditDescrizioneVincita);
    EditVincita = Importo(QStringLiteral("EditVincita"), giocata.Vincita, this);
    campiVincita->addRow(QStringLiteral("&Importo"), EditVincita);
    strati->addWidget(gruppoVincita);

    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    pulsanti->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("BtnOk"));
    pulsanti->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annulla"));
    strati->addWidget(pulsanti);
    connect(pulsanti, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(460, sizeHint().height());
}

// The date field holds only a day, so a stored 45000.75 would become 45000 if it were always
// rewritten; comparing with DataMostrata avoids that. A play that had no date is written even when
// the suggested day was left alone, otherwise it would remain undated.
void TFormModificaGiocata::accept() {
    Giocata.DescrizioneGiocata = EditDescrizione->text().left(TGiocataInAgenda::LunghezzaTesto);
    // An unchanged date keeps its stored value, time of day included.
    if (EditData->date() != DataMostrata || Giocata.Data <= 0)
        Giocata.Data = TDateDaData(EditData->date());
    Giocata.Costo = EditCosto->value();
    // With no program chosen, a program number this list does not know is kept as it was.
    if (ComboProgramma->currentIndex() >= 0)
        Giocata.Programma = ComboProgramma->currentIndex() + 1;
    Giocata.NomeDelFileDelSistema = EditFile->text().left(TGiocataInAgenda::LunghezzaTesto);
    Giocata.DescrizioneVincita = EditDescrizioneVincita->text().left(TGiocataInAgenda::LunghezzaTesto);
    Giocata.Vincita = EditVincita->value();
    // Set only here, after every field is written, so a dialog closed any other way does not count
    // as accepted.
    Accettato = true;
    QDialog::accept();
}
