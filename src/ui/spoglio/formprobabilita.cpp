/*
 * Runs a probability count for a played system on a background thread and shows its figures in
 * tables, labels and a chart, with a printable report. The first show starts the count through
 * Avvia; progress and the end come back as queued calls to Avanzamento and Finito, which run on
 * the window's thread. Finito joins the thread before Riempi reads the result, and only then do
 * Pronto and the print button open the way to Rapporto. Closing the window or destroying it goes
 * through Ferma, so the thread never outlives the members it uses.
 */
#include "ui/spoglio/formprobabilita.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include "archive/archivio.h"
#include "printing/mmprinter.h"
#include "printing/scritturapdf.h"
#include "printing/stampaprobabilita.h"
#include "ui/controlli/anteprima.h"
#include "ui/servizi/aiuto.h"
#include "ui/servizi/argomentiaiuto.h"
#include "ui/spoglio/graficomigliore.h"

namespace {

QTableWidget* Tabella(const QString& nome, const QStringList& intestazioni, int righe, QWidget* genitore) {
    auto* t = new QTableWidget(righe, static_cast<int>(intestazioni.size()), genitore);
    t->setObjectName(nome);
    t->setHorizontalHeaderLabels(intestazioni);
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Wide enough for every column: the figures are read side by side.
    t->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return t;
}

// The row must already exist in the table, since setItem does not add one; Riempi therefore
// inserts a row before filling it.
void ScriviRiga(QTableWidget* t, int riga, const QStringList& celle) {
    for (int c = 0; c < celle.size(); ++c) {
        auto* voce = new QTableWidgetItem(celle[c]);
        voce->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        t->setItem(riga, c, voce);
    }
}

} // namespace

