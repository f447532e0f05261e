/*
 * Runs one exchange with the service, from the account in the configuration to the final message.
 * Aggiorna checks the address, queries the service and then follows OpCod, which must be set
 * beforehand; each step runs only if the one before it succeeded. The Trasferimento member is
 * shared by all runs: its signal moves the gauge, and the button, closing the window and reject
 * all stop it through Annulla. The archive in memory is reloaded only after its file was
 * downloaded successfully.
 */
#include "ui/archivio/formdownload.h"

#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/configurazione.h"
#include "archive/aggiornamentoarchivi.h"
#include "archive/archivio.h"
#include "base/cartelle.h"
#include "base/interazione.h"
#include "ui/archivio/flussoaggiornamento.h"
#include "ui/archivio/frmimpostazioni.h"
#include "ui/servizi/flussoarchivio.h"

TFormDownload::TFormDownload(TConfigurazione& configurazione, TArchivio& archivio, QWidget* genitore)
    : QDialog(genitore, Qt::Dialog | Qt::WindowStaysOnTopHint), Configurazione(configurazione),
      Archivio(archivio) {
    setObjectName(QStringLiteral("FormDownload"));
    setWindowTitle(QStringLiteral("Aggiornamento tramite Internet"));
    auto* layout = new QVBoxLayout(this);
    Stato = new QLabel(QStringLiteral("Collegamento al servizio..."), this);
    Stato->setObjectName(QStringLiteral("Stato"));
    EtichettaPasso = new QLabel(this);
    EtichettaPasso->setObjectName(QStringLiteral("Passo"));
    Indicatore = new QProgressBar(this);
    Indicatore->setObjectName(QStringLiteral("Indicatore"));
    Indicatore->setMinimumWidth(360);
    Annulla = new QPushButton(QStringLiteral("Annulla"), this);
    Annulla->setObjectName(QStringLiteral("Annulla"));
    layout->addWidget(Stato);
    layout->addWidget(EtichettaPasso);
    layout->addWidget(Indicatore);
    layout->addWidget(Annulla, 0, Qt::AlignRight);
    // Only stops the transfer; the window is hidden by Aggiorna once the interrupted call returns.
    connect(Annulla, &QPushButton::clicked, this, [this] { Trasferimento.Annulla(); });
    connect(&Trasferimento, &TScaricatore::Avanzamento, this, [this](qint64 ricevuti, qint64 totale) {
        if (totale > 0) {
            Indicatore->setMaximum(100);
            // The product is computed in 64 bits and narrowed only as a percentage: 300 of 1200
            // bytes gives 25.
            Indicatore->setValue(static_cast<int>(ricevuti * 100 / totale));
        } else {
            Indicatore->setMaximum(0); // size unknown: a busy gauge
        }
    });
    ApriImpostazioni = [this] {
        TFrmImpostazioni impostazioni(Configurazione, TFrmImpostazioni::Internet, this);
        impostazioni.exec();
    };
}

void TFormDownload::Passo(int n, int nt) {
    EtichettaPasso->setText(QStringLiteral("Passo %1 di %2").arg(n).arg(nt));
    // Brings the gauge back from the busy state, maximum 0, that a transfer of unknown size leaves
    // behind.
    Indicatore->setMaximum(100);
    Indicatore->setValue(0);
}

void TFormDownload::Aggiorna() {
    const TInternet& internet = Configurazione.Internet;
    if (TAggiornamentoArchivi::CredenzialiMancanti(internet.NomeUtente, internet.Password)) {
        Interazione().Messaggio(QStringLiteral(
            "Prima di effettuare l'aggiornamento è necessario inserire il codice utente e la password."));
        if (ApriImpostazioni)
            ApriImpostazioni();
        // The run isn't resumed even if the account was just filled in; Aggiorna has to be called
        // again.
        return;
    }
    TAccountServizio account;
    account.Indirizzo = internet.Servizio;
    account.SpazioNomi = internet.SpazioNomi;
    account.CodiceUtente = internet.NomeUtente;
    account.Password = internet.Password;
    account.Intestazione = Configurazione.DatiRicevitoria.Intestazione;
    // Trasferimento outlives a run and may have been cancelled in the last one, or by closing the
    // window while idle, so it is readied before each use.
    Trasferimento.Riprendi();
    // NoProxy asks for a direct connection, where a default-built proxy object would follow the
    // application's setting.
    Trasferimento.ImpostaProxy(internet.Proxy.UsaProxy
                                   ? QNetworkProxy(QNetworkProxy::HttpProxy, internet.Proxy.Indirizzo,
                                                   static_cast<quint16>(internet.Proxy.Porta))
                                   : QNetworkProxy(QNetworkProxy::NoProxy));
    TAggiornamentoArchivi aggiornamento(Trasferimento, account);
    aggiornamento.Passo = [this](int n, int nt) { Passo(n, nt); };

    // Comes before the request, so a refused address ends the run without querying the service.
    TEsito esito = FlussoAggiornamento::ControllaIndirizzo(aggiornamento);
    if (esito) {
        TCursoreAttesa attesa;
        esito = aggiornamento.ChiediServizio(OpCod == 2 ? 99 : 15);
    }
    // Handles a refused address and a failed request alike. The progress window is shown further
    // down, so there is nothing to hide here.
    if (!esito) {
        Interazione().Messaggio(esito.Errore, TTipoMessaggio::Errore);
        return;
    }

    setWindowTitle(OpCod == 2 ? QStringLiteral("Aggiornamento di Tessara WinForLife")
                              : QStringLiteral("Aggiornamento degli Archivi"));
    EtichettaPasso->clear();
    Indicatore->setValue(0);
    Stato->setText(QStringLiteral("Aggiornamento in Corso..."));
    Annulla->setEnabled(true);
    show();
    if (OpCod == 2) {
        esito = FlussoAggiornamento::ControllaAggiornamento(aggiornamento, CartellaDati(), false);
    } else {
        // The download writes into this folder, which may not exist yet; mkpath also succeeds when
        // it does.
        QDir().mkpath(CartellaConcorsi());
        esito = aggiornamento.ScaricaArchivio(TArchivio::PercorsoFile({}));
        if (esito) {
            // The window stays on top of others, so it is hidden while the message is open and
            // shown again for the update check.
            hide();
            Interazione().Messaggio(TAggiornamentoArchivi::TestoCompletato);
            FlussoArchivio::Ricarica(Archivio);
            show();
            // The archive is already in place here, so a failure of this check is reported without
            // undoing the reload.
            esito = FlussoAggiornamento::ControllaAggiornamento(aggiornamento, CartellaDati(), true);
        }
    }
    hide();
    // An interruption is recognised by comparing its text, and is shown as information rather than
    // as an error.
    if (!esito)
        Interazione().Messaggio(esito.Errore, esito.Errore == TScaricatore::TestoInterrotto
                                                  ? TTipoMessaggio::Informazione
                                                  : TTipoMessaggio::Errore);
}

void TFormDownload::closeEvent(QCloseEvent* evento) {
    // Closing the window while a transfer runs interrupts it.
    Trasferimento.Annulla();
    QDialog::closeEvent(evento);
}

// Esc ends a dialog through reject without a close event, so the transfer has to be stopped here
// as well.
void TFormDownload::reject() {
    Trasferimento.Annulla();
    QDialog::reject();
}
