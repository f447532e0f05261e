/*
 * Lays out the printing step: a printer group above two pages, both built with that group and the
 * step's own Colonne. Prepara has to run before printing, because it develops the columns again,
 * refreshes the group and the pages, and allows printing only for a complete grid. The pages do
 * not refer to each other; the signals and the callback that link them are wired in the
 * constructor.
 */
#include "ui/principale/passostampe.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/contesto.h"
#include "model/sistema.h"
#include "ui/principale/finestrecomandi.h"
#include "ui/servizi/sviluppocolonne.h"
#include "ui/stampa/gruppostampante.h"
#include "ui/stampa/paginaprospetto.h"
#include "ui/stampa/paginaschedine.h"

TPassoStampe::TPassoStampe(TContestoProcesso& contesto, QWidget* genitore)
    : TPasso(3, QStringLiteral("PanelStampe"), QStringLiteral("Stampe"), genitore), Contesto(contesto) {
    auto* strati = new QVBoxLayout(this);
    strati->setContentsMargins(16, AltezzaIntestazione + 16, 12, 12);
    // Made before the pages, whose constructors take *Stampante.
    Stampante = new TGruppoStampante(Contesto.Stampanti(), this);
    strati->addWidget(Stampante);
    Pagine = new QTabWidget(this);
    Pagine->setObjectName(QStringLiteral("PageControlStampe"));
    Prospetto = new TPaginaProspetto(Contesto, *Stampante, Colonne, Pagine);
    Prospetto->setObjectName(QStringLiteral("PaginaProspetto"));
    Schedine = new TPaginaSchedine(Contesto, *Stampante, Colonne, Pagine);
    Schedine->setObjectName(QStringLiteral("PaginaSchedine"));
    // The stub's picture follows "Stampa a Colori" of the summary page.
    Schedine->StampaAColori = [this] {
        // Looked up at each call, so the answer follows the box's current state. If no such box is
        // found, the picture is in colour.
        const auto* colore = Prospetto->findChild<QCheckBox*>(QStringLiteral("CheckColore"));
        return colore == nullptr || colore->isChecked();
    };
    // Together with the reverse connection below, this keeps the logo the same on both pages.
    // MostraLogo must not emit LogoCambiato unconditionally, or the two would call each other
    // without end.
    connect(Prospetto, &TPaginaProspetto::LogoCambiato, Schedine, &TPaginaSchedine::MostraLogo);
    // The participants dialog with its help topic; a confirmed list marks the system modified.
    connect(Prospetto, &TPaginaProspetto::PartecipantiRichiesti, this,
            [this] { FinestreComandi::Partecipanti(Contesto, Prospetto); });
    connect(Schedine, &TPaginaSchedine::LogoCambiato, Prospetto, &TPaginaProspetto::MostraLogo);
    Pagine->addTab(Prospetto, QStringLiteral("Prospetto"));
    Pagine->addTab(Schedine, QStringLiteral("Schedine e Tabulati"));
    strati->addWidget(Pagine, 1);
    auto* navigazione = new QHBoxLayout;
    // An incomplete crossword cannot be printed: the step says so at once and offers no printing.
    AvvisoIncompleto = new QLabel(this);
    AvvisoIncompleto->setObjectName(QStringLiteral("AvvisoIncompleto"));
    AvvisoIncompleto->setWordWrap(true);
    AvvisoIncompleto->setStyleSheet(QStringLiteral("color: #b00000"));
    // Stays hidden until Prepara has examined the grid.
    AvvisoIncompleto->hide();
    navigazione->addWidget(AvvisoIncompleto, 1);
    navigazione->addStretch();
    navigazione->addWidget(PulsanteIndietro());
    navigazione->addWidget(PulsanteAvanti());
    strati->addLayout(navigazione);
    setFixedSize(720, 560);
}

// The order matters: the columns are renewed before the pages that print from them are prepared.
void TPassoStampe::Prepara() {
    // The printouts read the columns; a system that cannot make them has said why.
    ImpostaColonne(Contesto.Sistema(), Colonne);
    Stampante->Prepara();
    Prospetto->Prepara();
    Schedine->Prepara();
    // One value drives the warning and both pages, so the notice and the ability to print cannot
    // disagree.
    const bool completo = Contesto.Sistema().Cruciverba.Completo();
    AvvisoIncompleto->setText(completo ? QString() : TCruciverba::MessaggioIncompleto());
    AvvisoIncompleto->setVisible(!completo);
    Prospetto->AbilitaStampa(completo);
    Schedine->AbilitaStampa(completo);
}

// Runs the whole preparation first, so the preview uses the present system even if it changed
// after the step was last shown.
void TPassoStampe::AnteprimaProspetto() {
    Prepara();
    Prospetto->Stampa(false);
}

// Refreshes the printer group alone; the columns and the pages' contents are left as they are.
void TPassoStampe::StampanteCambiata() {
    Stampante->Prepara();
}
