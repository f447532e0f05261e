/*
 * Checks the printer calibration records of T_TaraturaSchedine: how they are created from the list
 * of installed printers, looked up, changed, undone, and stored in Taratura.cfg. The file tests
 * compare exact bytes and offsets, so they fix the file layout: an 8-byte header with the record
 * count and ColPerSched, then 485 bytes for each printer. Tests that use the settings folder
 * create a TRadiciTemporanee and a TInterazioneRegistrata first, and many of them then check that
 * nothing was shown to the user. Damaged, old and missing files are covered as well, and so are
 * writes that fail half-way.
 */
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTest>

#include <csignal>
#include <limits>
#include <sys/resource.h>

#include "base/cartelle.h"
#include "dispositivoguasto.h"
#include "interazioneregistrata.h"
#include "printing/taraturaschedine.h"
#include "radicitemporanee.h"

namespace {
// A file that can't be opened gives an empty array, the same as an empty file; the size and
// content comparisons of the callers then fail.
QByteArray Leggi(const QString& nome) {
    QFile f(nome);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
void Scrivi(const QString& nome, const QByteArray& byte) {
    QDir().mkpath(QFileInfo(nome).path());
    QFile f(nome);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(byte), byte.size());
}
// Two printers, ColPerSched 3; every length of printer p, kind k is p*100 + k*10 + f + 0.5 with f
// the field's place in the record (see data/fixture.py).
QByteArray Fixture() {
    return Leggi(QStringLiteral(WFL_TEST_DATA "/taratura2.cfg"));
}
// Returns the fixture with another record count in its first four bytes, lowest byte first: 19
// becomes 13 00 00 00 and -1 becomes FF FF FF FF. The records themselves stay the two of the
// fixture, so the count can be made to disagree with them. The cast to unsigned keeps the shifts
// independent of the sign.
QByteArray ConConteggio(qint32 n) {
    QByteArray byte = Fixture();
    for (int i = 0; i < 4; ++i)
        byte[i] = static_cast<char>((static_cast<quint32>(n) >> (8 * i)) & 0xFF);
    return byte;
}
QStringList Nomi(const T_TaraturaSchedine& t) {
    QStringList nomi;
    for (const T_TaraturaStampante& s : t.DatiTaratura)
        nomi << s.NomeStampante;
    return nomi;
}
QList<int> Consumi(const T_TaraturaSchedine& t) {
    QList<int> consumi;
    for (const T_TaraturaStampante& s : t.DatiTaratura)
        consumi << s.Consumo;
    return consumi;
}
const QString Caricare = QStringLiteral("Impossibile caricare i dati sulla taratura");
const QString Salvare = QStringLiteral("Impossibile salvare i dati sulla taratura");
} // namespace

class TstTaraturaSchedine : public QObject {
    Q_OBJECT
private slots:
    void nuovaInstallazione() {
        TRadiciTemporanee radici;
        TInterazioneRegistrata ui;
        const TStampantiElenco stampanti({QStringLiteral("Laser"), QStringLiteral("PDF")});
        const T_TaraturaSchedine t(stampanti);
        QCOMPARE(Nomi(t), (QStringList{QStringLiteral("Laser"), QStringLiteral("PDF")}));
        QCOMPARE(t.ColPerSched, 5);
        QCOMPARE(t.DefaultPrinter.NomeStampante, QStringLiteral("Default"));
        QCOMPARE(t.DatiTaratura[1].Dati(3).YPrimaCol, 44.2);

        // The folder has to exist before SalvaFile is called; Scrivi creates it by itself, but
        // this test doesn't use Scrivi before saving.
        QDir().mkpath(CartellaImpostazioni());
        QVERIFY(t.SalvaFile());
        const QByteArray file = Leggi(CartellaImpostazioni() + QStringLiteral("/Taratura.cfg"));
        // 8 bytes of header and two records of 485 bytes: 8 + 2 * 485 = 978.
        QCOMPARE(file.size(), 978);
        QCOMPARE(file.left(8), QByteArray::fromHex("0200000005000000"));
        // First record: kind 1 XPrimaCol 13, YPrimaCol 43, ScrittaX 5, ScrittaY 151, LargOvale 3,
        // AltOvale 2, DistanzaColonne 0.
        QCOMPARE(file.mid(8, 56), QByteArray::fromHex("0000000000002a40"
                                                      "0000000000804540"
                                                      "0000000000001440"
                                                      "0000000000e06240"
                                                      "0000000000000840"
                                                      "0000000000000040"
                                                      "0000000000000000"));
        // The name follows the lengths of the four kinds, 4 * 7 doubles of 8 bytes = 224. It takes
        // 256 bytes: one for the length, then 255 for the characters, with zeros after the last
        // one.
        QCOMPARE(file.mid(8 + 224, 7), QByteArray::fromHex("054c61736572"
                                                           "00"));
        // The rest of the name field, from byte 232 of the record up to byte 480, must be zero
        // too, so that the same data always gives the same file.
        QCOMPARE(file.mid(8 + 232, 248), QByteArray(248, '\0'));
        // The last five bytes of the record: Consumo in four, then StampaScritta in one, which
        // brings the record to 485.
        QCOMPARE(file.mid(8 + 480, 5), QByteArray::fromHex("02000000"
                                                           "01"));
        // The name of the second record, which shows that it starts right after the first, with no
        // padding between them.
        QCOMPARE(file.mid(8 + 485 + 224, 4), QByteArray::fromHex("03504446"));
        QVERIFY(ui.Registro.isEmpty());
    }

