#pragma once

#include <QTranslator>

// Qt's own texts (file choosers, "Sì / No / Annulla", context menus, the "About Qt" box, its
// error texts) in Italian: the `qtbase_it.qm` of Qt's translations folder, installed on the
// running application. The translator must live as long as the application. False when the file
// is not there, and Qt's texts stay in English.
bool InstallaTraduzioniQt(QTranslator& traduttore);
