/*
 * Works out columns, cost and points for system files and prints the result as JSON or plain text.
 * Each handler first checks its words and options, then loads its input, computes, and chooses the
 * output form last. Four of them go through a TSistemaCli object, which holds the loaded system
 * and its columns; the one that takes several files hands the paths to TSpoglioMultiplo instead.
 * When preparing the system or reading the winning combination fails, the handler returns
 * UscitaErrore without adding a message of its own.
 */
#include <QJsonArray>
#include <QJsonObject>

#include "checking/analisistorica.h"
#include "checking/esportazionestorico.h"
#include "checking/spoglio.h"
#include "checking/spogliomultiplo.h"
#include "cli/comandi.h"
#include "cli/fonti.h"
#include "cli/sistemacli.h"
#include "cli/uscita.h"
#include "model/costi.h"

namespace {

// The loop stops at the length LunghezzaColonna reports, not at the capacity of T_Colonna, so
// slots past that length never reach the JSON.
QJsonArray Numeri(const T_Colonna& col) {
    QJsonArray numeri;
    for (int i = 0; i < LunghezzaColonna(col); ++i)
        numeri.append(col[static_cast<std::size_t>(i)]);
    return numeri;
}

// The position in the array is the number of points: element 7 is how many columns scored 7.
// Readers of the JSON depend on that order, so the counts must be appended from index 0 upwards,
// even where the text table prints them from 10 down.
QJsonArray Conteggi(const TConteggi& c) {
    QJsonArray a;
    for (std::int32_t n : c)
        a.append(n);
    return a;
}

} // namespace

int ComandoColonne(const TArgomenti& a) {
    if (a.Posizionali.size() != 1)
        return a.ErroreUso(QStringLiteral("serve un file di sistema"));
    TSistemaCli s;
    if (!s.Prepara(a))
        return UscitaErrore;
    if (a.Json()) {
        QJsonArray colonne;
        for (const T_Colonna& c : s.Colonne)
            colonne.append(Numeri(c));
        StampaJson({{QStringLiteral("colonne"), colonne}});
    } else {
        QString testo;
        // Trimming takes the outer blanks off each column's text, so a line holds the numbers and
        // a single newline.
        for (const T_Colonna& c : s.Colonne)
            testo += TestoColonna(c, true).trimmed() + u'\n';
        StampaTesto(testo);
    }
    return UscitaOk;
}

int ComandoCosto(const TArgomenti& a) {
    if (a.Posizionali.size() != 1)
        return a.ErroreUso(QStringLiteral("serve un file di sistema"));
    // The option accepts 1 to 4 and counts as 1 when it is left out. It is checked before the file
    // is opened, so a bad value is reported as a usage error whatever the state of the file.
    const TValoreOpzione<int> schedina = a.Intero(QStringLiteral("--schedina"), 1, 4, 1);
    if (!schedina)
        return a.ErroreUso(schedina.Errore);
    TSistemaCli s;
    // Carica is used here in place of Prepara: the cost comes from the grid, the processing
    // settings and the matrix costs, and s.Colonne is not read.
    if (!s.Carica(a.Posizionali.first(), a))
        return UscitaErrore;
    // Kept in a named variable because its address goes into the cost parameters, so it has to
    // live until Costo has returned.
    const TMatriceCostiRO matrice = s.Matrice();
    // The first cost parameter is true for --schedina 1 and 2, and false for 3 and 4.
    const double costo = Costo(s.Sistema.Cruciverba, s.Sistema.Elaborazione,
                               s.Sistema.ParametriCosto(schedina.Valore < 3, &matrice));
    if (a.Json())
        StampaJson({{QStringLiteral("costo"), costo}});
    else
        StampaTesto(QStringLiteral("Costo: € ") + FormattaImporto(costo));
    return UscitaOk;
}

