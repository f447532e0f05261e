/*
 * Reads a workbook back by running a Python script in a child process and turning its JSON output
 * into a TFoglioLetto. Python() first finds an interpreter able to import openpyxl, and both
 * public functions rely on its stored result. Failures are returned as text in Errore.
 */
#include "letturaxlsx.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace {

// Each cell becomes six values whose order must match the indexes used in LeggiXlsx: a bold 2.5 in
// B3 gives [3, 2, true, 2.5, "General", true]. Python counts bool as an int, hence the explicit
// exclusion, which sends TRUE as the text "True".
const QString Programma = QStringLiteral(R"(
import json, sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
celle = []
for riga in ws.iter_rows():
    for c in riga:
        if c.value is None:
            continue
        numero = isinstance(c.value, (int, float)) and not isinstance(c.value, bool)
        celle.append([c.row, c.column, numero, c.value if numero else str(c.value), c.number_format, bool(c.font.b)])
print(json.dumps({"foglio": ws.title, "celle": celle}))
)");

struct TPython {
    QString Eseguibile;
    QString Mancante;
};

// Debian's interpreter first: python3-openpyxl installs there, while a python3 found first on
// the path may be another installation without it.
const TPython& Python() {
    // The static makes the search run once per process, so a failed search is remembered as well.
    static const TPython p = [] {
        QStringList candidati{QStringLiteral("/usr/bin/python3")};
        const QString sulPercorso = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (!sulPercorso.isEmpty())
            candidati << sulPercorso;
        for (const QString& c : candidati) {
            QProcess prova;
            prova.start(c, {QStringLiteral("-c"), QStringLiteral("import openpyxl")});
            // An interpreter that cannot start, hangs for 60 seconds or lacks the module fails
            // this test, and the next candidate is tried.
            if (prova.waitForFinished(60000) && prova.exitStatus() == QProcess::NormalExit &&
                prova.exitCode() == 0)
                return TPython{c, {}};
        }
        return TPython{{},
                       QStringLiteral("nessun python3 con openpyxl (pacchetto Debian python3-openpyxl): "
                                      "il foglio non si può rileggere")};
    }();
    return p;
}

} // namespace

QString LettoreXlsxMancante() {
    return Python().Mancante;
}

TFoglioLetto LeggiXlsx(const QString& file) {
    TFoglioLetto letto;
    if (!Python().Mancante.isEmpty()) {
        letto.Errore = Python().Mancante;
        return letto;
    }
    QProcess p;
    p.start(Python().Eseguibile, {QStringLiteral("-c"), Programma, file});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        letto.Errore = QString::fromUtf8(p.readAllStandardError());
        // A timeout or a crash may leave nothing on standard error, and an empty Errore would mean
        // success.
        if (letto.Errore.isEmpty())
            letto.Errore = QStringLiteral("openpyxl non ha risposto");
        return letto;
    }
    const QJsonObject json = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    letto.NomeFoglio = json.value(QStringLiteral("foglio")).toString();
    for (const QJsonValue& v : json.value(QStringLiteral("celle")).toArray()) {
        const QJsonArray a = v.toArray();
        TCellaLetta c;
        c.Numero = a[2].toBool();
        if (c.Numero)
            c.Valore = a[3].toDouble();
        else
            c.Testo = a[3].toString();
        c.Formato = a[4].toString();
        c.Grassetto = a[5].toBool();
        // The key is row then column, so B3 is {3, 2}. The script skips cells without a value, so
        // Presente() is false for them.
        letto.Celle.insert({a[0].toInt(), a[1].toInt()}, c);
    }
    return letto;
}
