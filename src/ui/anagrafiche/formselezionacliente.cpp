/*
 * Obtains one customer for the caller, either typed in four fields or picked from the register.
 * The constructor opens the register and loads it into a read-only grid, and the selected radio
 * button decides which source accept reads. accept stores the answer in Risultato and sets Scelto,
 * which the caller tests through SceltaFatta once exec returns. The same Db object serves both the
 * initial reading and the optional addition of a typed customer.
 */
#include "ui/anagrafiche/formselezionacliente.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/interazione.h"
#include "ui/anagrafiche/grigliaclienti.h"
#include "ui/servizi/aiuto.h"
#include "ui/servizi/argomentiaiuto.h"

TFormSelezionaCliente::TFormSelezionaCliente(const QString& nomeFile, QWidget* genitore)
    : QDialog(genitore), Db(nomeFile) {
    setObjectName(QStringLiteral("FormSelezionaCliente"));
    ImpostaAiuto(this, AiutoSelezionaCliente);
    setWindowTitle(QStringLiteral("Seleziona il Cliente"));
    auto* strati = new QVBoxLayout(this);

    RadioNuovo = new QRadioButton(QStringLiteral("&Nuovo Cliente"), this);
    RadioNuovo->setObjectName(QStringLiteral("RadioNuovo"));
    strati->addWidget(RadioNuovo);
    auto* campi = new QFormLayout;
    campi->setContentsMargins(24, 0, 0, 0);
    // Builds one labelled field and returns it for the member pointer. The length limit comes from
    // TRigaCliente, so what is typed already fits the row it will be copied into.
    const auto campo = [&](const QString& nome, const QString& etichetta, int lunghezza) {
        auto* e = new QLineEdit(this);
        e->setObjectName(nome);
        e->setMaxLength(lunghezza);
        campi->addRow(etichetta, e);
        return e;
    };
    EditNome =
        campo(QStringLiteral("EditNome"), QStringLiteral("Nome e Cognome"), TRigaCliente::LunghezzaNome);
    EditTelefono =
        campo(QStringLiteral("EditTelefono"), QStringLiteral("Telefono"), TRigaCliente::LunghezzaTelefono);
    EditIndirizzo =
        campo(QStringLiteral("EditIndirizzo"), QStringLiteral("Indirizzo"), TRigaCliente::LunghezzaIndirizzo);
    EditNote = campo(QStringLiteral("EditNote"), QStringLiteral("Note"), TRigaCliente::LunghezzaNote);
    CheckAggiungi = new QCheckBox(QStringLiteral("Aggiungi automaticamente all'archivio clienti"), this);
    CheckAggiungi->setObjectName(QStringLiteral("CheckAggiungi"));
    CheckAggiungi->setChecked(true);
    campi->addRow(QString(), CheckAggiungi);
    strati->addLayout(campi);

    RadioArchivio = new QRadioButton(QStringLiteral("Cliente presente in &Archivio"), this);
    RadioArchivio->setObjectName(QStringLiteral("RadioArchivio"));
    strati->addWidget(RadioArchivio);
    // The empty list makes the grid read-only, so accept has no open editor to confirm before
    // reading a row.
    Griglia = new TGrigliaClienti({}, this);
    Griglia->setObjectName(QStringLiteral("GrigliaClienti"));
    strati->addWidget(Griglia, 1);

    auto* pulsanti = new QDialogButtonBox(this);
    QPushButton* seleziona = pulsanti->addButton(QStringLiteral("Seleziona"), QDialogButtonBox::AcceptRole);
    seleziona->setObjectName(QStringLiteral("BtnSeleziona"));
    // Enter in one of the text fields therefore confirms the dialog.
    seleziona->setDefault(true);
    QPushButton* annulla = pulsanti->addButton(QStringLiteral("Annulla"), QDialogButtonBox::RejectRole);
    annulla->setObjectName(QStringLiteral("BtnAnnulla"));
    strati->addWidget(pulsanti);
    connect(pulsanti, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);

    QList<TRigaCliente> righe;
    // Opening and reading share one result, so a failure of either gives the same message. If
    // opening fails, righe stays empty and the dialog goes on with only the new customer on offer.
    TEsito esito = Db.Apri();
    if (esito)
        esito = Db.Leggi(righe);
    if (!esito)
        Interazione().Messaggio(TDbClienti::MessaggioAccesso() + QStringLiteral("\n\n") + esito.Errore,
                                TTipoMessaggio::Errore);
    else if (!Db.FileMessoDaParte().isEmpty())
        Interazione().Messaggio(Db.MessaggioMessoDaParte(), TTipoMessaggio::Avviso);
    // With at least one row this also makes the first cell current, so the register choice starts
    // with a row to take.
    Griglia->ImpostaRighe(righe);

    // Set before the connections below, so the fields are first enabled by the explicit
    // AggiornaAbilitazioni call at the end.
    RadioNuovo->setChecked(true);
    // The register is offered only when it holds someone.
    RadioArchivio->setEnabled(!righe.isEmpty());
    Griglia->setEnabled(!righe.isEmpty());
    connect(RadioNuovo, &QRadioButton::toggled, this, &TFormSelezionaCliente::AggiornaAbilitazioni);
    // Choosing the register with the radio button starts from the first row. It is tied to
    // clicked, which setChecked does not emit; otherwise the two grid handlers below would lose
    // the row the user has just clicked.
    connect(RadioArchivio, &QRadioButton::clicked, this, [this] {
        if (Griglia->rowCount() > 0) {
            Griglia->setCurrentCell(0, TGrigliaClienti::ColNome);
            Griglia->setFocus();
        }
    });
    connect(Griglia, &QTableWidget::cellClicked, this, [this] { RadioArchivio->setChecked(true); });
    // The button is checked first because accept looks at it to decide the source; the
    // double-clicked row is then the current one and is returned at once.
    connect(Griglia, &QTableWidget::cellDoubleClicked, this, [this] {
        RadioArchivio->setChecked(true);
        accept();
    });
    AggiornaAbilitazioni();
    EditNome->setFocus();
    resize(620, 480);
}