int ComandoSpoglio(const TArgomenti& a) {
    if (a.Posizionali.size() != 1 || !a.Ha(QStringLiteral("--vincente")))
        return a.ErroreUso(QStringLiteral("servono il file di sistema e --vincente"));
    // The winning combination is read before the system is prepared, so a mistake in it ends the
    // command before the columns are worked out.
    TCombinazione vincente;
    if (!LeggiVincente(a, vincente))
        return UscitaErrore;
    TSistemaCli s;
    if (!s.Prepara(a))
        return UscitaErrore;
    const TRisultatoSpoglio r = Spoglia(s.Colonne, vincente);
    if (a.Json()) {
        StampaJson({{QStringLiteral("colonne"), s.Colonne.NumeroDiColonne()},
                    {QStringLiteral("punti"), Conteggi(r.Ris)}});
    } else {
        QString testo = QStringLiteral("Combinazione vincente : ") + vincente.Testo(false) + u'\n' +
                        QStringLiteral("Colonne: ") + QString::number(s.Colonne.NumeroDiColonne()) + u'\n';
        // Runs over the eleven possible scores, 0 to 10, and prints a line even for a count of
        // zero. The score is padded to two places, so 7 gives " 7 Punti: " and lines up with "10
        // Punti: ".
        for (int p = 0; p <= 10; ++p)
            testo += QStringLiteral("%1 Punti: %2\n").arg(p, 2).arg(r.Ris[static_cast<std::size_t>(p)]);
        StampaTesto(testo);
    }
    return UscitaOk;
}

int ComandoStorico(const TArgomenti& a) {
    if (a.Posizionali.size() != 1 || !a.Ha(QStringLiteral("--archivio")))
        return a.ErroreUso(QStringLiteral("servono il file di sistema e --archivio"));
    // Built with the Vuoto tag, then filled by CaricaArchivio; the analysis must not start unless
    // that call succeeds.
    TArchivio archivio(TArchivio::Vuoto{});
    if (!CaricaArchivio(a.Valore(QStringLiteral("--archivio")), archivio))
        return Errore(QStringLiteral("Impossibile caricare gli archivi."));
    TSistemaCli s;
    if (!s.Prepara(a))
        return UscitaErrore;
    const bool dettaglio = a.Ha(QStringLiteral("--dettaglio"));
    const QString xlsx = a.Valore(QStringLiteral("--xlsx"));
    TAnalisiStorica analisi;
    const std::vector<TMaschera> maschere = s.Colonne.Maschere();
    // The workbook holds the draw-by-draw table whether or not it is printed.
    analisi.Elabora(archivio, maschere, dettaglio || !xlsx.isEmpty());
    // The workbook is written before anything is printed, so a failed write ends the command with
    // an error and no figures on the output.
    if (!xlsx.isEmpty())
        if (const TEsito e = SalvaStoricoXlsx(analisi, xlsx); !e)
            return Errore(QStringLiteral("Errore durante la scrittura del file ! ") + e.Errore);

    if (a.Json()) {
        const QJsonArray righe = RigheStoricoJson(analisi);
        // The number of discarded draws is part of the JSON even when it is 0, while the text
        // below mentions it only when it is above 0.
        QJsonObject json{{QStringLiteral("concorsi"), analisi.ConcorsiUtili},
                         {QStringLiteral("colonne"), analisi.NumeroColonne},
                         {QStringLiteral("totale"), analisi.Vincite.Totale},
                         {QStringLiteral("righe"), righe},
                         {QStringLiteral("scartati"), analisi.ConcorsiScartati}};
        // The flag is tested again because --xlsx alone also makes Elabora keep the rows; without
        // this test, asking for a workbook would add the detail to the JSON too.
        if (dettaglio) {
            QJsonArray concorsi;
            for (const TRigaConcorso& r : analisi.Righe) {
                QJsonArray vincite;
                for (double v : r.Vincite)
                    vincite.append(v);
                concorsi.append(QJsonObject{{QStringLiteral("numero"), r.Numero},
                                            {QStringLiteral("anno"), r.Anno},
                                            {QStringLiteral("conteggi"), Conteggi(r.Conteggi)},
                                            {QStringLiteral("vincite"), vincite}});
            }
            json.insert(QStringLiteral("dettaglio"), concorsi);
        }
        StampaJson(json);
        return UscitaOk;
    }
    QString testo = TabellaStoricoTesto(analisi);
    // Draws whose numbers are damaged are left out of the check; the user is told how many.
    if (analisi.ConcorsiScartati > 0)
        testo += QStringLiteral("Estrazioni danneggiate non analizzate : ") +
                 QString::number(analisi.ConcorsiScartati) + u'\n';
    if (dettaglio)
        for (const TRigaConcorso& r : analisi.Righe) {
            // The draw number is padded to five places so the rows line up: draw 12 of 2020 begins
            // "C.    12  A 2020 ". The scores listed after it are the ones in PuntiPremiati, in
            // that list's order, each used as an index into the row's counts.
            testo += QStringLiteral("C. %1  A %2 ").arg(r.Numero, 5).arg(r.Anno);
            for (int p : TAnalisiStorica::PuntiPremiati)
                testo += QStringLiteral(" %1:%2").arg(p).arg(r.Conteggi[static_cast<std::size_t>(p)]);
            testo += u'\n';
        }
    StampaTesto(testo);
    return UscitaOk;
}

