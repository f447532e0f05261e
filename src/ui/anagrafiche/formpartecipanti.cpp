/*
 * Lets the user give the participants either as a bare count or as named rows, working on the
 * caller's TListaSoci. The constructor loads the count and the rows into their controls, and two
 * exclusive radio buttons decide which side is enabled. Rows are typed in the grid or appended
 * from the customer chooser. The buttons that act on the grid first confirm any cell still being
 * edited, and accept does the same before it rebuilds the list. Both sides are written back
 * whichever one is selected, so switching mode does not lose the other.
 */
#include "ui/anagrafiche/formpartecipanti.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "base/interazione.h"
#include "ui/anagrafiche/formdbclienti.h"
#include "ui/anagrafiche/formselezionacliente.h"
#include "ui/anagrafiche/grigliaclienti.h"
#include "ui/servizi/aiuto.h"
#include "ui/servizi/argomentiaiuto.h"

namespace {
// The register key is not filled in, so r.Id keeps its default: a participant is a plain copy of
// the texts, with no tie to a register record.
TRigaCliente DaPartecipante(const TCliente& c) {
    TRigaCliente r;
    r.Nome = c.Nome;
    r.Telefono = c.Telefono;
    r.Indirizzo = c.Indirizzo;
    r.Note = c.Note;
    return r;
}
} // namespace

TFormPartecipanti::TFormPartecipanti(TListaSoci& soci, const QString& fileClienti, QWidget* genitore)
    : QDialog(genitore), Soci(soci), FileClienti(fileClienti) {
    setObjectName(QStringLiteral("FormPartecipanti"));
    setWindowTitle(QStringLiteral("Partecipanti"));
    auto* strati = new QVBoxLayout(this);

    auto* rigaNumero = new QHBoxLayout;
    RadioNumero = new QRadioButton(QStringLiteral("Specifica il &Numero dei Partecipanti"), this);
    RadioNumero->setObjectName(QStringLiteral("RadioNumero"));
    SpinNumero = new QSpinBox(this);
    SpinNumero->setObjectName(QStringLiteral("SpinNumero"));
    // QSpinBox clamps to this range, so a stored NumeroSoci of 0 would show as 1, and accept would
    // then write 1 back.
    SpinNumero->setRange(1, 10000);
    rigaNumero->addWidget(RadioNumero);
    rigaNumero->addWidget(SpinNumero);
    rigaNumero->addStretch();
    strati->addLayout(rigaNumero);

    RadioNomi = new QRadioButton(QStringLiteral("Specifica i &Partecipanti"), this);
    RadioNomi->setObjectName(QStringLiteral("RadioNomi"));
    strati->addWidget(RadioNomi);
    auto* rigaNomi = new QHBoxLayout;
    constexpr int L = TCliente::LunghezzaCampo;
    // A non-empty list of limits is what makes the grid editable; the four columns share the same
    // limit.
    Griglia = new TGrigliaClienti({L, L, L, L}, this);
    Griglia->setObjectName(QStringLiteral("GrigliaPartecipanti"));
    rigaNomi->addWidget(Griglia, 1);
    auto* colonnaPulsanti = new QVBoxLayout;
    BtnAggiungi = new QPushButton(QStringLiteral(" Aggiungi"), this);
    BtnAggiungi->setObjectName(QStringLiteral("BtnAggiungi"));
    BtnElimina = new QPushButton(QStringLiteral(" Elimina"), this);
    BtnElimina->setObjectName(QStringLiteral("BtnElimina"));
    BtnArchivio = new QPushButton(QStringLiteral("Archivio"), this);
    BtnArchivio->setObjectName(QStringLiteral("BtnArchivio"));
    for (QPushButton* b : {BtnAggiungi, BtnElimina, BtnArchivio}) {
        // In a QDialog push buttons are auto-default, so without this Enter could press one of
        // these when it has the focus instead of confirming the dialog.
        b->setAutoDefault(false);
        colonnaPulsanti->addWidget(b);
    }
    colonnaPulsanti->addStretch();
    rigaNomi->addLayout(colonnaPulsanti);
    strati->addLayout(rigaNomi, 1);

    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    pulsanti->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("BtnOk"));
    pulsanti->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annulla"));
    pulsanti->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("BtnAnnulla"));
    ImpostaAiuto(this, AiutoPartecipanti,
                 pulsanti->addButton(QStringLiteral("&Aiuto"), QDialogButtonBox::HelpRole));
    strati->addWidget(pulsanti);
    connect(pulsanti, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);

    QList<TRigaCliente> righe;
    for (const TCliente& c : Soci.Clienti)
        righe.append(DaPartecipante(c));
    Griglia->ImpostaRighe(righe);
    SpinNumero->setValue(Soci.NumeroSoci);
    (Soci.UsaNomi ? RadioNomi : RadioNumero)->setChecked(true);

    // The two radio buttons share a parent and exclude each other, so any change of mode toggles
    // RadioNumero and one connection is enough. The initial setChecked ran before this connection,
    // hence the explicit AggiornaAbilitazioni call below.
    connect(RadioNumero, &QRadioButton::toggled, this, &TFormPartecipanti::AggiornaAbilitazioni);
    // Uses clicked, not toggled, so only the user's own click moves the focus. By the time clicked
    // arrives, toggled has already enabled the grid, which could not take the focus while
    // disabled.
    connect(RadioNomi, &QRadioButton::clicked, this, [this] {
        if (Griglia->rowCount() > 0) {
            Griglia->setCurrentCell(0, TGrigliaClienti::ColNome);
            Griglia->setFocus();
        }
    });
    connect(BtnAggiungi, &QPushButton::clicked, this, &TFormPartecipanti::Aggiungi);
    connect(BtnElimina, &QPushButton::clicked, this, &TFormPartecipanti::Elimina);
    connect(BtnArchivio, &QPushButton::clicked, this, &TFormPartecipanti::Archivio);
    AggiornaAbilitazioni();
    resize(680, 400);
}

