/*
 * Sends results to standard output and messages to standard error, as text in UTF-8; the error
 * functions also return the exit code, so a caller can report and return in one statement.
 */
#include "cli/uscita.h"

#include <QJsonDocument>

#include <cstdio>

void StampaJson(const QJsonObject& oggetto) {
    const QByteArray byte = QJsonDocument(oggetto).toJson(QJsonDocument::Compact);
    std::fwrite(byte.constData(), 1, static_cast<std::size_t>(byte.size()), stdout);
    std::fputc('\n', stdout);
}

void StampaTesto(const QString& testo) {
    const QByteArray byte = testo.toUtf8();
    std::fwrite(byte.constData(), 1, static_cast<std::size_t>(byte.size()), stdout);
    // An empty text still prints a newline.
    if (!testo.endsWith(u'\n'))
        std::fputc('\n', stdout);
}

int Errore(const QString& messaggio) {
    std::fprintf(stderr, "%s\n", messaggio.toUtf8().constData());
    return UscitaErrore;
}

int ErroreUso(const QString& messaggio, const QString& uso) {
    std::fprintf(stderr, "%s\n%s\n", messaggio.toUtf8().constData(), uso.toUtf8().constData());
    return UscitaUso;
}
