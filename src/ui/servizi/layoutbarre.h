#pragma once

#include "base/esito.h"

class QMainWindow;
class QString;

// Where the user left a main window's toolbars (their dock area, order, floating place, visibility)
// kept in the settings file between runs: the window's state in base64 under [Barre] Stato. The
// other lines of the file are kept as they are.
class TLayoutBarre {
public:
    // Bumped when the toolbars change so much that an older layout no longer fits.
    static constexpr int Versione = 1;

    // Puts the toolbars back as the file says; a missing or unreadable layout leaves them where
    // the window placed them.
    static void Ripristina(QMainWindow& finestra, const QString& nomeFile);
    // Writes the current layout into the file.
    static TEsito Salva(const QMainWindow& finestra, const QString& nomeFile);
};