    void fileDiRiferimento() {
        TRadiciTemporanee radici;
        TInterazioneRegistrata ui;
        Scrivi(T_TaraturaSchedine::NomeFile(), Fixture());
        // The second printer is installed under other letter case and blanks; a third is new.
        TStampantiElenco stampanti({QStringLiteral(" pdf "), QStringLiteral("Nuova")});
        T_TaraturaSchedine t(stampanti);
        QVERIFY(t.CaricaFile());
        QVERIFY(ui.Registro.isEmpty());
        QCOMPARE(t.ColPerSched, 3);
        // Records from the file come first and in file order, even for a printer that isn't
        // installed, such as "Ufficio è". Installed printers without a record are added after
        // them. " pdf " matches the stored "PDF", so it gets no entry of its own and the stored
        // spelling stays.
        QCOMPARE(Nomi(t),
                 (QStringList{QStringLiteral("Ufficio è"), QStringLiteral("PDF"), QStringLiteral("Nuova")}));
        QCOMPARE(Consumi(t), (QList<int>{1, 0, 2}));
        QCOMPARE(t.DatiTaratura[0].StampaScritta, false);
        QCOMPARE(t.DatiTaratura[1].StampaScritta, true);
        for (int p = 1; p <= 2; ++p) {
            for (int k = 1; k <= 4; ++k) {
                const TSchedinaWinforLife& s = t.DatiTaratura[p - 1].Dati(k);
                // For printer 2 and kind 3 the base is 200 + 30 + 0.5 = 230.5, so XPrimaCol is
                // 230.5 and DistanzaColonne 236.5. No two fields share a value, so swapped fields,
                // kinds or printers are noticed.
                const double base = p * 100 + k * 10 + 0.5;
                QCOMPARE(s.XPrimaCol, base);
                QCOMPARE(s.YPrimaCol, base + 1);
                QCOMPARE(s.ScrittaX, base + 2);
                QCOMPARE(s.ScrittaY, base + 3);
                QCOMPARE(s.LargOvale, base + 4);
                QCOMPARE(s.AltOvale, base + 5);
                QCOMPARE(s.DistanzaColonne, base + 6);
                // The gaps are not in the file: factory values.
                QCOMPARE(s.DistanzaSegniOriz, k <= 2 ? 12.0 : 2.5);
                QCOMPARE(s.DistanzaSegniVert, k <= 2 ? 11.4 : 1.8);
            }
        }
        QCOMPARE(t.DatiTaratura[2].Dati(1).XPrimaCol, 13.0);

        // Without the new printer the file comes back byte for byte.
        t.DatiTaratura.removeLast();
        QVERIFY(t.SalvaFile());
        QCOMPARE(Leggi(T_TaraturaSchedine::NomeFile()), Fixture());
    }

