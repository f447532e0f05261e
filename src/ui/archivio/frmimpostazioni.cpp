/*
 * Builds the settings dialog on two tabs, fills its fields from the shared TConfigurazione and
 * writes them back on OK. The widgets hold the edited values until accept() runs, so Cancel has
 * nothing to undo. accept() validates first, then copies the fields into the configuration, saves
 * it and reports the background through SfondoCambiato; if the save fails, it restores the values
 * it had copied aside. Cerca() only fills the background field, while RecuperaDati() opens a page
 * whose address comes from the configuration and not from a field.
 */
#include "ui/archivio/frmimpostazioni.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <tuple>

#include "app/configurazione.h"
#include "base/cartelle.h"
#include "base/indirizzi.h"
#include "base/interazione.h"
#include "ui/servizi/aiuto.h"
#include "ui/servizi/argomentiaiuto.h"

// The configuration is held by reference and written in accept(), so it must outlive the dialog.
// The object names set on the widgets allow them to be found by name, so renaming one affects code
// that looks it up.
TFrmImpostazioni::TFrmImpostazioni(TConfigurazione& configurazione, TPagina pagina, QWidget* genitore)
    : QDialog(genitore), Configurazione(configurazione) {
    setObjectName(QStringLiteral("FrmImpostazioni"));
    setWindowTitle(QStringLiteral("Impostazioni"));
    auto* layout = new QVBoxLayout(this);
    Pagine = new QTabWidget(this);
    Pagine->setObjectName(QStringLiteral("Pagine"));
    layout->addWidget(Pagine);

    auto* principali = new QWidget(Pagine);
    auto* lp = new QVBoxLayout(principali);
    auto* rigaSfondo = new QHBoxLayout;
    Sfondo = new QLineEdit(Configurazione.Sfondo, principali);
    Sfondo->setObjectName(QStringLiteral("Sfondo"));
    // The limit also applies to the text already in the field: a stored path longer than 255
    // characters is shown cut, and accept() then works on the cut text.
    Sfondo->setMaxLength(255);
    auto* cerca = new QPushButton(QStringLiteral("C&erca.."), principali);
    cerca->setObjectName(QStringLiteral("Cerca"));
    connect(cerca, &QPushButton::clicked, this, &TFrmImpostazioni::Cerca);
    auto* etichettaSfondo = new QLabel(QStringLiteral("&Motivo di Sfondo"), principali);
    etichettaSfondo->setBuddy(Sfondo);
    lp->addWidget(etichettaSfondo);
    rigaSfondo->addWidget(Sfondo, 1);
    rigaSfondo->addWidget(cerca);
    lp->addLayout(rigaSfondo);
    CostoGrande = new QCheckBox(QStringLiteral("Stampa il costo in grande sulle cedoline"), principali);
    CostoGrande->setObjectName(QStringLiteral("CostoGrande"));
    StampaConcorso = new QCheckBox(QStringLiteral("Stampa il concorso su prospetti e cedoline"), principali);
    StampaConcorso->setObjectName(QStringLiteral("StampaConcorso"));
    EvidenzaDiagonali = new QCheckBox(QStringLiteral("Evidenzia le diagonali nelle stampe"), principali);
    EvidenzaDiagonali->setObjectName(QStringLiteral("EvidenzaDiagonali"));
    CostoGrande->setChecked(Configurazione.CostoGrande);
    StampaConcorso->setChecked(Configurazione.StampaConcorso);
    EvidenzaDiagonali->setChecked(Configurazione.EvidenzaDiagonali);
    lp->addWidget(CostoGrande);
    lp->addWidget(StampaConcorso);
    lp->addWidget(EvidenzaDiagonali);
    lp->addStretch();
    // Tab positions must follow TPagina: this tab is added first and gets index 0 (Principali),
    // the next one gets 1 (Internet). Both the opening page and the jump to the service field in
    // accept() use those values as indexes.
    Pagine->addTab(principali, QStringLiteral("Principali"));

    auto* internet = new QWidget(Pagine);
    auto* li = new QVBoxLayout(internet);
    auto* account = new QGroupBox(QStringLiteral("Aggiornamento delle Estrazioni"), internet);
    auto* la = new QFormLayout(account);
    Codice = new QLineEdit(Configurazione.Internet.NomeUtente, account);
    Codice->setObjectName(QStringLiteral("Codice"));
    Password = new QLineEdit(Configurazione.Internet.Password, account);
    Password->setObjectName(QStringLiteral("Password"));
    Password->setEchoMode(QLineEdit::Password);
    Servizio = new QLineEdit(Configurazione.Internet.Servizio, account);
    Servizio->setObjectName(QStringLiteral("Servizio"));
    Servizio->setPlaceholderText(QStringLiteral("https://..."));
    la->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    la->addRow(QStringLiteral("&Codice Cliente"), Codice);
    la->addRow(QStringLiteral("&Password"), Password);
    la->addRow(QStringLiteral("&Indirizzo del servizio"), Servizio);
    auto* recupera = new QPushButton(QStringLiteral("&Recupera di tuoi dati"), account);
    recupera->setObjectName(QStringLiteral("Recupera"));
    connect(recupera, &QPushButton::clicked, this, &TFrmImpostazioni::RecuperaDati);
    auto* rigaRecupero = new QHBoxLayout;
    rigaRecupero->addWidget(
        new QLabel(QStringLiteral("Se hai smarrito i tuoi dati clicca su questo bottone:"), account));
    rigaRecupero->addStretch();
    rigaRecupero->addWidget(recupera);
    la->addRow(rigaRecupero);
    li->addWidget(account);

    auto* proxy = new QGroupBox(QStringLiteral("Proxy"), internet);
    auto* lx = new QFormLayout(proxy);
    UsaProxy = new QCheckBox(QStringLiteral("&Utilizza un server Proxy"), proxy);
    UsaProxy->setObjectName(QStringLiteral("UsaProxy"));
    UsaProxy->setChecked(Configurazione.Internet.Proxy.UsaProxy);
    // A host name as well as an address.
    ProxyIndirizzo = new QLineEdit(Configurazione.Internet.Proxy.Indirizzo, proxy);
    ProxyIndirizzo->setObjectName(QStringLiteral("ProxyIndirizzo"));
    ProxyIndirizzo->setMaxLength(TProxy::LunghezzaIndirizzo);
    // The port is a plain text field, so letters or an empty text can be entered here; accept()
    // does the number and range checks.
    ProxyPorta = new QLineEdit(QString::number(Configurazione.Internet.Proxy.Porta), proxy);
    ProxyPorta->setObjectName(QStringLiteral("ProxyPorta"));
    lx->addRow(UsaProxy);
    lx->addRow(QStringLiteral("In&dirizzo"), ProxyIndirizzo);
    lx->addRow(QStringLiteral("P&orta"), ProxyPorta);
    li->addWidget(proxy);
    li->addStretch();
    Pagine->addTab(internet, QStringLiteral("Internet"));
    Pagine->setCurrentIndex(pagina);

    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    pulsanti->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    pulsanti->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OK"));
    pulsanti->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annulla"));
    pulsanti->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("Annulla"));
    // The connection reaches the accept() override, so pressing OK runs the checks and the save
    // before the dialog can close. Cancel goes to QDialog's reject() and leaves the configuration
    // as it was.
    connect(pulsanti, &QDialogButtonBox::accepted, this, &TFrmImpostazioni::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &TFrmImpostazioni::reject);
    // A button with HelpRole emits neither accepted nor rejected, so asking for help leaves the
    // dialog open with its edits.
    QPushButton* aiuto = pulsanti->addButton(QStringLiteral("&Aiuto"), QDialogButtonBox::HelpRole);
    aiuto->setObjectName(QStringLiteral("Aiuto"));
    ImpostaAiuto(this, AiutoImpostazioni, aiuto);
    layout->addWidget(pulsanti);
    // Done last, because the height hint must take in the tabs and the button row already placed
    // in the layout.
    resize(520, sizeHint().height());
}

