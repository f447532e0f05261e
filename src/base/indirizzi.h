#pragma once

#include <QString>
#include <QUrl>

// The addresses the program opens on the user's behalf come from files and settings anybody can
// edit, so only what they are meant to be is opened: web pages as absolute http or https
// addresses, e-mail as a mailto: address. Anything else gives an empty QUrl and is left alone.

// An absolute http or https address with a host.
QUrl IndirizzoWeb(const QString& testo);
// "mario@esempio.it" or "mailto:mario@esempio.it" as a mailto: address, without any query (a
// mail program might attach files named there).
QUrl IndirizzoPosta(const QString& testo);
// The web page of the post-update note's first line: the word after "browseurl=", wherever that
// stands on the line.
QUrl IndirizzoNotaAggiornamento(const QString& riga);
