/*
 * Builds a pool of numbers from four bars and hands it to the placement shared with the base
 * dialog. Moving a bar rewrites its read-only box and the total. Inserisci reads the fixed
 * numbers, refuses a total above the capacity or statistics without a valid draw, and then calls
 * ComponiPool. The fixed numbers sit in the pool while it is composed, so that no source picks
 * them again, and are taken out just before Piazza, which receives them separately. A successful
 * placement accepts the dialog; a refusal leaves it open.
 */
#include "ui/inserimento/forminserimentoautomatico.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QShowEvent>
#include <QSlider>

#include <algorithm>

#include "archive/gestore20numeri.h"
#include "base/interazione.h"
#include "model/casuale.h"
#include "model/gioco.h"
#include "ui/controlli/graphnumselector.h"
#include "ui/servizi/adattaform.h"
#include "ui/servizi/aiuto.h"
#include "ui/servizi/argomentiaiuto.h"

namespace {

// Adds the first numbers of the events in their sorted order until `quanti` more are in the pool;
// numbers already there are passed over without counting.
void AggiungiPrimi(TCombinazione& pool, TGestoreEventi& eventi, std::int32_t ordinamento, int quanti) {
    if (quanti <= 0)
        return;
    // ComponiPool passes the same events three times, so each call sorts them again by its own
    // criterion; the direction is the one set there in Crescente.
    eventi.TipoOrdinamento = ordinamento;
    eventi.Sort();
    // The target is relative to what the pool holds on entry: with 6 numbers inside and `quanti`
    // 5, the loop stops at 11. If the events run out first, the pool simply stays shorter.
    const int obiettivo = pool.NumeroDiNumeri + quanti;
    for (const TEvento& e : eventi.Eventi) {
        if (pool.NumeroDiNumeri >= obiettivo)
            break;
        // Codice counts from 0 and the pool from 1, so event 0 is number 1.
        pool.Aggiungi(static_cast<std::uint8_t>(e.Codice + 1));
    }
}

} // namespace

TFormInserimentoAutomatico::TFormInserimentoAutomatico(TSistema& sistema, const TArchivio& archivio,
                                                       std::function<void()> aggiornaGriglia,
                                                       QWidget* genitore)
    : TFormNumeriDaInserire(sistema, std::move(aggiornaGriglia), genitore), Archivio(archivio) {
    setObjectName(QStringLiteral("FormInserimentoAutomatico"));
    setWindowTitle(QStringLiteral("Inserimento Automatico dei Numeri"));
    ProSelector->SetDefaultColWidth(40);
    ProSelector->SetDefaultRowHeight(30);
    // The pool comes from the bars alone: picks on the board would play no part, so it is not shown.
    ProSelector->hide();
    // The starting values ask for 3 + 5 + 5 + 4 = 17 numbers, before the fixed ones.
    TrackCaso =
        Traccia(QStringLiteral("Numeri a Caso"), QStringLiteral("TrackCaso"), QStringLiteral("EditCaso"), 3);
    TrackFreq = Traccia(QStringLiteral("Numeri più Frequenti"), QStringLiteral("TrackFreq"),
                        QStringLiteral("EditFreq"), 5);
    TrackRit = Traccia(QStringLiteral("Numeri più Ritardati"), QStringLiteral("TrackRit"),
                       QStringLiteral("EditRit"), 5);
    TrackConv = Traccia(QStringLiteral("Numeri più Convenienti"), QStringLiteral("TrackConv"),
                        QStringLiteral("EditConv"), 4);
    ImpostaAiuto(this, AiutoInserimentoAutomatico);
    AdattaForm(this);
}

QSlider* TFormInserimentoAutomatico::Traccia(const QString& titolo, const QString& nome,
                                             const QString& nomeBox, int predefinito) {
    auto* gruppo = new QGroupBox(titolo, this);
    auto* traccia = new QSlider(Qt::Horizontal, gruppo);
    traccia->setObjectName(nome);
    traccia->setRange(0, NumeriDelGioco);
    traccia->setTickPosition(QSlider::TicksBelow);
    traccia->setValue(predefinito);
    auto* box = new QLineEdit(gruppo);
    box->setObjectName(nomeBox);
    box->setReadOnly(true);
    box->setFixedWidth(36);
    box->setText(QString::number(predefinito));
    auto* riga = new QHBoxLayout(gruppo);
    riga->addWidget(traccia);
    riga->addWidget(box);
    Corpo->addWidget(gruppo);
    // Connected after setValue: a signal during construction would reach Totale, which reads all
    // four bar pointers while the later ones are still unassigned.
    connect(traccia, &QSlider::valueChanged, this, [this, box](int valore) {
        box->setText(QString::number(valore));
        AggiornaTotale();
    });
    return traccia;
}