int ComandoSistemi(const TArgomenti& a) {
    if (a.Posizionali.isEmpty() || !a.Ha(QStringLiteral("--vincente")))
        return a.ErroreUso(QStringLiteral("servono --vincente e almeno un file di sistema"));
    // Too many files is reported as a plain error, without the usage text. The limit in the
    // message is written out by hand, so it has to be edited whenever MassimoSistemi changes.
    if (a.Posizionali.size() > TSpoglioMultiplo::MassimoSistemi)
        return Errore(QStringLiteral("Si possono controllare al massimo 201 sistemi alla volta."));
    TCombinazione vincente;
    if (!LeggiVincente(a, vincente))
        return UscitaErrore;
    const QString matrici = a.Valore(QStringLiteral("--matrici"));
    // The rows are copied into a local variable because the TSpoglioMultiplo object is a temporary
    // that is gone at the end of this statement.
    const auto righe = TSpoglioMultiplo().Spoglio(a.Posizionali, vincente, matrici);
    // Becomes false at the first file that fails. The loop still goes through the remaining files,
    // and the exit code reports the failure at the end.
    bool tuttiOk = true;
    QJsonArray sistemi;
    QString testo =
        QStringLiteral("Sistemi                         10   9   8   7   6   5   4   3   2   1   0\n");
    for (const TRigaSpoglioMultiplo& r : righe) {
        // A failed file is reported through Errore and gets a JSON entry with "errore" in place of
        // "punti". It has no row in the text table, since its counts would look like a real
        // result.
        if (!r.Ok) {
            tuttiOk = false;
            Errore(r.Nome + QStringLiteral(": ") + r.Errore);
            sistemi.append(
                QJsonObject{{QStringLiteral("nome"), r.Nome}, {QStringLiteral("errore"), r.Errore}});
            continue;
        }
        sistemi.append(
            QJsonObject{{QStringLiteral("nome"), r.Nome}, {QStringLiteral("punti"), Conteggi(r.Conteggi)}});
        // The name is padded to 30 characters but not cut, so a longer one pushes its counts to
        // the right. Each count then takes at least four places, a space and a field of three,
        // from 10 down to 0 as in the heading.
        testo += r.Nome.leftJustified(30);
        for (int p = 10; p >= 0; --p)
            testo += QStringLiteral(" %1").arg(r.Conteggi[static_cast<std::size_t>(p)], 3);
        testo += u'\n';
    }
    if (a.Json())
        StampaJson({{QStringLiteral("sistemi"), sistemi}});
    else
        StampaTesto(testo);
    return tuttiOk ? UscitaOk : UscitaErrore;
}
