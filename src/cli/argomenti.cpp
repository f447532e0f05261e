#include "cli/argomenti.h"

TArgomenti AnalizzaArgomenti(const QStringList& parole, const QStringList& conValore,
                             const QStringList& flag) {
    TArgomenti a;
    for (qsizetype i = 0; i < parole.size(); ++i) {
        const QString& p = parole[i];
        if (!p.startsWith(QStringLiteral("--")) || p == u"--") {
            a.Posizionali << p;
        } else if (conValore.contains(p)) {
            if (i + 1 >= parole.size()) {
                a.Errore = QStringLiteral("manca il valore di ") + p;
                return a;
            }
            a.Valori.insert(p, parole[++i]);
        } else if (p == u"--json" || flag.contains(p)) {
            a.Flag.insert(p);
        } else {
            a.Errore = QStringLiteral("opzione sconosciuta: ") + p;
            return a;
        }
    }
    return a;
}
