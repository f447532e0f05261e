/*
 * Checks a list of saved systems against one winning combination typed in, and shows each system's
 * counts by score in a grid. The constructor builds the widgets and lists the file names. Esegui
 * reads the boxes through LeggiVincente and, only when they are accepted, hands the combination to
 * Spoglio, which replaces FRighe and redraws the grid from it. Azzera goes back to the names
 * alone. FRighe and the grid are refilled in the same methods, so Righe() matches what is on
 * screen.
 */
#include "ui/spoglio/formspogliomultiplo.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include "base/interazione.h"
#include "ui/controlli/casselector.h"
#include "ui/spoglio/letturavincente.h"

TFormSpoglioMultiplo::TFormSpoglioMultiplo(const QStringList& file, const QString& cartellaMatrici,
                                           QWidget* genitore)
    : QDialog(genitore), File(file.mid(0, TSpoglioMultiplo::MassimoSistemi)), Matrici(cartellaMatrici) {
    setObjectName(QStringLiteral("FormSpoglioMultiplo"));
    setWindowTitle(QStringLiteral("Spoglio dei Sistemi su disco"));
    // Tested on the list as passed, because File is already cut to the limit: 201 files leave
    // nothing to announce, 202 make showEvent warn.
    Avvisato = file.size() <= TSpoglioMultiplo::MassimoSistemi;
    auto* strati = new QVBoxLayout(this);
    auto* alto = new QHBoxLayout;
    auto* entrata = new QGroupBox(QStringLiteral("Combinazione vincente"), this);
    auto* strEntrata = new QVBoxLayout(entrata);
    Numeri = new TCasSelector(entrata);
    Numeri->setObjectName(QStringLiteral("CasSelector"));
    Numeri->SetTotaleNumeri(10);
    Numeri->SetNumeriPerRiga(10);
    strEntrata->addWidget(Numeri);
    alto->addWidget(entrata);
    alto->addStretch();
    for (const auto& [testo, nome] : {std::pair{QStringLiteral("Esegui"), QStringLiteral("BtnEsegui")},
                                      std::pair{QStringLiteral("Azzera"), QStringLiteral("BtnAzzera")},
                                      std::pair{QStringLiteral("Chiudi"), QStringLiteral("BtnChiudi")}}) {
        auto* b = new QPushButton(testo, this);
        b->setObjectName(nome);
        alto->addWidget(b, 0, Qt::AlignBottom);
    }
    strati->addLayout(alto);
    // The loop keeps no pointers, so the buttons are found again by object name. A name changed in
    // the list above must change here too, or findChild returns null.
    connect(findChild<QPushButton*>(QStringLiteral("BtnEsegui")), &QPushButton::clicked, this,
            [this] { Esegui(); });
    connect(findChild<QPushButton*>(QStringLiteral("BtnAzzera")), &QPushButton::clicked, this,
            &TFormSpoglioMultiplo::Azzera);
    connect(findChild<QPushButton*>(QStringLiteral("BtnChiudi")), &QPushButton::clicked, this,
            &QDialog::accept);
    findChild<QPushButton*>(QStringLiteral("BtnEsegui"))->setDefault(true);

    Griglia = new QTableWidget(11, 12, this);
    Griglia->setObjectName(QStringLiteral("GridSistemi"));
    QStringList intestazioni = {QStringLiteral("Sistemi")};
    // Score p sits in column 11 - p, after the name in column 0. Spoglio places its counts by the
    // same formula.
    for (int p = 10; p >= 0; --p)
        intestazioni << QString::number(p);
    Griglia->setHorizontalHeaderLabels(intestazioni);
    Griglia->verticalHeader()->hide();
    Griglia->verticalHeader()->setDefaultSectionSize(20);
    Griglia->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Griglia->setColumnWidth(0, 230);
    for (int c = 1; c <= 11; ++c)
        Griglia->setColumnWidth(c, 42);
    Griglia->horizontalHeader()->setStretchLastSection(true);
    strati->addWidget(Griglia, 1);
    resize(760, 380);
    // Until a winning combination is checked the grid shows the systems' names only: counts
    // against no numbers would read as results.
    MostraNomi();
}

void TFormSpoglioMultiplo::MostraNomi() {
    FRighe.clear();
    Griglia->clearContents();
    // clearContents removes the items but not the merged cells that a failed row leaves behind, so
    // the spans are cleared separately.
    Griglia->clearSpans();
    const QStringList nomi = File.mid(0, TSpoglioMultiplo::MassimoSistemi);
    // The grid keeps at least 11 rows, so a short list leaves blank rows below the names.
    Griglia->setRowCount(std::max<int>(11, static_cast<int>(nomi.size())));
    for (int r = 0; r < nomi.size(); ++r)
        Griglia->setItem(
            r, 0, new QTableWidgetItem(QFileInfo(nomi[r]).fileName().left(TSpoglioMultiplo::LunghezzaNome)));
}

void TFormSpoglioMultiplo::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!Avvisato) {
        // Set before the message opens, so that showing the dialog again does not repeat the
        // warning.
        Avvisato = true;
        Interazione().Messaggio(QStringLiteral("Si possono controllare al massimo 201 sistemi alla volta: "
                                               "vengono controllati i primi 201."),
                                TTipoMessaggio::Avviso);
    }
}

bool TFormSpoglioMultiplo::Esegui() {
    TCombinazione vincente;
    // On refusal the grid and FRighe keep the previous check's results.
    if (!LeggiVincente(*Numeri, vincente, false))
        return false;
    Spoglio(vincente);
    return true;
}

void TFormSpoglioMultiplo::Azzera() {
    Numeri->ImpostaValori(TCombinazione());
    // This also empties FRighe, so Righe() returns no rows until the next check.
    MostraNomi();
}

void TFormSpoglioMultiplo::Spoglio(const TCombinazione& vincente) {
    TCursoreAttesa attesa;
    FRighe = TSpoglioMultiplo().Spoglio(File, vincente, Matrici);
    Griglia->clearContents();
    // A row merged for an error in the last check may hold counts in this one; without this its
    // first count would stretch over all the others.
    Griglia->clearSpans();
    Griglia->setRowCount(std::max<int>(11, static_cast<int>(FRighe.size())));
    for (int r = 0; r < static_cast<int>(FRighe.size()); ++r) {
        const TRigaSpoglioMultiplo& riga = FRighe[static_cast<std::size_t>(r)];
        Griglia->setItem(r, 0, new QTableWidgetItem(riga.Nome));
        if (!riga.Ok) {
            // The reason across the count columns, in the program's own words.
            auto* motivo = new QTableWidgetItem(riga.Errore);
            motivo->setForeground(QColor(Qt::red));
            Griglia->setItem(r, 1, motivo);
            // One cell covers the 11 count columns, 1 to 11, so the reason is not cut to the width
            // of a single count.
            Griglia->setSpan(r, 1, 1, 11);
            continue;
        }
        for (int p = 10; p >= 0; --p) {
            const int n = riga.Conteggi[static_cast<std::size_t>(p)];
            // Counts below 10 get a leading space: 7 becomes " 7", while 12 stays "12".
            auto* cella = new QTableWidgetItem(n < 10 ? u' ' + QString::number(n) : QString::number(n));
            cella->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Score 10 goes to column 1 and score 0 to column 11, in line with the headings.
            Griglia->setItem(r, 11 - p, cella);
        }
    }
}
