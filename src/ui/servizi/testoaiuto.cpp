/*
 * Shows the help pages of a folder and builds the search results page in memory. A search address
 * carries the words in its path; when the browser loads it, loadResource recognises the scheme and
 * calls RisultatiRicerca instead of reading a file. The first search fills an index of folded page
 * texts, which later searches reuse. Both the index and the searched words go through Piega, so
 * that they can be compared directly.
 */
#include "ui/servizi/testoaiuto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextDocument>

#include <algorithm>

namespace {

const QString SchemaRicerca = QStringLiteral("cerca");

// Lower case without accents, so "citta" finds "Città".
QString Piega(const QString& s) {
    // Form D splits "à" into "a" and a combining accent; removing the non-spacing marks leaves the
    // bare letter.
    QString d = s.normalized(QString::NormalizationForm_D).toLower();
    d.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
    return d;
}

// Counts hits that do not overlap: "aa" occurs once in "aaa". The word must not be empty, or the
// search position would stop advancing; the caller ensures this by skipping empty parts.
int Occorrenze(const QString& testo, const QString& parola) {
    int n = 0;
    for (qsizetype i = testo.indexOf(parola); i >= 0; i = testo.indexOf(parola, i + parola.size()))
        ++n;
    return n;
}

} // namespace

TTestoAiuto::TTestoAiuto(const QString& cartella, QWidget* genitore)
    : QTextBrowser(genitore), CartellaPagine(cartella) {
    setObjectName(QStringLiteral("TestoAiuto"));
    // Links to the web go to the desktop's browser; the pages' own links stay here.
    setOpenExternalLinks(true);
    // Relative names inside the pages are looked up in this folder.
    setSearchPaths({cartella});
    document()->setDocumentMargin(12);
    // The pages' shared style sheet, applied by the document itself so that every page, the
    // search results included, looks the same.
    QFile stile(QDir(cartella).filePath(QStringLiteral("aiuto.css")));
    if (stile.open(QIODevice::ReadOnly))
        document()->setDefaultStyleSheet(QString::fromUtf8(stile.readAll()));
}

QUrl TTestoAiuto::IndirizzoArgomento(int argomento) const {
    const QDir dir(CartellaPagine);
    // Page 40 is the contents page, tried when the topic has no file of its own.
    for (const int n : {argomento, 40}) {
        const QString file = dir.filePath(QString::number(n) + QStringLiteral(".html"));
        if (QFileInfo(file).isFile())
            return QUrl::fromLocalFile(file);
    }
    return {};
}

QUrl TTestoAiuto::IndirizzoRicerca(const QString& testo) {
    QUrl u;
    u.setScheme(SchemaRicerca);
    u.setPath(testo);
    return u;
}

QVariant TTestoAiuto::loadResource(int tipo, const QUrl& nome) {
    // Requests of another kind under a search address, such as images, still go to the base class.
    if (nome.scheme() == SchemaRicerca && tipo == QTextDocument::HtmlResource)
        return RisultatiRicerca(nome.path());
    return QTextBrowser::loadResource(tipo, nome);
}

void TTestoAiuto::Indicizza() {
    if (Indicizzato)
        return;
    // Set before reading, so that a folder without pages is not scanned again at each search.
    // Pages changed after the first search are not noticed.
    Indicizzato = true;
    const QDir dir(CartellaPagine);
    QStringList file = dir.entryList({QStringLiteral("*.html")}, QDir::Files);
    // Topic pages in their numeric order, the others after them by name.
    std::sort(file.begin(), file.end(), [](const QString& a, const QString& b) {
        // Comparing as numbers puts "9.html" before "10.html", which a text comparison would
        // reverse.
        bool okA = false, okB = false;
        const int na = QFileInfo(a).completeBaseName().toInt(&okA);
        const int nb = QFileInfo(b).completeBaseName().toInt(&okB);
        if (okA != okB)
            return okA;
        return okA ? na < nb : a < b;
    });
    // Inverted greediness ends the match at the first closing tag, and the dot also matches line
    // breaks, so a title may span lines.
    static const QRegularExpression titolo(QStringLiteral("<title>(.*)</title>"),
                                           QRegularExpression::CaseInsensitiveOption |
                                               QRegularExpression::DotMatchesEverythingOption |
                                               QRegularExpression::InvertedGreedinessOption);
    for (const QString& f : file) {
        QFile in(dir.filePath(f));
        if (!in.open(QIODevice::ReadOnly))
            continue;
        const QString html = QString::fromUtf8(in.readAll());
        QTextDocument doc;
        // Going through a document drops the tags, so searches see the text and not the markup.
        doc.setHtml(html);
        const QString testo = doc.toPlainText().simplified();
        const QRegularExpressionMatch m = titolo.match(html);
        Pagine.push_back(
            {dir.filePath(f), m.hasMatch() ? m.captured(1).simplified() : f, Piega(testo), testo});
    }
}

