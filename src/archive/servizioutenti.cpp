/*
 * Builds SOAP request envelopes, posts them through the shared TScaricatore and flattens the XML
 * answers into a map of names and texts, from which the two public calls fill a TRispostaServizio.
 * Both calls take the same path: a static function writes the envelope, Chiama sends it and
 * LeggiRisposta parses what comes back. A transport or parsing failure returns as a failed TEsito,
 * while a refusal by the service is a successful TEsito with text in ErrorMsg, so callers must
 * look at both. Building and parsing use no member state and no network.
 */
#include "archive/servizioutenti.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <functional>

#include "archive/scaricatore.h"

namespace {

const QString SoapNs = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");

// Writes the fixed Envelope and Body frame and calls `corpo` with the writer inside the operation
// element. `corpo` must close each element it opens, because the three closing calls after it are
// meant for the operation, Body and Envelope, in that order.
QByteArray Busta(const QString& spazioNomi, const QString& operazione,
                 const std::function<void(QXmlStreamWriter&)>& corpo) {
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    w.writeStartDocument();
    w.writeNamespace(SoapNs, QStringLiteral("soap"));
    w.writeStartElement(SoapNs, QStringLiteral("Envelope"));
    w.writeStartElement(SoapNs, QStringLiteral("Body"));
    // The start tag of Body is still open here, so the declaration lands on Body; the operation
    // and its children, being in the same namespace, are then written without a prefix.
    w.writeDefaultNamespace(spazioNomi);
    w.writeStartElement(spazioNomi, operazione);
    corpo(w);
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return xml;
}

} // namespace

// The downloader is held by reference and must outlive this object.
TServizioUtenti::TServizioUtenti(TScaricatore& scaricatore, const QUrl& indirizzo, const QString& spazioNomi)
    : Scaricatore(scaricatore), Indirizzo(indirizzo), SpazioNomi(spazioNomi) {}

QByteArray TServizioUtenti::BustaRichiestaArchivi2(const QString& ns, const TParametriSoftware& p) {
    return Busta(ns, QStringLiteral("RichiestaArchivi2"), [&](QXmlStreamWriter& w) {
        w.writeStartElement(ns, QStringLiteral("softPar"));
        // The text elements go only when they hold something.
        const std::pair<QString, QString> testi[] = {{QStringLiteral("codiceUtente"), p.CodiceUtente},
                                                     {QStringLiteral("password"), p.Password},
                                                     {QStringLiteral("nomeProgramma"), p.NomeProgramma},
                                                     {QStringLiteral("intestazione"), p.Intestazione}};
        // The array fixes the order of the elements. With a default record only nomeProgramma is
        // written, since the other three texts are empty.
        for (const auto& [nome, valore] : testi)
            if (!valore.isEmpty())
                w.writeTextElement(ns, nome, valore);
        // The numbers have no "not set" value and go in every request, zero included.
        w.writeTextElement(ns, QStringLiteral("codServizio"), QString::number(p.CodServizio));
        w.writeTextElement(ns, QStringLiteral("versioneProgramma"), QString::number(p.VersioneProgramma));
        w.writeEndElement();
        // The in-out parameters go empty, as children of the operation and not of softPar.
        // RichiestaArchivi2 reads the first three back under these same names; this `intestazione`
        // is separate from the one inside softPar.
        for (const char16_t* nome : {u"urlArchivi", u"updateUrlFileName", u"dataScadenza", u"intestazione"})
            w.writeEmptyElement(ns, QString::fromUtf16(nome));
    });
}

QByteArray TServizioUtenti::BustaUrlUpdateFile(const QString& ns, const QString& nomeProgramma,
                                               int versione) {
    return Busta(ns, QStringLiteral("UrlUpdateFile"), [&](QXmlStreamWriter& w) {
        w.writeTextElement(ns, QStringLiteral("nomeProgramma"), nomeProgramma);
        w.writeTextElement(ns, QStringLiteral("versione"), QString::number(versione));
        w.writeEmptyElement(ns, QStringLiteral("urlUpdateFilename"));
    });
}

