#pragma once

#include <QString>
#include <QStringList>

// The programs a play of the agenda can have been made with. The agenda file stores a play's
// program as its 1-based position in this list of 18 names, which the programs sharing the file
// agree on only by position; this program is always position 16.
constexpr int NumeroProgrammi = 18;
constexpr int ProgrammaTessara = 16;

const QStringList& NomiProgrammi();
// The name at a 1-based position; empty for 0 or a position outside the list.
QString NomeProgramma(int posizione);
