#pragma once

#include <QString>
#include <QStringList>

#include "base/font.h"

// Values that the whole process shares. The process context sets them at start-up; tests set
// them through the same functions.

// Format version written at the head of schema and system files: the program version times 100.
inline constexpr qint32 VersioneCorrente = 110;

// The format version read from the head of the last schema or system file loaded.
qint32& VersioneLetta();

// Lines of "Reseller.txt" in the program folder; empty when the file is absent.
QStringList& Rivenditori();
// Fills Rivenditori() from the program folder's "Reseller.txt".
void CaricaRivenditori();

// Default font of printing: "Courier New", size 10.
TFont& FontStampa();

// Resets VersioneLetta, FontStampa and Rivenditori to their values before start-up.
void AzzeraValoriProcesso();

// VersioneCorrente / 100 with two decimals ("1.10"); a result holding "00" loses its 4th character.
QString VersioneProgramma();
QString VersioneProgramma(qint32 versione);

// Opens a web address with the user's default handler; true when the request was executed.
bool ApriIndirizzo(const QString& indirizzo);
