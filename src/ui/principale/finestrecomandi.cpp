/*
 * Carries out the program's commands, chiefly by building a dialog on the stack, lending it the
 * archive, settings or system of the process context, attaching its help topic and running it.
 * Such a dialog ends with the call, so its results remain in the objects lent to it or in the
 * returned bool. The CSV commands go straight to the archive flow without a dialog built here. The
 * table of integral systems is first printed to pages, which a preview then shows.
 */
#include "ui/principale/finestrecomandi.h"

#include <QAbstractButton>
#include <QPrinter>

#include "app/configurazione.h"
#include "app/contesto.h"
#include "model/sistema.h"
#include "printing/mmprinter.h"
#include "printing/scritturapdf.h"
#include "printing/stampantisistema.h"
#include "printing/stampatabellaintegrali.h"
#include "ui/anagrafiche/formagendagiocate.h"
#include "ui/anagrafiche/formpartecipanti.h"
#include "ui/archivio/form20numeri.h"
#include "ui/archivio/formaggarchivio.h"
#include "ui/archivio/formdownload.h"
#include "ui/archivio/frmimpostazioni.h"
#include "ui/controlli/anteprima.h"
#include "ui/generazione/formgenerazioneautomatica.h"
#include "ui/principale/formabout.h"
#include "ui/servizi/aiuto.h"
#include "ui/servizi/argomentiaiuto.h"
#include "ui/servizi/flussoarchivio.h"
#include "ui/servizi/formsaver.h"

namespace FinestreComandi {

namespace {

// Gives the dialog F1 for its topic and makes its "Aiuto" button, when it has one, open it.
void CollegaAiuto(QWidget& dialogo, int argomento) {
    // Runs on a finished dialog, since it looks through the buttons that already exist. Dropping
    // the '&' lets "&Aiuto" match; text() returns a copy, so the button keeps its mnemonic.
    // Without a match the pointer stays null, and with several the last one found is used.
    QAbstractButton* pulsante = nullptr;
    for (QAbstractButton* b : dialogo.findChildren<QAbstractButton*>())
        if (b->text().remove(u'&') == u"Aiuto")
            pulsante = b;
    ImpostaAiuto(&dialogo, argomento, pulsante);
}

// New plays of the agenda are of this program.
constexpr int ProgrammaPredefinito = 16;

} // namespace

void ManutenzioneArchivio(TContestoProcesso& contesto, QWidget* padre) {
    TFormAggArchivo dialogo(contesto.Archivio(), padre);
    CollegaAiuto(dialogo, AiutoAggiornamentoArchivio);
    dialogo.exec();
}

void Analisi20Numeri(TContestoProcesso& contesto, QWidget* padre) {
    TForm20Numeri dialogo(contesto.Archivio(), padre);
    CollegaAiuto(dialogo, AiutoAnalisi20Numeri);
    dialogo.exec();
}

void EsportaArchivioCsv(TContestoProcesso& contesto) {
    FlussoArchivio::EsportaCsv(contesto.Archivio());
}

void ImportaArchivioCsv(TContestoProcesso& contesto) {
    FlussoArchivio::ImportaCsv(contesto.Archivio());
}

void Aggiornamento(TContestoProcesso& contesto, int opCod, QWidget* padre) {
    TFormDownload dialogo(contesto.Configurazione(), contesto.Archivio(), padre);
    // Set before Aggiorna, which is called here in place of exec.
    dialogo.OpCod = opCod;
    CollegaAiuto(dialogo, AiutoScaricamento);
    dialogo.Aggiorna();
}

bool Impostazioni(TContestoProcesso& contesto, QWidget* padre) {
    TFrmImpostazioni dialogo(contesto.Configurazione(), TFrmImpostazioni::Principali, padre);
    CollegaAiuto(dialogo, AiutoImpostazioni);
    return dialogo.exec() == QDialog::Accepted;
}

bool Partecipanti(TContestoProcesso& contesto, QWidget* padre) {
    TSistema& sistema = contesto.Sistema();
    TFormPartecipanti dialogo(sistema.Soci, TDbClienti::NomeFilePredefinito(), padre);
    dialogo.AiutoArchivio = AiutoArchivioClienti;
    dialogo.AiutoSelezione = AiutoSelezionaCliente;
    CollegaAiuto(dialogo, AiutoPartecipanti);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    // Sent only after acceptance: a cancelled dialog notifies nobody and returns false.
    contesto.Notifiche().PartecipantiModificati(sistema);
    return true;
}

void Agenda(QWidget* padre) {
    TFormAgendaGiocate dialogo(TAgenda::NomeFilePredefinito(), padre);
    dialogo.ProgrammaPredefinito = ProgrammaPredefinito;
    dialogo.Aiuto = AiutoAgendaGiocate;
    CollegaAiuto(dialogo, AiutoAgendaGiocate);
    dialogo.exec();
}

void About(QWidget* padre) {
    TFormAbout dialogo(padre);
    CollegaAiuto(dialogo, AiutoInformazioni);
    dialogo.exec();
}

void TabellaIntegrali(QWidget* padre) {
    QPrinter modello; // an A4 page: the preview prints on the printer the user chooses there
    PreparaStampantePdf(modello, QString());
    TmmPrinter stampante(modello);
    StampaTabellaIntegrali(stampante);
    // The document is ended before its pages go to the preview. `modello` and `stampante` are
    // declared before `anteprima`, so they are destroyed after it and outlast the preview.
    stampante.EndDoc();
    TAnteprima anteprima(stampante.Pagine(),
                         QStringLiteral("Tabella delle vincite relative ai sistemi integrali"), nullptr,
                         padre);
    CollegaAiuto(anteprima, AiutoTabellaIntegrali);
    anteprima.exec();
}

void SistemiAutomatici(TContestoProcesso& contesto, TFormSaver& saver, QWidget* padre) {
    TFormGenerazioneAutomatica dialogo(contesto, contesto.Stampanti(), padre);
    // Restored before exec, so the dialog opens with its saved state already applied.
    saver.RipristinaForm(&dialogo);
    dialogo.exec();
    // Saved whatever exec returned, so a cancelled dialog is remembered as well.
    saver.SalvaForm(&dialogo);
}

} // namespace FinestreComandi
