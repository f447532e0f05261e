/*
 * Edits the customer register in a grid and stores the changes when the window is accepted. The
 * constructor reads the rows into Lette and copies them to the grid, where adding, typing and
 * deleting take place. Lette stays as it was read, so accept can hand both the old and the current
 * rows to Db.SalvaModifiche. Each action first calls ConfermaModifica on the grid, so that a cell
 * still being edited is settled before rows are added, removed or read.
 */
#include "ui/anagrafiche/formdbclienti.h"

#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "base/interazione.h"
#include "ui/anagrafiche/grigliaclienti.h"
#include "ui/anagrafiche/stampaclienti.h"
#include "ui/servizi/aiuto.h"
#include "ui/servizi/argomentiaiuto.h"

TFormDbClienti::TFormDbClienti(const QString& nomeFile, QWidget* genitore) : QDialog(genitore), Db(nomeFile) {
    setObjectName(QStringLiteral("FormDbClienti"));
    setWindowTitle(QStringLiteral("Archivio Clienti"));
    auto* strati = new QVBoxLayout(this);

    auto* barra = new QToolBar(this);
    barra->setObjectName(QStringLiteral("BarraClienti"));
    barra->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QAction* aggiungi = barra->addAction(QStringLiteral("Aggiungi"), this, &TFormDbClienti::Aggiungi);
    aggiungi->setObjectName(QStringLiteral("AzioneAggiungi"));
    aggiungi->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    AzioneCancella = barra->addAction(QStringLiteral("Cancella"), this, &TFormDbClienti::Cancella);
    AzioneCancella->setObjectName(QStringLiteral("AzioneCancella"));
    QAction* stampa = barra->addAction(QStringLiteral("Stampa su Schedine"), this, &TFormDbClienti::Stampa);
    stampa->setObjectName(QStringLiteral("AzioneStampa"));
    strati->addWidget(barra);

    // The longest texts are listed in the order of the grid's columns: name, telephone, address,
    // notes.
    Griglia = new TGrigliaClienti({TRigaCliente::LunghezzaNome, TRigaCliente::LunghezzaTelefono,
                                   TRigaCliente::LunghezzaIndirizzo, TRigaCliente::LunghezzaNote},
                                  this);
    Griglia->setObjectName(QStringLiteral("GrigliaClienti"));
    strati->addWidget(Griglia);

    auto* pulsanti = new QDialogButtonBox(this);
    QPushButton* chiudi = pulsanti->addButton(QStringLiteral("Chiudi"), QDialogButtonBox::AcceptRole);
    chiudi->setObjectName(QStringLiteral("BtnChiudi"));
    chiudi->setAutoDefault(false);
    QPushButton* annulla = pulsanti->addButton(QStringLiteral("Annulla"), QDialogButtonBox::RejectRole);
    annulla->setObjectName(QStringLiteral("BtnAnnulla"));
    annulla->setAutoDefault(false);
    QPushButton* aiuto = pulsanti->addButton(QStringLiteral("&Aiuto"), QDialogButtonBox::HelpRole);
    aiuto->setAutoDefault(false);
    ImpostaAiuto(this, AiutoArchivioClienti, aiuto);
    strati->addWidget(pulsanti);
    connect(pulsanti, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);

    const TEsito aperto = Db.Apri();
    // Starts as the result of opening, so the single test below reports a failure of either step,
    // and Leggi runs only on an opened register. The notice about a file set aside appears only
    // when both succeed.
    TEsito letto = aperto;
    if (aperto)
        letto = Db.Leggi(Lette);
    if (!letto)
        Interazione().Messaggio(TDbClienti::MessaggioAccesso() + QStringLiteral("\n\n") + letto.Errore,
                                TTipoMessaggio::Errore);
    else if (!Db.FileMessoDaParte().isEmpty())
        Interazione().Messaggio(Db.MessaggioMessoDaParte(), TTipoMessaggio::Avviso);
    // The grid is filled after a failure too, with whatever Lette holds, and the window stays
    // usable.
    Griglia->ImpostaRighe(Lette);
    resize(720, 420);
}

// Appends an empty row and opens the editor on its name cell, so the user can type at once.
void TFormDbClienti::Aggiungi() {
    Griglia->ConfermaModifica();
    const int riga = Griglia->AggiungiRiga({});
    Griglia->setCurrentCell(riga, TGrigliaClienti::ColNome);
    Griglia->setFocus();
    Griglia->editItem(Griglia->item(riga, TGrigliaClienti::ColNome));
}

// Removes the row from the grid only. The customer is still in Lette, and that difference is what
// accept passes on to be stored.
void TFormDbClienti::Cancella() {
    const int riga = Griglia->currentRow();
    if (Griglia->rowCount() == 0 || riga < 0)
        return;
    Griglia->ConfermaModifica();
    Griglia->removeRow(riga);
}

// Prints the rows of the grid as they stand, including changes not stored yet. The page settings
// are made before the print dialog opens, so it starts from them and the user can still change
// them.
void TFormDbClienti::Stampa() {
    Griglia->ConfermaModifica();
    QPrinter stampante(QPrinter::HighResolution);
    stampante.setDocName(QStringLiteral("Stampa Clienti"));
    stampante.setPageSize(QPageSize(QPageSize::Letter));
    stampante.setPageOrientation(QPageLayout::Portrait);
    QPrintDialog dialogo(&stampante, this);
    if (dialogo.exec() != QDialog::Accepted)
        return;
    TCursoreAttesa attesa;
    const TEsito esito = StampaClienti(stampante, Griglia->Righe());
    if (!esito)
        Interazione().Messaggio(QStringLiteral("Impossibile stampare l'elenco dei clienti\n\n") +
                                    esito.Errore,
                                TTipoMessaggio::Errore);
}

void TFormDbClienti::accept() {
    Griglia->ConfermaModifica();
    QList<TRigaCliente> attuali = Griglia->Righe();
    // Opens the register again if it is not open, for example because opening failed in the
    // constructor, so each press of "Chiudi" is a new attempt.
    TEsito esito = Db.Aperto() ? TEsito::Riuscito() : Db.Apri();
    if (esito)
        esito = Db.SalvaModifiche(Lette, attuali);
    if (!esito) {
        Interazione().Messaggio(TDbClienti::MessaggioSalvataggio() + QStringLiteral("\n\n") + esito.Errore,
                                TTipoMessaggio::Errore);
        return;
    }
    // Updated only after a successful save: a retry after a failure must compare with the same
    // starting rows, or changes not yet stored would no longer count as changes.
    Lette = attuali;
    QDialog::accept();
}
