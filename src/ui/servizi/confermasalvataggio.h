#pragma once

#include <QString>

#include <functional>

// The question every file chooser asks before writing over an existing system or schema.
QString DomandaSovrascrivi();

// Asks whether to save changes that leaving would lose: `domanda` is the question, `annullabile`
// adds "Annulla". "Sì" runs `salva`, which returns whether the changes are now safe. The caller may
// go on after a successful save or "No"; a save that failed or was cancelled, and "Annulla", keep
// the user where the changes are.
bool ConfermaSalvataggio(const QString& domanda, bool annullabile, const std::function<bool()>& salva);
