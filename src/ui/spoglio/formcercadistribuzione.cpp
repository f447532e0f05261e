/*
 * Runs a search that tries several placements of the system's numbers in its grid, checks them
 * against the archive and lets the user keep the best one. Cerca starts the search on worker
 * threads, whose reports are queued to Avanzamento on the window's thread, while a timer calls
 * Controlla until the search is over and the final result can be taken. During all this the dialog
 * writes the cells straight into the system's own grid. AppCaselle holds the cells as they were at
 * opening: InserisciDis keeps the best placement, reject puts the old cells back. FRunning blocks
 * starting, inserting and closing while a search is under way.
 */
#include "ui/spoglio/formcercadistribuzione.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include "archive/archivio.h"
#include "base/interazione.h"
#include "model/sistema.h"
#include "ui/controlli/editcruciverba.h"
#include "ui/controlli/righellocruciverba.h"

namespace {

constexpr int SpessoreRighelli = 22;

// The grid view's cell side and font for a grid whose larger side is `lato`, in `spazio` pixels;
// the rulers follow its cells.
void DimensionaGriglia(TEditCruciverba* g, TRighelloCruciverba* colonne, TRighelloCruciverba* righe,
                       const TCruciverba& c, int spazio) {
    // Whole-number division: 260 pixels for a side of 13 give cells of 20 and font size 8, while a
    // side of 20 gives cells of 13 and the smallest font. The larger side must be above zero.
    const int lato = std::max(c.Larghezza(), c.Altezza());
    const int s = spazio / lato;
    if (lato > 15)
        g->setFont(QFont(QStringLiteral("Small Font"), 7));
    else
        g->setFont(QFont(QStringLiteral("Ms Sans Serif"), lato < 13 ? 10 : 8));
    g->SetDefaultColWidth(s);
    g->SetDefaultRowHeight(s);
    g->Ridimensiona();
    // The rulers take the cell side and font just set on the grid, so this must come after those
    // calls for the labels to line up with the cells.
    colonne->Dimensiona(c.Larghezza(), s, SpessoreRighelli, g->font());
    righe->Dimensiona(c.Altezza(), s, SpessoreRighelli, g->font());
}

} // namespace

