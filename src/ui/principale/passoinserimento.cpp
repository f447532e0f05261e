/*
 * Builds and runs the step where the crossword gets its numbers: the grid with two rulers, a
 * column of commands and a table counting how often each number occurs. Commands change the
 * current system's crossword or open a dialog that does, and report to Notifiche, whose
 * GrigliaCambiata signal redraws the grid and recounts the table. Clicks on the grid or the table
 * move the highlights and repaint directly. The controls are built once, in the constructor;
 * Prepara has to run again when the crossword may have another size, since it refits the cells
 * and, through the layout, the panel.
 */
#include "ui/principale/passoinserimento.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/contesto.h"
#include "app/notifichesistema.h"
#include "base/interazione.h"
#include "model/gioco.h"
#include "ui/controlli/editcruciverba.h"
#include "ui/controlli/righellocruciverba.h"
#include "ui/controlli/selcolgrid.h"
#include "ui/inserimento/finestrainserimentomanuale.h"
#include "ui/inserimento/forminserimentoautomatico.h"
#include "ui/inserimento/formselezionanumeridains.h"
#include "ui/servizi/aiuto.h"
#include "ui/servizi/argomentiaiuto.h"
#include "ui/servizi/formsaver.h"
#include "ui/spoglio/formcercadistribuzione.h"

namespace {

constexpr int Margine = 10;
constexpr int Spessore = 22; // height of the column ruler, width of the row ruler
constexpr int AltezzaPulsante = 28;
constexpr int LarghezzaPulsanti = 176; // the column of commands is never narrower
constexpr int RigheVisibili = 10;

// Text grids of the step: centred text in every column, no focus frame, no scroll bars unless asked.
TSelColGrid* Striscia(const QString& nome, QWidget* genitore) {
    auto* g = new TSelColGrid(genitore);
    g->setObjectName(nome);
    TSelColGrid::TAllineamenti centrati;
    centrati.fill(TSelColGrid::Centrato);
    g->ImpostaAllineamenti(centrati);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return g;
}

} // namespace

TPassoInserimento::TPassoInserimento(TContestoProcesso& contesto, TNotificheSistema& notifiche,
                                     TFormSaver& formSaver, QWidget* genitore)
    : TPasso(2, QStringLiteral("PanelSelezionaNumeri"),
             QStringLiteral("Seleziona i Numeri da Inserire nel Cruciverba"), genitore),
      Contesto(contesto), Notifiche(notifiche), FormSaver(formSaver) {
    // The controls come first, because the slots connected below use the grid and the table. Those
    // connections end when this step is destroyed, as it is their receiver.
    CreaControlli();
    connect(&Notifiche, &TNotificheSistema::GrigliaCambiata, this, [this] {
        AggiornaGriglia();
        AggiornaTabellaPresenze();
    });
    // A change of highlights leaves the numbers alone, so the grid is repainted without a recount.
    connect(&Notifiche, &TNotificheSistema::EvidenziateCambiate, this, &TPassoInserimento::AggiornaGriglia);
}

// Asked of the context at each call and not kept, so the step follows the context if that comes to
// hold another system.
TSistema& TPassoInserimento::Sistema() const {
    return Contesto.Sistema();
}

TCruciverba& TPassoInserimento::Cruciverba() const {
    return Contesto.Sistema().Cruciverba;
}

void TPassoInserimento::AggiornaGriglia() {
    FInsCruciverba->viewport()->update();
}

// The window is handed over after construction; until then the button stays disabled. Passing
// nullptr disables it again, and the click handlers then skip the window.
void TPassoInserimento::ImpostaInserimentoManuale(TFinestraInserimentoManuale* finestra) {
    FInserimentoManuale = finestra;
    BtnManuale->setEnabled(FInserimentoManuale != nullptr);
}

// Restores the dialog before it is shown and saves it afterwards. exec() returns when the dialog
// closes, and the object still exists then because the caller holds it on its stack.
void TPassoInserimento::EseguiDialogo(QDialog& dialogo) {
    FormSaver.RipristinaForm(&dialogo);
    dialogo.exec();
    FormSaver.SalvaForm(&dialogo);
}

