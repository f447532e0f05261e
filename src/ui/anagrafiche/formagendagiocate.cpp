/*
 * Shows the plays of an agenda in a sortable grid with a row of totals, and lets the user add,
 * edit, delete, print and export them. Agenda holds the plays, Modello presents them to the grid
 * and Ordinati sorts them on the way. Each change is made to Agenda.ListaGiocate first and then
 * shown by CaricaDati, which refreshes both tables. Plays are identified by their 1-based position
 * in that list, not by their row on screen. Changes stay in memory until done writes the file as
 * the window closes.
 */
#include "ui/anagrafiche/formagendagiocate.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "base/cartelle.h"
#include "base/interazione.h"
#include "records/riepilogoagenda.h"
#include "ui/anagrafiche/formmodificagiocata.h"
#include "ui/anagrafiche/intestazionebande.h"
#include "ui/anagrafiche/modellogiocate.h"
#include "ui/servizi/aiuto.h"
#include "ui/servizi/argomentiaiuto.h"
#include "ui/servizi/esportagriglia.h"
#include "ui/servizi/formstampatabella.h"

namespace {
// Columns of the totals table, in the order of the header labels set in the constructor. The three
// amounts come first because the alignment loop tests c <= RiepBilancio to tell them from the two
// counts.
enum TColonnaRiepilogo { RiepSpesa, RiepVincita, RiepBilancio, RiepGiocate, RiepVincenti };
}