// The played columns are worked out once here and kept as a member, because the thread reads them
// after the constructor has returned. Without an archive, or with one that has no draws, Quote
// stays empty and the return label remains hidden.
TFormProbabilita::TFormProbabilita(const std::vector<TMaschera>& voci, TMaschera numeri,
                                   const QString& nomeSistema, const TArchivio* archivio, double costo,
                                   QWidget* genitore)
    : QDialog(genitore), Colonne(TCalcoloProbabilita::ColonneGiocate(voci)), Numeri(numeri),
      NomeSistema(nomeSistema), Costo(costo) {
    setObjectName(QStringLiteral("FormProbabilita"));
    setWindowTitle(QStringLiteral("Probabilità del sistema"));
    if (archivio != nullptr && !archivio->Estrazioni.empty())
        Quote = TProbabilita::QuoteMedie(*archivio);

    auto* strati = new QVBoxLayout(this);
    LabelColonne = new QLabel(TProbabilita::TestoColonne(static_cast<std::int64_t>(Colonne.size())), this);
    LabelColonne->setObjectName(QStringLiteral("LabelColonne"));
    strati->addWidget(LabelColonne);

    auto* centro = new QHBoxLayout;
    auto* sinistra = new QVBoxLayout;
    TabellaPunti = Tabella(QStringLiteral("TabellaPunti"),
                           {QStringLiteral("Punti"), QStringLiteral("Colonne attese"),
                            QStringLiteral("Almeno una colonna"), QStringLiteral("Frequenza"),
                            QStringLiteral("La migliore colonna"), QStringLiteral("Frequenza")},
                           11, this);
    sinistra->addWidget(TabellaPunti, 1);
    LabelVincita = new QLabel(this);
    LabelVincita->setObjectName(QStringLiteral("LabelVincita"));
    LabelGaranzia = new QLabel(this);
    LabelGaranzia->setObjectName(QStringLiteral("LabelGaranzia"));
    sinistra->addWidget(LabelVincita);
    sinistra->addWidget(LabelGaranzia);
    centro->addLayout(sinistra, 3);

    auto* destra = new QVBoxLayout;
    auto* gruppoGrafico = new QGroupBox(QStringLiteral("Punteggio della colonna migliore"), this);
    auto* strGrafico = new QVBoxLayout(gruppoGrafico);
    Grafico = new TGraficoMigliore(gruppoGrafico);
    Grafico->setObjectName(QStringLiteral("GraficoMigliore"));
    strGrafico->addWidget(Grafico);
    destra->addWidget(gruppoGrafico, 3);
    TabellaPresenti = Tabella(QStringLiteral("TabellaPresenti"),
                              {QStringLiteral("Numeri del sistema estratti"), QStringLiteral("Estrazioni"),
                               QStringLiteral("Minimo garantito")},
                              0, this);
    destra->addWidget(TabellaPresenti, 2);
    centro->addLayout(destra, 2);
    strati->addLayout(centro, 1);

    LabelRitorno = new QLabel(this);
    LabelRitorno->setObjectName(QStringLiteral("LabelRitorno"));
    LabelRitorno->setVisible(Quote.has_value());
    strati->addWidget(LabelRitorno);

    auto* pulsanti = new QHBoxLayout;
    Barra = new QProgressBar(this);
    Barra->setObjectName(QStringLiteral("ProgressBar"));
    // The bar is scaled in draws, so the count reported by the workers is its value without
    // conversion.
    Barra->setRange(0, TProbabilita::Estrazioni);
    Barra->setValue(0);
    pulsanti->addWidget(Barra, 1);
    BtnAnnulla = new QPushButton(QStringLiteral("Annulla"), this);
    BtnAnnulla->setObjectName(QStringLiteral("BtnAnnulla"));
    BtnStampa = new QPushButton(QStringLiteral("Stampa"), this);
    BtnStampa->setObjectName(QStringLiteral("BtnStampa"));
    BtnStampa->setEnabled(false);
    auto* aiuto = new QPushButton(QStringLiteral("Aiuto"), this);
    aiuto->setObjectName(QStringLiteral("BtnAiuto"));
    auto* chiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    chiudi->setObjectName(QStringLiteral("BtnChiudi"));
    pulsanti->addWidget(BtnAnnulla);
    pulsanti->addWidget(BtnStampa);
    pulsanti->addWidget(aiuto);
    pulsanti->addWidget(chiudi);
    strati->addLayout(pulsanti);
    resize(1100, 560);

    connect(BtnAnnulla, &QPushButton::clicked, this, &TFormProbabilita::Annulla);
    connect(BtnStampa, &QPushButton::clicked, this, &TFormProbabilita::Stampa);
    // Connected to this class's own reject, which stops the thread first. Escape and the window's
    // close button arrive at the same override.
    connect(chiudi, &QPushButton::clicked, this, &TFormProbabilita::reject);
    ImpostaAiuto(this, AiutoProbabilita, aiuto);
}

// Destroying a std::thread that is still joinable ends the program, and the thread's lambda uses
// this object, so it has to be joined before the members go.
TFormProbabilita::~TFormProbabilita() {
    Ferma();
}

// A window can receive several show events, for instance when it is restored after being
// minimised; the flag lets only the first one start the count.
void TFormProbabilita::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!Avviato)
        Avvia();
}

void TFormProbabilita::Avvia() {
    if (Avviato)
        return;
    // Set before the thread starts and not cleared afterwards, so a dialog counts once. A second
    // start could assign over a joinable thread, which ends the program.
    Avviato = true;
    // The count runs on its own thread (and one more worker per core), so the window stays live;
    // progress and the end are handed back to the window's thread.
    Lavoro = std::thread([this] {
        const bool completo = Calcolo.Calcola(Colonne, Numeri, [this](std::int32_t fatte, std::int32_t) {
            // This callback runs off the window's thread, where widgets must not be touched. The
            // queued call carries its own copy of the number and does not make the worker wait.
            QMetaObject::invokeMethod(
                this, [this, fatte] { Avanzamento(fatte); }, Qt::QueuedConnection);
            return true;
        });
        QMetaObject::invokeMethod(
            this, [this, completo] { Finito(completo); }, Qt::QueuedConnection);
    });
}

void TFormProbabilita::Avanzamento(int fatte) {
    // Reports of two workers may arrive out of order: the bar only moves forward.
    if (fatte > Barra->value())
        Barra->setValue(fatte);
}

