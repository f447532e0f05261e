/*
 * Edits the summary sheet's font and colours directly in the shared configuration, keeping a copy
 * of the opening values for the way back. A chosen font is stored at once, while the colours stay
 * in their panels until Memorizza collects them for a preview or for OK. Accepting saves the
 * configuration, and rejecting overwrites the edited values with the copy.
 */
#include "ui/stampa/formpersonalizzaprospetto.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/configurazione.h"
#include "base/interazione.h"
#include "ui/servizi/aiuto.h"
#include "ui/servizi/argomentiaiuto.h"
#include "ui/stampa/formimpostatabulato.h"
#include "ui/stampa/pannellocolore.h"

// AppProspetto is copied in the initialiser list, before anything can be edited, while
// Configurazione is a reference to the live object. That difference is what makes the undo in
// reject possible.
TFormPersonalizzaProspetto::TFormPersonalizzaProspetto(TConfigurazione& configurazione, QWidget* genitore)
    : QDialog(genitore), Configurazione(configurazione), AppProspetto(configurazione.ImpProspetto) {
    setObjectName(QStringLiteral("FormPersonalizzaProspetto"));
    setWindowTitle(QStringLiteral("Personalizzazione del Prospetto"));
    auto* strati = new QVBoxLayout(this);

    auto* carattere = new QGroupBox(QStringLiteral("Carattere del commento"), this);
    auto* g = new QGridLayout(carattere);
    LNomeFont = new QLabel(carattere);
    LNomeFont->setObjectName(QStringLiteral("LNomeFont"));
    LDimFont = new QLabel(carattere);
    LDimFont->setObjectName(QStringLiteral("LDimFont"));
    LStile = new QLabel(carattere);
    LStile->setObjectName(QStringLiteral("LStile"));
    PanelColorFont = new TPannelloColore(carattere);
    PanelColorFont->setObjectName(QStringLiteral("PanelColorFont"));
    BtnModifica = new QPushButton(QStringLiteral("&Modifica..."), carattere);
    BtnModifica->setObjectName(QStringLiteral("BtnModifica"));
    BtnModifica->setAutoDefault(false);
    g->addWidget(new QLabel(QStringLiteral("Nome :"), carattere), 0, 0);
    g->addWidget(LNomeFont, 0, 1);
    g->addWidget(BtnModifica, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Dimensione :"), carattere), 1, 0);
    g->addWidget(LDimFont, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Stile :"), carattere), 2, 0);
    g->addWidget(LStile, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Colore :"), carattere), 3, 0);
    g->addWidget(PanelColorFont, 3, 1);
    strati->addWidget(carattere);

    auto* bordi = new QGroupBox(QStringLiteral("Colore dei bordi"), this);
    auto* gb = new QGridLayout(bordi);
    PanelBordiIntestazione = new TPannelloColore(bordi);
    PanelBordiIntestazione->setObjectName(QStringLiteral("PanelBordiIntestazione"));
    PanelBordiCommento = new TPannelloColore(bordi);
    PanelBordiCommento->setObjectName(QStringLiteral("PanelBordiCommento"));
    gb->addWidget(new QLabel(QStringLiteral("Intestazione :"), bordi), 0, 0);
    gb->addWidget(PanelBordiIntestazione, 0, 1);
    gb->addWidget(new QLabel(QStringLiteral("Commento :"), bordi), 1, 0);
    gb->addWidget(PanelBordiCommento, 1, 1);
    gb->setColumnStretch(2, 1);
    strati->addWidget(bordi);

    auto* pulsanti =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    pulsanti->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annulla"));
    pulsanti->button(QDialogButtonBox::Help)->setText(QStringLiteral("Aiuto"));
    BtnAnteprima = pulsanti->addButton(QStringLiteral("Anteprima"), QDialogButtonBox::ActionRole);
    BtnAnteprima->setObjectName(QStringLiteral("BtnAnteprima"));
    strati->addWidget(pulsanti);
    connect(pulsanti, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(BtnAnteprima, &QPushButton::clicked, this, [this] {
        // The preview callback takes no arguments, so the panels' colours must be in the
        // configuration before it runs.
        Memorizza();
        // The callback is optional: calling an empty std::function would throw.
        if (Anteprima)
            Anteprima();
    });
    connect(BtnModifica, &QPushButton::clicked, this, [this] {
        // Starts from the live font and not from the opening copy, so a second change builds on
        // the first.
        TFont font = Configurazione.ImpProspetto.FontCommento;
        if (!TFormImpostaTabulato::ScegliFont()(font, this))
            return;
        // A choice of 24 points is stored as 16, and one of 12 stays 12. The limit applies only to
        // a newly chosen font; a larger size already in the configuration is left until the user
        // changes it.
        font.Dimensione = qMin(font.Dimensione, DimensioneMassima);
        // The chooser's colour is discarded, as the panel's colour is the one Memorizza writes
        // later.
        font.Colore = Configurazione.ImpProspetto.FontCommento.Colore;
        Configurazione.ImpProspetto.FontCommento = font;
        MostraFont();
    });
    ImpostaAiuto(this, AiutoProspetto, pulsanti->button(QDialogButtonBox::Help));

    PanelColorFont->ImpostaColore(AppProspetto.FontCommento.Colore);
    PanelBordiCommento->ImpostaColore(AppProspetto.ColoreBordiCommento);
    PanelBordiIntestazione->ImpostaColore(AppProspetto.ColoreBordiIntestazione);
    MostraFont();
}

// Reads the live configuration, so a new font has to be stored there before this is called. A bold
// underlined font shows an empty style, where NomeStile alone would answer "Grassetto".
void TFormPersonalizzaProspetto::MostraFont() {
    const TFont& f = Configurazione.ImpProspetto.FontCommento;
    LNomeFont->setText(f.Nome);
    LDimFont->setText(QString::number(f.Dimensione));
    // Underline and strike-out have no name of their own.
    LStile->setText(f.Sottolineato || f.Barrato ? QString() : NomeStile(f));
}

// Collects only the three colours. The font's name, size and style are already in the
// configuration, put there by the handler of the font button.
void TFormPersonalizzaProspetto::Memorizza() {
    TImpProspetto& imp = Configurazione.ImpProspetto;
    imp.FontCommento.Colore = PanelColorFont->Colore();
    imp.ColoreBordiCommento = PanelBordiCommento->Colore();
    imp.ColoreBordiIntestazione = PanelBordiIntestazione->Colore();
}

// A failed save is reported without keeping the dialog open; the edited values then remain in
// memory.
void TFormPersonalizzaProspetto::accept() {
    Memorizza();
    const TEsito esito = Configurazione.Salva();
    if (!esito)
        Interazione().Messaggio(esito.Errore, TTipoMessaggio::Errore);
    QDialog::accept();
}

// Restores font and colours together, including what a preview had stored. Being virtual, it also
// runs for Escape and for the window's close button, so each way of leaving without OK undoes the
// edits. Nothing is written to disk.
void TFormPersonalizzaProspetto::reject() {
    Configurazione.ImpProspetto = AppProspetto;
    QDialog::reject();
}