    // Names that the file can't hold as they are must still be recognised at the next start;
    // otherwise each start would add the same printer again. One name is too long for the
    // 255-character field, the other has a character that the file's encoding lacks.
    void nomiLunghiOFuoriCodificaNonSiDuplicano() {
        TRadiciTemporanee radici;
        TInterazioneRegistrata ui;
        QDir().mkpath(CartellaImpostazioni());
        const QString lungo = QString(300, u'x');
        const QString neve = QStringLiteral("Stampante ☃");
        const TStampantiElenco stampanti({lungo, neve});
        {
            T_TaraturaSchedine t(stampanti);
            // The name is cut when the entry is made, not when it is saved, and the look-up with
            // the full 300 characters still finds it.
            QCOMPARE(t.DatiTaratura[0].NomeStampante, QString(255, u'x'));
            QCOMPARE(t.TrovaStampante(lungo), 0);
            t.DatiTaratura[0].Dati(4).ScrittaY = 171.3;
            t.DatiTaratura[0].Dati(4).DistanzaSegniOriz = 3.1; // lasts until the program ends
            t.DatiTaratura[1].Consumo = 1;
            t.DatiTaratura[1].StampaScritta = false;
            t.ColPerSched = 1;
            // Both printers already have an entry, so updating the list must add nothing.
            t.AggiornaElenco();
            QCOMPARE(t.DatiTaratura.size(), 2);
            QVERIFY(t.SalvaFile());
        }
        T_TaraturaSchedine t(stampanti);
        QVERIFY(t.CaricaFile());
        QCOMPARE(t.DatiTaratura.size(), 2);
        QCOMPARE(t.DatiTaratura[0].NomeStampante, QString(255, u'x'));
        // The character outside the encoding comes back as a question mark, yet looking up the
        // original name finds this entry.
        QCOMPARE(t.DatiTaratura[1].NomeStampante, QStringLiteral("Stampante ?"));
        QCOMPARE(t.TrovaStampante(neve), 1);
        QCOMPARE(t.DatiTaratura[0].Dati(4).ScrittaY, 171.3);
        // The gap set to 3.1 above isn't written to the file, so a new object starts again from
        // the factory value for kind 4.
        QCOMPARE(t.DatiTaratura[0].Dati(4).DistanzaSegniOriz, 2.5);
        QCOMPARE(t.DatiTaratura[1].Consumo, 1);
        QCOMPARE(t.DatiTaratura[1].StampaScritta, false);
        QCOMPARE(t.ColPerSched, 1);
        QVERIFY(ui.Registro.isEmpty());
    }

