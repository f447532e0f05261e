/*
 * Runs the archive analysis and spreads its results for each number over a table, a bar chart and
 * a summary line. The constructor builds the widgets and ends with CaricaDati, which can be called
 * again to rebuild all three from the archive held by reference. Printing and exporting are handed
 * the table widget, not the analysis. An event's code is the index shared by the table rows and
 * the chart arrays.
 */
#include "ui/archivio/form20numeri.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>

#include "archive/gestore20numeri.h"
#include "base/cartelle.h"
#include "base/interazione.h"
#include "base/numeriitaliani.h"
#include "ui/archivio/graficonumeri.h"
#include "ui/servizi/esportagriglia.h"
#include "ui/servizi/formstampatabella.h"

TForm20Numeri::TForm20Numeri(const TArchivio& archivio, QWidget* genitore)
    : QDialog(genitore), Archivio(archivio) {
    setObjectName(QStringLiteral("Form20Numeri"));
    setWindowTitle(QStringLiteral("Analisi dei 20 numeri WinForLife"));
    auto* layout = new QVBoxLayout(this);
    Sintesi = new QLabel(this);
    Sintesi->setObjectName(QStringLiteral("Sintesi"));
    Sintesi->setWordWrap(true);
    layout->addWidget(Sintesi);
    auto* corpo = new QHBoxLayout;
    Tabella = new QTableWidget(0, 6, this);
    Tabella->setObjectName(QStringLiteral("Tabella"));
    Tabella->setHorizontalHeaderLabels({QStringLiteral("Numero"), QStringLiteral("Uscite"),
                                        QStringLiteral("Frequenza"), QStringLiteral("Rit. Att."),
                                        QStringLiteral("Rit. Max"), QStringLiteral("IC")});
    Tabella->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tabella->setSelectionBehavior(QAbstractItemView::SelectRows);
    Tabella->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Tabella->setMinimumWidth(430);
    Grafico = new TGraficoNumeri(this);
    corpo->addWidget(Tabella);
    // The stretch of 1 gives the chart the extra width when the window grows.
    corpo->addWidget(Grafico, 1);
    layout->addLayout(corpo);
    auto* pulsanti = new QDialogButtonBox(this);
    QPushButton* stampa =
        pulsanti->addButton(QStringLiteral("&Stampa tabella"), QDialogButtonBox::ActionRole);
    stampa->setObjectName(QStringLiteral("BtnStampa"));
    QPushButton* esporta =
        pulsanti->addButton(QStringLiteral("&Exporta in excel"), QDialogButtonBox::ActionRole);
    esporta->setObjectName(QStringLiteral("BtnEsporta"));
    QPushButton* chiudi = pulsanti->addButton(QStringLiteral("&Chiudi"), QDialogButtonBox::RejectRole);
    chiudi->setObjectName(QStringLiteral("Chiudi"));
    connect(stampa, &QPushButton::clicked, this,
            [this] { StampaGriglia(*Tabella, QStringLiteral("Statistiche WinForLife sui 20 Numeri")); });
    connect(esporta, &QPushButton::clicked, this, [this] { EsportaGriglia(*Tabella, true, CartellaDati()); });
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(pulsanti);
    resize(900, 560);
    // Has to come after the widgets are built, because it writes to Tabella, Grafico and Sintesi.
    CaricaDati();
}

void TForm20Numeri::CaricaDati() {
    TCursoreAttesa attesa;
    // Dropping the rows deletes their items, so a repeated call starts from an empty table.
    Tabella->setRowCount(0);
    TGestore20Numeri analisi(Archivio);
    analisi.AnalizzaArchivio();
    // This count is the base passed to both IC and Frequenza, and 0 selects the text for an empty
    // archive below.
    EstrazioniValide = analisi.GestoreEventi.NumeroDiEventi;
    std::array<int, 20> uscite{};
    std::array<int, 20> ritardi{};
    Tabella->setRowCount(20);
    for (const TEvento& e : analisi.GestoreEventi.Eventi) {
        // Codes count from 0: code 0 is number 1 on row 0, code 19 is number 20 on row 19. The
        // code also indexes the two 20-element arrays without a check, so it must stay within
        // 0..19.
        const int riga = e.Codice;
        const int numero = e.Codice + 1;
        const double ic = e.IC(EstrazioniValide);
        // The colour test below reads this two-decimal text and not ic, so the colour follows the
        // figure on screen: a text that starts with 0, such as "0,87", keeps the normal colour.
        const QString testoIc = FormattaDecimale(ic, 2);
        const QStringList celle{numero < 10 ? QString(u' ' + QString::number(numero))
                                            : QString::number(numero),
                                QString::number(e.Uscite),
                                FormattaDecimale(e.Frequenza(EstrazioniValide), 2),
                                QString::number(e.SettimaneDiAssenza),
                                QString::number(e.MassimaAssenza),
                                testoIc};
        // An IC of 1 or more marks an overdue number.
        const bool rosso = !testoIc.trimmed().startsWith(u'0');
        for (int c = 0; c < celle.size(); ++c) {
            auto* cella = new QTableWidgetItem(celle[c]);
            cella->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (rosso)
                cella->setForeground(Qt::red);
            // The table takes ownership of the item and frees it when the rows are cleared.
            Tabella->setItem(riga, c, cella);
        }
        uscite[static_cast<std::size_t>(riga)] = e.Uscite;
        ritardi[static_cast<std::size_t>(riga)] = e.SettimaneDiAssenza;
    }
    // The arrays start at zero, so a number without an event would be passed to the chart as 0
    // draws and 0 delay.
    Grafico->Imposta(uscite, ritardi);
    // A new installation has no draws yet: say so, and where they come from.
    Sintesi->setText(
        EstrazioniValide > 0
            ? QStringLiteral("Concorsi analizzati: %1").arg(EstrazioniValide)
            : QStringLiteral(
                  "L'archivio delle estrazioni è vuoto. Per riempirlo: \"Aggiornamento delle Estrazioni\" "
                  "dal servizio, l'importazione da un file CSV, oppure \"Aggiornamento Estrazioni\" "
                  "per inserire i concorsi a mano."));
    Tabella->selectRow(0);
}
