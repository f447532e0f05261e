/*
 * Turns free text into a QUrl only when it passes strict checks, and otherwise returns an empty
 * one, so callers need to test just for that. The update note goes through the same web check as
 * any other address.
 */
#include "base/indirizzi.h"

QUrl IndirizzoWeb(const QString& testo) {
    const QUrl url(testo.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != u"http" && url.scheme() != u"https"))
        return {};
    return url;
}

QUrl IndirizzoPosta(const QString& testo) {
    QString indirizzo = testo.trimmed();
    if (indirizzo.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive))
        indirizzo = indirizzo.mid(7);
    // Cutting the query before looking for the at sign keeps one inside the query from counting:
    // "a?x=b@c" is refused.
    indirizzo = indirizzo.section(u'?', 0, 0);
    const qsizetype chiocciola = indirizzo.indexOf(u'@');
    if (chiocciola <= 0 || chiocciola == indirizzo.size() - 1 || indirizzo.contains(u' ') ||
        indirizzo.contains(u'/'))
        return {};
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(indirizzo);
    return url.isValid() ? url : QUrl();
}

QUrl IndirizzoNotaAggiornamento(const QString& riga) {
    const QString chiave = QStringLiteral("browseurl=");
    const qsizetype dove = riga.indexOf(chiave, 0, Qt::CaseInsensitive);
    if (dove < 0)
        return {};
    const QString resto = riga.mid(dove + chiave.size()).trimmed();
    // Only the first word counts, so text after the address is dropped; nothing after the key
    // gives an empty QUrl.
    return IndirizzoWeb(resto.section(u' ', 0, 0, QString::SectionSkipEmpty));
}
