/*
 * Builds the page of the last step and opens a modal dialog for each of its four checks: three
 * work on the system in memory, the fourth on files picked from the systems folder. The in-memory
 * checks first pass through GrigliaCompleta; the history and odds checks then develop the columns
 * into a local list whose masks feed the dialog. The file list is filled by Prepara, not by the
 * constructor, and the button that runs the fourth check follows the list's selection.
 */
#include "ui/principale/passospoglio.h"

#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/configurazione.h"
#include "app/contesto.h"
#include "base/cartelle.h"
#include "base/interazione.h"
#include "model/costi.h"
#include "model/gestorelistacolonne.h"
#include "model/sistema.h"
#include "ui/servizi/aiuto.h"
#include "ui/servizi/argomentiaiuto.h"
#include "ui/servizi/formsaver.h"
#include "ui/servizi/sviluppocolonne.h"
#include "ui/spoglio/formprobabilita.h"
#include "ui/spoglio/formspoglio.h"
#include "ui/spoglio/formspogliomultiplo.h"
#include "ui/spoglio/formspogliostorico.h"

namespace {

// Columns per playslip of the configured playslip kind: one-column or five-column playslips.
int ColonnePerSchedina(const TConfigurazione& configurazione) {
    return configurazione.SchedinaDaUna() ? 1 : 5;
}

} // namespace

// The widgets belong to their Qt parents, which delete them. Only the list and its button are kept
// as members, because the methods below reach them after construction.
TPassoSpoglio::TPassoSpoglio(TContestoProcesso& contesto, TFormSaver& formSaver, QWidget* genitore)
    : TPasso(4, QStringLiteral("PanelSpoglio"), QStringLiteral("Spoglio"), genitore), Contesto(contesto),
      FormSaver(formSaver) {
    auto* strati = new QVBoxLayout(this);
    // The top margin grows by AltezzaIntestazione, so the layout keeps that strip free of
    // controls.
    strati->setContentsMargins(16, AltezzaIntestazione + 16, 12, 12);

    auto* memoria = new QGroupBox(QStringLiteral("Spoglio del Cruciverba in Memoria"), this);
    auto* rigaMemoria = new QHBoxLayout(memoria);
    auto* normale = new QPushButton(QStringLiteral("Normale"), memoria);
    normale->setObjectName(QStringLiteral("BtnSpoglioNormale"));
    auto* storico = new QPushButton(QStringLiteral("Storico"), memoria);
    storico->setObjectName(QStringLiteral("BtnSpoglioStorico"));
    rigaMemoria->addWidget(normale);
    rigaMemoria->addWidget(storico);
    auto* probabilita = new QPushButton(QStringLiteral("Probabilità"), memoria);
    probabilita->setObjectName(QStringLiteral("BtnSpoglioProbabilita"));
    rigaMemoria->addWidget(probabilita);
    rigaMemoria->addStretch();
    strati->addWidget(memoria);

    auto* disco = new QGroupBox(QStringLiteral("Spoglio dei Cruciverba su Disco"), this);
    auto* colonnaDisco = new QVBoxLayout(disco);
    colonnaDisco->addWidget(
        new QLabel(QStringLiteral("Seleziona i Sistemi su cui effettuare lo spoglio"), disco));
    ListBox = new QListWidget(disco);
    ListBox->setObjectName(QStringLiteral("ListBox"));
    // Ctrl and Shift can pick several files, which Esegui hands to one dialog together.
    ListBox->setSelectionMode(QAbstractItemView::ExtendedSelection);
    colonnaDisco->addWidget(ListBox, 1);
    BtnEsegui = new QPushButton(QStringLiteral("Esegui"), disco);
    BtnEsegui->setObjectName(QStringLiteral("BtnSpoglioEsegui"));
    auto* rigaEsegui = new QHBoxLayout;
    rigaEsegui->addStretch();
    rigaEsegui->addWidget(BtnEsegui);
    colonnaDisco->addLayout(rigaEsegui);
    strati->addWidget(disco, 1);

    auto* navigazione = new QHBoxLayout;
    navigazione->addStretch();
    navigazione->addWidget(PulsanteIndietro());
    QPushButton* avanti = PulsanteAvanti();
    avanti->setEnabled(false); // the last step
    navigazione->addWidget(avanti);
    strati->addLayout(navigazione);
    setFixedSize(520, 360);

    connect(normale, &QPushButton::clicked, this, &TPassoSpoglio::Normale);
    connect(storico, &QPushButton::clicked, this, &TPassoSpoglio::Storico);
    connect(probabilita, &QPushButton::clicked, this, &TPassoSpoglio::Probabilita);
    connect(BtnEsegui, &QPushButton::clicked, this, &TPassoSpoglio::Esegui);
    connect(ListBox, &QListWidget::itemSelectionChanged, this, &TPassoSpoglio::AggiornaSelezione);
    // The list is still empty and has signalled nothing yet, so this first call is what disables
    // the button.
    AggiornaSelezione();
}