// The grid is left out on purpose of the switching: it stays enabled while a new customer is being
// typed, because clicking a row is another way to move to the register.
void TFormSelezionaCliente::AggiornaAbilitazioni() {
    const bool nuovo = RadioNuovo->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(EditNome), static_cast<QWidget*>(EditTelefono),
                       static_cast<QWidget*>(EditIndirizzo), static_cast<QWidget*>(EditNote)})
        w->setEnabled(nuovo);
    CheckAggiungi->setEnabled(nuovo);
}

// Each refusal returns before Scelto is set and leaves the dialog open, so SceltaFatta stays false
// until a complete choice is made.
void TFormSelezionaCliente::accept() {
    if (RadioArchivio->isChecked()) {
        const int riga = Griglia->currentRow();
        // currentRow is -1 when the grid has no current cell.
        if (riga < 0) {
            Interazione().Messaggio(QStringLiteral("Selezionare un cliente dell'archivio."),
                                    TTipoMessaggio::Avviso);
            return;
        }
        Risultato = Griglia->Riga(riga).ComeCliente();
        Scelto = true;
        QDialog::accept();
        return;
    }
    TRigaCliente nuovo;
    nuovo.Nome = EditNome->text().trimmed();
    nuovo.Telefono = EditTelefono->text().trimmed();
    nuovo.Indirizzo = EditIndirizzo->text().trimmed();
    nuovo.Note = EditNote->text().trimmed();
    // The texts were trimmed above, so a name made only of spaces counts as missing. The other
    // three fields may stay empty.
    if (nuovo.Nome.isEmpty()) {
        Interazione().Messaggio(QStringLiteral("Specificare il nome e cognome del cliente."),
                                TTipoMessaggio::Avviso);
        EditNome->setFocus();
        return;
    }
    if (CheckAggiungi->isChecked()) {
        // The register may have failed to open in the constructor; in that case opening is tried
        // again here, otherwise the open one is reused.
        TEsito esito = Db.Aperto() ? TEsito::Riuscito() : Db.Apri();
        if (esito)
            esito = Db.Aggiungi(nuovo);
        // The customer is still used for this choice; only the register misses it.
        if (!esito)
            Interazione().Messaggio(TDbClienti::MessaggioSalvataggio() + QStringLiteral("\n\n") +
                                        esito.Errore,
                                    TTipoMessaggio::Errore);
    }
    // Reached whether or not the register took the customer, and also when the box is cleared.
    Risultato = nuovo.ComeCliente();
    Scelto = true;
    QDialog::accept();
}
