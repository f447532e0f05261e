#pragma once

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// An option a command declares: its name, the placeholder of its value (empty for a flag) and the
// line its --help shows (empty when the command's usage text already explains it).
struct TOpzione {
    QString Nome{};
    QString Valore{};
    QString Descrizione{};

    bool ConValore() const { return !Valore.isEmpty(); }
};

// A value read from options: the value, or the usage message when it was refused.
template <typename T> struct TValoreOpzione {
    T Valore{};
    QString Errore;

    explicit operator bool() const { return Errore.isEmpty(); }
};

// The words of one command: positional arguments, options with a value ("--archivio FILE") and
// flags ("--json"). An option the command does not know, or one missing its value, is a usage error.
struct TArgomenti {
    QStringList Posizionali;
    QMap<QString, QString> Valori;
    QSet<QString> Flag;
    QString Errore; // set on a usage error
    QString Uso;    // the usage text a usage error repeats

    bool Json() const { return Flag.contains(QStringLiteral("--json")); }
    bool Ha(const QString& opzione) const { return Valori.contains(opzione) || Flag.contains(opzione); }
    QString Valore(const QString& opzione) const { return Valori.value(opzione); }
    QString Valore(const QString& opzione, const QString& predefinito) const {
        return Valori.value(opzione, predefinito);
    }

    // `messaggio` and the usage text on standard error; returns UscitaUso.
    int ErroreUso(const QString& messaggio) const;

    // The integer of `opzione` within [minimo, massimo]; `predefinito` when the option is absent
    // (without one the option is required). A refusal says `messaggio`, by default
    // "OPZIONE vale da MINIMO a MASSIMO".
    TValoreOpzione<int> Intero(const QString& opzione, int minimo, int massimo,
                               std::optional<int> predefinito, const QString& messaggio = {}) const;
    // The integer of `opzione` among `ammessi`, `predefinito` when absent; a refusal says `messaggio`.
    TValoreOpzione<int> Intero(const QString& opzione, const QList<int>& ammessi, int predefinito,
                               const QString& messaggio) const;
    // A non-negative integer (a seed), `predefinito` when absent. A refusal says `messaggio`, by
    // default "OPZIONE vuole un numero intero non negativo".
    TValoreOpzione<std::uint64_t> Naturale(const QString& opzione, std::uint64_t predefinito,
                                           const QString& messaggio = {}) const;
};

// Splits the words by the declared options; "--json" is known too when `json` is true.
TArgomenti AnalizzaArgomenti(const QStringList& parole, const QList<TOpzione>& opzioni, bool json = true);
