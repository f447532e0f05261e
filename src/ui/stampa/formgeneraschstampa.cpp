/*
 * Asks for printer and orientation before systems are printed. The dialog works on two objects of
 * the caller's: a printer choice reaches Stampanti at once, while TipoSchedina is written only in
 * accept. Cancelling therefore leaves the orientation as it was, but does not take back a printer
 * already picked.
 */
#include "ui/stampa/formgeneraschstampa.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "printing/opzionistampa.h"
#include "printing/stampantisistema.h"
#include "ui/servizi/adattaform.h"
#include "ui/stampa/gruppostampante.h"

TFormGeneraSchStampa::TFormGeneraSchStampa(TStampantiSistema& stampanti, qint32& tipoSchedina,
                                           QWidget* genitore)
    : QDialog(genitore), Stampanti(stampanti), TipoSchedina(tipoSchedina) {
    setObjectName(QStringLiteral("FormGeneraSchStampa"));
    setWindowTitle(QStringLiteral("Stampa dei Sistemi"));

    auto* gruppoPrn = new QGroupBox(QStringLiteral("Stampante"), this);
    ComboPrn = new QComboBox(gruppoPrn);
    ComboPrn->setObjectName(QStringLiteral("ComboPrn"));
    auto* proprieta = new QPushButton(QStringLiteral("Proprietà..."), gruppoPrn);
    proprieta->setObjectName(QStringLiteral("BtnSelPrinter"));
    // Keeps Enter for "Stampa" even when this button has the focus.
    proprieta->setAutoDefault(false);
    auto* layoutPrn = new QHBoxLayout(gruppoPrn);
    layoutPrn->addWidget(ComboPrn, 1);
    layoutPrn->addWidget(proprieta);

    auto* gruppoOr = new QGroupBox(QStringLiteral("Orientamento"), this);
    RadioVert = new QRadioButton(QStringLiteral("Verticale"), gruppoOr);
    RadioVert->setObjectName(QStringLiteral("RadioVert"));
    RadioOriz = new QRadioButton(QStringLiteral("Orizzontale"), gruppoOr);
    RadioOriz->setObjectName(QStringLiteral("RadioOriz"));
    auto* layoutOr = new QHBoxLayout(gruppoOr);
    layoutOr->addWidget(RadioVert);
    layoutOr->addWidget(RadioOriz);
    // The starting orientation is decoded from the caller's TipoSchedina.
    const bool orizzontale = TOpzioniStampa::Orizzontale(TipoSchedina);
    RadioVert->setChecked(!orizzontale);
    RadioOriz->setChecked(orizzontale);

    auto* pulsanti = new QDialogButtonBox(this);
    auto* stampa = pulsanti->addButton(QStringLiteral("Stampa"), QDialogButtonBox::AcceptRole);
    stampa->setObjectName(QStringLiteral("BtnStampa"));
    stampa->setDefault(true);
    pulsanti->addButton(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annulla"));
    connect(pulsanti, &QDialogButtonBox::accepted, this, &TFormGeneraSchStampa::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(gruppoPrn);
    layout->addWidget(gruppoOr);
    layout->addWidget(pulsanti);

    // The printing step's list: the installed printers and "PDF", which writes a file.
    ComboPrn->addItems(Stampanti.Voci());
    // The current entry is set before the connection below, and activated fires only on a user's
    // choice, so opening the dialog does not select a printer again.
    ComboPrn->setCurrentIndex(Stampanti.IndiceSelezionata());
    proprieta->setEnabled(!Stampanti.PdfScelto());
    connect(ComboPrn, &QComboBox::activated, this, [this, proprieta](int indice) {
        // The selection must come first, because PdfScelto answers for the entry now selected; the
        // properties button is off while "PDF" is chosen.
        Stampanti.SelezionaVoce(indice);
        proprieta->setEnabled(!Stampanti.PdfScelto());
    });
    connect(proprieta, &QPushButton::clicked, this, [this] { TGruppoStampante::Proprieta(Stampanti, this); });
    AdattaForm(this);
}

void TFormGeneraSchStampa::accept() {
    // The new value is built from two parts: the flag DaUna reads from the old value, passed on
    // negated, and the orientation. The radio buttons exclude each other, so RadioOriz alone
    // decides it.
    TipoSchedina = TOpzioniStampa::Tipo(!TOpzioniStampa::DaUna(TipoSchedina), RadioOriz->isChecked());
    // Set before the dialog closes, so it is already true when the caller regains control.
    Stampato = true;
    QDialog::accept();
}
