/*
 * Builds a dialog that lists the columns of one check by score, then lets the user print or export
 * the table on screen. The constructor enables a button for each score that the given counts say
 * was made and shows the highest through Mostra, which clears the table and scans the whole column
 * list again at each choice. FCurrPunti ties the parts together: it stays at -1 when no score has
 * columns, and exec then gives a message instead of opening the window.
 */
#include "ui/spoglio/formcombvincenti.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "base/cartelle.h"
#include "base/interazione.h"
#include "checking/spoglio.h"
#include "ui/servizi/esportagriglia.h"
#include "ui/servizi/formstampatabella.h"

// The column list is kept by reference and read again at each click, so it must outlive the
// dialog. The counts are used only here, to enable buttons. The playslip size is raised to at
// least 1 because Mostra divides by it: a value of 0 becomes 1, one column per playslip.
TFormCombVincenti::TFormCombVincenti(const T_GestoreListaColonne& colonne, const TCombinazione& vincente,
                                     const TConteggi& ris, int colonnePerSchedina, QWidget* genitore)
    : QDialog(genitore), Colonne(colonne), Vincente(vincente),
      ColonnePerSchedina(std::max(1, colonnePerSchedina)) {
    setObjectName(QStringLiteral("FormCombVincenti"));
    setWindowTitle(QStringLiteral("Visualizzazione Combinazioni Vincenti"));
    auto* strati = new QVBoxLayout(this);
    auto* riga = new QHBoxLayout;
    riga->addWidget(new QLabel(QStringLiteral("Combinazioni con Punti : "), this));
    Punti = new QButtonGroup(this);
    Punti->setExclusive(true);
    for (int p = 0; p <= 10; ++p) {
        auto* b = new QPushButton(QString::number(p), this);
        b->setObjectName(QStringLiteral("BtnPunti%1").arg(p));
        b->setCheckable(true);
        b->setFixedWidth(30);
        b->setEnabled(ris[static_cast<std::size_t>(p)] > 0);
        // The score doubles as the button's id, so idClicked can pass it straight to Mostra and
        // button(p) finds it again below.
        Punti->addButton(b, p);
        riga->addWidget(b);
    }
    riga->addStretch();
    strati->addLayout(riga);
    Tabella = new QTableWidget(0, 2, this);
    Tabella->setObjectName(QStringLiteral("GridCombinazioni"));
    Tabella->setHorizontalHeaderLabels({QStringLiteral("Combinazione"), QStringLiteral("Sch.")});
    Tabella->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tabella->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    Tabella->verticalHeader()->setDefaultSectionSize(20);
    Tabella->setFont(QFont(QStringLiteral("Courier New"), 10));
    strati->addWidget(Tabella, 1);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    auto* stampa = new QPushButton(QStringLiteral("Stampa tabella"), this);
    stampa->setObjectName(QStringLiteral("BtnStampa"));
    auto* esporta = new QPushButton(QStringLiteral("Exporta in excel"), this);
    esporta->setObjectName(QStringLiteral("BtnEsporta"));
    auto* chiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    chiudi->setObjectName(QStringLiteral("BtnChiudi"));
    pulsanti->addWidget(stampa);
    pulsanti->addWidget(esporta);
    pulsanti->addWidget(chiudi);
    strati->addLayout(pulsanti);
    connect(Punti, &QButtonGroup::idClicked, this, &TFormCombVincenti::Mostra);
    connect(stampa, &QPushButton::clicked, this, [this] {
        StampaGriglia(*Tabella, QStringLiteral("Stampa delle combinazioni vincenti del sistema"));
    });
    connect(esporta, &QPushButton::clicked, this, &TFormCombVincenti::Esporta);
    connect(chiudi, &QPushButton::clicked, this, &QDialog::accept);
    resize(520, 460);

    // The highest score with columns is shown first.
    for (int p = 0; p <= 10; ++p)
        if (Punti->button(p)->isEnabled())
            FCurrPunti = p;
    // The loop runs upwards and keeps the last enabled score: with columns at 3, 6 and 7 it ends
    // on 7. Checking a button from code does not emit idClicked, so the table has to be filled by
    // an explicit call.
    if (FCurrPunti >= 0) {
        Punti->button(FCurrPunti)->setChecked(true);
        Mostra(FCurrPunti);
    }
}

// The test sits in exec alone; opening the dialog with show() would bypass it and present an empty
// table.
int TFormCombVincenti::exec() {
    if (!HaVincite()) {
        Interazione().Messaggio(QStringLiteral("Non ci sono combinazioni vincenti"));
        return QDialog::Rejected;
    }
    return QDialog::exec();
}

void TFormCombVincenti::Mostra(int punti) {
    TCursoreAttesa attesa;
    FCurrPunti = punti;
    Tabella->setRowCount(0);
    int c = 1;
    int s = 1;
    for (const T_Colonna& col : Colonne) {
        if (PuntiColonna(col, Vincente) == punti) {
            QString testo;
            for (int i = 0; i < LunghezzaColonna(col); ++i) {
                const int n = col[static_cast<std::size_t>(i)];
                // Numbers below 10 get a leading space, so 5 and 12 become " 5 12 " and line up in
                // the fixed-width font.
                testo += (n < 10 ? QStringLiteral(" ") : QString()) + QString::number(n) + u' ';
            }
            const int r = Tabella->rowCount();
            Tabella->insertRow(r);
            Tabella->setItem(r, 0, new QTableWidgetItem(testo));
            auto* schedina = new QTableWidgetItem(QString::number(s));
            schedina->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            Tabella->setItem(r, 1, schedina);
        }
        // The playslip number advances for every column, matching or not, because it depends on
        // the position in the full list. It moves on after the row is written: with 2 columns per
        // playslip, columns 1 and 2 are on playslip 1 and column 3 is on 2.
        if (c % ColonnePerSchedina == 0)
            ++s;
        ++c;
    }
    if (Tabella->rowCount() > 0)
        Tabella->scrollToTop();
}

void TFormCombVincenti::Esporta() {
    EsportaGriglia(*Tabella, true, CartellaDati());
}
