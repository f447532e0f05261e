/*
 * Runs the application's start-up as a whole, once to a complete start and once to a failure. The
 * first test builds a small installation on disk, calls Avvia and checks the order that matters:
 * folders made, shipped data copied, then settings and costs read from the copies. It then
 * destroys the context to see the process-wide state released. Both tests put back the current
 * folder, which belongs to the process and which Avvia can change.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "app/contesto.h"
#include "base/orologio.h"
#include "base/valoriprocesso.h"
#include "interazioneregistrata.h"
#include "radicitemporanee.h"

class TstContesto : public QObject {
    Q_OBJECT
private slots:
    void avvioCompleto() {
        TRadiciTemporanee radici;
        const QString programma = radici.Percorso(QStringLiteral("programma"));
        QVERIFY(QDir().mkpath(programma));
        QFile lingua(programma + QStringLiteral("/language.txt"));
        QVERIFY(lingua.open(QIODevice::WriteOnly));
        lingua.write("italiano\n\"Non sono stati inseriti tutti i numeri.\"=\"Mancano numeri\"\n");
        // Closing writes the buffered text to disk, where Avvia must find it.
        lingua.close();
        QFile rivenditori(programma + QStringLiteral("/Reseller.txt"));
        QVERIFY(rivenditori.open(QIODevice::WriteOnly));
        rivenditori.write("https://esempio.invalid/\n");
        rivenditori.close();
        // Installation data beside the program, copied into the user's folders on the first run.
        QVERIFY(QDir().mkpath(programma + QStringLiteral("/Immagini/Sfondi")));
        QVERIFY(QDir().mkpath(programma + QStringLiteral("/Matrici")));
        // Opening the temporary QFile for writing creates an empty file, and its destruction
        // closes it. That will do, because only the file's presence is checked.
        QVERIFY(
            QFile(programma + QStringLiteral("/Immagini/Sfondi/yello032.bmp")).open(QIODevice::WriteOnly));
        // The last logo lies two folders deep, so a copy that stops at the first level of
        // subfolders fails the test.
        const QStringList loghi{QStringLiteral("Loghi Squadre/Aquile.bmp"),
                                QStringLiteral("Altri Loghi/Sole.bmp"),
                                QStringLiteral("Segni Zodiacali/Tipo2/Toro.bmp")};
        for (const QString& logo : loghi) {
            QVERIFY(QDir().mkpath(QFileInfo(programma + QStringLiteral("/Immagini/") + logo).path()));
            QVERIFY(QFile(programma + QStringLiteral("/Immagini/") + logo).open(QIODevice::WriteOnly));
        }
        QFile matrice(programma + QStringLiteral("/Matrici/N11F0G7V1E7L10.Cmb"));
        QVERIFY(matrice.open(QIODevice::WriteOnly));
        // Ten bytes make one column, the 1.0 expected below from Ortogonali(7, 11, 0), whose
        // arguments match G7 and N11 in the file's name.
        matrice.write(QByteArray(10, '\1'));
        matrice.close();
        // Any value other than 100 would do: finding 100 after Avvia proves that start-up sets it.
        VersioneLetta() = 103;

        const QString corrente = QDir::currentPath();
        TInterazioneRegistrata ui;
        TDepositoMemoria segreti;
        TStampantiElenco stampanti;
        {
            // The context lives in this block so that the checks after it see what its destruction
            // leaves behind.
            TContestoProcesso contesto(segreti, stampanti);
            // No file "tessara" is ever created: the path only serves to find the program's
            // folder, which also becomes the current one.
            const TEsitoAvvio esito = contesto.Avvia(programma + QStringLiteral("/tessara"));
            QVERIFY2(esito.Ok, qPrintable(esito.Errore));
            QCOMPARE(CartellaProgramma(), programma);
            QCOMPARE(QDir::currentPath(), programma);
            QCOMPARE(esito.CartelleCreate.size(), 9);
            QCOMPARE(esito.CartelleCreate.first(), CartellaCondivisa());
            QCOMPARE(esito.CartelleCreate.last(), CartellaSchemi());
            QCOMPARE(Tradotto(QStringLiteral("Non sono stati inseriti tutti i numeri.")),
                     QStringLiteral("Mancano numeri"));
            QCOMPARE(Rivenditori(), QStringList{QStringLiteral("https://esempio.invalid/")});
            QCOMPARE(VersioneLetta(), 100);
            QVERIFY(Contesto() == &contesto);
            // A new installation has no archive file: no message, an empty archive, and a new
            // system for draw 1.
            QCOMPARE(ui.Messaggi(), QStringList{});
            QVERIFY(contesto.Archivio().Estrazioni.empty());
            QCOMPARE(contesto.Sistema().NumeroConcorso, 1);
            QCOMPARE(contesto.Configurazione().Tiposchedina, 1);
            QCOMPARE(contesto.LogoGenerazione().Segno, 0);
            QVERIFY(!contesto.LogoGenerazione().NessunLogo);
            QCOMPARE(CostoIntegrale(contesto.Sistema().Cruciverba, contesto.ParametriCosto()), 20.0);
            // The shipped data is in place before the settings look for it: the background named
            // by default is kept, and the copied matrix reaches the cost matrix.
            QCOMPARE(contesto.Configurazione().Sfondo, CartellaSfondi() + QStringLiteral("/yello032.bmp"));
            QCOMPARE(contesto.Configurazione().MatriceCostiRO.Ortogonali(7, 11, 0), 1.0);
            // The logos reach the folders the logo chooser lists.
            for (const QString& logo : loghi)
                QVERIFY2(QFileInfo::exists(CartellaImmagini() + u'/' + logo), qPrintable(logo));
        }
        QVERIFY(Contesto() == nullptr);
        // Teardown releases the translator and the reseller list.
        QVERIFY(Traduttore() == nullptr);
        QVERIFY(Rivenditori().isEmpty());
        // Without this, tests that run later in the process would start from this test's program
        // folder.
        QDir::setCurrent(corrente);
    }

    void cartellaImpossibileFermaLAvvio() {
        TRadiciTemporanee radici;
        QVERIFY(QDir().mkpath(radici.Percorso(QStringLiteral("roaming/Valdoria"))));
        // A file in the way of the settings folder: the shared folders are made, then start-up stops.
        QFile intralcio(radici.Percorso(QStringLiteral("roaming/Valdoria/Tessara WinForLife")));
        // A folder cannot be made where a file already has its name, so this empty file is enough
        // to make start-up fail.
        QVERIFY(intralcio.open(QIODevice::WriteOnly));
        intralcio.close();
        const QString corrente = QDir::currentPath();
        TDepositoMemoria segreti;
        TStampantiElenco stampanti;
        TContestoProcesso contesto(segreti, stampanti);
        const TEsitoAvvio esito = contesto.Avvia(QString());
        // Put back before the checks, because a failing QVERIFY leaves the test at once and would
        // skip it.
        QDir::setCurrent(corrente);
        QVERIFY(!esito.Ok);
        QVERIFY(esito.Errore.contains(QStringLiteral("Tessara WinForLife")));
        // The list holds what was made before the failure: 4 folders, against the 9 of a complete
        // start. The systems folder would come later, so it must not exist.
        QCOMPARE(esito.CartelleCreate.size(), 4);
        QVERIFY(!QFileInfo::exists(CartellaSistemi()));
    }
};

QTEST_GUILESS_MAIN(TstContesto)
#include "tst_contesto.moc"