QString TTestoAiuto::RisultatiRicerca(const QString& testo) {
    Indicizza();
    const QStringList parole = Piega(testo).split(u' ', Qt::SkipEmptyParts);
    struct TTrovata {
        // Points into Pagine, which must not grow while the results are in use; Indicizza has
        // finished by then.
        const TPagina* Pagina;
        int Punti;
    };
    std::vector<TTrovata> trovate;
    for (const TPagina& p : Pagine) {
        int punti = 0;
        for (const QString& parola : parole) {
            // A hit in the title counts five times: two in the text and one in the title give 2 +
            // 5 = 7. A word with no hit at all rules the page out, whatever the others scored.
            const int n = Occorrenze(p.Testo, parola) + 5 * Occorrenze(Piega(p.Titolo), parola);
            if (n == 0) {
                punti = 0;
                break;
            }
            punti += n;
        }
        if (punti > 0)
            trovate.push_back({&p, punti});
    }
    // The stable sort keeps pages with equal points in index order.
    std::stable_sort(trovate.begin(), trovate.end(),
                     [](const TTrovata& a, const TTrovata& b) { return a.Punti > b.Punti; });

    const QDir dir(CartellaPagine);
    // Both values are filled in by one arg() call, so a "%1" typed by the user stays plain text.
    // The links are full file addresses because the page's own address has no folder to resolve
    // them against.
    QString html =
        QStringLiteral("<html><head><title>Ricerca</title>"
                       "<link rel=\"stylesheet\" href=\"%1\"></head><body>"
                       "<h1>Ricerca: %2</h1>")
            .arg(QUrl::fromLocalFile(dir.filePath(QStringLiteral("aiuto.css"))).toString(QUrl::FullyEncoded),
                 testo.simplified().toHtmlEscaped());
    if (parole.isEmpty())
        html += QStringLiteral("<p>Scrivi una o più parole nella casella <b>Cerca</b>.</p>");
    else if (trovate.empty())
        html += QStringLiteral("<p>Nessuna pagina contiene tutte le parole cercate.</p>");
    else
        html += QStringLiteral("<p>Pagine trovate: %1</p><ul>").arg(trovate.size());
    for (const TTrovata& t : trovate) {
        // A few words around the first hit.
        const qsizetype i = std::max<qsizetype>(0, t.Pagina->Testo.indexOf(parole.first()) - 60);
        QString estratto = t.Pagina->Originale.mid(i, 160);
        html += QStringLiteral("<li><a href=\"%1\">%2</a><br><span class=\"estratto\">%3…</span></li>")
                    .arg(QUrl::fromLocalFile(t.Pagina->File).toString(QUrl::FullyEncoded),
                         t.Pagina->Titolo.toHtmlEscaped(),
                         (i > 0 ? QStringLiteral("…") : QString()) + estratto.toHtmlEscaped());
    }
    if (!trovate.empty())
        html += QStringLiteral("</ul>");
    html +=
        QStringLiteral("<p><a href=\"%1\">Sommario</a></p></body></html>")
            .arg(QUrl::fromLocalFile(dir.filePath(QStringLiteral("40.html"))).toString(QUrl::FullyEncoded));
    return html;
}
