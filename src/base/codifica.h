#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Texts on disk are in the Windows-1252 code page. Every byte maps to one character and back:
// the five bytes the code page leaves undefined map to the C1 controls of the same value, as
// Windows itself does, so no byte is ever lost. A character outside the code page becomes '?'.
QString DecodificaWin1252(QByteArrayView byte);
QByteArray CodificaWin1252(const QString& testo);
char CodificaCarattereWin1252(QChar c);
