/*
 * Exports a small table widget through EsportaGriglia, with the file chooser's answer queued
 * beforehand, then checks the return value, the first bytes on disk, the folder proposed and the
 * messages shown. The table-driven case runs both formats and a target that cannot be written,
 * while the last case queues no answer at all. The answer has to be queued before the export,
 * which asks for it while it runs.
 */
#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "interazioneregistrata.h"
#include "ui/servizi/esportagriglia.h"

using namespace Qt::Literals::StringLiterals;

class TstEsportaGriglia : public QObject {
    Q_OBJECT
private slots:
    // The grid saved as a spreadsheet or a web page in the file the user names, the chooser
    // opening in the given folder; a file that cannot be written is reported with its reason.
    void esporta_data() {
        QTest::addColumn<bool>("foglio");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QByteArray>("inizio"); // the file's first bytes; empty: not written
        QTest::newRow("xlsx") << true << u"griglia.xlsx"_s << QByteArray("PK");
        QTest::newRow("html") << false << u"griglia.html"_s << QByteArray("<!DOCTYPE html>");
        // The folder "manca" is never created inside the temporary one, so the file cannot be
        // opened for writing.
        QTest::newRow("cartella mancante") << true << u"manca/griglia.xlsx"_s << QByteArray();
    }
    void esporta() {
        QFETCH(bool, foglio);
        QFETCH(QString, nome);
        QFETCH(QByteArray, inizio);
        TInterazioneRegistrata interazione;
        // Only row 0 gets items; the cells of row 1 stay null, so the export also meets cells
        // without an item.
        QTableWidget griglia(2, 2);
        griglia.setHorizontalHeaderLabels({u"Numero"_s, u"Città"_s});
        griglia.setItem(0, 0, new QTableWidgetItem(u"3"_s));
        griglia.setItem(0, 1, new QTableWidgetItem(u"Forlì"_s));
        QTemporaryDir dir;
        const QString file = dir.filePath(nome);
        interazione.ProssimoFile(file);
        QCOMPARE(EsportaGriglia(griglia, foglio, dir.path()), !inizio.isEmpty());
        QCOMPARE(interazione.Proposte, QStringList{dir.path() + u'/'});
        QCOMPARE(interazione.Attese, 0);
        QFile f(file);
        if (inizio.isEmpty()) {
            QVERIFY(!f.exists());
            QCOMPARE(interazione.Messaggi(), QStringList{u"Errore durante la scrittura del file ! "_s});
            // Only the presence of a reason is checked, not its wording.
            QVERIFY(!interazione.Motivi.value(0).isEmpty());
            return;
        }
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.read(inizio.size()), inizio);
        QVERIFY(interazione.Messaggi().isEmpty());
    }

    void annullato() {
        TInterazioneRegistrata interazione;
        QTableWidget griglia(1, 1);
        // With no file queued the chooser counts as cancelled: the result is false as after a
        // failed write, but no message appears.
        QVERIFY(!EsportaGriglia(griglia, true, u"/tmp"_s));
        QVERIFY(interazione.Messaggi().isEmpty());
    }
};

QTEST_MAIN(TstEsportaGriglia)
#include "tst_esportagriglia.moc"
