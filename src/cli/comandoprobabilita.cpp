/*
 * Computes the odds of one system and prints them as JSON or text. The system is prepared from the
 * arguments, its columns and numbers go to the calculator, and Json and Testo turn the same result
 * into the two outputs. With an archive, the average prizes and the system's cost are added to
 * both, to work out the expected return.
 */
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

#include "checking/calcoloprobabilita.h"
#include "cli/argomenti.h"
#include "cli/comandi.h"
#include "cli/fonti.h"
#include "cli/sistemacli.h"
#include "cli/uscita.h"
#include "model/costi.h"

// tessara-cli probabilita: the exact odds of a system over every possible draw, its guarantee,
// and with an archive the expected return of one draw.

namespace {

// The rows for points list all values from 0 to 10, even those with zero odds, so a reader can
// index them by points.
QJsonObject Json(const TProbabilita& f) {
    QJsonArray righe;
    for (int p = 0; p <= 10; ++p) {
        const TRigaProbabilita& r = f.Righe[static_cast<std::size_t>(p)];
        righe.append(QJsonObject{{QStringLiteral("punti"), p},
                                 {QStringLiteral("attese"), f.Attese(p)},
                                 {QStringLiteral("almeno_una"), r.AlmenoUna},
                                 {QStringLiteral("migliore"), r.Migliore}});
    }
    QJsonArray presenti;
    for (int h = 0; h <= 10; ++h) {
        const TRigaPresenti& r = f.Presenti[static_cast<std::size_t>(h)];
        // A count of system numbers that cannot occur in any draw has no draws and therefore no
        // minimum to show, so it is left out; Testo applies the same test.
        if (r.Estrazioni > 0)
            presenti.append(QJsonObject{{QStringLiteral("presenti"), h},
                                        {QStringLiteral("estrazioni"), r.Estrazioni},
                                        {QStringLiteral("minimo"), r.Minimo}});
    }
    return {{QStringLiteral("colonne"), f.NumeroColonne},
            {QStringLiteral("estrazioni"), TProbabilita::Estrazioni},
            {QStringLiteral("righe"), righe},
            {QStringLiteral("vincita"), f.Vincita},
            {QStringLiteral("garanzia"), f.Garanzia},
            {QStringLiteral("presenti"), presenti}};
}

// Builds the text from strings the result formats itself, and adds just the headings and column
// widths.
QString Testo(const QString& nome, const TProbabilita& f) {
    QString t = QStringLiteral("Probabilità del sistema ") + QFileInfo(nome).fileName() + u'\n' +
                TProbabilita::TestoColonne(f.NumeroColonne) + QStringLiteral("\n\n") +
                QStringLiteral("Punti  Colonne attese  Almeno una colonna        La migliore colonna\n");
    // The text goes from 10 points down, the reverse of the JSON order.
    for (int p = 10; p >= 0; --p) {
        const QStringList r = f.RigaPunti(p);
        // The width of -14 aligns the fourth field to the left, next to the percentage-like column
        // before it; positive widths align to the right.
        t += QStringLiteral("%1  %2  %3  %4  %5  %6\n")
                 .arg(r[0], 5)
                 .arg(r[1], 14)
                 .arg(r[2], 9)
                 .arg(r[3], -14)
                 .arg(r[4], 9)
                 .arg(r[5]);
    }
    t += u'\n' + f.TestoVincita() + u'\n' + f.TestoGaranzia() +
         QStringLiteral("\n\nNumeri del sistema estratti  Estrazioni  Minimo garantito\n");
    for (int h = 0; h <= 10; ++h) {
        if (f.Presenti[static_cast<std::size_t>(h)].Estrazioni > 0) {
            const QStringList r = f.RigaPresenti(h);
            t += QStringLiteral("%1  %2  %3\n").arg(r[0], 27).arg(r[1], 10).arg(r[2], 16);
        }
    }
    return t;
}

} // namespace

int ComandoProbabilita(const TArgomenti& a) {
    if (a.Posizionali.size() != 1)
        return a.ErroreUso(QStringLiteral("serve un file di sistema"));
    TArchivio archivio(TArchivio::Vuoto{});
    const bool conArchivio = a.Ha(QStringLiteral("--archivio"));
    // The archive is loaded before the system is prepared, so an unreadable one stops the command
    // before any of that work. Without --archivio it stays empty and is not used.
    if (conArchivio && !CaricaArchivio(a.Valore(QStringLiteral("--archivio")), archivio))
        return Errore(QStringLiteral("Impossibile caricare gli archivi."));
    TSistemaCli s;
    if (!s.Prepara(a))
        return UscitaErrore;

    TCalcoloProbabilita calcolo;
    // Calcola has to run before Risultato is read. It takes the columns as played and, apart from
    // them, the numbers the system uses.
    calcolo.Calcola(TCalcoloProbabilita::ColonneGiocate(s.Colonne.Maschere()),
                    TCalcoloProbabilita::NumeriDelSistema(s.Sistema.Cruciverba));
    const TProbabilita& f = calcolo.Risultato();
    QJsonObject json = Json(f);
    QString testo = Testo(a.Posizionali.first(), f);
    if (conArchivio) {
        const TQuoteMedie quote = TProbabilita::QuoteMedie(archivio);
        // A named local, because its address goes into the cost parameters and must stay valid
        // during the call to Costo.
        const TMatriceCostiRO matrice = s.Matrice();
        const double costo =
            Costo(s.Sistema.Cruciverba, s.Sistema.Elaborazione, s.Sistema.ParametriCosto(true, &matrice));
        // From here on the prizes are added to the JSON object and the text together, so a change
        // to one output needs its match in the other.
        QJsonArray medie;
        testo += QStringLiteral("\nPunti  Quota media  Concorsi con vincitori\n");
        for (const TQuotaMedia& q : quote) {
            medie.append(QJsonObject{{QStringLiteral("punti"), q.Punti},
                                     {QStringLiteral("quota"), q.Quota},
                                     {QStringLiteral("concorsi"), q.Concorsi}});
            testo += QStringLiteral("%1  %2  %3\n")
                         .arg(q.Punti, 5)
                         .arg(FormattaImporto(q.Quota), 11)
                         .arg(q.Concorsi, 22);
        }
        json.insert(QStringLiteral("quote_medie"), medie);
        json.insert(QStringLiteral("ritorno_atteso"), f.RitornoAtteso(quote));
        json.insert(QStringLiteral("costo"), costo);
        // The return per euro relates the expected return to the cost worked out above; both forms
        // get the same quote and costo.
        json.insert(QStringLiteral("ritorno_per_euro"), f.RitornoPerEuro(quote, costo));
        testo += f.RigheRitorno(quote, costo).join(u'\n');
    }
    if (a.Json())
        StampaJson(json);
    else
        StampaTesto(testo);
    return UscitaOk;
}