// Lets the user pick a bitmap and puts its path in the field; the configuration changes later, in
// accept(). The chooser starts from the file now in the field when that exists, otherwise from the
// backgrounds folder, which also covers an empty field.
void TFrmImpostazioni::Cerca() {
    const QFileInfo attuale(Sfondo->text());
    const QString scelto =
        Interazione().ScegliFileDaAprire(QStringLiteral("Seleziona il File Bit Mapped"),
                                         attuale.exists() ? attuale.absoluteFilePath() : CartellaSfondi(),
                                         {{QStringLiteral("File Bit Map"), {QStringLiteral("bmp")}}});
    // An empty answer means nothing was chosen, so the current path stays without a message.
    if (scelto.isEmpty())
        return;
    // isFile() is false for a folder as well as for a missing path, so neither can replace the
    // current background.
    if (!QFileInfo(scelto).isFile()) {
        Interazione().Messaggio(QStringLiteral("Sfondo non Valido"), TTipoMessaggio::Errore);
        return;
    }
    Sfondo->setText(scelto);
}

// Opens the recovery page in two checked steps: a blank setting gets a message naming the key to
// fill in, and an address that IndirizzoWeb() turns into an empty URL gets a message showing the
// refused text. The address is read at each click.
void TFrmImpostazioni::RecuperaDati() {
    const QString pagina = Configurazione.Internet.PaginaRecupero.trimmed();
    if (pagina.isEmpty()) {
        Interazione().Messaggio(
            QStringLiteral("L'indirizzo della pagina per recuperare i dati non è impostato "
                           "(chiave PaginaRecupero della sezione ServizioAggiornamento)."),
            TTipoMessaggio::Avviso);
        return;
    }
    const QUrl indirizzo = IndirizzoWeb(pagina);
    if (indirizzo.isEmpty()) {
        Interazione().Messaggio(
            QStringLiteral(
                "L'indirizzo della pagina per recuperare i dati non è una pagina web (http o https): ") +
                pagina,
            TTipoMessaggio::Avviso);
        return;
    }
    Interazione().ApriIndirizzo(indirizzo.toString());
}

