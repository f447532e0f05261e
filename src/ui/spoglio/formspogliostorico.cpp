/*
 * Plays a set of columns against the draws of an archive and shows the outcome in two tables,
 * which can be exported to a spreadsheet. The first showEvent queues Elabora, which runs FAnalisi
 * under the progress window; a finished run goes on to Riempi, a stopped one closes the dialog.
 * FAnalisi is the shared state: Riempi copies it into the summary cells and labels,
 * TModelloConcorsi reads it in place for the draw table, and Esporta writes it to the file.
 * Esporta therefore expects a completed run before it.
 */
#include "ui/spoglio/formspogliostorico.h"

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "archive/archivio.h"
#include "base/cartelle.h"
#include "base/interazione.h"
#include "checking/esportazionestorico.h"
#include "checking/tabellastorico.h"
#include "model/costi.h"
#include "ui/controlli/sceltafile.h"
#include "ui/spoglio/frmanalprogress.h"

// The draw-by-draw table, read straight from the analysis' rows.
class TModelloConcorsi : public QAbstractTableModel {
public:
    explicit TModelloConcorsi(const TAnalisiStorica& a, QObject* genitore)
        : QAbstractTableModel(genitore), A(a) {}
    // The rows change inside FAnalisi, without the model's knowledge. An empty reset is enough to
    // make the view ask again for the row count and the cells.
    void Aggiorna() {
        beginResetModel();
        endResetModel();
    }
    int rowCount(const QModelIndex& p) const override {
        // A flat table: only the invisible root has rows, and a valid parent index, being a cell,
        // has no children.
        return p.isValid() ? 0 : static_cast<int>(A.Righe.size());
    }
    int columnCount(const QModelIndex& p) const override { return p.isValid() ? 0 : 18; }
    QVariant data(const QModelIndex& i, int ruolo) const override {
        if (ruolo == Qt::DisplayRole)
            return TabellaStorico::CellaConcorso(A, i.row(), i.column());
        if (ruolo == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    QVariant headerData(int s, Qt::Orientation o, int ruolo) const override {
        // value() returns an empty string for a section beyond the list, so a missing heading
        // leaves a blank instead of failing.
        if (o == Qt::Horizontal && ruolo == Qt::DisplayRole)
            return TabellaStorico::IntestazioniConcorsi().value(s);
        return QAbstractTableModel::headerData(s, o, ruolo);
    }

private:
    // Held by reference, so a new run shows through without copying the rows; Aggiorna only has to
    // tell the views.
    const TAnalisiStorica& A;
};

TFormSpoglioStorico::TFormSpoglioStorico(const TArchivio& archivio, std::vector<TMaschera> colonne,
                                         TFrmAnalProgress* progresso, QWidget* genitore)
    : QDialog(genitore), Archivio(archivio), Colonne(std::move(colonne)), Progresso(progresso) {
    setObjectName(QStringLiteral("FormSpoglioStorico"));
    setWindowTitle(QStringLiteral("Spoglio Storico"));
    // The fallback window is a child of this dialog, so Qt deletes it along with the dialog. A
    // window passed in stays with the caller.
    if (Progresso == nullptr)
        Progresso = ProgressoProprio = new TFrmAnalProgress(this);

    auto* strati = new QVBoxLayout(this);
    LabelTitolo = new QLabel(this);
    LabelTitolo->setObjectName(QStringLiteral("LabelTitolo"));
    QFont grassetto = LabelTitolo->font();
    grassetto.setBold(true);
    LabelTitolo->setFont(grassetto);
    strati->addWidget(LabelTitolo);
    auto* riga = new QHBoxLayout;
    LabelColonne = new QLabel(this);
    LabelColonne->setObjectName(QStringLiteral("LabelColonne"));
    riga->addWidget(LabelColonne);
    riga->addStretch();
    LabelTotale = new QLabel(this);
    LabelTotale->setObjectName(QStringLiteral("LabelTotale"));
    riga->addWidget(LabelTotale);
    strati->addLayout(riga);
    LabelScartati = new QLabel(this);
    LabelScartati->setObjectName(QStringLiteral("LabelScartati"));
    LabelScartati->hide();
    strati->addWidget(LabelScartati);

    auto* globale = new QGroupBox(QStringLiteral("Analisi Globale"), this);
    auto* strGlobale = new QVBoxLayout(globale);
    Sommario = new QTableWidget(11, 7, globale);
    Sommario->setObjectName(QStringLiteral("GridSommario"));
    Sommario->setHorizontalHeaderLabels(TabellaStorico::IntestazioniSommario());
    Sommario->verticalHeader()->hide();
    Sommario->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Sommario->setSelectionMode(QAbstractItemView::NoSelection);
    Sommario->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    Sommario->verticalHeader()->setDefaultSectionSize(20);
    // Room for the heading, 11 rows of 20 pixels (220) and 4 pixels for the frame, so the whole
    // summary is visible without scrolling. The 20 must match the section size set above.
    Sommario->setFixedHeight(Sommario->horizontalHeader()->sizeHint().height() + 11 * 20 + 4);
    strGlobale->addWidget(Sommario);
    strati->addWidget(globale);

    auto* dettaglio = new QGroupBox(QStringLiteral("Analisi Dettagliata per Concorso"), this);
    auto* strDettaglio = new QVBoxLayout(dettaglio);
    // FAnalisi has not been run yet, so the table starts from an empty analysis and is refreshed
    // at the end of Riempi.
    Modello = new TModelloConcorsi(FAnalisi, this);
    Concorsi = new QTableView(dettaglio);
    Concorsi->setObjectName(QStringLiteral("GridConcorsi"));
    Concorsi->setModel(Modello);
    Concorsi->verticalHeader()->hide();
    Concorsi->verticalHeader()->setDefaultSectionSize(20);
    Concorsi->horizontalHeader()->setDefaultSectionSize(62);
    Concorsi->setColumnWidth(0, 48);
    Concorsi->setColumnWidth(1, 44);
    strDettaglio->addWidget(Concorsi);
    strati->addWidget(dettaglio, 1);

    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    BtnEsporta = new QPushButton(QStringLiteral("&Esporta"), this);
    BtnEsporta->setObjectName(QStringLiteral("BtnEsporta"));
    pulsanti->addWidget(BtnEsporta);
    auto* chiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    chiudi->setObjectName(QStringLiteral("BtnChiudi"));
    pulsanti->addWidget(chiudi);
    strati->addLayout(pulsanti);
    // Not in any layout and never shown: it serves as storage for a folder path, read and written
    // by Esporta.
    EditCartellaEsportazione = new QLineEdit(this);
    EditCartellaEsportazione->setObjectName(QStringLiteral("EditCartellaEsportazione"));
    EditCartellaEsportazione->hide();
    connect(BtnEsporta, &QPushButton::clicked, this, &TFormSpoglioStorico::Esporta);
    connect(chiudi, &QPushButton::clicked, this, &QDialog::accept);
    resize(900, 640);
}

TFormSpoglioStorico::~TFormSpoglioStorico() = default;

void TFormSpoglioStorico::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (Calcolato)
        return;
    // Set before the timer is started, so a second show event, even one that arrives while the
    // analysis is running, does not start it again.
    Calcolato = true;
    // The analysis starts once the dialog is on screen; stopped, it closes the dialog.
    QTimer::singleShot(0, this, [this] {
        // The closing is queued too, so it happens after this callback has returned. Both timers
        // are tied to the dialog and do not fire if it has been destroyed.
        if (!Elabora())
            QTimer::singleShot(5, this, &QDialog::reject);
    });
}

bool TFormSpoglioStorico::Elabora() {
    // One step per draw. This must come before the run because it clears Cancelled; a stop left
    // over from an earlier run would otherwise end this one at its first step.
    Progresso->Inizializza(1, static_cast<int>(Archivio.Estrazioni.size()));
    Progresso->show();
    // The callback returns false to stop. Aggiorna lets pending events run first, so a click on
    // "Annulla" has already set Cancelled when the next line reads it.
    const bool finita = FAnalisi.Elabora(Archivio, Colonne, true, [this](std::int32_t, std::int32_t) {
        Progresso->Aggiorna();
        return !Progresso->Cancelled;
    });
    Progresso->hide();
    // A stopped run leaves the tables and labels as they were, since Riempi is not reached.
    if (!finita)
        return false;
    Riempi();
    return true;
}

void TFormSpoglioStorico::Riempi() {
    for (int r = 0; r <= 10; ++r) {
        const QStringList riga = TabellaStorico::RigaSommario(FAnalisi, r);
        for (int c = 0; c < riga.size(); ++c) {
            // setItem deletes the item it replaces, so the table can be filled again after another
            // run without leaking cells.
            auto* cella = new QTableWidgetItem(riga[c]);
            cella->setTextAlignment(c == 0 ? Qt::AlignCenter : (Qt::AlignRight | Qt::AlignVCenter));
            if (c == 5 && FAnalisi.RitardoEvidenziato(r)) {
                cella->setBackground(QColor(Qt::red));
                cella->setForeground(QColor(Qt::white));
            }
            Sommario->setItem(r, c, cella);
        }
    }
    LabelColonne->setText(QStringLiteral("Combinazioni Analizzate : ") +
                          QString::number(FAnalisi.NumeroColonne));
    LabelTitolo->setText(QStringLiteral("Risultati del confronto con le ") +
                         QString::number(FAnalisi.ConcorsiUtili) +
                         QStringLiteral(" combinazioni dell'archivio"));
    LabelTotale->setText(QStringLiteral("Vincita Totale : € ") + FormattaImporto(FAnalisi.Vincite.Totale));
    // Draws whose numbers are damaged are left out of the analysis; the user is told how many.
    LabelScartati->setText(QStringLiteral("Estrazioni danneggiate non analizzate : ") +
                           QString::number(FAnalisi.ConcorsiScartati));
    // The label starts hidden and is set on each fill, so it disappears again when a later run
    // discards nothing.
    LabelScartati->setVisible(FAnalisi.ConcorsiScartati > 0);
    Modello->Aggiorna();
}

void TFormSpoglioStorico::Esporta() {
    const QString ultima = EditCartellaEsportazione->text();
    // The remembered folder is used only while it still exists; if it is empty, deleted or on a
    // drive no longer present, the data folder is proposed.
    const QString cartella = !ultima.isEmpty() && QFileInfo(ultima).isDir() ? ultima : CartellaDati();
    const QString file = ScegliFileNuovo(
        QStringLiteral("Esporta in excel"), Percorso(cartella, QStringLiteral("Spoglio Storico.xlsx")),
        TFiltroFile{QStringLiteral("Fogli di calcolo"), {QStringLiteral("xlsx")}},
        QStringLiteral("Il file esiste già. Sostituirlo?"));
    // An empty name means no file was chosen; the remembered folder stays unchanged.
    if (file.isEmpty())
        return;
    // Stored before writing, so the folder is proposed again even when the write fails.
    EditCartellaEsportazione->setText(QFileInfo(file).absolutePath());
    TEsito esito;
    {
        TCursoreAttesa attesa;
        // The callback below runs pending events during the write. With the dialog disabled, a
        // click cannot start a second export or close the window while FAnalisi is being read.
        setEnabled(false);
        esito = SalvaStoricoXlsx(FAnalisi, file, [] { QCoreApplication::processEvents(); });
        setEnabled(true);
    }
    // The block above has ended, so the wait cursor object is gone and the dialog is enabled again
    // before a message opens.
    if (!esito) {
        Interazione().Errore(QStringLiteral("Errore durante la scrittura del file ! "), esito.Errore);
        return;
    }
    const QString dove = QStringLiteral("Il foglio di calcolo è stato salvato in:\n") +
                         QDir::toNativeSeparators(file) + QStringLiteral("\n\nAprirlo adesso?");
    // The file is opened only after a yes, and the error appears only when that opening reports
    // failure; answering no shows nothing more.
    if (Interazione().Domanda(dove, TPulsanti::SiNo) == TRisposta::Si && !Interazione().ApriIndirizzo(file))
        Interazione().Messaggio(QStringLiteral("Impossibile avviare Excel"), TTipoMessaggio::Errore);
}