TFormCercaDistribuzione::TFormCercaDistribuzione(TSistema& sistema, const TArchivio& archivio,
                                                 const QString& cartellaMatrici, QWidget* genitore)
    : QDialog(genitore), Sistema(sistema), Archivio(archivio), Matrici(cartellaMatrici) {
    setObjectName(QStringLiteral("FormCercaDistribuzione"));
    setWindowTitle(QStringLiteral("Ricerca della migliore distribuzione"));
    // The copy that reject restores and each search starts from. Best begins with the same cells,
    // so inserting before any search leaves the system unmodified.
    AppCaselle = Sistema.Cruciverba.Caselle;
    Best.Caselle = AppCaselle;

    auto* strati = new QHBoxLayout(this);
    Griglia = new TEditCruciverba(this);
    Griglia->setObjectName(QStringLiteral("EditCruciverba"));
    // The view is given the system's own grid, not a copy; code that writes new cells there must
    // also repaint the viewport.
    Griglia->SetCruciverba(&Sistema.Cruciverba);
    Griglia->SetEditSchemaMode(false);
    Griglia->SetModoSpoglio(false);
    GridTop = new TRighelloCruciverba(Qt::Horizontal, QStringLiteral("GridTop"), this);
    GridLeft = new TRighelloCruciverba(Qt::Vertical, QStringLiteral("GridLeft"), this);
    DimensionaGriglia(Griglia, GridTop, GridLeft, Sistema.Cruciverba, 260);
    auto* griglia = new QGridLayout;
    griglia->setSpacing(0);
    griglia->addWidget(GridTop, 0, 1, Qt::AlignLeft | Qt::AlignTop);
    griglia->addWidget(GridLeft, 1, 0, Qt::AlignLeft | Qt::AlignTop);
    griglia->addWidget(Griglia, 1, 1, Qt::AlignLeft | Qt::AlignTop);
    griglia->setRowStretch(2, 1);
    strati->addLayout(griglia);

    auto* destra = new QVBoxLayout;
    auto* modalita = new QGroupBox(QStringLiteral("Modalità di ricerca"), this);
    auto* strModalita = new QGridLayout(modalita);
    RadioVincite = new QRadioButton(QStringLiteral("Maggiori vincite"), modalita);
    RadioVincite->setObjectName(QStringLiteral("RadioVincite"));
    RadioVincite->setChecked(true);
    RadioRitardo = new QRadioButton(QStringLiteral("Maggior ritardo"), modalita);
    RadioRitardo->setObjectName(QStringLiteral("RadioRitardo"));
    strModalita->addWidget(RadioVincite, 0, 0);
    strModalita->addWidget(RadioRitardo, 1, 0);
    auto* etichettaCat = new QLabel(QStringLiteral("Cat."), modalita);
    ComboCat = new QComboBox(modalita);
    ComboCat->setObjectName(QStringLiteral("ComboCat"));
    for (int p : TRicercaDistribuzione::PuntiScelti)
        ComboCat->addItem(u'"' + QString::number(p) + u'"');
    etichettaCat->setBuddy(ComboCat);
    strModalita->addWidget(etichettaCat, 0, 1);
    strModalita->addWidget(ComboCat, 1, 1);
    destra->addWidget(modalita);

    GruppoVincite = new QGroupBox(QStringLiteral("Vincite trovate"), this);
    GruppoVincite->setObjectName(QStringLiteral("GruppoVincite"));
    auto* strVincite = new QGridLayout(GruppoVincite);
    for (std::size_t i = 0; i < TRicercaDistribuzione::PuntiScelti.size(); ++i) {
        const int p = TRicercaDistribuzione::PuntiScelti[i];
        // Four rows to each pair of columns, caption and value: i = 5 goes to row 1, with the
        // caption in column 2 and the value in column 3.
        const int riga = static_cast<int>(i % 4);
        const int colonna = static_cast<int>(i / 4) * 2;
        strVincite->addWidget(
            new QLabel(u'"' + QString::number(p) + QStringLiteral("\" Punti"), GruppoVincite), riga, colonna);
        Valori[i] = new QLabel(GruppoVincite);
        Valori[i]->setObjectName(QStringLiteral("LabelPunti%1").arg(p));
        Valori[i]->setMinimumWidth(60);
        // Shown once a search has run; until then they keep their room, so the window keeps its shape.
        QSizePolicy politica = Valori[i]->sizePolicy();
        politica.setRetainSizeWhenHidden(true);
        Valori[i]->setSizePolicy(politica);
        strVincite->addWidget(Valori[i], riga, colonna + 1);
    }
    destra->addWidget(GruppoVincite);

    auto* tentativi = new QHBoxLayout;
    auto* etichettaTentativi = new QLabel(QStringLiteral("Numero di tentativi"), this);
    SpinTentativi = new QSpinBox(this);
    SpinTentativi->setObjectName(QStringLiteral("SpinTentativi"));
    SpinTentativi->setRange(1, TRicercaDistribuzione::MassimoTentativi);
    SpinTentativi->setValue(50);
    etichettaTentativi->setBuddy(SpinTentativi);
    tentativi->addWidget(etichettaTentativi);
    tentativi->addWidget(SpinTentativi);
    destra->addLayout(tentativi);
    Barra = new QProgressBar(this);
    Barra->setObjectName(QStringLiteral("ProgressBar"));
    Barra->setValue(0);
    destra->addWidget(Barra);
    LabelTentativi = new QLabel(QStringLiteral("Tentativi effettuati : "), this);
    LabelTentativi->setObjectName(QStringLiteral("LabelTentativi"));
    destra->addWidget(LabelTentativi);
    destra->addStretch();

    auto* pulsanti = new QGridLayout;
    BtnCerca = new QPushButton(QStringLiteral("Cerca"), this);
    BtnCerca->setObjectName(QStringLiteral("BtnCerca"));
    BtnInserisci = new QPushButton(QStringLiteral("Inserisci Dis."), this);
    BtnInserisci->setObjectName(QStringLiteral("BtnInserisci"));
    auto* aiuto = new QPushButton(QStringLiteral("Aiuto"), this);
    aiuto->setObjectName(QStringLiteral("BtnAiuto"));
    BtnInterrompi = new QPushButton(QStringLiteral("Interrompi"), this);
    BtnInterrompi->setObjectName(QStringLiteral("BtnInterrompi"));
    BtnChiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    BtnChiudi->setObjectName(QStringLiteral("BtnChiudi"));
    pulsanti->addWidget(BtnCerca, 0, 0);
    pulsanti->addWidget(BtnInserisci, 0, 1);
    pulsanti->addWidget(BtnInterrompi, 1, 0);
    pulsanti->addWidget(BtnChiudi, 1, 1);
    pulsanti->addWidget(aiuto, 2, 1);
    destra->addLayout(pulsanti);
    strati->addLayout(destra);

    connect(BtnCerca, &QPushButton::clicked, this, &TFormCercaDistribuzione::Cerca);
    connect(BtnInserisci, &QPushButton::clicked, this, &TFormCercaDistribuzione::InserisciDis);
    connect(BtnInterrompi, &QPushButton::clicked, this, &TFormCercaDistribuzione::Interrompi);
    // Connected to this class's reject, which also serves Esc and the window's close button, so
    // one check covers these ways out.
    connect(BtnChiudi, &QPushButton::clicked, this, &TFormCercaDistribuzione::reject);
    connect(aiuto, &QPushButton::clicked, this, [] {
        Interazione().Messaggio(QStringLiteral(
            "Il programma prova più distribuzioni casuali dei numeri del sistema nel cruciverba, confronta "
            "ciascuna "
            "con l'archivio delle estrazioni e tiene quella che ha vinto più volte nella categoria scelta (o "
            "quella "
            "che ritarda da più concorsi). \"Inserisci Dis.\" porta la distribuzione trovata nel sistema."));
    });
    // The two radio buttons exclude each other, so a change of either toggles this one and a
    // single connection is enough.
    connect(RadioVincite, &QRadioButton::toggled, this, &TFormCercaDistribuzione::NascondiRisultati);
    connect(ComboCat, &QComboBox::currentIndexChanged, this, &TFormCercaDistribuzione::NascondiRisultati);
    // Polls for the end of the search every 30 ms; it runs from a successful start until Controlla
    // finds the search over.
    Sorveglianza = new QTimer(this);
    Sorveglianza->setInterval(30);
    connect(Sorveglianza, &QTimer::timeout, this, &TFormCercaDistribuzione::Controlla);
    NascondiRisultati();
    Abilita();
}

