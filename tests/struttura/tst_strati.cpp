/*
 * Guards the layering of the source tree by reading its quoted include directives. Inclusioni
 * collects pairs of including file and included path; from these, Violazioni checks each pair
 * against the table of permitted layers, and Grafo with Circolo look for folders that include each
 * other in a ring. The two checks complement each other, because the table works on whole layers
 * and cannot see a ring among the desktop's folders. One test runs them on the real tree, the
 * other on small made-up lists.
 */
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <functional>

namespace {

// What each layer may include besides itself. The desktop's folders may include each other as long
// as no circle forms; the command line sees everything but the desktop.
const QMap<QString, QStringList>& Permessi() {
    // The order matters: "app" has to stay last, because its own entry below takes the first seven
    // names to leave itself out. A layer added here goes before it, and the count in that entry
    // grows with it.
    static const QStringList sottoUi = {QStringLiteral("base"),        QStringLiteral("archive"),
                                        QStringLiteral("model"),       QStringLiteral("checking"),
                                        QStringLiteral("spreadsheet"), QStringLiteral("printing"),
                                        QStringLiteral("records"),     QStringLiteral("app")};
    // Permissions are not inherited: a layer reaches just the names listed for it, even if one of
    // those may include more. Every layer needs a key, an empty list included, since a name
    // without one is reported as unknown.
    static const QMap<QString, QStringList> permessi = {
        {QStringLiteral("base"), {}},
        {QStringLiteral("archive"), {QStringLiteral("base")}},
        {QStringLiteral("model"), {QStringLiteral("base"), QStringLiteral("archive")}},
        {QStringLiteral("spreadsheet"), {QStringLiteral("base")}},
        {QStringLiteral("checking"),
         {QStringLiteral("base"), QStringLiteral("archive"), QStringLiteral("model"),
          QStringLiteral("spreadsheet")}},
        {QStringLiteral("printing"),
         {QStringLiteral("base"), QStringLiteral("archive"), QStringLiteral("model"),
          QStringLiteral("checking"), QStringLiteral("spreadsheet")}},
        {QStringLiteral("records"),
         {QStringLiteral("base"), QStringLiteral("archive"), QStringLiteral("model")}},
        {QStringLiteral("matrici"),
         {QStringLiteral("base"), QStringLiteral("archive"), QStringLiteral("model")}},
        {QStringLiteral("app"), sottoUi.mid(0, 7)},
        {QStringLiteral("ui"), sottoUi},
        {QStringLiteral("cli"), sottoUi + QStringList{QStringLiteral("matrici")}},
    };
    return permessi;
}

// The folder a path under src/ belongs to: the layer, or "ui/feature" inside the desktop.
QString Cartella(const QString& percorso) {
    // For example "model/a.cpp" gives "model", "ui/x/f.cpp" gives "ui/x", "ui/f.h" gives "ui", and
    // a bare "main.cpp" gives an empty text.
    const QStringList parti = percorso.split(u'/');
    if (parti.size() < 2)
        return {};
    if (parti.first() == u"ui" && parti.size() > 2)
        return parti[0] + u'/' + parti[1];
    return parti.first();
}

QString Strato(const QString& cartella) {
    // Reduces "ui/x" to "ui" and leaves other folders, and the empty text, as they are.
    return cartella.section(u'/', 0, 0);
}

struct TInclusione {
    QString File;
    QString Incluso;
};

QList<TInclusione> Inclusioni(const QString& radice) {
    // Only the quoted form is matched, so system and library headers in angle brackets stay out of
    // the checks. The multiline option lets the anchor match at each line of the text and not just
    // at its start.
    static const QRegularExpression riga(QStringLiteral(R"re(^\s*#\s*include\s*"([^"]+)")re"),
                                         QRegularExpression::MultilineOption);
    QList<TInclusione> tutte;
    QDirIterator it(radice, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString percorso = it.next();
        QFile file(percorso);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString testo = QString::fromUtf8(file.readAll());
        // Paths are made relative to the root so that their first part is the layer, the same form
        // in which the includes are written.
        const QString relativo = QDir(radice).relativeFilePath(percorso);
        for (auto m = riga.globalMatch(testo); m.hasNext();)
            tutte.append({relativo, m.next().captured(1)});
    }
    return tutte;
}

// Folder graph: an edge from each folder to every other folder it includes.
QMap<QString, QSet<QString>> Grafo(const QList<TInclusione>& inclusioni) {
    QMap<QString, QSet<QString>> grafo;
    for (const TInclusione& i : inclusioni) {
        const QString da = Cartella(i.File), a = Cartella(i.Incluso);
        // Files without a folder have no place in the graph. Includes within one folder are left
        // out because they would count as a circle of one. The set merges repeated includes into a
        // single edge.
        if (!da.isEmpty() && !a.isEmpty() && da != a)
            grafo[da].insert(a);
    }
    return grafo;
}

// One circle of the graph as "a -> b -> a", or empty when there is none.
QString Circolo(const QMap<QString, QSet<QString>>& grafo) {
    // The search goes depth first. Reaching a folder that is still on the current path closes a
    // circle, while one already done has been explored without finding any and need not be visited
    // again.
    QMap<QString, int> stato; // 0 unseen, 1 on the path, 2 done
    QStringList cammino;
    // The function calls itself, so it needs a declared type that its own body can refer to; a
    // lambda held in auto could not name itself here.
    std::function<QString(const QString&)> visita = [&](const QString& nodo) -> QString {
        stato[nodo] = 1;
        cammino.append(nodo);
        QStringList vicini(grafo.value(nodo).begin(), grafo.value(nodo).end());
        // A QSet has no fixed order; sorting makes the same tree report the same circle on each
        // run.
        vicini.sort();
        for (const QString& v : vicini) {
            // Cuts the path where the repeated folder first appears and adds it again at the end.
            // With the path a, b, c and an edge from c to b, the result is "b -> c -> b", without
            // the lead-in a.
            if (stato.value(v) == 1)
                return (cammino.mid(cammino.indexOf(v)) << v).join(QStringLiteral(" -> "));
            if (stato.value(v) == 0) {
                const QString trovato = visita(v);
                if (!trovato.isEmpty())
                    return trovato;
            }
        }
        // Must mirror the append above: a finished folder left on the path would show up in
        // circles it does not belong to. The early returns skip this, which does no harm because
        // the search ends with them.
        cammino.removeLast();
        stato[nodo] = 2;
        return {};
    };
    // The graph may fall into separate parts, so the search starts again from each folder not yet
    // seen.
    for (auto it = grafo.keyBegin(); it != grafo.keyEnd(); ++it)
        if (stato.value(*it) == 0)
            if (const QString c = visita(*it); !c.isEmpty())
                return c;
    return {};
}

QStringList Violazioni(const QList<TInclusione>& inclusioni) {
    QStringList violazioni;
    for (const TInclusione& i : inclusioni) {
        const QString da = Strato(Cartella(i.File));
        if (da.isEmpty())
            continue; // the executables' main files
        // An include written without its folder yields an empty layer, which the table does not
        // contain. Even a header next to the including file must therefore be named with its
        // layer.
        const QString a = Strato(Cartella(i.Incluso));
        if (!Permessi().contains(a)) {
            violazioni << QStringLiteral("%1: \"%2\" does not name its layer").arg(i.File, i.Incluso);
            continue;
        }
        // A layer may always include itself. For "ui" this lets one feature folder include
        // another, and rings among them are left to Circolo. An including layer absent from the
        // table has an empty list, so its includes of known layers are reported.
        if (a != da && !Permessi().value(da).contains(a))
            violazioni << QStringLiteral("%1: %2 may not include \"%3\"").arg(i.File, da, i.Incluso);
    }
    return violazioni;
}

} // namespace

class TestStrati : public QObject {
    Q_OBJECT
private slots:
    void sorgentiRispettanoGliStrati() {
        // The root of the tree comes from a macro set by the build, which must expand to a string
        // literal.
        const QList<TInclusione> inclusioni = Inclusioni(QStringLiteral(WFL_SORGENTI));
        // Without this check a wrong root would give an empty list, and the test would pass having
        // examined nothing.
        QVERIFY2(inclusioni.size() > 100, "the source tree was not found");
        const QStringList violazioni = Violazioni(inclusioni);
        QVERIFY2(violazioni.isEmpty(), qPrintable(violazioni.join(u'\n')));
        const QString circolo = Circolo(Grafo(inclusioni));
        QVERIFY2(circolo.isEmpty(), qPrintable(circolo));
    }

    // The checks themselves, on a small made-up tree.
    void violazioniECircoliRiconosciuti_data() {
        QTest::addColumn<QStringList>("righe"); // "file|included"
        QTest::addColumn<bool>("violazione");
        QTest::addColumn<bool>("circolo");
        QTest::newRow("ordinato") << QStringList{QStringLiteral("model/a.cpp|base/b.h"),
                                                 QStringLiteral("ui/x/f.cpp|ui/y/g.h")}
                                  << false << false;
        // "printing" is a known layer but is not in the list of "model", so this exercises the
        // permission check and not the missing name.
        QTest::newRow("verso l'alto")
            << QStringList{QStringLiteral("model/a.cpp|printing/p.h")} << true << false;
        QTest::newRow("senza strato")
            << QStringList{QStringLiteral("archive/a.cpp|sistema.h")} << true << false;
        QTest::newRow("desktop nella riga di comando")
            << QStringList{QStringLiteral("cli/c.cpp|ui/servizi/s.h")} << true << false;
        // Each include stays within "ui", so the table accepts all three. The search starts from
        // the first key in order and finds ui/principale -> ui/scelta -> ui/stampa ->
        // ui/principale.
        QTest::newRow("circolo nel desktop")
            << QStringList{QStringLiteral("ui/stampa/p.cpp|ui/principale/f.h"),
                           QStringLiteral("ui/principale/f.cpp|ui/scelta/s.h"),
                           QStringLiteral("ui/scelta/s.cpp|ui/stampa/p.h")}
            << false << true;
    }
    void violazioniECircoliRiconosciuti() {
        QFETCH(QStringList, righe);
        QFETCH(bool, violazione);
        QFETCH(bool, circolo);
        QList<TInclusione> inclusioni;
        for (const QString& r : righe)
            inclusioni.append({r.section(u'|', 0, 0), r.section(u'|', 1, 1)});
        // Both checks run on each row, so a row also proves that the other check stays silent.
        // Only the presence of a finding is compared, not its wording.
        QCOMPARE(!Violazioni(inclusioni).isEmpty(), violazione);
        QCOMPARE(!Circolo(Grafo(inclusioni)).isEmpty(), circolo);
    }
};

QTEST_GUILESS_MAIN(TestStrati)
#include "tst_strati.moc"
