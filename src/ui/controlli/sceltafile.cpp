/*
 * Asks the user for a file name through Interazione and returns it, or an empty string when the
 * user gives up; nothing is written here.
 */
#include "ui/controlli/sceltafile.h"

#include <QFileInfo>

QString ScegliFileNuovo(const QString& titolo, const QString& nomeProposto, const TFiltroFile& filtro,
                        const QString& domanda) {
    QString file = Interazione().ScegliFileDaSalvare(titolo, nomeProposto, {filtro});
    if (file.isEmpty())
        return {};
    // The extension is added before the check for an existing file, so the question concerns the
    // final name. "schema" becomes "schema.pdf", while "schema.v2" already has a suffix and stays
    // as it is.
    if (QFileInfo(file).suffix().isEmpty() && !filtro.Estensioni.isEmpty())
        file += u'.' + filtro.Estensioni.first();
    if (QFileInfo::exists(file) && Interazione().Domanda(domanda) != TRisposta::Si)
        return {};
    return file;
}

QString ScegliFilePdf(const QString& nomeProposto) {
    return ScegliFileNuovo(QStringLiteral("Salva in PDF"), nomeProposto,
                           TFiltroFile{QStringLiteral("Documenti PDF"), {QStringLiteral("pdf")}},
                           QStringLiteral("Il file esiste già. Sostituirlo ?"));
}