TFormCercaDistribuzione::~TFormCercaDistribuzione() {
    // The workers' callback uses this dialog, so the search is stopped and waited for before the
    // members go away. Ricerca is null if no search was ever started.
    if (Ricerca) {
        Ricerca->Interrompi();
        Ricerca->Attendi();
    }
}

int TFormCercaDistribuzione::PuntiScelti() const {
    // The list shows the points in quotes; without them the text "10" in quotes becomes the number
    // 10.
    return ComboCat->currentText().remove(u'"').toInt();
}

TModoRicerca TFormCercaDistribuzione::Modo() const {
    return RadioRitardo->isChecked() ? TModoRicerca::Ritardo : TModoRicerca::Vincite;
}

// The controls depend on FRunning alone, so this must be called after each change to it.
void TFormCercaDistribuzione::Abilita() {
    BtnCerca->setEnabled(!FRunning);
    BtnInserisci->setEnabled(!FRunning);
    BtnChiudi->setEnabled(!FRunning);
    BtnInterrompi->setEnabled(FRunning);
    SpinTentativi->setEnabled(!FRunning);
    RadioVincite->setEnabled(!FRunning);
    RadioRitardo->setEnabled(!FRunning);
    ComboCat->setEnabled(!FRunning);
}

void TFormCercaDistribuzione::Cerca() {
    if (FRunning)
        return;
    TRicercaDistribuzione::TParametri parametri;
    parametri.Tentativi = SpinTentativi->value();
    parametri.Modo = Modo();
    parametri.Punti = PuntiScelti();
    parametri.Seme = Seme;
    // Every search starts from the grid the dialog opened with.
    Sistema.Cruciverba.Caselle = AppCaselle;
    // A Tentativo of 0 means that no placement has been found yet; the starting cells are what
    // remains if the search finds none.
    Best = TRicercaDistribuzione::TMigliore();
    Best.Caselle = AppCaselle;
    // Must go back to 0, since Avanzamento ignores counts that are not above the last one.
    Fatti = 0;
    Barra->setRange(0, parametri.Tentativi);
    Barra->setValue(0);
    LabelTentativi->setText(QStringLiteral("Tentativi effettuati : 0"));
    Ricerca = std::make_unique<TRicercaDistribuzione>();
    // Progress arrives on the worker threads; it is copied and handed to the window's thread.
    const TEsito avvio = Ricerca->Avvia(
        Sistema, Archivio, Matrici, parametri, [this](const TRicercaDistribuzione::TAvanzamento& a) {
            std::optional<TRicercaDistribuzione::TMigliore> nuovo;
            if (a.NuovoMigliore)
                nuovo = *a.NuovoMigliore;
            // With the dialog as context, the call runs on its thread, and Qt discards it if the
            // dialog is destroyed first.
            QMetaObject::invokeMethod(
                this, [this, fatti = a.Fatti, nuovo] { Avanzamento(fatti, nuovo); }, Qt::QueuedConnection);
        });
    // On a failed start FRunning is still false and the wait cursor has not been set, so there is
    // nothing to undo.
    if (!avvio) {
        Interazione().Messaggio(avvio.Errore, TTipoMessaggio::Errore);
        return;
    }
    // Setting this after Avvia is early enough: queued reports and the timer need the event loop,
    // which does not run before this method returns.
    FRunning = true;
    // Allows MostraRisultati to make the figures visible, until the mode or category changes.
    FDaticalcolati = true;
    // Matched by FineAttesa in Controlla.
    Interazione().InizioAttesa();
    Abilita();
    Sorveglianza->start();
}

