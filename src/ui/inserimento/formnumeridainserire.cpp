/*
 * Gives the dialogs that fill the grid their common frame: it builds the controls, compares the
 * total with what the grid can hold, reads the fixed numbers and runs the placement. Derived
 * classes add their rows to Corpo and supply Totale and Inserisci, which the label and the button
 * reach through virtual calls. showEvent prepares the rest by exploring the grid and sizing the
 * fixed-number boxes. An insertion calls LeggiFisse first and Piazza last, and Piazza ends by
 * marking the system modified and calling the owner's refresh, if one was given.
 */
#include "ui/inserimento/formnumeridainserire.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "base/interazione.h"
#include "model/gioco.h"
#include "model/sistema.h"
#include "ui/controlli/casselector.h"
#include "ui/controlli/graphnumselector.h"

TFormNumeriDaInserire::TFormNumeriDaInserire(TSistema& sistema, std::function<void()> aggiornaGriglia,
                                             QWidget* genitore)
    : QDialog(genitore), Sistema(sistema), AggiornaGriglia(std::move(aggiornaGriglia)) {
    ProSelector = new TGraphNumSelector(this);
    ProSelector->setObjectName(QStringLiteral("ProSelector"));
    ProSelector->SetColCount(5);
    ProSelector->SetRowCount(4);
    ProSelector->SetMaxNumeri(NumeriDelGioco);
    ProSelector->SetColoreSelezionati(Qt::white);
    ProSelector->SetColoreSfondoSelezionati(QColor(0, 128, 255));
    ProSelector->SetColoreSelezionabili(Qt::black);
    ProSelector->SetColoreSfondo(Qt::white);
    ProSelector->SetUsaCursore(false);
    TCombinazione selezionabili;
    for (int n = 1; n <= NumeriDelGioco; ++n)
        selezionabili.Aggiungi(static_cast<std::uint8_t>(n));
    ProSelector->ImpostaSelezionabili(selezionabili);

    LabelFisse = new QLabel(QStringLiteral("Fisse"), this);
    LabelFisse->setObjectName(QStringLiteral("LabelFisse"));
    Fisso = new TCasSelector(this);
    Fisso->setObjectName(QStringLiteral("Fisso"));
    // A fixed number is one of the game's: anything else is refused as it is typed.
    Fisso->MinNumero = 1;
    Fisso->MaxNumero = NumeriDelGioco;
    Fisso->Ammetti99 = false;
    Fisso->ControllaAllIngresso = true;
    Labeltot = new QLabel(this);
    Labeltot->setObjectName(QStringLiteral("Labeltot"));
    BtnInserisci = new QPushButton(QStringLiteral("Inserisci"), this);
    BtnInserisci->setObjectName(QStringLiteral("BtnInserisci"));
    auto* annulla = new QPushButton(QStringLiteral("Annulla"), this);
    annulla->setObjectName(QStringLiteral("BtnAnnulla"));

    auto* totale = new QHBoxLayout;
    totale->addWidget(new QLabel(QStringLiteral("Numeri Selezionati in Totale : "), this));
    totale->addWidget(Labeltot);
    totale->addStretch();
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(BtnInserisci);
    pulsanti->addWidget(annulla);

    // Goes into the main layout empty; the derived constructors, which run after this one, fill
    // it, and their controls still appear between the board and the fixed numbers.
    Corpo = new QVBoxLayout;
    auto* principale = new QVBoxLayout(this);
    principale->addWidget(ProSelector, 0, Qt::AlignHCenter);
    principale->addLayout(Corpo);
    principale->addWidget(LabelFisse);
    principale->addWidget(Fisso);
    principale->addLayout(totale);
    principale->addLayout(pulsanti);

    // The total is connected but not computed here: Totale is still pure virtual during this
    // constructor. showEvent fills the label.
    connect(ProSelector, &TGraphNumSelector::OnChange, this, &TFormNumeriDaInserire::AggiornaTotale);
    connect(BtnInserisci, &QPushButton::clicked, this, [this] { Inserisci(); });
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
}

int TFormNumeriDaInserire::NumFisse() const {
    return Sistema.Cruciverba.NumFisse;
}

int TFormNumeriDaInserire::Capacita() const {
    // A pool holds each number once, so cells beyond 20 add nothing: 25 cells give 20, 14 give 14.
    return std::min(NumeriDelGioco, Sistema.Cruciverba.CaselleDisponibili());
}

void TFormNumeriDaInserire::showEvent(QShowEvent* e) {
    // The capacity counts the cells of the lines, which exploration classifies.
    Sistema.Cruciverba.Esplora();
    ImpostaFisse();
    AggiornaTotale();
    QDialog::showEvent(e);
}

void TFormNumeriDaInserire::ImpostaFisse() {
    const int n = NumFisse();
    const bool conFisse = n > 0;
    // With 3 fixed numbers the control gets 3 boxes in one row. With none it keeps a single box
    // and is hidden along with its label.
    Fisso->SetTotaleNumeri(conFisse ? n : 1);
    Fisso->SetNumeriPerRiga(conFisse ? n : 1);
    Fisso->SetNumFisse(n);
    Fisso->setVisible(conFisse);
    LabelFisse->setVisible(conFisse);
}

void TFormNumeriDaInserire::AggiornaTotale() {
    const int totale = Totale();
    Labeltot->setText(QString::number(totale));
    // The colour only warns and leaves BtnInserisci enabled; an Inserisci that must refuse a
    // larger total has to check it itself. A total equal to the capacity stays black.
    Labeltot->setStyleSheet(totale > Capacita() ? QStringLiteral("color: red")
                                                : QStringLiteral("color: black"));
}

bool TFormNumeriDaInserire::LeggiFisse(TCombinazione& fisse) {
    // Emptied first, so that with no fixed numbers in use the caller gets true and an empty
    // combination. On false the caller must stop before Piazza.
    fisse.Svuota();
    if (NumFisse() <= 0)
        return true;
    return Fisso->LeggiNumeri(fisse, false);
}

bool TFormNumeriDaInserire::Piazza(TCombinazione& pool, const TCombinazione& fisse, bool svuotaSeFallisce) {
    // `pool` is passed as a modifiable reference, so a caller should not count on its content
    // afterwards.
    const bool ok = Sistema.Cruciverba.InserisciNumeri(1, 1, pool, fisse, false);
    if (!ok)
        Interazione().Messaggio(QStringLiteral("La quantità di numeri selezionati è insufficiente."),
                                TTipoMessaggio::Avviso);
    if (!ok && svuotaSeFallisce)
        Sistema.Cruciverba.ClearNumeri();
    // Set after a failure too, because a partial placement or the emptying has also changed the
    // grid.
    Sistema.Modificato = true;
    if (AggiornaGriglia)
        AggiornaGriglia();
    return ok;
}
