/*
 * Builds the dialog that scores a system's columns against ten typed numbers and shows how many
 * columns reach each score. Esegui is the centre: it reads the boxes, rebuilds the columns from
 * the system, scores them, then refreshes the marked grid and the eleven result fields. Showing
 * the window runs it only when the boxes already hold a valid combination, and Rapporto runs it
 * again before recording its page, whereas Schedine reuses what the last run stored in FColonne,
 * FCombVin and Ris.
 */
#include "ui/spoglio/formspoglio.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <functional>

#include "base/interazione.h"
#include "model/sistema.h"
#include "printing/mmprinter.h"
#include "printing/scritturapdf.h"
#include "printing/stamparapportospoglio.h"
#include "ui/controlli/anteprima.h"
#include "ui/controlli/casselector.h"
#include "ui/controlli/editcruciverba.h"
#include "ui/servizi/aiuto.h"
#include "ui/servizi/sviluppocolonne.h"
#include "ui/spoglio/formcombvincenti.h"
#include "ui/spoglio/letturavincente.h"

TFormSpoglio::TFormSpoglio(TSistema& sistema, int colonnePerSchedina, const QString& cartellaMatrici,
                           QWidget* genitore)
    : QDialog(genitore), Sistema(sistema), ColonnePerSchedina(colonnePerSchedina), Matrici(cartellaMatrici) {
    setObjectName(QStringLiteral("FormSpoglio"));
    setWindowTitle(QStringLiteral("Spoglio del Cruciverba in Memoria"));
    // The winning marks go onto this copy, while Esegui builds the columns from Sistema itself.
    LocCruciverba.Copia(Sistema.Cruciverba);
    LocCruciverba.Esplora();

    auto* strati = new QHBoxLayout(this);
    auto* sinistra = new QVBoxLayout;
    auto* entrata = new QGroupBox(QStringLiteral("Combinazione vincente"), this);
    auto* strEntrata = new QVBoxLayout(entrata);
    Numeri = new TCasSelector(entrata);
    Numeri->setObjectName(QStringLiteral("CasSelector"));
    Numeri->SetTotaleNumeri(10);
    Numeri->SetNumeriPerRiga(10);
    strEntrata->addWidget(Numeri);
    sinistra->addWidget(entrata);

    Griglia = new TEditCruciverba(this);
    Griglia->setObjectName(QStringLiteral("EditCruciverba"));
    Griglia->SetCruciverba(&LocCruciverba);
    Griglia->SetEditSchemaMode(false);
    Griglia->SetModoSpoglio(true);
    // The longer side sets both font and cell size so that the grid stays within about 290 pixels:
    // a side of 13 gives size 8 and cells of 290 / 13 = 22, a side of 20 gives size 7 and cells of
    // 14. The side must be at least 1, since it is the divisor.
    const int lato = std::max(LocCruciverba.Larghezza(), LocCruciverba.Altezza());
    if (lato > 15)
        Griglia->setFont(QFont(QStringLiteral("Small Font"), 7));
    else
        Griglia->setFont(QFont(QStringLiteral("Ms Sans Serif"), lato < 13 ? 10 : 8));
    Griglia->SetDefaultColWidth(290 / lato);
    Griglia->SetDefaultRowHeight(290 / lato);
    Griglia->Ridimensiona();
    sinistra->addWidget(Griglia, 0, Qt::AlignHCenter);
    sinistra->addStretch();
    strati->addLayout(sinistra);

    auto* destra = new QVBoxLayout;
    auto* vincite = new QGroupBox(QStringLiteral("Vincite WinForLife"), this);
    auto* strVincite = new QGridLayout(vincite);
    for (int p = 0; p <= 10; ++p) {
        auto* e = new QLineEdit(vincite);
        e->setObjectName(QStringLiteral("EditPunti%1").arg(p));
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignRight);
        e->setFixedWidth(70);
        // The index is the score itself, which lets Esegui copy Ris.Ris[p] straight into field p.
        Risultati[static_cast<std::size_t>(p)] = e;
        auto* etichetta = new QLabel(QString::number(p) + QStringLiteral(" Punti"), vincite);
        etichetta->setBuddy(e);
        strVincite->addWidget(etichetta, p, 0);
        strVincite->addWidget(e, p, 1);
    }
    destra->addWidget(vincite);
    destra->addStretch();
    // Capturing by reference is enough because the helper is called only inside the constructor;
    // each connection keeps its own copy of the action, which captures just the dialog.
    const auto pulsante = [&](const QString& testo, const QString& nome,
                              const std::function<void()>& azione) {
        auto* b = new QPushButton(testo, this);
        b->setObjectName(nome);
        connect(b, &QPushButton::clicked, this, azione);
        destra->addWidget(b);
        return b;
    };
    // As the default button, it also answers the Enter key.
    pulsante(QStringLiteral("Esegui"), QStringLiteral("BtnEsegui"), [this] { Esegui(); })->setDefault(true);
    pulsante(QStringLiteral("Azzera"), QStringLiteral("BtnAzzera"), [this] { Azzera(); });
    pulsante(QStringLiteral("Schedine"), QStringLiteral("BtnSchedine"), [this] { Schedine(); });
    pulsante(QStringLiteral("Stampa"), QStringLiteral("BtnStampa"), [this] { Stampa(); });
    auto* chiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    chiudi->setObjectName(QStringLiteral("BtnChiudi"));
    connect(chiudi, &QPushButton::clicked, this, &QDialog::accept);
    destra->addWidget(chiudi);
    strati->addLayout(destra);
}

