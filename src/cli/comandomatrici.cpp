#include "cli/comandomatrici.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include "base/cartelle.h"
#include "matrici/gruppociclico.h"
#include "matrici/officinamatrici.h"
#include "model/verificamatrice.h"

namespace {

constexpr int Riuscito = 0;
constexpr int Fallito = 1;
constexpr int UsoErrato = 2;

const char* const UsoMatrici =
    "Uso: tessara-cli matrici COMANDO\n"
    "  verifica FILE...                           verifica esaustiva della garanzia\n"
    "  genera --cartella DIR [--n N] [--f F] [--g G] [--tipo ridotto|ortogonale]\n"
    "         [--secondi S] [--seme X] [--diario] genera o migliora le matrici\n"
    "         [--gruppo H [--moltiplicatore A]    partendo da un disegno invariante per x -> A^j x + b\n"
    "         [--campo]]                          (mod v-H) con H punti fissi; con --campo i\n"
    "                                             v-H punti sono GF(v-H) (4, 8 o 16 punti)\n"
    "  migliora --cartella DIR --stato DIR [FILE.Cmb...] [--n N] [--f F] [--g G]\n"
    "         [--tipo ridotto|ortogonale] [--secondi S] [--giro S] [--seme X] [--diario] [--json]\n"
    "                                             ricerca lunga, S secondi per file in giri, ripresa\n"
    "                                             dallo stato salvato in --stato\n"
    "  importa FILE --n N --f F --g G --tipo ridotto|ortogonale [--cartella DIR]\n"
    "                                             converte un disegno in testo (un blocco per riga)\n"
    "  rapporto --cartella DIR --fatti FILE.csv   confronto con le dimensioni note\n";

struct TOpzioni {
    QStringList Posizionali;
    QHash<QString, QString> Valori;
    QSet<QString> Flag;
    QString Errore;
};

TOpzioni Analizza(const QStringList& parole, const QStringList& conValore, const QStringList& flag) {
    TOpzioni o;
    for (qsizetype i = 0; i < parole.size(); ++i) {
        const QString& p = parole[i];
        if (!p.startsWith(QStringLiteral("--"))) {
            o.Posizionali << p;
        } else if (conValore.contains(p)) {
            if (i + 1 >= parole.size()) {
                o.Errore = QStringLiteral("manca il valore di ") + p;
                return o;
            }
            o.Valori.insert(p, parole[++i]);
        } else if (flag.contains(p)) {
            o.Flag.insert(p);
        } else {
            o.Errore = QStringLiteral("opzione sconosciuta: ") + p;
            return o;
        }
    }
    return o;
}

int Errore(const QString& testo) {
    std::fprintf(stderr, "%s\n", qPrintable(testo));
    return Fallito;
}

int ErroreUso(const QString& testo) {
    std::fprintf(stderr, "%s\n%s", qPrintable(testo), UsoMatrici);
    return UsoErrato;
}

// An integer option within [minimo, massimo]; nullopt (and a message in *errore) otherwise.
std::optional<int> Intero(const TOpzioni& o, const QString& nome, int minimo, int massimo, QString* errore) {
    bool ok = false;
    const int valore = o.Valori.value(nome).toInt(&ok);
    if (!ok || valore < minimo || valore > massimo) {
        *errore = QStringLiteral("%1 vuole un numero fra %2 e %3").arg(nome).arg(minimo).arg(massimo);
        return std::nullopt;
    }
    return valore;
}

std::optional<bool> Ridotto(const QString& tipo) {
    if (tipo == u"ridotto")
        return true;
    if (tipo == u"ortogonale")
        return false;
    return std::nullopt;
}

int Verifica(const QStringList& parole) {
    const TOpzioni o = Analizza(parole, {}, {});
    if (!o.Errore.isEmpty())
        return ErroreUso(o.Errore);
    if (o.Posizionali.isEmpty())
        return ErroreUso(QStringLiteral("manca il file da verificare"));
    int uscita = Riuscito;
    for (const QString& file : o.Posizionali) {
        const TEsitoVerifica esito = VerificaFileMatrice(file);
        if (!esito.Errore.isEmpty()) {
            uscita = Errore(QStringLiteral("%1: %2").arg(file, esito.Errore));
        } else if (esito.Valida()) {
            std::printf("%s: garanzia rispettata (%lld record, %lld sottoinsiemi)\n", qPrintable(file),
                        static_cast<long long>(esito.Record), static_cast<long long>(esito.Sottoinsiemi));
        } else {
            QStringList esempio;
            for (const int p : esito.Esempio)
                esempio << QString::number(p);
            uscita = Errore(QStringLiteral("%1: garanzia non rispettata: %2 sottoinsiemi scoperti su %3 "
                                           "(%4 record), per esempio le posizioni %5")
                                .arg(file)
                                .arg(esito.Scoperti)
                                .arg(esito.Sottoinsiemi)
                                .arg(esito.Record)
                                .arg(esempio.join(u' ')));
        }
    }
    return uscita;
}

// A number of seconds between 0 and a day, `predefinito` when the option is absent.
std::optional<double> Secondi(const TOpzioni& o, const QString& nome, double predefinito, QString* errore) {
    if (!o.Valori.contains(nome))
        return predefinito;
    bool ok = false;
    const double secondi = o.Valori.value(nome).toDouble(&ok);
    if (!ok || secondi < 0 || secondi > 86400) {
        *errore = QStringLiteral("%1 vuole un numero fra 0 e 86400").arg(nome);
        return std::nullopt;
    }
    return secondi;
}

std::optional<std::uint64_t> Seme(const TOpzioni& o, QString* errore) {
    if (!o.Valori.contains(QStringLiteral("--seme")))
        return 1;
    bool ok = false;
    const std::uint64_t seme = o.Valori.value(QStringLiteral("--seme")).toULongLong(&ok);
    if (!ok) {
        *errore = QStringLiteral("--seme vuole un numero intero");
        return std::nullopt;
    }
    return seme;
}

// The matrices that --n, --f, --g and --tipo pick (every shipped one without them; --n 10 adds the
// 10-number line, not shipped but allowed); nullopt and a message in *errore on a bad value.
std::optional<std::vector<TParametriMatrice>> Selezione(const TOpzioni& o, QString* errore) {
    std::optional<int> n, f, g;
    std::optional<bool> ridotto;
    if (o.Valori.contains(QStringLiteral("--n")) && !(n = Intero(o, QStringLiteral("--n"), 10, 20, errore)))
        return std::nullopt;
    if (o.Valori.contains(QStringLiteral("--f")) && !(f = Intero(o, QStringLiteral("--f"), 0, 2, errore)))
        return std::nullopt;
    if (o.Valori.contains(QStringLiteral("--g")) && !(g = Intero(o, QStringLiteral("--g"), 7, 9, errore)))
        return std::nullopt;
    if (o.Valori.contains(QStringLiteral("--tipo")) &&
        !(ridotto = Ridotto(o.Valori.value(QStringLiteral("--tipo"))))) {
        *errore = QStringLiteral("--tipo vuole ridotto oppure ortogonale");
        return std::nullopt;
    }
    std::vector<TParametriMatrice> scelti;
    for (TParametriMatrice p : ParametriSpediti()) {
        if (n && p.N != *n)
            continue;
        if ((f && p.F != *f) || (g && p.G != *g) || (ridotto && p.Ridotta() != *ridotto))
            continue;
        scelti.push_back(p);
    }
    if (n && *n == 10) // a 10-number line is not among the shipped files but can be made too
        for (int ff = 0; ff <= 2; ++ff)
            for (int gg = 7; gg <= 9; ++gg)
                for (const int e : {10, gg}) {
                    const TParametriMatrice p{10, ff, gg, e};
                    if ((!f || ff == *f) && (!g || gg == *g) && (!ridotto || p.Ridotta() == *ridotto))
                        scelti.push_back(p);
                }

    return scelti;
}

int Genera(const QStringList& parole) {
    const TOpzioni o =
        Analizza(parole,
                 {QStringLiteral("--cartella"), QStringLiteral("--n"), QStringLiteral("--f"),
                  QStringLiteral("--g"), QStringLiteral("--tipo"), QStringLiteral("--secondi"),
                  QStringLiteral("--seme"), QStringLiteral("--gruppo"), QStringLiteral("--moltiplicatore")},
                 {QStringLiteral("--diario"), QStringLiteral("--campo")});
    if (!o.Errore.isEmpty())
        return ErroreUso(o.Errore);
    if (!o.Posizionali.isEmpty())
        return ErroreUso(QStringLiteral("argomento inatteso: ") + o.Posizionali.first());
    const QString cartella = o.Valori.value(QStringLiteral("--cartella"));
    if (cartella.isEmpty())
        return ErroreUso(QStringLiteral("manca --cartella"));
    QString errore;
    const std::optional<std::vector<TParametriMatrice>> scelti = Selezione(o, &errore);
    if (!scelti)
        return ErroreUso(errore);
    const std::optional<double> secondi = Secondi(o, QStringLiteral("--secondi"), 10, &errore);
    if (!secondi)
        return ErroreUso(errore);
    const std::optional<std::uint64_t> seme = Seme(o, &errore);
    if (!seme)
        return ErroreUso(errore);

    std::optional<TSceltaGruppo> gruppo;
    if (o.Valori.contains(QStringLiteral("--gruppo"))) {
        const std::optional<int> fisse = Intero(o, QStringLiteral("--gruppo"), 0, 4, &errore);
        if (!fisse)
            return ErroreUso(errore);
        gruppo = TSceltaGruppo{*fisse, 1};
        if (o.Valori.contains(QStringLiteral("--moltiplicatore"))) {
            const std::optional<int> a = Intero(o, QStringLiteral("--moltiplicatore"), 1, 19, &errore);
            if (!a)
                return ErroreUso(errore);
            gruppo->Moltiplicatore = *a;
        }
        gruppo->Campo = o.Flag.contains(QStringLiteral("--campo"));
    } else if (o.Valori.contains(QStringLiteral("--moltiplicatore")) ||
               o.Flag.contains(QStringLiteral("--campo"))) {
        return ErroreUso(QStringLiteral("--moltiplicatore e --campo vogliono --gruppo"));
    }

    int uscita = Riuscito;
    for (const TParametriMatrice& p : *scelti) {
        const QString nome = p.NomeFile();
        std::function<void(const QString&)> diario;
        if (o.Flag.contains(QStringLiteral("--diario")))
            diario = [&](const QString& riga) {
                std::fprintf(stderr, "%s: %s\n", qPrintable(nome), qPrintable(riga));
            };
        if (gruppo) {
            const QString sbagliato = TGruppoCiclico::Errore(p.Liberi(), *gruppo);
            if (!sbagliato.isEmpty()) {
                uscita = Errore(QStringLiteral("%1: %2").arg(nome, sbagliato));
                continue;
            }
        }
        const TEsitoGenerazione esito = GeneraMatrice(p, cartella, *secondi, *seme, diario, gruppo);
        if (!esito.Ok) {
            uscita = Errore(esito.Errore);
            continue;
        }
        std::printf("%s: %lld record (prima %lld)\n", qPrintable(nome), static_cast<long long>(esito.Dopo),
                    static_cast<long long>(esito.Prima));
        std::fflush(stdout);
    }
    return uscita;
}

int Migliora(const QStringList& parole) {
    const TOpzioni o =
        Analizza(parole,
                 {QStringLiteral("--cartella"), QStringLiteral("--stato"), QStringLiteral("--n"),
                  QStringLiteral("--f"), QStringLiteral("--g"), QStringLiteral("--tipo"),
                  QStringLiteral("--secondi"), QStringLiteral("--giro"), QStringLiteral("--seme")},
                 {QStringLiteral("--diario"), QStringLiteral("--json")});
    if (!o.Errore.isEmpty())
        return ErroreUso(o.Errore);
    const QString cartella = o.Valori.value(QStringLiteral("--cartella"));
    const QString cartellaStato = o.Valori.value(QStringLiteral("--stato"));
    if (cartella.isEmpty() || cartellaStato.isEmpty())
        return ErroreUso(QStringLiteral("servono --cartella e --stato"));
    QString errore;
    std::optional<std::vector<TParametriMatrice>> scelti = Selezione(o, &errore);
    if (!scelti)
        return ErroreUso(errore);
    // Files named on the line are done in their order (the worst first, say), within the filters.
    if (!o.Posizionali.isEmpty()) {
        std::vector<TParametriMatrice> nominati;
        for (const QString& nome : o.Posizionali) {
            const std::optional<TParametriMatrice> p = TParametriMatrice::DaNomeFile(nome);
            if (!p || !p->Ammessa())
                return ErroreUso(QStringLiteral("nome di matrice non valido: ") + nome);
            if (std::ranges::any_of(
                    *scelti, [&](const TParametriMatrice& s) { return s.NomeFile() == p->NomeFile(); }))
                nominati.push_back(*p);
        }
        scelti = std::move(nominati);
    }
    TTempiMiglioramento tempi;
    const std::optional<double> secondi = Secondi(o, QStringLiteral("--secondi"), tempi.Secondi, &errore);
    if (!secondi)
        return ErroreUso(errore);
    const std::optional<double> giro = Secondi(o, QStringLiteral("--giro"), *secondi / 4, &errore);
    if (!giro)
        return ErroreUso(errore);
    if (*giro <= 0 && *secondi > 0)
        return ErroreUso(QStringLiteral("--giro vuole più di 0 secondi"));
    const std::optional<std::uint64_t> seme = Seme(o, &errore);
    if (!seme)
        return ErroreUso(errore);
    tempi.Secondi = *secondi;
    tempi.SecondiGiro = *giro;
    const bool json = o.Flag.contains(QStringLiteral("--json"));

    int uscita = Riuscito;
    QJsonArray risultati;
    for (const TParametriMatrice& p : *scelti) {
        const QString nome = p.NomeFile();
        std::function<void(const QString&)> diario;
        if (o.Flag.contains(QStringLiteral("--diario")))
            diario = [&](const QString& riga) {
                std::fprintf(stderr, "%s: %s\n", qPrintable(nome), qPrintable(riga));
            };
        const TEsitoMiglioramento esito = MiglioraMatrice(p, cartella, cartellaStato, tempi, *seme, diario);
        if (!esito.Ok)
            uscita = Errore(esito.Errore);
        if (json) {
            risultati.append(QJsonObject{{QStringLiteral("file"), nome},
                                         {QStringLiteral("prima"), static_cast<qint64>(esito.Prima)},
                                         {QStringLiteral("dopo"), static_cast<qint64>(esito.Dopo)},
                                         {QStringLiteral("secondi"), std::round(esito.Secondi * 10) / 10},
                                         {QStringLiteral("ok"), esito.Ok}});
        } else {
            std::printf("%s: %lld record (prima %lld), %.1f secondi in tutto\n", qPrintable(nome),
                        static_cast<long long>(esito.Dopo), static_cast<long long>(esito.Prima),
                        esito.Secondi);
            std::fflush(stdout);
        }
    }
    if (json)
        std::fputs(QJsonDocument(risultati).toJson().constData(), stdout);
    return uscita;
}

int Importa(const QStringList& parole) {
    const TOpzioni o = Analizza(parole,
                                {QStringLiteral("--n"), QStringLiteral("--f"), QStringLiteral("--g"),
                                 QStringLiteral("--tipo"), QStringLiteral("--cartella")},
                                {});
    if (!o.Errore.isEmpty())
        return ErroreUso(o.Errore);
    if (o.Posizionali.size() != 1)
        return ErroreUso(QStringLiteral("serve un solo file di testo da importare"));
    QString errore;
    const std::optional<int> n = Intero(o, QStringLiteral("--n"), 10, 20, &errore);
    if (!n)
        return ErroreUso(errore);
    const std::optional<int> f = Intero(o, QStringLiteral("--f"), 0, 2, &errore);
    if (!f)
        return ErroreUso(errore);
    const std::optional<int> g = Intero(o, QStringLiteral("--g"), 7, 9, &errore);
    if (!g)
        return ErroreUso(errore);
    const std::optional<bool> ridotto = Ridotto(o.Valori.value(QStringLiteral("--tipo")));
    if (!ridotto)
        return ErroreUso(QStringLiteral("--tipo vuole ridotto oppure ortogonale"));
    const QString cartella = o.Valori.value(QStringLiteral("--cartella"), CartellaMatrici());
    const TParametriMatrice p{*n, *f, *g, *ridotto ? 10 : *g};
    const TEsitoImportazione esito = ImportaMatrice(o.Posizionali.first(), p, cartella);
    if (!esito.Ok)
        return Errore(QStringLiteral("%1: %2").arg(o.Posizionali.first(), esito.Errore));
    std::printf("%s: %lld record, garanzia rispettata\n", qPrintable(esito.File),
                static_cast<long long>(esito.Verifica.Record));
    return Riuscito;
}

int Rapporto(const QStringList& parole) {
    const TOpzioni o = Analizza(parole, {QStringLiteral("--cartella"), QStringLiteral("--fatti")}, {});
    if (!o.Errore.isEmpty())
        return ErroreUso(o.Errore);
    if (!o.Posizionali.isEmpty() || !o.Valori.contains(QStringLiteral("--cartella")) ||
        !o.Valori.contains(QStringLiteral("--fatti")))
        return ErroreUso(QStringLiteral("servono --cartella e --fatti"));
    const TEsitoRapporto esito = RapportoMatrici(o.Valori.value(QStringLiteral("--cartella")),
                                                 o.Valori.value(QStringLiteral("--fatti")));
    if (!esito.Errore.isEmpty())
        return Errore(esito.Errore);
    std::fputs(qPrintable(esito.Testo), stdout);
    return esito.Ok ? Riuscito : Errore(QStringLiteral("alcune matrici mancano o non sono valide"));
}

} // namespace

int ComandoMatrici(const QStringList& argomenti) {
    if (argomenti.isEmpty())
        return ErroreUso(QStringLiteral("manca il comando"));
    const QString comando = argomenti.first();
    const QStringList resto = argomenti.mid(1);
    if (comando == u"verifica")
        return Verifica(resto);
    if (comando == u"genera")
        return Genera(resto);
    if (comando == u"migliora")
        return Migliora(resto);
    if (comando == u"importa")
        return Importa(resto);
    if (comando == u"rapporto")
        return Rapporto(resto);
    return ErroreUso(QStringLiteral("comando sconosciuto: ") + comando);
}
