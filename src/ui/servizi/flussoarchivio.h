#pragma once

class TArchivio;

// The archive menu's commands on the draws folder's archive, with their folder and file choosers,
// questions and messages. Each returns false when nothing was done (the user cancelled, or was
// told why).
namespace FlussoArchivio {

// Loads the draws folder's archive again; a failure is shown.
bool Ricarica(TArchivio& archivio);
// Asks for a folder and saves a copy of the archive there.
bool Backup(const TArchivio& archivio);
// Asks for a folder, loads its archive and writes it to the draws folder. When that fails, the
// draws folder's archive is loaded again so memory and disk agree.
bool Ripristina(TArchivio& archivio);
// Asks for a new CSV file and exports the archive into it.
bool EsportaCsv(const TArchivio& archivio);
// Asks for a CSV file and merges it into the draws folder's archive; a table that conflicts with
// the archive replaces it only when the user says so. The archive is reloaded after an import.
bool ImportaCsv(TArchivio& archivio);

} // namespace FlussoArchivio
