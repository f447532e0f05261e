#pragma once

#include <QString>
#include <QStringList>

// The program's folders. Paths carry no trailing slash; a file name is appended with "/".
// Local and roaming application data and documents are, on Linux, the generic data, generic
// configuration and documents locations; tests redirect them with ImpostaRadici.

struct TRadici {
    QString DatiLocali;  // local application data
    QString DatiRoaming; // roaming application data
    QString Documenti;
};

// The standard roots of the current user.
TRadici RadiciStandard();
// Redirects the three roots (tests use temporary folders); RadiciStandard() restores them.
void ImpostaRadici(const TRadici& radici);
const TRadici& Radici();

// The program's data folder, made the current directory: the installed data folder
// (bin/../share/tessara-winforlife) when it exists, otherwise the folder of the executable;
// "." when either step fails.
void DeterminaCartellaProgramma(const QString& percorsoEseguibile);
void ImpostaCartellaProgramma(const QString& cartella);

QString CartellaProgramma();
QString CartellaImmaginiProgramma();
QString CartellaCondivisa();
QString CartellaAgenda();
QString CartellaClienti();
QString CartellaImmagini();
QString CartellaSfondi();
QString CartellaConcorsi();
QString CartellaProduttoreDocumenti();
QString CartellaImpostazioni();
QString CartellaDati();
QString CartellaSistemi();
QString CartellaSistemiAutomatici();
QString CartellaSchemi();
QString CartellaMatrici();

struct TEsitoCartelle {
    bool Ok = true;
    QString Errore;     // the system's reason, with the folder that could not be made
    QStringList Create; // folders made by this call, in order
};

// Start-up's first preparation: the shared folder, the agenda and customer folders and the maker's
// documents folder. The maker folders under the application-data roots are made with their parents.
TEsitoCartelle PreparaCartelleCondivise();
// Start-up's second preparation: settings, data and its systems, automatic systems and schemas folders.
TEsitoCartelle PreparaCartelleDati();

// Folder + "/" + name; a folder that already ends with "/" (the root) gets no second one.
QString Percorso(const QString& cartella, const QString& nome);

// The path of an existing file: the name as given when it exists, otherwise the entry of its
// folder whose name matches whatever the letter case (files copied from Windows); the name as
// given when neither exists.
QString TrovaFile(const QString& percorso);