TFormAgendaGiocate::TFormAgendaGiocate(const QString& nomeFile, QWidget* genitore)
    : QDialog(genitore), NomeFile(nomeFile) {
    setObjectName(QStringLiteral("FormAgendaGiocate"));
    setWindowTitle(QStringLiteral("Agenda delle Giocate"));
    auto* strati = new QVBoxLayout(this);

    auto* barra = new QToolBar(this);
    barra->setObjectName(QStringLiteral("BarraAgenda"));
    barra->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Adds one text button to the toolbar and connects it to a method of this window. It returns
    // the action so that the call can go on to set a shortcut.
    const auto azione = [&](const QString& nome, const QString& testo, const QString& suggerimento,
                            void (TFormAgendaGiocate::*metodo)()) {
        QAction* a = barra->addAction(testo);
        a->setObjectName(nome);
        a->setToolTip(suggerimento);
        if (metodo != nullptr)
            connect(a, &QAction::triggered, this, metodo);
        return a;
    };
    azione(QStringLiteral("AzioneNuova"), QStringLiteral("Nuova"), QStringLiteral("Nuova Giocata"),
           &TFormAgendaGiocate::Nuova)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    azione(QStringLiteral("AzioneModifica"), QStringLiteral("Modifica"), QStringLiteral("Modifica Giocata"),
           &TFormAgendaGiocate::Modifica);
    azione(QStringLiteral("AzioneElimina"), QStringLiteral("Elimina"), QStringLiteral("Elimina Giocata"),
           &TFormAgendaGiocate::Elimina)
        ->setShortcut(QKeySequence::Delete);
    barra->addSeparator();
    azione(QStringLiteral("AzioneStampa"), QStringLiteral("Stampa tabella"), QStringLiteral("Stampa tabella"),
           &TFormAgendaGiocate::StampaTabella);
    azione(QStringLiteral("AzioneEsporta"), QStringLiteral("Esporta in excel"),
           QStringLiteral("Esporta in excel"), &TFormAgendaGiocate::EsportaTabella);
    strati->addWidget(barra);

    Modello = new TModelloGiocate(Agenda.ListaGiocate, this);
    // Sorting happens only in this proxy, so the list in Agenda keeps its own order. A view row
    // must therefore be mapped to the source before it is used as a list position, and back again
    // to select a play.
    Ordinati = new QSortFilterProxyModel(this);
    Ordinati->setSourceModel(Modello);
    // The proxy compares the values the model gives for this role instead of the displayed text,
    // in which a date such as 02/01/2024 would sort before 15/03/2023.
    Ordinati->setSortRole(TModelloGiocate::RuoloOrdinamento);
    Ordinati->setSortCaseSensitivity(Qt::CaseInsensitive);
    Griglia = new QTableView(this);
    Griglia->setObjectName(QStringLiteral("GrigliaGiocate"));
    // Each band is given by its first column, its last column and its title. StampaTabella repeats
    // the same bands for the printed table, so a change here must be made there too.
    Griglia->setHorizontalHeader(new TIntestazioneBande(
        {{TModelloGiocate::ColDescrizione, TModelloGiocate::ColFile, QStringLiteral("Giocate")},
         {TModelloGiocate::ColVincita, TModelloGiocate::ColDescrizioneVincita, QStringLiteral("Vincite")}},
        Griglia));
    Griglia->setModel(Ordinati);
    Griglia->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Griglia->setSelectionBehavior(QAbstractItemView::SelectRows);
    Griglia->setSelectionMode(QAbstractItemView::SingleSelection);
    Griglia->setAlternatingRowColors(true);
    Griglia->verticalHeader()->setVisible(false);
    Griglia->verticalHeader()->setDefaultSectionSize(Griglia->fontMetrics().height() + 8);
    Griglia->horizontalHeader()->setStretchLastSection(true);
    // One width for each column, from the left. They are applied after setModel because a header
    // without a model has no sections to resize.
    const int larghezze[] = {190, 90, 90, 210, 150, 90};
    for (int c = 0; c < 6; ++c)
        Griglia->setColumnWidth(c, larghezze[c]);
    // Newest first until the user sorts otherwise.
    Griglia->sortByColumn(TModelloGiocate::ColData, Qt::DescendingOrder);
    // Enabling sorting sorts at once by the column marked in the header, so the date column has to
    // be chosen before this call.
    Griglia->setSortingEnabled(true);
    connect(Griglia, &QTableView::doubleClicked, this, &TFormAgendaGiocate::Modifica);
    // Enter on a row edits it too, so the whole window works from the keyboard.
    for (const int tasto : {Qt::Key_Return, Qt::Key_Enter})
        new QShortcut(QKeySequence(tasto), Griglia, this, &TFormAgendaGiocate::Modifica, Qt::WidgetShortcut);
    strati->addWidget(Griglia, 1);

    auto* gruppo = new QGroupBox(QStringLiteral("Riepilogo"), this);
    auto* stratiRiepilogo = new QVBoxLayout(gruppo);
    Riepilogo = new QTableWidget(1, 5, gruppo);
    Riepilogo->setObjectName(QStringLiteral("GrigliaRiepilogo"));
    Riepilogo->setHorizontalHeaderLabels({QStringLiteral("Somma Spesa"), QStringLiteral("Totale Vincite"),
                                          QStringLiteral("Bilancio"), QStringLiteral("N. Giocate"),
                                          QStringLiteral("N. G. Vincenti")});
    Riepilogo->verticalHeader()->setVisible(false);
    Riepilogo->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    Riepilogo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Riepilogo->setSelectionMode(QAbstractItemView::NoSelection);
    Riepilogo->setFocusPolicy(Qt::NoFocus);
    Riepilogo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Riepilogo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Just high enough for the header, one row and the frame above and below, since both scroll
    // bars are switched off.
    Riepilogo->setFixedHeight(Riepilogo->horizontalHeader()->sizeHint().height() +
                              Riepilogo->verticalHeader()->defaultSectionSize() +
                              2 * Riepilogo->frameWidth());
    // CaricaDati writes to these items without testing for null, so all five must exist before its
    // first call.
    for (int c = 0; c < 5; ++c) {
        auto* cella = new QTableWidgetItem;
        cella->setTextAlignment(c <= RiepBilancio ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter);
        Riepilogo->setItem(0, c, cella);
    }
    stratiRiepilogo->addWidget(Riepilogo);
    strati->addWidget(gruppo);

    auto* pulsanti = new QDialogButtonBox(this);
    QPushButton* chiudi = pulsanti->addButton(QStringLiteral("Chiudi"), QDialogButtonBox::AcceptRole);
    chiudi->setObjectName(QStringLiteral("BtnChiudi"));
    chiudi->setAutoDefault(false);
    QPushButton* aiuto = pulsanti->addButton(QStringLiteral("&Aiuto"), QDialogButtonBox::HelpRole);
    aiuto->setAutoDefault(false);
    ImpostaAiuto(this, AiutoAgendaGiocate, aiuto);
    connect(pulsanti, &QDialogButtonBox::accepted, this, &QDialog::accept);
    strati->addWidget(pulsanti);

    // Carica only fills Agenda and reports problems; CaricaDati then brings the result to the
    // screen. Both come last because CaricaDati needs the model and the totals items created
    // above.
    Carica();
    CaricaDati();
    resize(960, 520);
}

TFormAgendaGiocate::~TFormAgendaGiocate() = default;

// A failed load does not stop the window from opening. The error and the notices are tested
// separately, so one load can show both messages.
void TFormAgendaGiocate::Carica() {
    const TEsito esito = Agenda.Carica(NomeFile);
    if (!esito)
        Interazione().Messaggio(
            TAgenda::MessaggioCaricamento() + QStringLiteral("\n\n") + esito.Errore +
                QStringLiteral("\n\nAl primo salvataggio il file attuale sarà conservato in una copia."),
            TTipoMessaggio::Errore);
    if (!Agenda.Avvisi.isEmpty())
        Interazione().Messaggio(Agenda.Avvisi.join(u'\n'), TTipoMessaggio::Avviso);
}

TEsito TFormAgendaGiocate::Salva() {
    return Agenda.Salva(NomeFile);
}

