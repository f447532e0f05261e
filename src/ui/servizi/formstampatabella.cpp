/*
 * Prints a grid, or a part of its rows, after asking which rows and whether in colour. Printer,
 * PDF file and preview share one path: Disegna combines the rows from RigheDaStampare with the
 * settings from Opzioni and draws them on whatever TmmPrinter it is given. Stampa and Anteprima
 * differ in how they obtain that printer and in what they do with the pages. The grid is held by
 * reference and read at the moment of drawing, so it must outlive the dialog.
 */
#include "ui/servizi/formstampatabella.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

#include "base/interazione.h"
#include "printing/mmprinter.h"
#include "printing/scritturapdf.h"
#include "printing/uscitapagine.h"
#include "ui/controlli/anteprima.h"
#include "ui/controlli/sceltafile.h"
#include "ui/servizi/adattaform.h"
#include "ui/servizi/aiuto.h"
#include "ui/servizi/argomentiaiuto.h"

namespace {

const QString MessaggioErrore = QStringLiteral("Impossibile Stampare la Tabella");

QList<int> RigheSelezionate(const QTableView& griglia) {
    QList<int> righe;
    // A view without a model has no selection model, and then no row is selected.
    if (griglia.selectionModel() == nullptr)
        return righe;
    // The selection lists cells in no useful order, so a row appears once per selected cell. Cells
    // in rows 5, 2 and 5 give 2 and 5, which prints the rows from top to bottom.
    for (const QModelIndex& i : griglia.selectionModel()->selectedIndexes())
        if (!righe.contains(i.row()))
            righe << i.row();
    std::sort(righe.begin(), righe.end());
    return righe;
}

} // namespace

TFormStampaTabella::TFormStampaTabella(QTableView& griglia, const QString& titolo,
                                       const QList<TBandaTabella>& bande, QWidget* genitore)
    : QDialog(genitore), Griglia(griglia), Titolo(titolo), Bande(bande) {
    setObjectName(QStringLiteral("FormStampaTabella"));
    setWindowTitle(QStringLiteral("Stampa Tabella"));
    auto* strati = new QVBoxLayout(this);

    auto* righe = new QGroupBox(QStringLiteral("Righe da stampare"), this);
    auto* stratiRighe = new QVBoxLayout(righe);
    RadioInt = new QRadioButton(QStringLiteral("Specifica l'&intervallo"), righe);
    RadioInt->setObjectName(QStringLiteral("RadioInt"));
    stratiRighe->addWidget(RadioInt);
    auto* intervallo = new QFormLayout;
    intervallo->setContentsMargins(24, 0, 0, 0);
    // A grid without a model counts as having no rows.
    const int totale = Griglia.model() != nullptr ? Griglia.model()->rowCount() : 0;
    const auto spin = [&](const QString& nome, int valore) {
        auto* s = new QSpinBox(righe);
        s->setObjectName(nome);
        // The lower bound keeps the range valid for an empty table, which gets 1 to 1; a table of
        // 20000 rows gets 1 to 9999.
        s->setRange(1, std::clamp(totale, 1, 9999));
        s->setValue(std::clamp(valore, 1, s->maximum()));
        return s;
    };
    Pos1 = spin(QStringLiteral("Pos1"), 1);
    Pos2 = spin(QStringLiteral("Pos2"), totale);
    intervallo->addRow(QStringLiteral("Riga iniziale"), Pos1);
    intervallo->addRow(QStringLiteral("Riga finale"), Pos2);
    stratiRighe->addLayout(intervallo);
    RadioSel = new QRadioButton(QStringLiteral("Righe &selezionate"), righe);
    RadioSel->setObjectName(QStringLiteral("RadioSel"));
    stratiRighe->addWidget(RadioSel);
    strati->addWidget(righe);

    CheckColor = new QCheckBox(QStringLiteral("Stampa a &colori"), this);
    CheckColor->setObjectName(QStringLiteral("CheckColor"));
    CheckColor->setChecked(true);
    strati->addWidget(CheckColor);

    auto* pulsanti = new QDialogButtonBox(this);
    QPushButton* stampa = pulsanti->addButton(QStringLiteral("&Stampa"), QDialogButtonBox::AcceptRole);
    stampa->setObjectName(QStringLiteral("Stampa"));
    QPushButton* anteprima = pulsanti->addButton(QStringLiteral("&Anteprima"), QDialogButtonBox::ActionRole);
    anteprima->setObjectName(QStringLiteral("Anteprima"));
    QPushButton* annulla = pulsanti->addButton(QStringLiteral("Annulla"), QDialogButtonBox::RejectRole);
    annulla->setObjectName(QStringLiteral("CancelBtn"));
    strati->addWidget(pulsanti);

    RadioInt->setChecked(true);
    // Looked at once, when the dialog is built: without a selection the choice cannot be made.
    RadioSel->setEnabled(!RigheSelezionate(Griglia).isEmpty());
    // The two radio buttons share a parent and exclude each other, so watching one of them covers
    // both directions.
    connect(RadioInt, &QRadioButton::toggled, this, &TFormStampaTabella::AggiornaIntervallo);
    // A start row past the end row is pulled back to the end row.
    connect(Pos1, &QSpinBox::valueChanged, this, [this] {
        if (Pos1->value() > Pos2->value())
            Pos1->setValue(Pos2->value());
    });
    // Lowering the end row moves the start row too: with 8 to 12, setting the end to 5 gives 5 to
    // 5. The handler of Pos1 then runs and finds nothing left to correct.
    connect(Pos2, &QSpinBox::valueChanged, this, [this] {
        if (Pos1->value() > Pos2->value())
            Pos1->setValue(Pos2->value());
    });
    // The button's accept role does not close the dialog by itself, because the box's accepted
    // signal is not connected. Stampa calls accept once the job is done, so a cancelled or failed
    // job leaves the dialog open.
    connect(stampa, &QPushButton::clicked, this, &TFormStampaTabella::Stampa);
    connect(anteprima, &QPushButton::clicked, this, &TFormStampaTabella::Anteprima);
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
    // RadioInt was checked before its signal was connected, so the first state of the two boxes is
    // set by hand.
    AggiornaIntervallo();

    // Stampa asks for the printer through this function; false means the user cancelled.
    ScegliStampante = [this](QPrinter& stampante) {
        QPrintDialog dialogo(&stampante, this);
        return dialogo.exec() == QDialog::Accepted;
    };
    // The pages are passed by reference, which holds because exec returns before the caller's
    // printer goes out of scope.
    MostraAnteprima = [this](const TRegistratorePagine& pagine) {
        TAnteprima finestra(pagine, Titolo, nullptr, this);
        finestra.exec();
    };
    ImpostaAiuto(this, AiutoPersonalizzazione);
    AdattaForm(this);
}

