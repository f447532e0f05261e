#pragma once

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

// The words of one command: positional arguments, options with a value ("--archivio FILE") and
// flags ("--json"). An option the command does not know, or one missing its value, is a usage error.
struct TArgomenti {
    QStringList Posizionali;
    QMap<QString, QString> Valori;
    QSet<QString> Flag;
    QString Errore; // set on a usage error

    bool Json() const { return Flag.contains(QStringLiteral("--json")); }
    bool Ha(const QString& opzione) const { return Valori.contains(opzione) || Flag.contains(opzione); }
    QString Valore(const QString& opzione) const { return Valori.value(opzione); }
};

// `conValore` lists the options that take a value, `flag` those that do not; "--json" is always known.
TArgomenti AnalizzaArgomenti(const QStringList& parole, const QStringList& conValore,
                             const QStringList& flag = {});
