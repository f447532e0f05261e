/*
 * Lets the user choose the pool on the board and places it through the base class. Tutti and
 * Azzera replace the whole selection, and Inserisci reads the fixed numbers, then the board, and
 * accepts the dialog if Piazza succeeds. The total is not compared with the capacity before
 * placing; only the label's colour shows it. After a failure the dialog stays open, so the
 * selection can be changed and tried again.
 */
#include "ui/inserimento/formselezionanumeridains.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/gioco.h"
#include "ui/controlli/graphnumselector.h"
#include "ui/servizi/adattaform.h"
#include "ui/servizi/aiuto.h"
#include "ui/servizi/argomentiaiuto.h"

TFormSelezionaNumeriDaIns::TFormSelezionaNumeriDaIns(TSistema& sistema, std::function<void()> aggiornaGriglia,
                                                     QWidget* genitore)
    : TFormNumeriDaInserire(sistema, std::move(aggiornaGriglia), genitore) {
    setObjectName(QStringLiteral("FormSelezionaNumeriDaIns"));
    setWindowTitle(QStringLiteral("Seleziona i Numeri"));
    ProSelector->SetDefaultColWidth(55);
    ProSelector->SetDefaultRowHeight(55);

    auto* tutti = new QPushButton(QStringLiteral("Tutti"), this);
    tutti->setObjectName(QStringLiteral("BtnTutti"));
    auto* azzera = new QPushButton(QStringLiteral("Azzera"), this);
    azzera->setObjectName(QStringLiteral("BtnAzzera"));
    auto* riga = new QHBoxLayout;
    riga->addWidget(tutti);
    riga->addWidget(azzera);
    riga->addStretch();
    Corpo->addLayout(riga);

    connect(tutti, &QPushButton::clicked, this, [this] {
        TCombinazione c;
        for (int n = 1; n <= NumeriDelGioco; ++n)
            c.Aggiungi(static_cast<std::uint8_t>(n));
        // The label is not touched here: AggiornaTotale is connected to the board's OnChange.
        ProSelector->ImpostaSelezionati(c);
    });
    connect(azzera, &QPushButton::clicked, this,
            [this] { ProSelector->ImpostaSelezionati(TCombinazione()); });
    ImpostaAiuto(this, AiutoSelezionaNumeri);
    AdattaForm(this);
}

int TFormSelezionaNumeriDaIns::Totale() const {
    // A plain sum: 10 picks and 2 fixed numbers show 12.
    return NumFisse() + ProSelector->NumeriSelezionati().NumeroDiNumeri;
}

void TFormSelezionaNumeriDaIns::Inserisci() {
    TCombinazione fisse;
    if (!LeggiFisse(fisse))
        return;
    // A local copy, so the placement works on it and not on the board's selection.
    TCombinazione pool = ProSelector->NumeriSelezionati();
    if (Piazza(pool, fisse, false))
        accept();
}
