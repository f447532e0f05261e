/*
 * Lays out the two tables of a historical check as text cells and sends them through a spreadsheet
 * link. Scrivi places the cells and stops at the first failure, EsportaStorico wraps it in a batch
 * that is either completed or cancelled, and SalvaStoricoXlsx supplies a sheet of its own as the
 * target and saves it afterwards.
 */
#include "checking/esportazionestorico.h"

#include "checking/analisistorica.h"
#include "checking/tabellastorico.h"
#include "spreadsheet/excel.h"
#include "spreadsheet/foglioxlsx.h"

namespace {

TEsito Scrivi(const TAnalisiStorica& a, TExcel& x) {
    const QStringList intestazioni = {
        QStringLiteral("Punteggio"), QStringLiteral("N.Vincite"), QStringLiteral("Vincita in Euro"),
        QStringLiteral("Freq."),     QStringLiteral("Rit. Att."), QStringLiteral("Rit. Max"),
        QStringLiteral("  IC")};
    for (int c = 0; c < intestazioni.size(); ++c)
        if (const TEsito e = x.PutText(1, c + 1, intestazioni[c]); !e)
            return e;
    // Scores 0 to 10 land in rows 3 to 13, since cells count from 1 and row 2 stays empty.
    for (int r = 0; r <= 10; ++r) {
        const QStringList riga = TabellaStorico::RigaSommario(a, r);
        for (int c = 0; c < riga.size(); ++c)
            if (const TEsito e = x.PutText(r + 3, c + 1, u' ' + riga[c]); !e)
                return e;
    }
    // The first two captions are replaced by fixed texts, so the loop below starts at the third.
    const QStringList colonne = TabellaStorico::IntestazioniConcorsi();
    if (const TEsito e = x.PutText(17, 1, QStringLiteral("Conc.")); !e)
        return e;
    if (const TEsito e = x.PutText(17, 2, QStringLiteral("Anno")); !e)
        return e;
    // A leading apostrophe keeps captions such as "10" texts, as a spreadsheet program reads them.
    for (int c = 2; c < colonne.size(); ++c)
        if (const TEsito e = x.PutText(17, c + 1, u'\'' + colonne[c]); !e)
            return e;
    // With no rows kept the table ends at its captions.
    for (int r = 0; r < static_cast<int>(a.Righe.size()); ++r)
        for (int c = 0; c < colonne.size(); ++c)
            if (const TEsito e =
                    x.PutText(18 + r, c + 1, u' ' + TabellaStorico::CellaConcorso(a, r, c) + u' ');
                !e)
                return e;
    return TEsito::Riuscito();
}

} // namespace

TEsito EsportaStorico(TExcel& excel, const TAnalisiStorica& analisi) {
    if (const TEsito e = excel.BeginBatch(1, 1); !e)
        return e;
    const TEsito scritto = Scrivi(analisi, excel);
    // Cancelled here because Scrivi returns early with the batch still open.
    if (!scritto) {
        excel.CancelBatch();
        return scritto;
    }
    const TEsito inviato = excel.EndBatch();
    if (!inviato)
        excel.CancelBatch();
    return inviato;
}

TEsito SalvaStoricoXlsx(const TAnalisiStorica& analisi, const QString& nomeFile,
                        const std::function<void()>& elaboraEventi) {
    // Declared outside the block so that it outlives the link that writes to it; the link is gone
    // before the sheet is saved.
    TFoglioXlsx foglio;
    {
        TExcel excel(foglio);
        excel.ElaboraEventi = elaboraEventi;
        if (const TEsito e = excel.Connect(); !e)
            return e;
        if (const TEsito e = EsportaStorico(excel, analisi); !e)
            return e;
    }
    // Reached only when the connection and the whole export succeeded.
    return foglio.Salva(nomeFile);
}