void TFormCercaDistribuzione::Avanzamento(int fatti,
                                          const std::optional<TRicercaDistribuzione::TMigliore>& nuovo) {
    // The count shown only grows: if report 7 arrives before report 5, it stays at 7.
    if (fatti > Fatti) {
        Fatti = fatti;
        Barra->setValue(fatti);
        LabelTentativi->setText(QStringLiteral("Tentativi effettuati : ") + QString::number(fatti));
    }
    // Reports can arrive out of order: the best is the one the search's own rule prefers.
    if (nuovo && (Best.Tentativo == 0 ||
                  TRicercaDistribuzione::Migliore(nuovo->Analisi, Best.Analisi, Modo(), PuntiScelti()) ||
                  (nuovo->Tentativo < Best.Tentativo &&
                   !TRicercaDistribuzione::Migliore(Best.Analisi, nuovo->Analisi, Modo(), PuntiScelti())))) {
        // On a tie the lower attempt number wins: an equal result from attempt 4 replaces one from
        // attempt 9. The choice therefore does not depend on which thread reports first.
        Best = *nuovo;
        // The cells are only shown here; Esplora is left to Controlla, once the final placement is
        // known.
        Sistema.Cruciverba.Caselle = Best.Caselle;
        Griglia->viewport()->update();
        MostraRisultati();
    }
}