// Checks the background, then the port, then the service address, and stops at the first failure.
// The service address differs from the other two: its failure leaves the dialog open on the field
// to correct, with the other edits intact.
void TFrmImpostazioni::accept() {
    // Every check before anything is applied. A missing background or a bad proxy port ends the
    // dialog after its message, with nothing applied and nothing saved.
    if (!QFileInfo(Sfondo->text()).isFile()) {
        Interazione().Messaggio(QStringLiteral("Lo sfondo selezionato non esiste."), TTipoMessaggio::Errore);
        QDialog::reject();
        return;
    }
    bool ok = false;
    // toInt() clears ok for empty or non-numeric text, so ok has to be tested along with the
    // range. " 8080 " is trimmed and gives 8080, 70000 converts but exceeds 65535, and 0 passes.
    // The check applies even when the proxy box is not ticked.
    const int porta = ProxyPorta->text().trimmed().toInt(&ok);
    if (!ok || porta < 0 || porta > 65535) {
        Interazione().Messaggio(QStringLiteral("La porta del proxy non è valida"), TTipoMessaggio::Errore);
        QDialog::reject();
        return;
    }
    const QString servizio = Servizio->text().trimmed();
    const QUrl url(servizio, QUrl::StrictMode);
    // An empty address is allowed. Otherwise the URL needs a host and a web scheme: a bare word
    // parses as a relative path with no host and is refused, and so is an ftp address.
    if (!servizio.isEmpty() &&
        (!url.isValid() || url.host().isEmpty() || (url.scheme() != u"https" && url.scheme() != u"http"))) {
        Interazione().Messaggio(QStringLiteral("L'indirizzo del servizio non è valido."),
                                TTipoMessaggio::Errore);
        Pagine->setCurrentIndex(Internet);
        Servizio->setFocus();
        return;
    }

    TConfigurazione& c = Configurazione;
    // Copies taken before the first assignment, for the rollback below. A new setting written
    // outside c.Internet must be added both to this tuple and to the std::tie, in the same
    // position; one inside c.Internet is covered by the whole-structure copy.
    const auto primaVarie = std::make_tuple(c.Sfondo, c.CostoGrande, c.StampaConcorso, c.EvidenzaDiagonali);
    const TInternet primaInternet = c.Internet;
    c.Sfondo = Sfondo->text();
    c.CostoGrande = CostoGrande->isChecked();
    c.StampaConcorso = StampaConcorso->isChecked();
    c.EvidenzaDiagonali = EvidenzaDiagonali->isChecked();
    c.Internet.Proxy.Indirizzo = ProxyIndirizzo->text().trimmed().left(TProxy::LunghezzaIndirizzo);
    c.Internet.Proxy.UsaProxy = UsaProxy->isChecked();
    c.Internet.Proxy.Porta = porta;
    // Customer code and password are stored exactly as typed, since a space may be part of them;
    // the proxy and service addresses are trimmed.
    c.Internet.NomeUtente = Codice->text();
    c.Internet.Password = Password->text();
    c.Internet.Servizio = servizio;
    TEsito esito;
    {
        // The inner block destroys the wait cursor object as soon as the save ends, before a
        // message box can open.
        TCursoreAttesa attesa;
        esito = c.Salva();
    }
    if (!esito) {
        // Nothing half-applied: the settings in memory go back to what the file holds.
        std::tie(c.Sfondo, c.CostoGrande, c.StampaConcorso, c.EvidenzaDiagonali) = primaVarie;
        c.Internet = primaInternet;
        Interazione().Messaggio(esito.Errore, TTipoMessaggio::Errore);
        return;
    }
    // Reached only after a successful save, so the listener never gets a background that was
    // rolled back. It is called even if the path did not change, and an unset callback is skipped.
    if (SfondoCambiato)
        SfondoCambiato(c.Sfondo);
    QDialog::accept();
}