void TPassoInserimento::CreaControlli() {
    QWidget* panel = this;

    GridTop = new TRighelloCruciverba(Qt::Horizontal, QStringLiteral("GridTop"), panel);
    GridLeft = new TRighelloCruciverba(Qt::Vertical, QStringLiteral("GridLeft"), panel);
    for (TRighelloCruciverba* g : {GridTop, GridLeft})
        g->setToolTip(QStringLiteral("Doppio Click per visualizzare i dettagli"));

    FInsCruciverba = new TEditCruciverba(panel);
    FInsCruciverba->setObjectName(QStringLiteral("InsCruciverba"));
    FInsCruciverba->SetEditSchemaMode(false);
    FInsCruciverba->SetModoSpoglio(false);
    FInsCruciverba->SetColoreCursore(Qt::red);
    FInsCruciverba->SetColoreEvidenziati(Qt::white);
    FInsCruciverba->SetSfondoEvidenziati(Qt::red);

    const auto pulsante = [panel](const QString& testo, const QString& nome) {
        auto* b = new QPushButton(testo, panel);
        b->setObjectName(nome);
        return b;
    };
    BtnAutomatico = pulsante(QStringLiteral("Inserimento Automatico"), QStringLiteral("BtnAutomatico"));
    BtnSelezionaNum = pulsante(QStringLiteral("Seleziona i Numeri"), QStringLiteral("BtnSelezionaNum"));
    BtnManuale = pulsante(QStringLiteral("Inserimento Manuale"), QStringLiteral("BtnManuale"));
    BtnCambiaDistr = pulsante(QStringLiteral("Cambia Distribuzione"), QStringLiteral("BtnCambiaDistr"));
    BtnCercaDistribuzione =
        pulsante(QStringLiteral("Cerca migliore distrib."), QStringLiteral("BtnCercaDistribuzione"));
    BtnAzzera = pulsante(QStringLiteral("Azzera il Cruciverba"), QStringLiteral("BtnAzzera"));
    const QList<QPushButton*> comandi = {BtnAutomatico,  BtnSelezionaNum,       BtnManuale,
                                         BtnCambiaDistr, BtnCercaDistribuzione, BtnAzzera};
    // The column is as wide as its widest caption in the current font; the buttons and the table fill it.
    int larghezza = LarghezzaPulsanti;
    for (QPushButton* b : comandi) {
        larghezza = std::max(larghezza, b->sizeHint().width());
        b->setMinimumHeight(AltezzaPulsante);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    const auto intestazione = [panel](const QString& testo, const QString& nome) {
        auto* l = new QLabel(testo, panel);
        l->setObjectName(nome);
        l->setFrameStyle(QFrame::Panel | QFrame::Raised);
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(true);
        l->setFixedHeight(std::max(22, l->fontMetrics().height() + 6));
        return l;
    };
    PanelInsNum = intestazione(QStringLiteral("Numero"), QStringLiteral("PanelInsNum"));
    PanelInsPres = intestazione(QStringLiteral("Presenze"), QStringLiteral("PanelInsPres"));
    TabellaPresenze = Striscia(QStringLiteral("TabellaPresenze"), panel);
    TabellaPresenze->SetColCount(2);
    TabellaPresenze->SetRowCount(NumeriDelGioco);
    // Rows of 18 pixels, taller when the font needs it; ten of them show at once.
    const int riga = std::max(18, TabellaPresenze->fontMetrics().height() + 4);
    TabellaPresenze->SetDefaultRowHeight(riga);
    // Column 0 takes half the width; AggiornaTabellaPresenze later fits column 1 into what the
    // scroll bar leaves free.
    TabellaPresenze->SetColWidth(0, larghezza / 2);
    TabellaPresenze->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // With rows of 18 and a grid line of 1 this makes 10 * 19 + 4 = 194 pixels. Using riga here
    // keeps ten rows in view when a larger font makes them taller.
    TabellaPresenze->setFixedSize(larghezza, RigheVisibili * (riga + TabellaPresenze->GridLineWidth()) + 4);
    TabellaPresenze->setFocusPolicy(Qt::StrongFocus);
    LabelNumIns = new QLabel(panel);
    LabelNumIns->setObjectName(QStringLiteral("LabelNumIns"));
    BtnIndietroSn = PulsanteIndietro(QStringLiteral("BtnIndietroSn"));
    btnavantiSn = PulsanteAvanti(QStringLiteral("btnavantiSn"));

    // The grid under its column ruler and beside its row ruler; the column of commands, the
    // presence table and the count on its right; the navigation under both, on the right.
    auto* griglia = new QGridLayout;
    griglia->setSpacing(0);
    // Top-left alignment keeps the rulers against the grid when a cell of the layout is larger
    // than the widget in it.
    griglia->addWidget(GridTop, 0, 1, Qt::AlignLeft | Qt::AlignTop);
    griglia->addWidget(GridLeft, 1, 0, Qt::AlignLeft | Qt::AlignTop);
    griglia->addWidget(FInsCruciverba, 1, 1, Qt::AlignLeft | Qt::AlignTop);
    griglia->setRowMinimumHeight(0, Spessore);
    griglia->setColumnMinimumWidth(0, Spessore);
    griglia->setRowStretch(2, 1); // the column of commands may be the taller: the grid stays at the top

    auto* colonna = new QVBoxLayout;
    colonna->setSpacing(4);
    for (QPushButton* b : comandi)
        colonna->addWidget(b);
    colonna->addSpacing(4);
    // The headings sit right on the table, each over its column.
    auto* presenze = new QGridLayout;
    presenze->setSpacing(0);
    presenze->addWidget(PanelInsNum, 0, 0);
    presenze->addWidget(PanelInsPres, 0, 1);
    presenze->addWidget(TabellaPresenze, 1, 0, 1, 2);
    presenze->setColumnStretch(0, 1);
    presenze->setColumnStretch(1, 1);
    // Row 2 holds no widget; its minimum height is the gap of 6 pixels between the table and the
    // count.
    presenze->setRowMinimumHeight(2, 6);
    presenze->addWidget(LabelNumIns, 3, 0, 1, 2);
    colonna->addLayout(presenze);
    colonna->addStretch();

    auto* contenuto = new QHBoxLayout;
    contenuto->setSpacing(4);
    contenuto->addLayout(griglia);
    contenuto->addLayout(colonna);

    auto* navigazione = new QHBoxLayout;
    navigazione->addStretch();
    navigazione->addWidget(BtnIndietroSn);
    navigazione->addWidget(btnavantiSn);

    auto* strati = new QVBoxLayout(panel);
    // Margins from the panel's outer edge: the layout starts inside the panel's frame.
    const int bordo = frameWidth();
    // With the panel's 1-pixel frame the left margin is 10 - 1 = 9 and the top one 26 + 10 - 1 =
    // 35. The heading bar is not part of the layout, so without this top margin the contents would
    // lie over it.
    strati->setContentsMargins(Margine - bordo, AltezzaIntestazione + Margine - bordo, 12 - bordo,
                               12 - bordo);
    strati->setSpacing(14);
    strati->addLayout(contenuto);
    strati->addLayout(navigazione);
    // Holds the panel at the size its layout asks for, so a grid of another size resizes the panel
    // with no arithmetic here.
    strati->setSizeConstraint(QLayout::SetFixedSize);

    // The dialogs place numbers through the system's notifications, which refresh the grid and
    // the table as they go.
    const auto grigliaCambiata = [this] { Notifiche.NumeriCambiati(); };
    connect(BtnAutomatico, &QPushButton::clicked, this, [this, grigliaCambiata] {
        TFormInserimentoAutomatico dialogo(Sistema(), Contesto.Archivio(), grigliaCambiata, this);
        EseguiDialogo(dialogo);
    });
    connect(BtnSelezionaNum, &QPushButton::clicked, this, [this, grigliaCambiata] {
        TFormSelezionaNumeriDaIns dialogo(Sistema(), grigliaCambiata, this);
        EseguiDialogo(dialogo);
    });
    connect(BtnManuale, &QPushButton::clicked, this, [this] {
        if (FInserimentoManuale != nullptr)
            FInserimentoManuale->Mostra();
    });
    BtnManuale->setEnabled(false);
    connect(BtnCambiaDistr, &QPushButton::clicked, this, &TPassoInserimento::CambiaDistribuzioneClick);
    connect(BtnCercaDistribuzione, &QPushButton::clicked, this, [this] {
        if (!Sistema().Cruciverba.Completo()) {
            Interazione().Messaggio(QStringLiteral("Il cruciverba non è completo."), TTipoMessaggio::Errore);
            return;
        }
        TFormCercaDistribuzione dialogo(Sistema(), Contesto.Archivio(), QString(), this);
        ImpostaAiuto(&dialogo, AiutoCercaDistribuzione);
        // exec() blocks this handler until the dialog closes, so changes made meanwhile reach the
        // notifications through this signal.
        connect(&dialogo, &TFormCercaDistribuzione::CruciverbaCambiato, this,
                [this] { Notifiche.NumeriModificati(Sistema()); });
        dialogo.exec();
    });
    connect(BtnAzzera, &QPushButton::clicked, this, &TPassoInserimento::AzzeraClick);
    connect(FInsCruciverba, &TEditCruciverba::OnClick, this, &TPassoInserimento::GrigliaClick);
    connect(TabellaPresenze, &TSelColGrid::OnClick, this, [this](int, int row) { PresenzeClick(row); });
    // Moving along the table with the keys shows the number's cells as a click does.
    connect(TabellaPresenze, &TSelColGrid::OnSelectCell, this, [this](int, int row) { PresenzeClick(row); });

    // Needs the layout installed above, which it activates, and a current crossword to take the
    // dimensions from.
    ImpostaDimensioni();
}

// Drops the highlights of an earlier visit, then refits and recounts, because the crossword may
// have changed in size or numbers meanwhile.
void TPassoInserimento::Prepara() {
    Cruciverba().ClearEvidenziati();
    ImpostaDimensioni();
    AggiornaTabellaPresenze();
}

void TPassoInserimento::ImpostaDimensioni() {
    const TCruciverba& c = Cruciverba();
    const int w = c.Larghezza();
    const int h = c.Altezza();
    const int lato = std::max(w, h);
    // The longer side sets one side length for both directions: for 20 by 12 it is SpazioGriglia /
    // 20, rounded down. The longer side must be at least 1.
    const int s = SpazioGriglia / lato;
    QFont font;
    // More cells mean smaller ones, and smaller text: 10 points up to 12 cells, 8 points from 13
    // to 15, 7 points from 16.
    if (lato >= 16)
        font = QFont(QStringLiteral("Small Font"), 7);
    else
        font = QFont(QStringLiteral("Ms Sans Serif"), lato < 13 ? 10 : 8);
    FInsCruciverba->setFont(font);

    // Rulers and grid get the same cell side, so each number lines up with its column or row; a
    // change to one has to be made to the others. Ridimensiona comes once the cell sizes are in
    // place.
    GridTop->Dimensiona(w, s, Spessore, font);
    GridLeft->Dimensiona(h, s, Spessore, font);
    FInsCruciverba->SetDefaultColWidth(s);
    FInsCruciverba->SetDefaultRowHeight(s);
    FInsCruciverba->Ridimensiona();
    FInsCruciverba->viewport()->update();

    // The panel takes at once the size its layout asks for the grid of this size.
    layout()->activate();
}

void TPassoInserimento::AggiornaTabellaPresenze() {
    // Measured from the viewport, which already excludes the scroll bar; two grid lines are taken
    // off, one for each column.
    TabellaPresenze->SetColWidth(1, TabellaPresenze->viewport()->width() - TabellaPresenze->ColWidth(0) -
                                        2 * TabellaPresenze->GridLineWidth());
    const TCruciverba& c = Cruciverba();
    const auto presenze = c.Presenze();
    for (int i = 1; i <= NumeriDelGioco; ++i) {
        // Number i sits on row i - 1 and PresenzeClick turns the row back with row + 1, so the
        // rows must stay in numeric order.
        TabellaPresenze->SetCells(0, i - 1, QString::number(i));
        TabellaPresenze->SetCells(1, i - 1, QString::number(presenze[static_cast<std::size_t>(i)]));
    }
    TCombinazione usati;
    c.NumeriSelezionati(usati);
    LabelNumIns->setText(QStringLiteral("Numeri Inseriti : ") + QString::number(usati.NumeroDiNumeri));
}

void TPassoInserimento::CambiaDistribuzioneClick() {
    if (!Cruciverba().CambiaDistribuzione())
        Interazione().Messaggio(QStringLiteral("La quantità di numeri selezionati è insufficiente."),
                                TTipoMessaggio::Avviso);
    // Sent whether or not the redistribution succeeded; this handler repaints nothing itself and
    // leaves that to the notification.
    Notifiche.NumeriModificati(Sistema());
}

void TPassoInserimento::AzzeraClick() {
    Cruciverba().ClearNumeri();
    Notifiche.NumeriCambiati();
}

void TPassoInserimento::GrigliaClick(int col, int row) {
    TCruciverba& c = Cruciverba();
    const int x = col + 1;
    const int y = row + 1;
    // Positions arrive counted from 0 and the crossword counts from 1. The range tests stand
    // first, so Caselle is not asked for a cell outside the grid.
    if (x < 1 || y < 1 || x > c.Larghezza() || y > c.Altezza() || c.Caselle(x, y).Tipo == TCasella::Nera)
        return;
    // The window gets the position before it is shown, and is brought up here just when it is
    // hidden.
    if (FInserimentoManuale != nullptr) {
        FInserimentoManuale->ImpostaPosizione(x, y);
        if (!FInserimentoManuale->Visibile())
            FInserimentoManuale->MostraDaCella();
    }
    // Clearing first leaves the clicked cell as the one highlighted, and doing both before
    // Aggiorna lets the window refresh from the new state.
    c.ClearEvidenziati();
    c.Caselle(x, y).Evidenziata = true;
    if (FInserimentoManuale != nullptr)
        FInserimentoManuale->Aggiorna();
    AggiornaGriglia();
}

// Marks the cells that hold the number on the given row, row 0 standing for 1. Rows outside the
// table are ignored and leave the present highlights alone.
void TPassoInserimento::PresenzeClick(int row) {
    const int n = row + 1;
    if (n < 1 || n > NumeriDelGioco)
        return;
    TCruciverba& c = Cruciverba();
    // Needed although the loop sets the flag both ways, because the loop skips black cells.
    c.ClearEvidenziati();
    for (int x = 1; x <= c.Larghezza(); ++x)
        for (int y = 1; y <= c.Altezza(); ++y) {
            TCasella& casella = c.Caselle(x, y);
            if (casella.Tipo != TCasella::Nera)
                casella.Evidenziata = casella.Numero == n;
        }
    AggiornaGriglia();
}