// Recomputes the totals from the whole list rather than adjusting them, so it suits an addition,
// an edit and a deletion alike. It must run after every change to Agenda.ListaGiocate.
void TFormAgendaGiocate::CaricaDati() {
    Modello->Ricarica();
    const TRiepilogoAgenda r = TRiepilogoAgenda::Calcola(Agenda.ListaGiocate);
    Riepilogo->item(0, RiepSpesa)->setText(TestoEuro(r.Spesa));
    Riepilogo->item(0, RiepVincita)->setText(TestoEuro(r.Vincita));
    QTableWidgetItem* bilancio = Riepilogo->item(0, RiepBilancio);
    bilancio->setText(TestoEuro(r.Bilancio()));
    // Both colours are set in either case, so a balance that is no longer a loss goes back from
    // white on red to black on white.
    bilancio->setBackground(r.InPerdita() ? QColor(Qt::red) : QColor(Qt::white));
    bilancio->setForeground(r.InPerdita() ? QColor(Qt::white) : QColor(Qt::black));
    Riepilogo->item(0, RiepGiocate)->setText(QString::number(r.Giocate));
    Riepilogo->item(0, RiepVincenti)->setText(QString::number(r.GiocateVincenti));
}

// Maps the focused view row to its source row and adds one: if the top row on screen shows the
// play at index 4 of the list, the result is 5. An empty list also gives 1, so callers check for
// emptiness before using the number as a position.
int TFormAgendaGiocate::GetCurrentID() const {
    const QModelIndex corrente = Griglia->currentIndex();
    if (!corrente.isValid())
        return 1;
    return Ordinati->mapToSource(corrente).row() + 1;
}

// The inverse of GetCurrentID: play 5 becomes source row 4, then whatever row the current sorting
// puts it in. A number outside the list has no valid index and leaves the focus as it is.
void TFormAgendaGiocate::SelezionaGiocata(int numero) {
    const QModelIndex sorgente = Modello->index(numero - 1, TModelloGiocate::ColDescrizione);
    const QModelIndex vista = Ordinati->mapFromSource(sorgente);
    if (vista.isValid()) {
        Griglia->setCurrentIndex(vista);
        Griglia->scrollTo(vista);
    }
}

// The dialog fills a local play, which joins the list only if accepted. It is appended, so its
// number is the new size of the list, wherever the sorting shows it.
void TFormAgendaGiocate::Nuova() {
    TGiocataInAgenda giocata;
    giocata.Programma = ProgrammaPredefinito;
    TFormModificaGiocata dialogo(giocata, this);
    dialogo.exec();
    if (!dialogo.Accettata())
        return;
    Agenda.ListaGiocate.append(giocata);
    CaricaDati();
    SelezionaGiocata(static_cast<int>(Agenda.ListaGiocate.size()));
}

void TFormAgendaGiocate::Modifica() {
    if (Agenda.ListaGiocate.isEmpty())
        return;
    // The number is read before the dialog opens and stays right afterwards: a new date may move
    // the row on screen, but the play keeps its place in the list.
    const int numero = GetCurrentID();
    // The dialog edits this copy, so cancelling leaves the list untouched.
    TGiocataInAgenda giocata = Agenda.ListaGiocate.at(numero - 1);
    TFormModificaGiocata dialogo(giocata, this);
    dialogo.exec();
    if (!dialogo.Accettata())
        return;
    Agenda.ListaGiocate[numero - 1] = giocata;
    CaricaDati();
    SelezionaGiocata(numero);
}

// The play is removed from the list in memory; the file still holds it until the next save.
void TFormAgendaGiocate::Elimina() {
    if (Agenda.ListaGiocate.isEmpty())
        return;
    if (Interazione().Domanda(QStringLiteral("Vuoi eliminare la giocata selezionata ? ")) != TRisposta::Si)
        return;
    Agenda.ListaGiocate.removeAt(GetCurrentID() - 1);
    CaricaDati();
}

// Saves whatever the result code, so closing with Esc stores the changes just as "Chiudi" does.
// After a failed save, any answer but yes returns without calling QDialog::done, which keeps the
// window open and the plays in memory.
void TFormAgendaGiocate::done(int risultato) {
    const TEsito esito = Salva();
    if (!esito) {
        const TRisposta r = Interazione().Domanda(
            TAgenda::MessaggioSalvataggio() + QStringLiteral("\n\n") + esito.Errore +
            QStringLiteral(
                "\n\nChiudere comunque l'agenda? Le giocate inserite o modificate andranno perse."));
        if (r != TRisposta::Si)
            return;
    }
    QDialog::done(risultato);
}

void TFormAgendaGiocate::StampaTabella() {
    StampaGriglia(
        *Griglia, QStringLiteral("Agenda delle Giocate"),
        {{TModelloGiocate::ColDescrizione, TModelloGiocate::ColFile, QStringLiteral("Giocate")},
         {TModelloGiocate::ColVincita, TModelloGiocate::ColDescrizioneVincita, QStringLiteral("Vincite")}});
}

void TFormAgendaGiocate::EsportaTabella() {
    EsportaGriglia(*Griglia, true, CartellaProduttoreDocumenti());
}
