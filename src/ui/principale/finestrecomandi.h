#pragma once

class QWidget;
class TContestoProcesso;
class TFormSaver;

// The windows that the main window's menu entries open on the process-wide objects: each is
// created when its command runs, shown modally and released when it closes.
namespace FinestreComandi {

void ManutenzioneArchivio(TContestoProcesso& contesto, QWidget* padre);
void Analisi20Numeri(TContestoProcesso& contesto, QWidget* padre);
void EsportaArchivioCsv(TContestoProcesso& contesto);
void ImportaArchivioCsv(TContestoProcesso& contesto);
// `opCod` 1: the draws archive; 2: the program update.
void Aggiornamento(TContestoProcesso& contesto, int opCod, QWidget* padre);
// The settings; true when the user confirmed them.
bool Impostazioni(TContestoProcesso& contesto, QWidget* padre);
// The participants of the current system; true when the user confirmed them.
bool Partecipanti(TContestoProcesso& contesto, QWidget* padre);
void Agenda(QWidget* padre);
void About(QWidget* padre);
// The table of integral systems in the print preview.
void TabellaIntegrali(QWidget* padre);
// "Sistemi Automatici": the generation dialog, its controls restored from and recorded into `saver`.
void SistemiAutomatici(TContestoProcesso& contesto, TFormSaver& saver, QWidget* padre);

} // namespace FinestreComandi