// The stop request comes before the join, otherwise the window would freeze for the rest of the
// count. The join cannot deadlock on the reports, since they are queued and nobody waits for them
// to be handled. Once joined, the thread is no longer joinable and another call does nothing.
void TFormProbabilita::Ferma() {
    if (Lavoro.joinable()) {
        Calcolo.Interrompi();
        Lavoro.join();
    }
}

// Runs on the window's thread after Calcola has returned, so the join is short. Ferma may have
// joined already by the time this queued call is delivered, hence the check. Joining first also
// guarantees that the worker's writes are visible when the result is read.
void TFormProbabilita::Finito(bool completo) {
    if (Lavoro.joinable())
        Lavoro.join();
    BtnAnnulla->setEnabled(false);
    if (completo) {
        Pronto = true;
        Barra->setValue(TProbabilita::Estrazioni);
        Riempi();
        BtnStampa->setEnabled(true);
    }
    // Emitted after the tables are filled and Pronto is set, so a receiver of a completed count
    // can ask for Rapporto() at once. After a stopped count it is emitted before the dialog
    // closes.
    emit CalcoloFinito(completo);
    // Stopped by the user: nothing to show.
    if (!completo)
        QDialog::reject();
}

// Only asks the count to stop and returns without waiting; the window closes later, when Finito
// arrives with false.
void TFormProbabilita::Annulla() {
    if (Lavoro.joinable())
        Calcolo.Interrompi();
}

void TFormProbabilita::reject() {
    Ferma();
    QDialog::reject();
}

// Must run after the thread has been joined, because it reads the result the worker filled in.
// Scores go from best to worst: 10 points land in row 0, 7 in row 3 and 0 in row 10.
void TFormProbabilita::Riempi() {
    const TProbabilita& f = Calcolo.Risultato();
    for (int punti = 10; punti >= 0; --punti)
        ScriviRiga(TabellaPunti, 10 - punti, f.RigaPunti(punti));
    LabelVincita->setText(f.TestoVincita());
    LabelGaranzia->setText(f.TestoGaranzia());
    TabellaPresenti->setRowCount(0);
    for (int h = 0; h <= 10; ++h)
        if (f.Presenti[static_cast<std::size_t>(h)].Estrazioni > 0) {
            // Counts of drawn numbers that never occurred get no row, so the row index is taken
            // from the table and not from h.
            TabellaPresenti->insertRow(TabellaPresenti->rowCount());
            ScriviRiga(TabellaPresenti, TabellaPresenti->rowCount() - 1, f.RigaPresenti(h));
        }
    Grafico->ImpostaFigure(f);
    // Without average prizes Ritorno stays empty, and the report receives that empty list.
    if (Quote) {
        Ritorno = f.RigheRitorno(*Quote, Costo);
        LabelRitorno->setText(Ritorno.join(QStringLiteral("    ")));
    }
}

// Gives nothing until a count has completed. The report is drawn with the same result and return
// lines as the window, and the document is ended before its recorded pages are taken.
std::optional<TRegistratorePagine> TFormProbabilita::Rapporto() const {
    if (!Pronto)
        return std::nullopt;
    QPrinter modello; // an A4 page: the preview prints on the printer the user chooses there
    PreparaStampantePdf(modello, QString());
    TmmPrinter stampante(modello);
    StampaProbabilita(stampante, NomeSistema, Calcolo.Risultato(), Ritorno);
    stampante.EndDoc();
    return stampante.Pagine();
}

void TFormProbabilita::Stampa() {
    const std::optional<TRegistratorePagine> pagine = Rapporto();
    // The button is disabled until the figures are ready; this covers a call made by any other
    // route.
    if (!pagine)
        return;
    TAnteprima anteprima(*pagine, QStringLiteral("Probabilità del sistema"), nullptr, this);
    // F1 in the preview opens this window's page, which tells how to read the report.
    ImpostaAiuto(&anteprima, AiutoProbabilita);
    anteprima.exec();
}
