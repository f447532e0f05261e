#include "base/interazione.h"

#include <cstdio>

#include <QFileInfo>

namespace {

TInterazioneConsole& Console() {
    static TInterazioneConsole console;
    return console;
}

TInterazione* Installata = nullptr;

} // namespace

void TInterazione::Errore(const QString& testo, const QString& motivo) {
    Messaggio(motivo.isEmpty() ? testo : testo + QStringLiteral("\n") + motivo, TTipoMessaggio::Errore);
}

TInterazione& Interazione() {
    return Installata ? *Installata : Console();
}

TInterazione* InstallaInterazione(TInterazione* servizio) {
    TInterazione* precedente = Installata;
    Installata = servizio;
    return precedente;
}

QString ScegliFileNuovo(const QString& titolo, const QString& nomeProposto, const TFiltroFile& filtro,
                        const QString& domanda) {
    QString file = Interazione().ScegliFileDaSalvare(titolo, nomeProposto, {filtro});
    if (file.isEmpty())
        return {};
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

void TInterazioneConsole::Messaggio(const QString& testo, TTipoMessaggio) {
    std::fprintf(stderr, "%s\n", testo.toLocal8Bit().constData());
}

TRisposta TInterazioneConsole::Domanda(const QString& testo, TPulsanti pulsanti) {
    std::fprintf(stderr, "%s\n", testo.toLocal8Bit().constData());
    return pulsanti == TPulsanti::SiNo ? TRisposta::No : TRisposta::Annulla;
}
