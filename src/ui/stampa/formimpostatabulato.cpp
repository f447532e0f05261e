/*
 * Edits the spacing, font and colours of the printed column listing. The constructor copies the
 * configuration's values into the controls and into the Font member, which holds what the labels
 * can only display. Acquisisce is the single way back out: accept uses it to fill and save the
 * configuration, Anteprima uses it to fill a temporary print job. The configuration is therefore
 * untouched until OK, and cancelling needs no undo.
 */
#include "ui/stampa/formimpostatabulato.h"

#include <QDialogButtonBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/contesto.h"
#include "base/interazione.h"
#include "model/gestorelistacolonne.h"
#include "printing/formstampabollette.h"
#include "printing/mmprinter.h"
#include "printing/registratorepagine.h"
#include "printing/scritturapdf.h"
#include "ui/controlli/anteprima.h"
#include "ui/servizi/aiuto.h"
#include "ui/servizi/argomentiaiuto.h"
#include "ui/servizi/mostraesito.h"
#include "ui/stampa/pannellocolore.h"

namespace {} // namespace

// The combined case is tested first because either single test would also match a bold italic
// font. Underline and strike-out are ignored here: a bold underlined font still gives "Grassetto".
QString NomeStile(const TFont& font) {
    if (font.Grassetto && font.Corsivo)
        return QStringLiteral("Grassetto corsivo");
    if (font.Grassetto)
        return QStringLiteral("Grassetto");
    if (font.Corsivo)
        return QStringLiteral("Corsivo");
    return QStringLiteral("Normale");
}

// The font is both the starting choice and the result, and it stays as it was when the user
// cancels. The colour is not touched, since a QFont carries none.
bool ScegliFontDiSistema(TFont& font, QWidget* genitore) {
    QFont iniziale(font.Nome, font.Dimensione);
    iniziale.setBold(font.Grassetto);
    iniziale.setItalic(font.Corsivo);
    iniziale.setUnderline(font.Sottolineato);
    iniziale.setStrikeOut(font.Barrato);
    bool ok = false;
    const QFont scelto = QFontDialog::getFont(&ok, iniziale, genitore);
    if (!ok)
        return false;
    font.Nome = scelto.family();
    // Qt reports a point size of -1 for a font whose size is set in pixels, so the lower bound
    // stores 1 in that case.
    font.Dimensione = qMax(1, scelto.pointSize());
    font.Grassetto = scelto.bold();
    font.Corsivo = scelto.italic();
    font.Sottolineato = scelto.underline();
    font.Barrato = scelto.strikeOut();
    return true;
}

// Returns a reference to one static function object, created at the first call with the system
// chooser in it. Assigning to the result replaces the chooser for the whole process, including the
// summary sheet dialog, which asks for its font through this same method.
TFormImpostaTabulato::TScegliFont& TFormImpostaTabulato::ScegliFont() {
    static TScegliFont scegli = ScegliFontDiSistema;
    return scegli;
}

