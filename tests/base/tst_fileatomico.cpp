/*
 * Checks how SalvaAtomico leaves the target when a save succeeds, when the writer gives up, when
 * the disk refuses the data and when the folder is absent. Each test works on a path in its own
 * temporary directory and passes a lambda whose bool result tells the save whether to keep what
 * was written. Contenuto then reads the file back to show which content survived.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

#include <csignal>

#include "base/fileatomico.h"

namespace {
// A file that can't be opened reads as an empty array, so a lost file fails the comparisons with
// "vecchio" just as a truncated one would.
QByteArray Contenuto(const QString& nome) {
    QFile f(nome);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class TstFileAtomico : public QObject {
    Q_OBJECT
private slots:
    void unGuastoAMetaLasciaIlVecchioFile() {
        QTemporaryDir dir;
        const QString nome = dir.filePath(QStringLiteral("archivio.dat"));
        QVERIFY(SalvaAtomico(nome, [](QIODevice& d) { return d.write("vecchio") == 7; }));
        QCOMPARE(Contenuto(nome), QByteArray("vecchio"));

        const TEsito esito = SalvaAtomico(nome, [](QIODevice& d) {
            d.write("nuovo a me");
            return false; // the writer gives up half-way
        });
        QVERIFY(!esito.Ok);
        QVERIFY(!esito.Errore.isEmpty());
        QCOMPARE(Contenuto(nome), QByteArray("vecchio"));
        // The listing must hold the target alone, so a partial file left behind by the failed save
        // would show up here.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("archivio.dat")});

        QVERIFY(SalvaAtomico(nome, [](QIODevice& d) { return d.write("nuovo") == 5; }));
        QCOMPARE(Contenuto(nome), QByteArray("nuovo"));
    }

    // A full disk met while writing out the last buffered block: the old file survives.
    void discoPienoAllaFine() {
        QTemporaryDir dir;
        const QString nome = dir.filePath(QStringLiteral("pieno.dat"));
        QVERIFY(SalvaAtomico(nome, [](QIODevice& d) { return d.write("vecchio") == 7; }));
        // Crossing the file size limit raises SIGXFSZ, which by default ends the process; once
        // ignored, the write returns an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &limite), 0);
        rlimit ridotto = limite;
        // Lowering only the soft limit allows it to be raised again later; the 1463 bytes of the
        // next save don't fit in 1000.
        ridotto.rlim_cur = 1000;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &ridotto), 0);
        const TEsito esito =
            SalvaAtomico(nome, [](QIODevice& d) { return d.write(QByteArray(1463, 'x')) == 1463; });
        // Restored before the checks, because a failing QVERIFY leaves the method at once and
        // would keep the limit for the tests that follow.
        setrlimit(RLIMIT_FSIZE, &limite);
        std::signal(SIGXFSZ, SIG_DFL);
        QVERIFY(!esito.Ok);
        QCOMPARE(Contenuto(nome), QByteArray("vecchio"));
    }

    void cartellaInesistenteDaErrore() {
        QTemporaryDir dir;
        const TEsito esito =
            SalvaAtomico(dir.filePath(QStringLiteral("manca/file.dat")), [](QIODevice&) { return true; });
        QVERIFY(!esito.Ok);
        QVERIFY(!esito.Errore.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstFileAtomico)
#include "tst_fileatomico.moc"