// Clearing first keeps repeated visits from listing a file twice; it also drops the previous
// selection.
void TPassoSpoglio::Prepara() {
    ListBox->clear();
    // QDir matches name filters without regard to case unless told otherwise, so "A.TSY" is found
    // too; the IgnoreCase flag below affects only the sort order. A folder that does not exist
    // gives an empty list.
    const QDir cartella(CartellaSistemi());
    // System files copied from Windows may carry any letter case in their extension.
    for (const QString& nome :
         cartella.entryList({QStringLiteral("*.tsy")}, QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        // Constructing the item with the list as parent both appends it and gives the list its
        // ownership. The row shows the bare name, while the full path travels in UserRole for
        // Esegui to read back.
        auto* voce = new QListWidgetItem(nome, ListBox);
        voce->setData(Qt::UserRole, cartella.filePath(nome));
    }
    // Called directly so that the button does not depend on clear() emitting a selection signal.
    AggiornaSelezione();
}

void TPassoSpoglio::AggiornaSelezione() {
    BtnEsegui->setEnabled(!ListBox->selectedItems().isEmpty());
}

// Callers simply return on false, since the message has already been shown here.
bool TPassoSpoglio::GrigliaCompleta() const {
    if (Contesto.Sistema().Cruciverba.Completo())
        return true;
    Interazione().Messaggio(TCruciverba::MessaggioIncompleto(), TTipoMessaggio::Errore);
    return false;
}

void TPassoSpoglio::Normale() {
    if (!GrigliaCompleta())
        return;
    // This dialog takes the system itself, so no columns are developed beforehand. The second
    // argument is 1 or 5, by the configured playslip kind.
    TFormSpoglio dialogo(Contesto.Sistema(), ColonnePerSchedina(Contesto.Configurazione()), QString(), this);
    ImpostaAiuto(&dialogo, AiutoSpoglio);
    FormSaver.RipristinaForm(&dialogo);
    dialogo.exec();
    // The result of exec() is not examined, so the form is saved whichever way it was closed.
    FormSaver.SalvaForm(&dialogo);
}

void TPassoSpoglio::Storico() {
    if (!GrigliaCompleta())
        return;
    // Declared before the dialog and so destroyed after it: the masks stay valid for as long as
    // the dialog can use them.
    T_GestoreListaColonne colonne;
    if (!ImpostaColonne(Contesto.Sistema(), colonne))
        return;
    TFormSpoglioStorico dialogo(Contesto.Archivio(), colonne.Maschere(), nullptr, this);
    ImpostaAiuto(&dialogo, AiutoSpoglioStorico);
    FormSaver.RipristinaForm(&dialogo);
    dialogo.exec();
    FormSaver.SalvaForm(&dialogo);
}

void TPassoSpoglio::Probabilita() {
    if (!GrigliaCompleta())
        return;
    TSistema& sistema = Contesto.Sistema();
    T_GestoreListaColonne colonne;
    if (!ImpostaColonne(sistema, colonne))
        return;
    const TConfigurazione& configurazione = Contesto.Configurazione();
    // The cost is worked out once, with the playslip kind and cost matrix configured at this
    // moment; the dialog receives only the resulting number.
    const double costo =
        Costo(sistema.Cruciverba, sistema.Elaborazione,
              sistema.ParametriCosto(configurazione.SchedinaDaUna(), &configurazione.MatriceCostiRO));
    TFormProbabilita dialogo(colonne.Maschere(), TCalcoloProbabilita::NumeriDelSistema(sistema.Cruciverba),
                             sistema.NomeSistema, &Contesto.Archivio(), costo, this);
    FormSaver.RipristinaForm(&dialogo);
    dialogo.exec();
    FormSaver.SalvaForm(&dialogo);
}

// Needs no GrigliaCompleta, because it works from files and does not touch the system in memory.
void TPassoSpoglio::Esegui() {
    QStringList file;
    // Walking the rows keeps the files in list order, whatever order they were clicked in: picking
    // row 3 and then row 1 passes row 1 first.
    for (int i = 0; i < ListBox->count(); ++i)
        if (ListBox->item(i)->isSelected())
            file << ListBox->item(i)->data(Qt::UserRole).toString();
    if (file.isEmpty())
        return;
    TFormSpoglioMultiplo dialogo(file, QString(), this);
    ImpostaAiuto(&dialogo, AiutoSpoglioMultiplo);
    FormSaver.RipristinaForm(&dialogo);
    dialogo.exec();
    FormSaver.SalvaForm(&dialogo);
}