void TFormStampaTabella::AggiornaIntervallo() {
    Pos1->setEnabled(RadioInt->isChecked());
    Pos2->setEnabled(RadioInt->isChecked());
}

QList<int> TFormStampaTabella::RigheDaStampare() const {
    if (RadioSel->isChecked())
        return RigheSelezionate(Griglia);
    QList<int> righe;
    const int totale = Griglia.model() != nullptr ? Griglia.model()->rowCount() : 0;
    // The boxes count from 1 and the model from 0, so 3 to 5 gives rows 2, 3 and 4. The limit on
    // totale yields no rows for an empty table, where both boxes still show 1.
    for (int r = Pos1->value(); r <= std::min(Pos2->value(), totale); ++r)
        righe << r - 1;
    return righe;
}

TOpzioniTabella TFormStampaTabella::Opzioni() const {
    TOpzioniTabella opzioni;
    opzioni.Titolo = Titolo;
    opzioni.Colori = CheckColor->isChecked();
    opzioni.LarghezzaGriglia = Griglia.width();
    opzioni.Bande = Bande;
    if (Griglia.model() != nullptr)
        for (int c = 0; c < Griglia.model()->columnCount(); ++c)
            opzioni.LarghezzeColonne << (Griglia.isColumnHidden(c) ? 0 : Griglia.columnWidth(c));
    return opzioni;
}

int TFormStampaTabella::Disegna(TmmPrinter& stampante) const {
    // Guards the dereference of the model below.
    if (Griglia.model() == nullptr)
        return 0;
    return StampaTabella(stampante, *Griglia.model(), RigheDaStampare(), Opzioni());
}

void TFormStampaTabella::Errore(const QString& motivo) {
    Interazione().Errore(MessaggioErrore, motivo);
}

void TFormStampaTabella::Stampa() {
    // With no printer installed the table goes to a PDF file.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        const QString nome = ScegliFilePdf(Titolo + QStringLiteral(".pdf"));
        if (nome.isEmpty())
            return;
        TCursoreAttesa attesa;
        // ScriviPdf supplies the QPrinter, StampaPaginaPerPagina wraps it in a TmmPrinter, and
        // Disegna draws on that. The inner function returns true whatever Disegna reports.
        const TEsito esito = ScriviPdf(nome, [this](QPrinter& p) {
            return StampaPaginaPerPagina(p, [this](TmmPrinter& stampante) {
                Disegna(stampante);
                return true;
            });
        });
        if (!esito) {
            Errore(esito.Errore);
            return;
        }
        Interazione().Avviso(MessaggioPdfSalvato(nome));
        accept();
        return;
    }
    QPrinter stampante(QPrinter::HighResolution);
    if (!ScegliStampante(stampante))
        return;
    TCursoreAttesa attesa;
    const bool ok = StampaPaginaPerPagina(stampante, [this](TmmPrinter& mm) {
        Disegna(mm);
        return true;
    });
    if (!ok) {
        // This path has just a true or false result, so the message carries no reason.
        Errore(QString());
        return;
    }
    accept();
}

void TFormStampaTabella::Anteprima() {
    // Declared before the TmmPrinter built on it, so it is destroyed after it.
    QPrinter modello; // an A4 page: the preview prints on the printer the user chooses there
    PreparaStampantePdf(modello, QString());
    TmmPrinter stampante(modello);
    {
        // The inner block ends the wait cursor before the preview window opens.
        TCursoreAttesa attesa;
        Disegna(stampante);
        // The document is closed before its pages are handed to the preview.
        stampante.EndDoc();
    }
    MostraAnteprima(stampante.Pagine());
    // Closing the preview also closes this dialog, whether or not anything was printed from it.
    accept();
}

void StampaGriglia(QTableView& griglia, const QString& titolo, const QList<TBandaTabella>& bande) {
    // The grid's own window is the parent, so the dialog is modal over it and the grid stays in
    // place while exec runs.
    TFormStampaTabella dialogo(griglia, titolo, bande, griglia.window());
    dialogo.exec();
}