// Emitting by hand runs the connected lambda even for a bar whose value has not changed, where
// setValue would stay silent. The base class then explores the grid and computes the total again.
void TFormInserimentoAutomatico::showEvent(QShowEvent* e) {
    // The bars may have been restored before showing: their boxes follow them.
    for (QSlider* t : {TrackCaso, TrackFreq, TrackRit, TrackConv})
        emit t->valueChanged(t->value());
    TFormNumeriDaInserire::showEvent(e);
}

// Each source adds only numbers not yet in the pool, so the requests add up: 2 fixed numbers with
// the bars at 3, 5, 5 and 4 give 19.
int TFormInserimentoAutomatico::Totale() const {
    return NumFisse() + TrackCaso->value() + TrackFreq->value() + TrackRit->value() + TrackConv->value();
}

TCombinazione TFormInserimentoAutomatico::ComponiPool(const TArchivio& archivio, const TCombinazione& fisse,
                                                      int caso, int ritardati, int frequenti,
                                                      int convenienti) {
    TGestore20Numeri statistiche(archivio);
    statistiche.AnalizzaArchivio();
    TGestoreEventi& eventi = statistiche.GestoreEventi;
    // Descending order brings the highest values to the front, which is where AggiungiPrimi takes
    // its numbers.
    eventi.Crescente = false;

    TCombinazione pool = fisse;
    // Distinct random numbers; at most 20 exist, so a larger request stops there.
    const int casuali = std::min(NumeriDelGioco, caso + fisse.NumeroDiNumeri);
    // A repeated draw leaves the count as it is, so the loop runs until enough distinct numbers
    // are in: with 2 fixed numbers and `caso` 3 it stops at 5. Without the limit of 20 it could
    // never end.
    while (pool.NumeroDiNumeri < casuali)
        pool.Aggiungi(static_cast<std::uint8_t>(1 + GeneratoreCasuale().Intero(NumeriDelGioco)));
    // The order decides who gets a shared number: one that leads both delays and frequencies is
    // taken here, and the frequencies go on to their next.
    AggiungiPrimi(pool, eventi, TGestoreEventi::PerAssenza, ritardati);
    AggiungiPrimi(pool, eventi, TGestoreEventi::PerUscite, frequenti);
    AggiungiPrimi(pool, eventi, TGestoreEventi::PerIC, convenienti);
    return pool;
}

void TFormInserimentoAutomatico::Inserisci() {
    TCombinazione fisse;
    if (!LeggiFisse(fisse))
        return;
    // A total equal to the capacity passes: with room for 14, 14 goes on and 15 is refused.
    if (Capacita() < Totale()) {
        Interazione().Messaggio(QStringLiteral("La quantità di numeri selezionata è superiore a quella che "
                                               "può essere contenuta nel cruciverba."),
                                TTipoMessaggio::Avviso);
        return;
    }
    // Frequency, delay and IC come from the archive's draws: without any they would pick 1, 2, 3...
    const bool statistiche = TrackFreq->value() + TrackRit->value() + TrackConv->value() > 0;
    // An archive holding only invalid draws counts as empty. With the three statistics bars at 0
    // the check is skipped, and random numbers alone need no archive.
    if (statistiche && std::none_of(Archivio.Estrazioni.begin(), Archivio.Estrazioni.end(),
                                    [](const TEstrazione& e) { return e.Valida(); })) {
        Interazione().Messaggio(
            QStringLiteral(
                "L'archivio delle estrazioni è vuoto: i numeri più frequenti, più ritardati o più "
                "convenienti "
                "si scelgono sui concorsi dell'archivio. Per riempirlo: \"Aggiornamento delle Estrazioni\" "
                "dal "
                "servizio, l'importazione da un file CSV, oppure \"Aggiornamento Estrazioni\" per inserire i "
                "concorsi a mano."),
            TTipoMessaggio::Avviso);
        return;
    }
    // Seeded here because ComponiPool draws without seeding the generator itself.
    GeneratoreCasuale().InizializzaDaOrologio();
    const TCursoreAttesa attesa;
    TCombinazione pool = ComponiPool(Archivio, fisse, TrackCaso->value(), TrackRit->value(),
                                     TrackFreq->value(), TrackConv->value());
    pool.Differenza(fisse);
    if (Piazza(pool, fisse, true))
        accept();
}