void TFormCercaDistribuzione::Controlla() {
    if (!Ricerca || Ricerca->InCorso())
        return;
    // Stopped first, because the message boxes below run an event loop in which the timer would
    // fire again and repeat this ending.
    Sorveglianza->stop();
    // Waiting before the queue is emptied leaves no report behind, which could otherwise be
    // handled later and overwrite the final best or count towards the next search.
    Ricerca->Attendi();
    // Reports still queued are handled before the final state is taken from the search itself.
    QCoreApplication::sendPostedEvents(this);
    const QString errore = Ricerca->Errore();
    // Without a result from the search, Best keeps what it had: the starting cells if no report
    // brought a placement.
    if (Ricerca->Risultato().Tentativo != 0)
        Best = Ricerca->Risultato();
    Fatti = Ricerca->Fatti();
    Barra->setValue(Fatti);
    LabelTentativi->setText(QStringLiteral("Tentativi effettuati : ") + QString::number(Fatti));
    Sistema.Cruciverba.Caselle = Best.Caselle;
    // Esplora follows the assignment so that it works on the final cells, and comes before
    // CruciverbaCambiato so that listeners find the grid already explored.
    Sistema.Cruciverba.Esplora();
    Griglia->viewport()->update();
    // The normal cursor and the buttons come back before any message box opens.
    Interazione().FineAttesa();
    FRunning = false;
    Abilita();
    if (Best.Tentativo != 0)
        MostraRisultati();
    emit CruciverbaCambiato();
    // An error takes precedence; the notice about too few numbers appears just when the search
    // ended without error and no attempt succeeded.
    if (!errore.isEmpty())
        Interazione().Messaggio(errore, TTipoMessaggio::Errore);
    else if (Ricerca->Riusciti() == 0)
        Interazione().Messaggio(QStringLiteral("La quantità di numeri selezionati è insufficiente."),
                                TTipoMessaggio::Avviso);
    // Emitted last, after the user has closed any message.
    emit RicercaFinita();
}

void TFormCercaDistribuzione::MostraRisultati() {
    const bool ritardo = Modo() == TModoRicerca::Ritardo;
    GruppoVincite->setTitle(ritardo ? QStringLiteral("Maggiori ritardi trovati")
                                    : QStringLiteral("Migliori vincite trovate"));
    for (std::size_t i = 0; i < Valori.size(); ++i) {
        // Valori goes by position in PuntiScelti, while FreqRit is indexed by the points
        // themselves, so the position is translated first.
        const auto p = static_cast<std::size_t>(TRicercaDistribuzione::PuntiScelti[i]);
        const TFreqRit& f = Best.Analisi.FreqRit[p];
        // The same labels serve both modes: the current delay when searching by delay, otherwise
        // the number of wins.
        Valori[i]->setText(QStringLiteral(": ") + QString::number(ritardo ? f.RitAtt : f.NumVincite));
        Valori[i]->setVisible(FDaticalcolati);
    }
}

void TFormCercaDistribuzione::NascondiRisultati() {
    // The figures belong to the mode and category they were searched with, so a change of either
    // hides them. Best is kept, and InserisciDis can still insert it.
    FDaticalcolati = false;
    for (QLabel* l : Valori)
        l->hide();
}

// Just asks the search to stop; the dialog stays in its running state until Controlla sees that it
// has ended, and the best found so far is kept.
void TFormCercaDistribuzione::Interrompi() {
    if (Ricerca)
        Ricerca->Interrompi();
}

void TFormCercaDistribuzione::InserisciDis() {
    if (FRunning)
        return;
    FOkPressed = true;
    // Written again together with Esplora, so the system leaves the dialog with Best whatever the
    // grid held before.
    Sistema.Cruciverba.Caselle = Best.Caselle;
    Sistema.Cruciverba.Esplora();
    // Inserting the same cells the dialog opened with does not mark the system as modified.
    if (!(Best.Caselle == AppCaselle))
        Sistema.Modificato = true;
    emit CruciverbaCambiato();
    QDialog::accept();
}

void TFormCercaDistribuzione::reject() {
    // While a search runs the dialog stays open; the user has to interrupt it first.
    if (FRunning)
        return;
    FOkPressed = false;
    // Left without inserting: the grid goes back to what it was, so the system is unchanged.
    if (!(Sistema.Cruciverba.Caselle == AppCaselle)) {
        Sistema.Cruciverba.Caselle = AppCaselle;
        Sistema.Cruciverba.Esplora();
        emit CruciverbaCambiato();
    }
    QDialog::reject();
}
