#pragma once

#include <QString>

#include <functional>

#include "base/esito.h"

class QPrinter;

// A PDF printer as the command line and "save as PDF" use it: A4 portrait with no margins, so
// the printable area is the whole page and every position is measured from its top-left corner.
// With no file name it serves as the page model of a preview.
void PreparaStampantePdf(QPrinter& stampante, const QString& nomeFile);

// Writes a PDF through a PDF printer: `disegno` draws the job on the printer (prepared as above,
// writing to a temporary file in the same folder), and only a job drawn whole replaces
// `nomeFile`. A failed job leaves no file behind and the old file, if any, as it was.
TEsito ScriviPdf(const QString& nomeFile, const std::function<bool(QPrinter&)>& disegno);

// The notices that say where a job went: "PDF salvato in FILE", "Stampa inviata a NOME".
QString MessaggioPdfSalvato(const QString& nomeFile);
QString MessaggioStampaInviata(const QString& stampante, int pagine);
