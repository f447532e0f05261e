#include "principale/finestrecomandi.h"

#include "anagrafiche/formagendagiocate.h"
#include "anagrafiche/formpartecipanti.h"
#include "archivio/form20numeri.h"
#include "archivio/formaggarchivio.h"
#include "archivio/formdownload.h"
#include "archivio/frmimpostazioni.h"
#include "configurazione.h"
#include "contesto.h"
#include "csvarchivio.h"
#include "principale/formabout.h"
#include "sistema.h"

namespace FinestreComandi {

namespace {

// Help topics the opener hands to the participants' register and chooser, and to the agenda.
constexpr int AiutoPartecipanti = 28;
constexpr int AiutoArchivioClienti = 4;
constexpr int AiutoSelezioneCliente = 37;
constexpr int AiutoAgenda = 1;
// New plays of the agenda are of this program.
constexpr int ProgrammaPredefinito = 16;

} // namespace

void ManutenzioneArchivio(TContestoProcesso& contesto, QWidget* padre) {
    TFormAggArchivo dialogo(contesto.Archivio(), padre);
    dialogo.exec();
}

void Analisi20Numeri(TContestoProcesso& contesto, QWidget* padre) {
    TForm20Numeri dialogo(contesto.Archivio(), padre);
    dialogo.exec();
}

void EsportaArchivioCsv(TContestoProcesso& contesto) {
    TCsvArchivio::EsportaArchivio(contesto.Archivio());
}

void ImportaArchivioCsv(TContestoProcesso& contesto) {
    TCsvArchivio::ImportaArchivio(contesto.Archivio());
}

void Aggiornamento(TContestoProcesso& contesto, int opCod, QWidget* padre) {
    TFormDownload dialogo(contesto.Configurazione(), contesto.Archivio(), padre);
    dialogo.OpCod = opCod;
    dialogo.Aggiorna();
}

bool Impostazioni(TContestoProcesso& contesto, QWidget* padre) {
    TFrmImpostazioni dialogo(contesto.Configurazione(), TFrmImpostazioni::Principali, padre);
    return dialogo.exec() == QDialog::Accepted;
}

bool Partecipanti(TContestoProcesso& contesto, QWidget* padre) {
    TSistema& sistema = contesto.Sistema();
    TFormPartecipanti dialogo(sistema.Soci, TDbClienti::NomeFilePredefinito(), padre);
    dialogo.AiutoArchivio = AiutoArchivioClienti;
    dialogo.AiutoSelezione = AiutoSelezioneCliente;
    dialogo.setProperty("argomentoAiuto", AiutoPartecipanti);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    sistema.Modificato = true;
    return true;
}

void Agenda(QWidget* padre) {
    TFormAgendaGiocate dialogo(TAgenda::NomeFilePredefinito(), padre);
    dialogo.ProgrammaPredefinito = ProgrammaPredefinito;
    dialogo.Aiuto = AiutoAgenda;
    dialogo.exec();
}

void About(QWidget* padre) {
    TFormAbout dialogo(padre);
    dialogo.exec();
}

} // namespace FinestreComandi