TFormImpostaTabulato::TFormImpostaTabulato(TContestoProcesso& contesto, const T_GestoreListaColonne& colonne,
                                           const TOpzioniStampa& opzioni, QWidget* genitore)
    : QDialog(genitore), Contesto(contesto), Colonne(colonne), Opzioni(opzioni) {
    setObjectName(QStringLiteral("FormImpostaTabulato"));
    setWindowTitle(QStringLiteral("Impostazioni del Tabulato"));
    auto* strati = new QVBoxLayout(this);

    auto* spazi = new QGroupBox(QStringLiteral("Spaziatura tra le Schedine"), this);
    auto* gSpazi = new QGridLayout(spazi);
    SpinOriz = new QSpinBox(spazi);
    SpinOriz->setObjectName(QStringLiteral("SpinOriz"));
    SpinVert = new QSpinBox(spazi);
    SpinVert->setObjectName(QStringLiteral("SpinVert"));
    int riga = 0;
    for (auto [spin, testo] : {std::pair{SpinOriz, QStringLiteral("&Orizzontale")},
                               std::pair{SpinVert, QStringLiteral("&Verticale")}}) {
        // The spin box clamps what it is given, so a stored spacing of 0 would appear as 1 and one
        // of 25 as 20, and OK would then save the clamped number.
        spin->setRange(1, 20);
        auto* etichetta = new QLabel(testo, spazi);
        etichetta->setBuddy(spin);
        gSpazi->addWidget(etichetta, riga, 0);
        gSpazi->addWidget(spin, riga, 1);
        gSpazi->addWidget(new QLabel(QStringLiteral("mm"), spazi), riga, 2);
        ++riga;
    }
    strati->addWidget(spazi);

    auto* carattere = new QGroupBox(QStringLiteral("Tipo di Carattere"), this);
    auto* gCarattere = new QGridLayout(carattere);
    LNomeFont = new QLabel(carattere);
    LNomeFont->setObjectName(QStringLiteral("LNomeFont"));
    LDimFont = new QLabel(carattere);
    LDimFont->setObjectName(QStringLiteral("LDimFont"));
    LStile = new QLabel(carattere);
    LStile->setObjectName(QStringLiteral("LStile"));
    PanelColorFont = new TPannelloColore(carattere);
    PanelColorFont->setObjectName(QStringLiteral("PanelColorFont"));
    BitBtn1 = new QPushButton(QStringLiteral("&Cambia"), carattere);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    // Buttons in a dialog are auto-default unless told otherwise, so Enter could open the font
    // chooser instead of confirming.
    BitBtn1->setAutoDefault(false);
    gCarattere->addWidget(new QLabel(QStringLiteral("Nome :"), carattere), 0, 0);
    gCarattere->addWidget(LNomeFont, 0, 1);
    gCarattere->addWidget(new QLabel(QStringLiteral("Dimensione :"), carattere), 1, 0);
    gCarattere->addWidget(LDimFont, 1, 1);
    gCarattere->addWidget(new QLabel(QStringLiteral("Stile :"), carattere), 2, 0);
    gCarattere->addWidget(LStile, 2, 1);
    gCarattere->addWidget(new QLabel(QStringLiteral("Colore :"), carattere), 3, 0);
    gCarattere->addWidget(PanelColorFont, 3, 1);
    gCarattere->addWidget(BitBtn1, 0, 2);
    strati->addWidget(carattere);

    auto* bordi = new QHBoxLayout;
    PanelBordi = new TPannelloColore(this);
    PanelBordi->setObjectName(QStringLiteral("PanelBordi"));
    bordi->addWidget(new QLabel(QStringLiteral("Colore dei bordi :"), this));
    bordi->addWidget(PanelBordi);
    bordi->addStretch();
    strati->addLayout(bordi);

    auto* pulsanti =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    pulsanti->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annulla"));
    pulsanti->button(QDialogButtonBox::Help)->setText(QStringLiteral("Aiuto"));
    // A button with the action role emits neither accepted nor rejected, so the dialog stays open
    // after a preview.
    BtnAnt = pulsanti->addButton(QStringLiteral("Anteprima"), QDialogButtonBox::ActionRole);
    BtnAnt->setObjectName(QStringLiteral("BtnAnt"));
    strati->addWidget(pulsanti);
    connect(pulsanti, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(BtnAnt, &QPushButton::clicked, this, &TFormImpostaTabulato::Anteprima);
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        // The chooser works on a copy, so a chooser that changes the font and then returns false
        // leaves the member alone.
        TFont font = Font;
        if (ScegliFont()(font, this)) {
            // The colour belongs to the colour panel, not to the chooser, so whatever colour comes
            // back with the new font is dropped.
            font.Colore = Font.Colore;
            Font = font;
            MostraFont();
        }
    });
    ImpostaAiuto(this, AiutoImpostaTabulato, pulsanti->button(QDialogButtonBox::Help));

    // FormShow: the configuration's values.
    const TImpTabulato& imp = Contesto.Configurazione().ImpTabulato;
    SpinOriz->setValue(imp.SpazioOriz);
    SpinVert->setValue(imp.SpazioVert);
    Font = imp.Font;
    PanelColorFont->ImpostaColore(imp.Font.Colore);
    PanelBordi->ImpostaColore(imp.ColoreBordi);
    MostraFont();
}