    // The list searched is "PDF", " hp laserjet ", "HP LaserJet". Entries 1 and 2 are equal once
    // case and outer blanks are ignored, and the first of them must be returned. Part of a name
    // doesn't count as a match, and an empty name gives -1.
    void trovaStampante_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("indice");
        QTest::newRow("uguale") << "HP LaserJet" << 1;
        QTest::newRow("maiuscole") << "HP LASERJET" << 1;
        QTest::newRow("spazi e tabulazioni") << "  hp laserjet\t" << 1;
        QTest::newRow("parte del nome") << "HP Laser" << -1;
        QTest::newRow("vuoto") << "" << -1;
    }
    void trovaStampante() {
        QFETCH(QString, nome);
        QFETCH(int, indice);
        const TStampantiElenco nessuna;
        T_TaraturaSchedine t(nessuna);
        for (const char* n : {"PDF", " hp laserjet ", "HP LaserJet"}) {
            T_TaraturaStampante s;
            s.NomeStampante = QLatin1String(n);
            t.DatiTaratura.append(s);
        }
        QCOMPARE(t.TrovaStampante(nome), indice);
    }

    // Schedina, Stampante, Consumo and StampaScritta work on the entry of the printer selected at
    // the moment of the call. The test changes the selection, and later the list itself, after t
    // was built from it, and t must follow both.
    void stampanteSelezionata() {
        TStampantiElenco stampanti({QStringLiteral("A"), QStringLiteral("B")});
        T_TaraturaSchedine t(stampanti);
        QVERIFY(stampanti.Seleziona(QStringLiteral("B")));
        t.Schedina(3).XPrimaCol = 30;
        t.Stampante().Consumo = 0;
        t.Stampante().StampaScritta = false;
        QCOMPARE(t.DatiTaratura[1].Dati(3).XPrimaCol, 30.0);
        // The same kind of the other printer keeps its factory value, so the entries share no
        // data.
        QCOMPARE(t.DatiTaratura[0].Dati(3).XPrimaCol, 12.0);
        QCOMPARE(t.Consumo(), 0);
        QVERIFY(!t.StampaScritta());
        QVERIFY(stampanti.Seleziona(QStringLiteral("A")));
        QCOMPARE(t.Schedina(3).XPrimaCol, 12.0);
        QCOMPARE(t.Consumo(), 2);
        QVERIFY(t.StampaScritta());

        // A printer installed while the program runs gets its entry at the first look-up.
        stampanti.Nomi << QStringLiteral("C");
        QVERIFY(stampanti.Seleziona(QStringLiteral("C")));
        t.Schedina(1).YPrimaCol = 50;
        QCOMPARE(Nomi(t), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
        QCOMPARE(t.DatiTaratura[2].Dati(1).YPrimaCol, 50.0);
    }

    // With no printer installed, or "PDF" chosen, the calibration is a record of its own named
    // "PDF": factory values at first, saved with the others and found again at the next start.
    void pdfHaUnaTaraturaPropria() {
        TRadiciTemporanee radici;
        TInterazioneRegistrata ui;
        QDir().mkpath(CartellaImpostazioni());
        {
            const TStampantiElenco nessuna;
            T_TaraturaSchedine t(nessuna);
            // Creating the object adds nothing when no printer is installed; the "PDF" entry
            // appears with the first call of Schedina below.
            QVERIFY(t.DatiTaratura.isEmpty());
            QCOMPARE(t.Schedina(3).XPrimaCol, 12.0);
            QCOMPARE(t.Schedina(1).MarginePuntataTop1Euro(), 101.3);
            QCOMPARE(Nomi(t), QStringList{QStringLiteral("PDF")});
            t.Schedina(1).XPrimaCol = 13.5;
            t.Stampante().Consumo = 1;
            QVERIFY(t.SalvaFile());
        }
        // The header and a single record: the "PDF" entry is saved like that of an installed
        // printer.
        QCOMPARE(Leggi(T_TaraturaSchedine::NomeFile()).size(), 8 + 485);
        // Next start with a printer installed meanwhile: it is chosen, and "PDF" keeps its values.
        TStampantiElenco stampanti({QStringLiteral("Laser")});
        T_TaraturaSchedine t(stampanti);
        QVERIFY(t.CaricaFile());
        QCOMPARE(Nomi(t), (QStringList{QStringLiteral("PDF"), QStringLiteral("Laser")}));
        // "Laser" is the selected printer now and has the factory value 13, not the 13.5 stored
        // for "PDF".
        QCOMPARE(t.Schedina(1).XPrimaCol, 13.0);
        stampanti.SelezionaPdf();
        QCOMPARE(t.Schedina(1).XPrimaCol, 13.5);
        QCOMPARE(t.Consumo(), 1);
        QVERIFY(ui.Messaggi().isEmpty());
    }

    void orizzontale() {
        QCOMPARE(T_TaraturaSchedine::Orizzontale(1), false);
        QCOMPARE(T_TaraturaSchedine::Orizzontale(2), true);
        QCOMPARE(T_TaraturaSchedine::Orizzontale(3), false);
        QCOMPARE(T_TaraturaSchedine::Orizzontale(4), true);
    }

    // Push stores a copy of the calibration entries in PushDatiTaratura, and Pop puts that copy
    // back over the current ones.
    void pushPop() {
        const TStampantiElenco stampanti({QStringLiteral("A")});
        T_TaraturaSchedine t(stampanti);
        t.Push();
        t.Schedina(1).XPrimaCol = 99;
        t.DatiTaratura[0].Consumo = 0;
        QCOMPARE(t.PushDatiTaratura[0].Dati(1).XPrimaCol, 13.0); // a copy, not the same entry
        t.Pop();
        QCOMPARE(t.Schedina(1).XPrimaCol, 13.0);
        QCOMPARE(t.Consumo(), 2);
        // The saved copy stays: a second Pop undoes again.
        t.Schedina(1).XPrimaCol = 98;
        t.Pop();
        QCOMPARE(t.Schedina(1).XPrimaCol, 13.0);
    }

    void fileDanneggiato_data() {
        QTest::addColumn<QByteArray>("contenuto");
        QTest::addColumn<bool>("messaggio");
        QTest::addColumn<QStringList>("nomi");
        QTest::addColumn<QList<int>>("consumi");
        QTest::addColumn<int>("colPerSched");
        const QStringList installate{QStringLiteral("PDF"), QStringLiteral("Nuova")};
        const QStringList conUfficio{QStringLiteral("Ufficio è"), QStringLiteral("PDF"),
                                     QStringLiteral("Nuova")};
        // The files that end too early. ColPerSched tells how far the reading got: it stays at 5
        // when the 8-byte header is incomplete and becomes 3 once the header has been read, even
        // if the records are missing. Complete records read before the end are kept.
        QTest::newRow("vuoto") << QByteArray() << true << installate << QList<int>{2, 2} << 5;
        QTest::newRow("intestazione corta")
            << Fixture().left(6) << true << installate << QList<int>{2, 2} << 5;
        QTest::newRow("solo intestazione")
            << Fixture().left(8) << true << installate << QList<int>{2, 2} << 3;
        // The second record lacks its last byte: it is dropped and PDF starts from the factory.
        QTest::newRow("secondo record troncato")
            << Fixture().chopped(1) << true << conUfficio << QList<int>{1, 2, 2} << 3;
        // 19 is the highest count tried that is still accepted: both records present are loaded,
        // and the error comes from the end of the file.
        QTest::newRow("19 stampanti dichiarate, 2 presenti")
            << ConConteggio(19) << true << conUfficio << QList<int>{1, 0, 2} << 3;
        // From 20 up, and for a negative count, no record is loaded and no error is reported,
        // although ColPerSched is still taken from the header. The largest count also shows that
        // the number isn't used to read or reserve memory before it is checked.
        QTest::newRow("20 stampanti") << ConConteggio(20) << false << installate << QList<int>{2, 2} << 3;
        QTest::newRow("25 stampanti") << ConConteggio(25) << false << installate << QList<int>{2, 2} << 3;
        QTest::newRow("conteggio massimo") << ConConteggio(std::numeric_limits<qint32>::max()) << false
                                           << installate << QList<int>{2, 2} << 3;
        QTest::newRow("conteggio negativo")
            << ConConteggio(-1) << false << installate << QList<int>{2, 2} << 3;
    }
    void fileDanneggiato() {
        QFETCH(QByteArray, contenuto);
        QFETCH(bool, messaggio);
        QFETCH(QStringList, nomi);
        QFETCH(QList<int>, consumi);
        QFETCH(int, colPerSched);
        TRadiciTemporanee radici;
        TInterazioneRegistrata ui;
        Scrivi(T_TaraturaSchedine::NomeFile(), contenuto);
        const TStampantiElenco stampanti({QStringLiteral("PDF"), QStringLiteral("Nuova")});
        T_TaraturaSchedine t(stampanti);
        QCOMPARE(t.CaricaFile().Errore, messaggio ? Caricare : QString());
        QVERIFY(ui.Registro.isEmpty()); // the caller shows the message
        QCOMPARE(Nomi(t), nomi);
        QCOMPARE(Consumi(t), consumi);
        QCOMPARE(t.ColPerSched, colPerSched);
    }

    // A missing file and one last changed before 27 March 2006 are treated alike: CaricaFile
    // succeeds and loads nothing. The two dated rows are one minute apart, around the midnight
    // from which a file is accepted.
    void fileAssenteOVecchio_data() {
        QTest::addColumn<bool>("presente");
        QTest::addColumn<QDateTime>("modificato");
        QTest::addColumn<bool>("caricato");
        QTest::newRow("assente") << false << QDateTime() << false;
        QTest::newRow("26 marzo 2006, 23:59")
            << true << QDateTime(QDate(2006, 3, 26), QTime(23, 59)) << false;
        QTest::newRow("27 marzo 2006") << true << QDateTime(QDate(2006, 3, 27), QTime(0, 0)) << true;
    }
    void fileAssenteOVecchio() {
        QFETCH(bool, presente);
        QFETCH(QDateTime, modificato);
        QFETCH(bool, caricato);
        TRadiciTemporanee radici;
        TInterazioneRegistrata ui;
        if (presente) {
            Scrivi(T_TaraturaSchedine::NomeFile(), Fixture());
            // The time is set after Scrivi has closed the file, since writing would update it
            // again. ReadWrite leaves the content as it is, and setFileTime needs an open file.
            QFile f(T_TaraturaSchedine::NomeFile());
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(modificato, QFileDevice::FileModificationTime));
        }
        const TStampantiElenco stampanti({QStringLiteral("Nuova")});
        T_TaraturaSchedine t(stampanti);
        // A value other than the factory's 2 shows later whether the entries were left alone or
        // made anew.
        t.DatiTaratura[0].Consumo = 1;
        QVERIFY(t.CaricaFile());
        QVERIFY(ui.Registro.isEmpty());
        if (caricato) {
            QCOMPARE(Nomi(t), (QStringList{QStringLiteral("Ufficio è"), QStringLiteral("PDF"),
                                           QStringLiteral("Nuova")}));
            QCOMPARE(t.ColPerSched, 3);
        } else {
            // Nothing loaded: the entries made at creation stay as they are.
            QCOMPARE(Nomi(t), QStringList{QStringLiteral("Nuova")});
            QCOMPARE(Consumi(t), QList<int>{1});
            QCOMPARE(t.ColPerSched, 5);
        }
    }

    // A file whose name differs only in letter case must be found on a case-sensitive file system
    // too, and saving must write to that same file instead of creating a second one beside it.
    void fileConAltreMaiuscole() {
        TRadiciTemporanee radici;
        TInterazioneRegistrata ui;
        const QString copiato = CartellaImpostazioni() + QStringLiteral("/TARATURA.CFG");
        Scrivi(copiato, Fixture());
        const TStampantiElenco nessuna;
        T_TaraturaSchedine t(nessuna);
        QVERIFY(t.CaricaFile());
        QCOMPARE(t.DatiTaratura.size(), 2);
        t.ColPerSched = 4;
        QVERIFY(t.SalvaFile());
        QCOMPARE(QDir(CartellaImpostazioni()).entryList(QDir::Files),
                 QStringList{QStringLiteral("TARATURA.CFG")});
        // Bytes 4 to 7 hold ColPerSched, so the new value 4 has reached the existing file.
        QCOMPARE(Leggi(copiato).mid(4, 4), QByteArray::fromHex("04000000"));
    }

    void scritturaGuastaSiSegnala() {
        const TStampantiElenco stampanti({QStringLiteral("A"), QStringLiteral("B")});
        const T_TaraturaSchedine t(stampanti);
        // The device takes 500 of the 978 bytes, so the write fails 7 bytes into the second
        // record, which starts at 8 + 485 = 493. Salva has to report that instead of stopping
        // silently.
        TDispositivoGuasto guasto(500);
        QVERIFY(!t.Salva(guasto));
        QCOMPARE(guasto.Scritti.size(), 500);
    }

    void salvataggioFallitoConservaIlVecchioFile() {
        TRadiciTemporanee radici;
        TInterazioneRegistrata ui;
        QDir().mkpath(CartellaImpostazioni());
        TStampantiElenco stampanti({QStringLiteral("A"), QStringLiteral("B")});
        T_TaraturaSchedine t(stampanti);
        QVERIFY(t.SalvaFile());
        const QByteArray vecchio = Leggi(T_TaraturaSchedine::NomeFile());
        QCOMPARE(vecchio.size(), 978);

        // The disk refuses files longer than 1000 bytes, so the three-printer file fails half-way.
        stampanti.Nomi << QStringLiteral("C");
        t.AggiornaElenco();
        // Going over the file size limit raises SIGXFSZ, which ends the process by default. With
        // the signal ignored the write returns an error, and SalvaFile can handle it.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &limite), 0);
        rlimit ridotto = limite;
        // Only the soft limit is lowered; the hard one stays, so the process may raise the limit
        // again without special rights.
        ridotto.rlim_cur = 1000;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &ridotto), 0);
        const TEsito salvato = t.SalvaFile();
        // The limit and the signal are restored before any check on the result, because a failed
        // QCOMPARE returns at once and would leave both changed for what runs after it.
        setrlimit(RLIMIT_FSIZE, &limite);
        std::signal(SIGXFSZ, SIG_DFL);

        QCOMPARE(salvato.Errore, Salvare);
        QVERIFY(ui.Registro.isEmpty());
        QCOMPARE(Leggi(T_TaraturaSchedine::NomeFile()), vecchio);
        // The failed attempt must leave no partial or temporary file in the folder.
        QCOMPARE(QDir(CartellaImpostazioni()).entryList(QDir::Files),
                 QStringList{QStringLiteral("Taratura.cfg")});
    }
};

// These tests draw nothing, so an application object without a GUI is enough and no display is
// needed.
QTEST_GUILESS_MAIN(TstTaraturaSchedine)
#include "tst_taraturaschedine.moc"
