/*
 * Tests the SQLite customer register on real files in temporary folders: cutting and ordering of
 * rows, saving of edits, locking, and opening of a file that is not a register. Apri must succeed
 * before rows can be read or added. Aggiungi and SalvaModifiche write back into the rows they are
 * given, so the tests inspect those arguments as well as what Leggi returns. A second TDbClienti
 * or a raw QSqlDatabase connection plays the other program that shares the file.
 */
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include "records/dbclienti.h"

namespace {
// Leaves Id at its default of 0, which marks a row not stored yet.
TRigaCliente Riga(const QString& nome, const QString& telefono = {}, const QString& indirizzo = {},
                  const QString& note = {}) {
    TRigaCliente r;
    r.Nome = nome;
    r.Telefono = telefono;
    r.Indirizzo = indirizzo;
    r.Note = note;
    return r;
}

// A failed read gives a list of one marker text, so it cannot pass for an empty register.
QStringList Nomi(TDbClienti& db) {
    QList<TRigaCliente> righe;
    if (!db.Leggi(righe))
        return {QStringLiteral("<errore>")};
    QStringList nomi;
    for (const TRigaCliente& r : righe)
        nomi << r.Nome;
    return nomi;
}

QByteArray Contenuto(const QString& nome) {
    QFile f(nome);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A valid SQLite file of some other program.
void CreaDatabaseEstraneo(const QString& nome) {
    {
        // The inner block destroys the query and the connection object before removeDatabase,
        // which needs that no handle to the connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("estraneo"));
        db.setDatabaseName(nome);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("CREATE TABLE Ordini (Numero INTEGER)")));
        QVERIFY(q.exec(QStringLiteral("INSERT INTO Ordini VALUES (7)")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("estraneo"));
}
} // namespace

class TstDbClienti : public QObject {
    Q_OBJECT
private slots:
    void limitiEOrdine() {
        QTemporaryDir dir;
        // The clienti folder does not exist yet, so Apri has to create it.
        const QString nome = dir.filePath(QStringLiteral("clienti/DbClienti.bin"));
        {
            TDbClienti db(nome);
            QVERIFY(db.Apri());
            QVERIFY(db.FileMessoDaParte().isEmpty());
            QCOMPARE(Nomi(db), QStringList());
            // Each text is over its limit: 60, 30, 100 and 300 characters are stored as 50, 20, 90
            // and 255.
            TRigaCliente lunga =
                Riga(QString(60, u'z'), QString(30, u'1'), QString(100, u'v'), QString(300, u'n'));
            QVERIFY(db.Aggiungi(lunga));
            QVERIFY(lunga.Id != 0);
            // Aggiungi cuts the caller's row too, so the row in memory shows what was stored.
            QCOMPARE(lunga.Nome.size(), 50);
            for (const QString& n : {QStringLiteral("bruno"), QStringLiteral("Anna"), QStringLiteral("Carla"),
                                     QStringLiteral("anna")}) {
                TRigaCliente r = Riga(n);
                const TEsito e = db.Aggiungi(r);
                QVERIFY2(e, qPrintable(e.Errore));
            }
        }
        // Read back through a new connection: stored, cut and ordered by name whatever the case.
        TDbClienti db(nome);
        QVERIFY(db.Apri());
        QList<TRigaCliente> righe;
        QVERIFY(db.Leggi(righe));
        // Plain byte order would put Carla before anna and bruno. Here case is ignored, and Anna
        // comes before anna, which is also the order they were added in.
        QCOMPARE(Nomi(db),
                 (QStringList{QStringLiteral("Anna"), QStringLiteral("anna"), QStringLiteral("bruno"),
                              QStringLiteral("Carla"), QString(50, u'z')}));
        const TRigaCliente& z = righe.last();
        QCOMPARE(z.Telefono.size(), 20);
        QCOMPARE(z.Indirizzo.size(), 90);
        QCOMPARE(z.Note.size(), 255);
        // Into a participant: the name of 50 passes unchanged, the 255-character note arrives as 80.
        const TCliente c = z.ComeCliente();
        QCOMPARE(c.Nome, QString(50, u'z'));
        QCOMPARE(c.Note, QString(80, u'n'));
        // The address is cut twice: from 100 to 90 in the register, then to 80 in the participant.
        QCOMPARE(c.Indirizzo, QString(80, u'v'));
        QCOMPARE(c.Telefono, QString(20, u'1'));

        // The table itself refuses longer texts from any program sharing the file.
        QSqlDatabase altro = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("altro"));
        altro.setDatabaseName(nome);
        QVERIFY(altro.open());
        {
            QSqlQuery q(altro);
            QVERIFY(q.prepare(QStringLiteral("INSERT INTO Clienti (Nome) VALUES (?)")));
            // One character above the limit of 50. This insert does not pass through Aggiungi, so
            // nothing cuts the text first.
            q.addBindValue(QString(51, u'x'));
            QVERIFY(!q.exec());
        }
        altro.close();
        // Assigning an empty object releases the last handle, so that removeDatabase does not find
        // the connection in use.
        altro = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("altro"));
    }

    void testiConApiciNonCambianoLaQuery() {
        QTemporaryDir dir;
        TDbClienti db(dir.filePath(QStringLiteral("DbClienti.bin")));
        QVERIFY(db.Apri());
        // Pasted into the SQL, the apostrophe of D'Amico would end the literal and the rest would
        // be read as commands. The whole text must come back as it was typed, accents and euro
        // sign included.
        TRigaCliente r = Riga(QStringLiteral("D'Amico'); DROP TABLE Clienti; --"), QStringLiteral("06"),
                              QStringLiteral("Via dell'Orso"), QStringLiteral("caffè €"));
        QVERIFY(db.Aggiungi(r));
        QList<TRigaCliente> righe;
        QVERIFY(db.Leggi(righe));
        QCOMPARE(righe.size(), 1);
        QCOMPARE(righe[0], r);
    }

    // The register window saves what the user changed, not the whole table it read: what another
    // program added meanwhile survives.
    void salvaModificheNonPerdeRigheAltrui() {
        QTemporaryDir dir;
        const QString nome = dir.filePath(QStringLiteral("DbClienti.bin"));
        TDbClienti finestra(nome);
        TDbClienti altro(nome);
        QVERIFY(finestra.Apri());
        QVERIFY(altro.Apri());
        for (const QString& n : {QStringLiteral("Anna"), QStringLiteral("Bruno"), QStringLiteral("Carla")}) {
            TRigaCliente r = Riga(n);
            QVERIFY(finestra.Aggiungi(r));
        }
        QList<TRigaCliente> lette;
        QVERIFY(finestra.Leggi(lette));
        // lette stays as it was read and attuali takes the user's edits: SalvaModifiche works out
        // what to write from the difference between the two.
        QList<TRigaCliente> attuali = lette;

        // Added after the window read the table, so Dario is in neither of its lists and must not
        // be taken for a deleted row.
        TRigaCliente intruso = Riga(QStringLiteral("Dario"));
        QVERIFY(altro.Aggiungi(intruso));
        // Meanwhile the other program also deletes Carla, whom the window changes.
        {
            QList<TRigaCliente> sue;
            QVERIFY(altro.Leggi(sue));
            QList<TRigaCliente> senzaCarla = sue;
            senzaCarla.removeIf([](const TRigaCliente& r) { return r.Nome == QStringLiteral("Carla"); });
            // Carla is in the first list and missing from the second, which is how a deletion is
            // expressed.
            QVERIFY(altro.SalvaModifiche(sue, senzaCarla));
        }

        // The rows are in name order, so once Anna is gone index 0 is Bruno and index 1 is Carla.
        attuali.removeAt(0);                          // Anna deleted
        attuali[0].Telefono = QStringLiteral("333");  // Bruno changed
        attuali[1].Note = QStringLiteral("cambiata"); // Carla changed, though deleted elsewhere
        attuali.append(Riga(QStringLiteral("Elena"), {}, {}, QString(300, u'x')));
        attuali.append(TRigaCliente()); // an empty row left by "Aggiungi"
        QVERIFY(finestra.SalvaModifiche(lette, attuali));
        // The empty row is dropped from the caller's list, which leaves Bruno, Carla and Elena.
        // Dario is not brought in by the save.
        QCOMPARE(attuali.size(), 3);
        for (const TRigaCliente& r : attuali)
            QVERIFY(r.Id != 0);
        QCOMPARE(attuali.last().Note.size(), 255);

        QList<TRigaCliente> finali;
        QVERIFY(altro.Leggi(finali));
        // Carla is back because the window's edit wins over the deletion made elsewhere; Anna,
        // deleted in the window, stays out.
        QCOMPARE(Nomi(altro), (QStringList{QStringLiteral("Bruno"), QStringLiteral("Carla"),
                                           QStringLiteral("Dario"), QStringLiteral("Elena")}));
        QCOMPARE(finali[0].Telefono, QStringLiteral("333"));
        QCOMPARE(finali[1].Note, QStringLiteral("cambiata"));
    }

    void registroOccupatoERiprovato() {
        QTemporaryDir dir;
        const QString nome = dir.filePath(QStringLiteral("DbClienti.bin"));
        TDbClienti db(nome, 200);
        QVERIFY(db.Apri());

        // Another program holds the write lock.
        QSqlDatabase altro = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("blocco"));
        altro.setDatabaseName(nome);
        QVERIFY(altro.open());
        {
            QSqlQuery q(altro);
            // BEGIN IMMEDIATE takes SQLite's write lock at once instead of at the first write, and
            // the transaction holds it until COMMIT.
            QVERIFY(q.exec(QStringLiteral("BEGIN IMMEDIATE")));
            QVERIFY(q.exec(QStringLiteral("INSERT INTO Clienti (Nome) VALUES ('Primo')")));
        }
        TRigaCliente r = Riga(QStringLiteral("Secondo"));
        const TEsito occupato = db.Aggiungi(r);
        QVERIFY(!occupato);
        QVERIFY2(occupato.Errore.contains(QStringLiteral("in uso da un altro programma")),
                 qPrintable(occupato.Errore));
        // A failed Aggiungi leaves Id at 0, so the same row can be added again once the lock is
        // released.
        QCOMPARE(r.Id, 0);
        {
            QSqlQuery q(altro);
            QVERIFY(q.exec(QStringLiteral("COMMIT")));
        }
        QVERIFY(db.Aggiungi(r));
        QCOMPARE(Nomi(db), (QStringList{QStringLiteral("Primo"), QStringLiteral("Secondo")}));
        altro.close();
        altro = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("blocco"));
    }

    // Two writers at the same time, each on its own connection and thread: no row is lost.
    void dueScrittoriInsieme() {
        QTemporaryDir dir;
        const QString nome = dir.filePath(QStringLiteral("DbClienti.bin"));
        {
            // Creates the register before the threads start, so both writers open an existing one
            // and the test is about simultaneous inserts.
            TDbClienti db(nome);
            QVERIFY(db.Apri());
        }
        constexpr int PerScrittore = 60;
        QAtomicInt errori = 0;
        // Runs inside the threads. Qt ties a connection to the thread that created it, so each
        // writer builds its own TDbClienti. Failures are counted in an atomic and checked by the
        // main thread afterwards.
        auto scrittore = [&](QChar lettera) {
            TDbClienti db(nome);
            if (!db.Apri()) {
                errori.ref();
                return;
            }
            for (int i = 0; i < PerScrittore; ++i) {
                // Padding to three digits makes name order agree with numeric order: A000 to A059,
                // then B000 to B059.
                TRigaCliente r = Riga(QString(lettera) + QString::number(i).rightJustified(3, u'0'));
                if (!db.Aggiungi(r))
                    errori.ref();
            }
        };
        QThread* a = QThread::create(scrittore, QChar(u'A'));
        QThread* b = QThread::create(scrittore, QChar(u'B'));
        a->start();
        b->start();
        // Both threads must have ended before they are deleted and before errori, which they hold
        // by reference, is read.
        QVERIFY(a->wait(60000));
        QVERIFY(b->wait(60000));
        delete a;
        delete b;
        QCOMPARE(errori.loadRelaxed(), 0);
        TDbClienti db(nome);
        QVERIFY(db.Apri());
        const QStringList nomi = Nomi(db);
        QCOMPARE(nomi.size(), 2 * PerScrittore);
        QCOMPARE(nomi.first(), QStringLiteral("A000"));
        QCOMPARE(nomi.last(), QStringLiteral("B059"));
    }

    void fileNonRegistroMessoDaParte_data() {
        QTest::addColumn<QString>("caso");
        // The first case has no SQLite header, the second has the header followed by filler, and
        // the third is a valid database without the customer table.
        QTest::newRow("testo qualsiasi") << QStringLiteral("testo");
        QTest::newRow("intestazione SQLite rovinata") << QStringLiteral("rovinato");
        QTest::newRow("database di un altro programma") << QStringLiteral("estraneo");
    }
    void fileNonRegistroMessoDaParte() {
        QFETCH(QString, caso);
        QTemporaryDir dir;
        const QString nome = dir.filePath(QStringLiteral("DbClienti.bin"));
        if (caso == QStringLiteral("estraneo")) {
            CreaDatabaseEstraneo(nome);
        } else {
            QFile f(nome);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // In the damaged case the length 16 takes in the literal's terminating null: the
            // SQLite header is 15 characters and a zero byte.
            if (caso == QStringLiteral("testo"))
                f.write(QByteArray("Archivio clienti di un vecchio programma\r\n").repeated(50));
            else
                f.write(QByteArray("SQLite format 3", 16) + QByteArray(4000, '\xA5'));
        }
        // The file was closed on leaving the block above, so these are its complete bytes; the
        // file put aside must still hold exactly them.
        const QByteArray prima = Contenuto(nome);

        TDbClienti db(nome);
        QVERIFY(db.Apri());
        QVERIFY(!db.FileMessoDaParte().isEmpty());
        QVERIFY(db.FileMessoDaParte() != nome);
        QCOMPARE(Contenuto(db.FileMessoDaParte()), prima);
        QVERIFY(db.MessaggioMessoDaParte().startsWith(
            QStringLiteral("Impossibile accedere al database clienti")));
        QVERIFY(db.MessaggioMessoDaParte().contains(QFileInfo(db.FileMessoDaParte()).fileName()));
        // A fresh register took its place and works.
        QCOMPARE(Nomi(db), QStringList());
        TRigaCliente r = Riga(QStringLiteral("Nuovo"));
        QVERIFY(db.Aggiungi(r));
        // Closes the register before its file is removed and replaced. The name of the file put
        // aside can still be asked for afterwards.
        db.Chiudi();

        // A second damaged file later gets a name of its own: the first one kept aside stays.
        const QString primo = db.FileMessoDaParte();
        QFile::remove(nome);
        QFile f(nome);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("ancora rovinato");
        f.close();
        TDbClienti db2(nome);
        QVERIFY(db2.Apri());
        QVERIFY(db2.FileMessoDaParte() != primo);
        QCOMPARE(Contenuto(primo), prima);
        QCOMPARE(Contenuto(db2.FileMessoDaParte()), QByteArray("ancora rovinato"));
    }

    // An error that says nothing about the file (here: the name is a folder) is reported and moves
    // nothing aside.
    void erroreDiAccessoNonSpostaNulla() {
        QTemporaryDir dir;
        const QString nome = dir.filePath(QStringLiteral("DbClienti.bin"));
        QVERIFY(QDir().mkpath(nome));
        TDbClienti db(nome);
        const TEsito esito = db.Apri();
        QVERIFY(!esito);
        QVERIFY(!esito.Errore.isEmpty());
        QVERIFY(db.FileMessoDaParte().isEmpty());
        QVERIFY(QFileInfo(nome).isDir());
        // The folder is still the sole entry: nothing was renamed and no new register was made
        // beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("DbClienti.bin")});
        QList<TRigaCliente> righe;
        // After a failed Apri a read fails too, instead of reporting an empty register as a
        // success.
        QVERIFY(!db.Leggi(righe));
    }
};

QTEST_GUILESS_MAIN(TstDbClienti)
#include "tst_dbclienti.moc"