void TFormImpostaTabulato::MostraFont() {
    LNomeFont->setText(Font.Nome);
    LDimFont->setText(QString::number(Font.Dimensione));
    LStile->setText(NomeStile(Font));
}

void TFormImpostaTabulato::Acquisisce(TImpTabulato& imp) const {
    imp.SpazioOriz = SpinOriz->value();
    imp.SpazioVert = SpinVert->value();
    imp.Font = Font;
    // Must follow the assignment of the whole font, which would otherwise overwrite the panel's
    // colour with the one read at opening.
    imp.Font.Colore = PanelColorFont->Colore();
    imp.ColoreBordi = PanelBordi->Colore();
}

// Runs the real listing code on a printer object that records its pages, then shows the recording.
// The values come from the controls and not from the configuration, so unsaved changes are
// visible. A failed print shows its message and opens no preview.
void TFormImpostaTabulato::Anteprima() {
    TFormStampaBollette bollette(Contesto.Configurazione().TaraturaSchedine);
    bollette.Sistema = &Contesto.Sistema();
    bollette.Colonne = Colonne;
    bollette.Opzioni = Opzioni;
    bollette.Opzioni.Cedolina = false;
    Acquisisce(bollette.ImpTabulato);
    bollette.ImpostaTutto();
    // MaxSchedine is read after ImpostaTutto, once the job has its system, columns, options and
    // settings.
    bollette.ParserStampa.ImpostaTutte(bollette.MaxSchedine);
    QPrinter modello;
    PreparaStampantePdf(modello, QString());
    TRegistratorePagine pagine;
    {
        // The printer object lives only in this block. EndDoc comes before the result is examined,
        // so the job is closed on failure too, and the pages are handed to a variable that
        // outlives the block.
        TmmPrinter prn(modello);
        const TEsito esito = bollette.StampaSuTabulato(prn);
        prn.EndDoc();
        if (!MostraEsito(esito))
            return;
        pagine = prn.Pagine();
    }
    const QString titolo = QStringLiteral("Stampa schedine");
    if (MostraAnteprima) {
        MostraAnteprima(pagine, titolo);
        return;
    }
    // The preview stays open beside the dialog, which the user can keep changing.
    auto* anteprima = new TAnteprima(pagine, titolo, nullptr, this);
    // The window frees itself when closed, and as a child of the dialog it is destroyed with it if
    // still open. Every press of the button creates another window, so two settings can be
    // compared side by side.
    anteprima->setAttribute(Qt::WA_DeleteOnClose);
    anteprima->setModal(false);
    anteprima->show();
}

// The configuration in memory is changed before the save. If the save fails, the error is shown
// but the dialog still closes as accepted, and the new values stay in use.
void TFormImpostaTabulato::accept() {
    TConfigurazione& conf = Contesto.Configurazione();
    Acquisisce(conf.ImpTabulato);
    const TEsito esito = conf.Salva();
    if (!esito)
        Interazione().Messaggio(esito.Errore, TTipoMessaggio::Errore);
    QDialog::accept();
}

// The check comes before the dialog is built, and its false result is the same as the one for a
// cancelled dialog, so callers can't tell the two apart.
bool MostraImpostaTabulato(TContestoProcesso& contesto, const T_GestoreListaColonne& colonne,
                           const TOpzioniStampa& opzioni, QWidget* genitore) {
    if (!contesto.Sistema().Cruciverba.Completo()) {
        Interazione().Messaggio(TCruciverba::MessaggioIncompleto(), TTipoMessaggio::Errore);
        return false;
    }
    TFormImpostaTabulato dialogo(contesto, colonne, opzioni, genitore);
    return dialogo.exec() == QDialog::Accepted;
}