void TFormSpoglio::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    LocCruciverba.ClearEvidenziati();
    TCombinazione c;
    // The silent read keeps a window opened with empty boxes from greeting the user with an error
    // message. The combination read here is dropped, as Esegui reads the boxes again.
    if (LeggiVincente(*Numeri, c, true))
        Esegui();
}

bool TFormSpoglio::Esegui() {
    TCombinazione letta;
    // Reading into a local first means that a refused entry leaves the previous combination,
    // columns and counts untouched.
    if (!LeggiVincente(*Numeri, letta, false))
        return false;
    FCombVin = letta;
    FColonne.Clear();
    Ris = TRisultatoSpoglio();
    Sistema.Cruciverba.Esplora();
    // A failure here does not stop the run: whatever FColonne holds is still scored and displayed,
    // and only the return value tells the caller, which makes Rapporto give up.
    const bool costruite = ImpostaColonne(Sistema, FColonne, Matrici);
    Ris = Spoglia(FColonne, FCombVin);
    LocCruciverba.SetCombVincente(FCombVin);
    for (std::size_t p = 0; p < Risultati.size(); ++p)
        Risultati[p]->setText(QString::number(Ris.Ris[p]));
    Griglia->viewport()->update();
    return costruite;
}

// Clears what is on screen: boxes, grid marks and result fields. FCombVin, FColonne and Ris keep
// the values of the last check.
void TFormSpoglio::Azzera() {
    Numeri->ImpostaValori(TCombinazione());
    LocCruciverba.SetCombVincente(TCombinazione());
    for (QLineEdit* e : Risultati)
        e->clear();
    Griglia->viewport()->update();
}

void TFormSpoglio::Schedine() {
    TFormCombVincenti vincenti(FColonne, FCombVin, Ris.Ris, ColonnePerSchedina, this);
    vincenti.exec();
}

std::optional<TRegistratorePagine> TFormSpoglio::Rapporto() {
    if (!Esegui())
        return std::nullopt;
    QPrinter modello; // an A4 page: the preview prints on the printer the user chooses there
    PreparaStampantePdf(modello, QString());
    TmmPrinter stampante(modello);
    StampaRapportoSpoglio(stampante, Sistema.NomeSistema, FCombVin, LocCruciverba, Ris.Ris);
    // The job is closed before its pages are taken, so that the recording returned is finished.
    stampante.EndDoc();
    return stampante.Pagine();
}

void TFormSpoglio::Stampa() {
    const std::optional<TRegistratorePagine> pagine = Rapporto();
    if (!pagine)
        return;
    TAnteprima anteprima(*pagine, QStringLiteral("Risultati dello spoglio"), nullptr, this);
    // F1 in the preview opens this window's page, which tells how the report is printed.
    if (const QVariant argomento = property("ArgomentoAiuto"); argomento.isValid())
        ImpostaAiuto(&anteprima, argomento.toInt());
    // The call blocks until the preview closes, so the local pages outlive their use.
    anteprima.exec();
}
