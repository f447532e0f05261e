#pragma once

#include <QString>
#include <QStringList>

class TmmPrinter;
struct TProbabilita;

// The report of a system's exact odds on the millimetre printer: the title with the system's name,
// the table by score, the bar chart of the best score, the chance of a win, the guarantee, the
// table by numbers drawn and then `altreRighe` (the expected return, when known). Starts on the
// printer's current page and adds pages as needed.
void StampaProbabilita(TmmPrinter& stampante, const QString& nomeSistema, const TProbabilita& figure,
                       const QStringList& altreRighe = {});
