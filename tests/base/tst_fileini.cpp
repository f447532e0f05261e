/*
 * Checks that TFileIni reads and rewrites an INI file by the conventions of the Win32 profile
 * calls. The first test writes a file byte by byte, reads values through one object, changes some,
 * saves, and compares the whole result on disk. The second starts from a file that doesn't exist
 * and reads the saved one through a new object. Changes reach the disk in these tests through
 * Salva, so it has to come before the file is read again.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "base/fileini.h"

class TstFileIni : public QObject {
    Q_OBJECT
private slots:
    void semanticaWin32() {
        QTemporaryDir dir;
        const QString nome = dir.filePath(QStringLiteral("prova.ini"));
        {
            QFile f(nome);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The accents are single bytes, \xe0 for à and \xec for ì, not UTF-8. The trailing
            // space, the comment and the line without an equals sign are there to be found
            // unchanged after the save.
            f.write("; commento iniziale\r\n"
                    "[Varie]\r\n"
                    "Sfondo = C:\\Immagini\\yello032.bmp \r\n"
                    "riga senza uguale\r\n"
                    "TipoSchedina=3\r\n"
                    "\r\n"
                    "[Altro]\r\n"
                    "Chiave=\"tra virgolette\"\r\n"
                    "Numero=abc\r\n"
                    "Citt\xe0=Forl\xec\r\n");
        }
        // The block above has closed the file by now, so its buffered bytes are on disk when the
        // object reads them.
        TFileIni ini(nome);
        // Section and key match in any case, and the spaces around the value are dropped on
        // reading although the file keeps them.
        QCOMPARE(ini.LeggiTesto(QStringLiteral("VARIE"), QStringLiteral("sfondo")),
                 QStringLiteral("C:\\Immagini\\yello032.bmp"));
        QCOMPARE(ini.LeggiIntero(QStringLiteral("varie"), QStringLiteral("TIPOSCHEDINA"), 1), 3);
        QCOMPARE(ini.LeggiIntero(QStringLiteral("Varie"), QStringLiteral("Manca"), 7), 7);
        // Text that isn't a number counts as a missing value: "abc" yields the default 5, not 0.
        QCOMPARE(ini.LeggiIntero(QStringLiteral("Altro"), QStringLiteral("Numero"), 5), 5);
        // A number other than 0 or 1 still reads as a bool, here 3 as true.
        QCOMPARE(ini.LeggiBool(QStringLiteral("Varie"), QStringLiteral("TipoSchedina"), false), true);
        // The enclosing quotes are removed from the value returned, not from the file.
        QCOMPARE(ini.LeggiTesto(QStringLiteral("Altro"), QStringLiteral("Chiave")),
                 QStringLiteral("tra virgolette"));
        QCOMPARE(ini.LeggiTesto(QStringLiteral("Altro"), QStringLiteral("Città")), QStringLiteral("Forlì"));
        QCOMPARE(ini.LeggiTesto(QStringLiteral("Manca"), QStringLiteral("X"), QStringLiteral("def")),
                 QStringLiteral("def"));

        // The line keeps the spelling already in the file, TipoSchedina, whatever case the caller
        // uses.
        ini.ScriviIntero(QStringLiteral("varie"), QStringLiteral("tiposchedina"), 4); // replaced in place
        ini.ScriviBool(QStringLiteral("Varie"), QStringLiteral("CostoGrande"),
                       true); // appended to the section
        // The section doesn't exist yet, so it is created at the end of the file, after a blank
        // line.
        ini.ScriviTesto(QStringLiteral("Proxy"), QStringLiteral("Indirizzo"), QStringLiteral("192.168.0.1"));
        ini.EliminaChiave(QStringLiteral("Altro"), QStringLiteral("Numero"));
        QVERIFY(ini.Salva());

        QFile f(nome);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Comparing bytes covers order, line ends and encoding together. CostoGrande must land
        // before the blank line that closes its section, and Numero must vanish with its whole
        // line.
        QCOMPARE(f.readAll(), QByteArray("; commento iniziale\r\n"
                                         "[Varie]\r\n"
                                         "Sfondo = C:\\Immagini\\yello032.bmp \r\n"
                                         "riga senza uguale\r\n"
                                         "TipoSchedina=4\r\n"
                                         "CostoGrande=1\r\n"
                                         "\r\n"
                                         "[Altro]\r\n"
                                         "Chiave=\"tra virgolette\"\r\n"
                                         "Citt\xe0=Forl\xec\r\n"
                                         "\r\n"
                                         "[Proxy]\r\n"
                                         "Indirizzo=192.168.0.1\r\n"));
    }

    void fileMancanteDaIPredefiniti() {
        QTemporaryDir dir;
        TFileIni ini(dir.filePath(QStringLiteral("nessuno.ini")));
        // A missing file is no error: the object starts empty and reads give the caller's
        // defaults.
        QVERIFY(ini.Sezioni().isEmpty());
        QCOMPARE(ini.LeggiBool(QStringLiteral("Varie"), QStringLiteral("CostoGrande"), true), true);
        ini.ScriviTesto(QStringLiteral("Varie"), QStringLiteral("Sfondo"), QStringLiteral("x.bmp"));
        QVERIFY(ini.Salva());
        // A second object can know the key only from the disk; the section is found in lower case
        // while the key comes back as written.
        TFileIni riletto(dir.filePath(QStringLiteral("nessuno.ini")));
        QCOMPARE(riletto.Chiavi(QStringLiteral("varie")), QStringList{QStringLiteral("Sfondo")});
    }
};

QTEST_GUILESS_MAIN(TstFileIni)
#include "tst_fileini.moc"
