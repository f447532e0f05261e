/*
 * Exports the model behind a table view: asks for a file name, writes the chosen format and tells
 * the user how it went. A grid without a model, or an empty name, ends the call before anything is
 * written.
 */
#include "ui/servizi/esportagriglia.h"

#include <QDir>
#include <QTableView>

#include "base/interazione.h"
#include "spreadsheet/esportazionetabella.h"
#include "ui/controlli/sceltafile.h"

bool EsportaGriglia(QTableView& griglia, bool foglioDiCalcolo, const QString& cartella) {
    if (griglia.model() == nullptr)
        return false;
    const TFiltroFile filtro =
        foglioDiCalcolo
            ? TFiltroFile{QStringLiteral("Fogli di calcolo"), {QStringLiteral("xlsx")}}
            : TFiltroFile{QStringLiteral("Pagine web"), {QStringLiteral("html"), QStringLiteral("htm")}};
    // The final slash marks the proposal as a folder, not a file name; an empty one stays empty,
    // since a slash alone would mean the root.
    const QString proposta = cartella.isEmpty() || cartella.endsWith(u'/') ? cartella : cartella + u'/';
    const QString nome = ScegliFileNuovo(
        foglioDiCalcolo ? QStringLiteral("Esporta in excel") : QStringLiteral("Esporta come pagina web"),
        proposta, filtro, QStringLiteral("Il file esiste già. Sostituirlo?"));
    if (nome.isEmpty())
        return false;
    TEsito esito;
    {
        // The inner block ends the wait cursor before a message opens.
        TCursoreAttesa attesa;
        esito = foglioDiCalcolo ? EsportaTabellaXlsx(*griglia.model(), nome)
                                : EsportaTabellaHtml(*griglia.model(), griglia.window()->windowTitle(), nome);
    }
    if (!esito)
        Interazione().Errore(QStringLiteral("Errore durante la scrittura del file ! "), esito.Errore);
    else
        Interazione().Avviso(QStringLiteral("Esportato in ") + QDir::toNativeSeparators(nome));
    return esito.Ok;
}