// Scans forward to the SOAP Body, then stops at the first fault or answer element. For
// UrlUpdateFile it looks for UrlUpdateFileResponse and stores its child UrlUpdateFileResult under
// "Result". On failure `valori` may already hold some pairs, so use it only after a success.
TEsito TServizioUtenti::LeggiRisposta(const QByteArray& xml, const QString& operazione,
                                      QMap<QString, QString>& valori) {
    valori.clear();
    QXmlStreamReader r(xml);
    const QString risposta = operazione + QStringLiteral("Response");
    const QString risultato = operazione + QStringLiteral("Result");
    bool trovata = false;
    bool corpo = false;
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement())
            continue;
        // Only Body is checked with its namespace; the other elements are matched by local name
        // alone. An envelope of another SOAP version has a different namespace, so it ends as an
        // incomplete answer.
        if (r.namespaceUri() == SoapNs && r.name() == u"Body") {
            corpo = true;
        } else if (corpo && r.name() == u"Fault") {
            return TEsito::Fallito(QStringLiteral("Il servizio ha risposto con un errore SOAP."));
        } else if (corpo && r.name() == risposta) {
            trovata = true;
            // The children of the answer element: the result and the in-out parameters.
            while (r.readNextStartElement()) {
                const QString nome = r.name() == risultato ? QStringLiteral("Result") : r.name().toString();
                // Reading the text also moves past the child's end tag, which lets the loop go on
                // to the next sibling. Nested markup is flattened, an empty element still gets a
                // key, and a repeated name keeps its last text.
                valori.insert(nome, r.readElementText(QXmlStreamReader::IncludeChildElements));
            }
            break;
        }
    }
    // Tested before completeness, so that a truncated document is reported with the parser's
    // reason and not merely as incomplete.
    if (r.hasError())
        return TEsito::Fallito(
            QStringLiteral("Risposta del servizio non leggibile: %1").arg(r.errorString()));
    // The key must be present but its text may be empty: an empty result is how the service grants
    // a request.
    if (!trovata || !valori.contains(QStringLiteral("Result")))
        return TEsito::Fallito(QStringLiteral("Risposta del servizio incompleta."));
    return TEsito::Riuscito();
}

// The SOAP action joins namespace and operation with no separator, so a slash between them must
// already end SpazioNomi.
TEsito TServizioUtenti::Chiama(const QString& operazione, const QByteArray& busta,
                               QMap<QString, QString>& valori) {
    QByteArray xml;
    const TEsito esito = Scaricatore.Invia(Indirizzo, (SpazioNomi + operazione).toUtf8(), busta, xml);
    if (!esito)
        return esito;
    return LeggiRisposta(xml, operazione, valori);
}

TEsito TServizioUtenti::RichiestaArchivi2(const TParametriSoftware& parametri, TRispostaServizio& risposta) {
    // Cleared first, so a failed call leaves no values from an earlier one.
    risposta = {};
    QMap<QString, QString> valori;
    const TEsito esito =
        Chiama(QStringLiteral("RichiestaArchivi2"), BustaRichiestaArchivi2(SpazioNomi, parametri), valori);
    if (!esito)
        return esito;
    risposta.ErrorMsg = valori.value(QStringLiteral("Result"));
    risposta.UrlArchivi = valori.value(QStringLiteral("urlArchivi"));
    risposta.UpdateUrlFileName = valori.value(QStringLiteral("updateUrlFileName"));
    risposta.DataScadenza = valori.value(QStringLiteral("dataScadenza"));
    return esito;
}

TEsito TServizioUtenti::UrlUpdateFile(const QString& nomeProgramma, int versione,
                                      TRispostaServizio& risposta) {
    risposta = {};
    QMap<QString, QString> valori;
    const TEsito esito = Chiama(QStringLiteral("UrlUpdateFile"),
                                BustaUrlUpdateFile(SpazioNomi, nomeProgramma, versione), valori);
    if (!esito)
        return esito;
    risposta.ErrorMsg = valori.value(QStringLiteral("Result"));
    // The key is spelled differently from the `updateUrlFileName` of the other operation, and map
    // lookups respect letter case. A missing element gives an empty text.
    risposta.UpdateUrlFileName = valori.value(QStringLiteral("urlUpdateFilename"));
    return esito;
}