// Only enables and disables; the contents of the inactive side stay as they are and are still
// saved by accept.
void TFormPartecipanti::AggiornaAbilitazioni() {
    const bool nomi = RadioNomi->isChecked();
    SpinNumero->setEnabled(!nomi);
    // The casts give the initializer list a single element type, which the loop needs.
    for (QWidget* w : {static_cast<QWidget*>(Griglia), static_cast<QWidget*>(BtnAggiungi),
                       static_cast<QWidget*>(BtnElimina), static_cast<QWidget*>(BtnArchivio)})
        w->setEnabled(nomi);
}

// The chooser works on the same register file, so a new customer typed there may also be added to
// the register. Cancelling it leaves the grid unchanged.
void TFormPartecipanti::Aggiungi() {
    Griglia->ConfermaModifica();
    TFormSelezionaCliente scelta(FileClienti, this);
    scelta.Aiuto = AiutoSelezione;
    scelta.exec();
    if (!scelta.SceltaFatta())
        return;
    const int riga = Griglia->AggiungiRiga(DaPartecipante(scelta.Cliente()));
    Griglia->setCurrentCell(riga, TGrigliaClienti::ColNome);
}

// currentRow is -1 when no cell is current, for instance in an empty grid, and the request is then
// ignored.
void TFormPartecipanti::Elimina() {
    const int riga = Griglia->currentRow();
    if (riga < 0 || riga >= Griglia->rowCount())
        return;
    // Closes the editor before its row disappears. ConfermaModifica puts the current cell back, so
    // the index read above still names the same row.
    Griglia->ConfermaModifica();
    Griglia->removeRow(riga);
}

// Nothing is read back after exec: rows already in the grid are copies and keep their texts
// whatever is changed in the register.
void TFormPartecipanti::Archivio() {
    Griglia->ConfermaModifica();
    TFormDbClienti archivio(FileClienti, this);
    archivio.Aiuto = AiutoArchivio;
    archivio.exec();
}

void TFormPartecipanti::accept() {
    Griglia->ConfermaModifica();
    // The values are taken over before they are checked: a refused "OK" followed by "Annulla"
    // leaves the list as typed.
    Soci.Clienti.clear();
    // The constructor of TCliente takes the address before the telephone, the reverse of the
    // grid's column order. All four arguments are texts, so a swap would compile unnoticed.
    for (const TRigaCliente& r : Griglia->Righe())
        Soci.Clienti.append(TCliente(r.Nome, r.Indirizzo, r.Telefono, r.Note));
    Soci.UsaNomi = RadioNomi->isChecked();
    Soci.NumeroSoci = SpinNumero->value();
    // The minimum applies to the named mode only: one row with RadioNomi selected keeps the dialog
    // open, while a count of 1 is accepted.
    if (Soci.UsaNomi && Soci.Clienti.size() < 2) {
        Interazione().Messaggio(QStringLiteral("E' necessario specificare almeno due partecipanti ! "),
                                TTipoMessaggio::Avviso);
        return;
    }
    QDialog::accept();
}
