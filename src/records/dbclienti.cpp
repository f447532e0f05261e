/*
 * Keeps the customer register in an SQLite file that several programs may share. Apri opens the
 * file and classifies it: a register is used as it is, an empty database gets its table, and a
 * foreign or damaged file is renamed so that a new register can start. Leggi, Aggiungi and
 * SalvaModifiche need a successful Apri first and fail otherwise. Writes go through InTransazione,
 * so each is stored whole or not at all, and the caller's rows change only after the commit. The
 * calls share one named Qt connection, which Chiudi removes.
 */
#include "records/dbclienti.h"

#include <atomic>
#include <functional>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "base/cartelle.h"
#include "base/orologio.h"

namespace {

// SQLite's primary result codes that matter here.
constexpr int SqliteBusy = 5;
constexpr int SqliteLocked = 6;
constexpr int SqliteCorrupt = 11;
constexpr int SqliteNotADb = 26;

// SQLite may report an extended code whose low byte is the primary one: 261 & 0xFF gives 5, which
// is SqliteBusy. The result is -1 when the driver gave no number, and that matches none of the
// constants.
int Codice(const QSqlError& errore) {
    bool ok = false;
    const int codice = errore.nativeErrorCode().toInt(&ok);
    return ok ? (codice & 0xFF) : -1;
}

QString Descrizione(const QSqlError& errore) {
    const int codice = Codice(errore);
    if (codice == SqliteBusy || codice == SqliteLocked)
        return QStringLiteral("l'archivio clienti è in uso da un altro programma: riprovare tra poco");
    // The database's own text is preferred; Qt's general text is the fallback.
    const QString testo = errore.databaseText().isEmpty() ? errore.text() : errore.databaseText();
    return testo.isEmpty() ? QStringLiteral("errore sconosciuto") : testo;
}

// Prepares `sql`, binds `valori` in order and runs it.
TEsito Esegui(QSqlQuery& q, const QString& sql, const QVariantList& valori = {}) {
    if (!q.prepare(sql))
        return TEsito::Fallito(Descrizione(q.lastError()));
    for (const QVariant& v : valori)
        q.addBindValue(v);
    if (!q.exec())
        return TEsito::Fallito(Descrizione(q.lastError()));
    return TEsito::Riuscito();
}

// An empty text of Qt binds as NULL: the statements turn it into '' with ifnull.
QVariantList Valori(const TRigaCliente& r) {
    // The order must match the placeholders of both the INSERT and the UPDATE; the UPDATE adds the
    // Id after these four.
    return {r.Nome, r.Telefono, r.Indirizzo, r.Note};
}

// Runs `lavoro` inside a write transaction taken at once (BEGIN IMMEDIATE), so two writers never
// both read and then fail to write; the busy timeout of the connection retries the lock.
TEsito InTransazione(const QSqlDatabase& db, const std::function<TEsito()>& lavoro) {
    {
        // The inner block ends this query before the work starts. `lavoro` must not begin a
        // transaction itself, as SQLite does not nest BEGIN.
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
            return TEsito::Fallito(Descrizione(q.lastError()));
    }
    TEsito esito = lavoro();
    QSqlQuery q(db);
    // A refused COMMIT, for example while another program is reading, counts as a failure and
    // falls through to the ROLLBACK, so the connection is not left inside a transaction.
    if (esito && !q.exec(QStringLiteral("COMMIT")))
        esito = TEsito::Fallito(Descrizione(q.lastError()));
    if (!esito)
        q.exec(QStringLiteral("ROLLBACK"));
    return esito;
}

TEsito Inserisci(const QSqlDatabase& db, TRigaCliente& riga) {
    QSqlQuery q(db);
    const TEsito e =
        Esegui(q,
               QStringLiteral("INSERT INTO Clienti (Nome, Telefono, Indirizzo, Note) "
                              "VALUES (ifnull(?, ''), ifnull(?, ''), ifnull(?, ''), ifnull(?, ''))"),
               Valori(riga));
    // SQLite picks the Id because the INSERT does not name it. On failure the row keeps the Id it
    // had.
    if (e)
        riga.Id = q.lastInsertId().toLongLong();
    return e;
}

// Qt connection names are shared by the whole process, so each object takes its own number; two
// objects with one name would replace each other's connection.
std::atomic<int> ContatoreConnessioni{0};

} // namespace

TDbClienti::TDbClienti(const QString& nomeFile, int attesaMs)
    : NomeFile(nomeFile),
      NomeConnessione(QStringLiteral("DbClienti-%1").arg(ContatoreConnessioni.fetch_add(1))),
      AttesaMs(attesaMs) {}

TDbClienti::~TDbClienti() {
    Chiudi();
}

QString TDbClienti::NomeFilePredefinito() {
    return Percorso(CartellaClienti(), QStringLiteral("DbClienti.bin"));
}

QString TDbClienti::MessaggioAccesso() {
    return QStringLiteral("Impossibile accedere al database clienti");
}

QString TDbClienti::MessaggioSalvataggio() {
    return QStringLiteral("Impossibile salvare il database clienti");
}

bool TDbClienti::Aperto() const {
    // The false argument stops Qt from opening the connection just because it was asked about.
    return QSqlDatabase::contains(NomeConnessione) && QSqlDatabase::database(NomeConnessione, false).isOpen();
}

void TDbClienti::Chiudi() {
    if (!QSqlDatabase::contains(NomeConnessione))
        return;
    {
        // The handle must be gone before removeDatabase, which expects no QSqlDatabase object to
        // be still using the connection; hence the inner block.
        QSqlDatabase db = QSqlDatabase::database(NomeConnessione, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(NomeConnessione);
}

TEsito TDbClienti::ApriConnessione() {
    // Starting from a closed state lets Apri call this repeatedly under the same connection name.
    Chiudi();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), NomeConnessione);
    if (!db.isValid())
        return TEsito::Fallito(QStringLiteral("il gestore SQLite di Qt non è installato"));
    db.setDatabaseName(NomeFile);
    // Connection options take effect only when set before open.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(AttesaMs));
    if (!db.open())
        return TEsito::Fallito(Descrizione(db.lastError()));
    return TEsito::Riuscito();
}

// Sorts the open file into one of four states. Estraneo allows Apri to move the file aside, so it
// is returned only for what the file contains; a lock or another failed query gives Errore, which
// leaves the file in place. `errore` is filled only in that last case.
TDbClienti::TStato TDbClienti::Esamina(QString& errore) {
    const QSqlDatabase db = QSqlDatabase::database(NomeConnessione, false);
    QSqlQuery q(db);
    // SQLite does not read the content on opening, so a file that is no database shows up at this
    // first real query.
    if (!q.exec(QStringLiteral("PRAGMA quick_check"))) {
        const int codice = Codice(q.lastError());
        if (codice == SqliteNotADb || codice == SqliteCorrupt)
            return TStato::Estraneo;
        errore = Descrizione(q.lastError());
        return TStato::Errore;
    }
    // A sound database answers with a single row "ok"; anything else describes damage.
    if (!q.next() || q.value(0).toString() != QStringLiteral("ok"))
        return TStato::Estraneo;
    if (!q.exec(QStringLiteral("PRAGMA application_id")) || !q.next()) {
        errore = Descrizione(q.lastError());
        return TStato::Errore;
    }
    const int id = q.value(0).toInt();
    if (!q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"))) {
        errore = Descrizione(q.lastError());
        return TStato::Errore;
    }
    QSet<QString> tabelle;
    while (q.next())
        tabelle.insert(q.value(0).toString());
    // A file just created by SQLite, or an empty one, has no tables and application id 0. With a
    // nonzero id it is not taken as new, even without tables.
    if (tabelle.isEmpty() && id == 0)
        return TStato::Nuovo;
    if (id != IdApplicazione || !tabelle.contains(QStringLiteral("Clienti")))
        return TStato::Estraneo;
    // Column 1 of each table_info row is the column name. Additional columns are accepted; a
    // missing one makes the file foreign.
    if (!q.exec(QStringLiteral("PRAGMA table_info(Clienti)"))) {
        errore = Descrizione(q.lastError());
        return TStato::Errore;
    }
    QSet<QString> colonne;
    while (q.next())
        colonne.insert(q.value(1).toString());
    for (const char* nome : {"Id", "Nome", "Telefono", "Indirizzo", "Note"})
        if (!colonne.contains(QString::fromLatin1(nome)))
            return TStato::Estraneo;
    return TStato::Registro;
}

TEsito TDbClienti::CreaStruttura() {
    const QSqlDatabase db = QSqlDatabase::database(NomeConnessione, false);
    return InTransazione(db, [&] {
        QSqlQuery q(db);
        // The limits live in the table too, so no program sharing the file can store longer texts.
        const QString istruzioni[] = {
            QStringLiteral("CREATE TABLE IF NOT EXISTS Clienti ("
                           "Id INTEGER PRIMARY KEY, "
                           "Nome TEXT NOT NULL DEFAULT '' CHECK (length(Nome) <= 50), "
                           "Telefono TEXT NOT NULL DEFAULT '' CHECK (length(Telefono) <= 20), "
                           "Indirizzo TEXT NOT NULL DEFAULT '' CHECK (length(Indirizzo) <= 90), "
                           "Note TEXT NOT NULL DEFAULT '' CHECK (length(Note) <= 255))"),
            QStringLiteral("CREATE INDEX IF NOT EXISTS ClientiPerNome ON Clienti (Nome COLLATE NOCASE)"),
            QStringLiteral("PRAGMA application_id = %1").arg(IdApplicazione),
            QStringLiteral("PRAGMA user_version = 1"),
        };
        for (const QString& sql : istruzioni)
            if (!q.exec(sql))
                return TEsito::Fallito(Descrizione(q.lastError()));
        return TEsito::Riuscito();
    });
}

// The connection must be closed before this call, since some systems refuse to rename an open
// file. The original content is kept under the new name.
bool TDbClienti::MettiDaParte(QString& errore) {
    const QString base = NomeFile + u'.' + Adesso().toString(QStringLiteral("yyyyMMdd-HHmmss")) +
                         QStringLiteral(".danneggiato");
    QString nuovo = base;
    // The journal name is tested too, because the companions are renamed after the file and need a
    // free name as well. Taken names lead to -2, then -3.
    for (int i = 2; QFileInfo::exists(nuovo) || QFileInfo::exists(nuovo + QStringLiteral("-journal")); ++i)
        nuovo = base + u'-' + QString::number(i);
    QFile file(NomeFile);
    // QFile::rename never replaces an existing file.
    if (!file.rename(nuovo)) {
        errore = file.errorString();
        return false;
    }
    // A journal left beside the file belongs to it: it must not be played into the new register.
    for (const char* suffisso : {"-journal", "-wal", "-shm"}) {
        // SQLite finds a journal by the database name plus the suffix, so the companions get the
        // same new base name and still match the file set aside.
        const QString compagno = NomeFile + QString::fromLatin1(suffisso);
        if (QFileInfo::exists(compagno))
            QFile::rename(compagno, nuovo + QString::fromLatin1(suffisso));
    }
    // Set only after the rename succeeded, so the message for the user never reports a move that
    // did not happen.
    MessoDaParte = nuovo;
    return true;
}

QString TDbClienti::MessaggioMessoDaParte() const {
    if (MessoDaParte.isEmpty())
        return {};
    // Both paths go into one arg call, so a percent sign with a digit in the first path is not
    // taken as a place for the second.
    return MessaggioAccesso() +
           QStringLiteral("\n\nIl file \"%1\" non è un archivio clienti leggibile: è stato "
                          "conservato come \"%2\" e si inizia un archivio nuovo.")
               .arg(QDir::toNativeSeparators(NomeFile), QDir::toNativeSeparators(MessoDaParte));
}

// Opens, examines and, for a foreign file, replaces. The file is moved at most once per call: if
// what is found afterwards is foreign again, Prosegui reports a failure.
TEsito TDbClienti::Apri() {
    MessoDaParte.clear();
    const QString cartella = QFileInfo(NomeFile).absolutePath();
    if (!QDir().mkpath(cartella))
        return TEsito::Fallito(
            QStringLiteral("impossibile creare la cartella %1").arg(QDir::toNativeSeparators(cartella)));
    // What the file looked like when examined: if another program has meanwhile moved it aside
    // and started a fresh register, that new register must not be moved aside in turn.
    const auto impronta = [this] {
        // A new QFileInfo is made at each call because the object caches what it has read.
        const QFileInfo info(NomeFile);
        return std::pair(info.size(), info.lastModified());
    };
    // Taken before the connection opens, so a change made during the examination shows up in the
    // comparison as well.
    const auto esaminato = impronta();
    TEsito esito = ApriConnessione();
    if (!esito)
        return esito;
    QString errore;
    TStato stato = Esamina(errore);
    if (stato == TStato::Estraneo) {
        Chiudi();
        // The file changed since it was first looked at, so the verdict may concern a file that is
        // gone. It is examined again, and moved only if it is still foreign.
        if (impronta() != esaminato) {
            esito = ApriConnessione();
            if (!esito)
                return esito;
            stato = Esamina(errore);
            if (stato != TStato::Estraneo)
                return Prosegui(stato, errore);
            Chiudi();
        }
        if (!MettiDaParte(errore))
            return TEsito::Fallito(
                QStringLiteral("il file non è un archivio clienti e non si può spostare: ") + errore);
        // The old name is free now, so SQLite creates an empty database there; Esamina normally
        // finds it Nuovo and Prosegui builds the table.
        esito = ApriConnessione();
        if (!esito)
            return esito;
        stato = Esamina(errore);
    }
    return Prosegui(stato, errore);
}

// Turns the state into the final result. The connection stays open only on success, so Aperto is
// true afterwards just when the register can be used.
TEsito TDbClienti::Prosegui(TStato stato, const QString& errore) {
    TEsito esito;
    switch (stato) {
    case TStato::Registro:
        return TEsito::Riuscito();
    case TStato::Nuovo:
        esito = CreaStruttura();
        if (!esito)
            Chiudi();
        return esito;
    case TStato::Estraneo:
        Chiudi();
        return TEsito::Fallito(QStringLiteral("il file non è un archivio clienti"));
    case TStato::Errore:
        break;
    }
    Chiudi();
    return TEsito::Fallito(errore);
}

TEsito TDbClienti::Leggi(QList<TRigaCliente>& righe) {
    righe.clear();
    if (!Aperto())
        return TEsito::Fallito(QStringLiteral("l'archivio clienti non è aperto"));
    QSqlQuery q(QSqlDatabase::database(NomeConnessione, false));
    // Rows are read once from first to last, so Qt need not cache them.
    q.setForwardOnly(true);
    // The Id settles the order of equal names, which keeps the list the same from one load to the
    // next. The collation is the one of the index ClientiPerNome.
    const TEsito e = Esegui(q, QStringLiteral("SELECT Id, Nome, Telefono, Indirizzo, Note FROM Clienti "
                                              "ORDER BY Nome COLLATE NOCASE, Id"));
    if (!e)
        return e;
    while (q.next()) {
        TRigaCliente r;
        r.Id = q.value(0).toLongLong();
        r.Nome = q.value(1).toString();
        r.Telefono = q.value(2).toString();
        r.Indirizzo = q.value(3).toString();
        r.Note = q.value(4).toString();
        righe.append(r.Limitata());
    }
    // next() returns false both at the end and on an error; only lastError tells them apart. A
    // partial list is dropped rather than shown as the whole register.
    if (q.lastError().isValid()) {
        righe.clear();
        return TEsito::Fallito(Descrizione(q.lastError()));
    }
    return TEsito::Riuscito();
}

TEsito TDbClienti::Aggiungi(TRigaCliente& riga) {
    if (!Aperto())
        return TEsito::Fallito(QStringLiteral("l'archivio clienti non è aperto"));
    const QSqlDatabase db = QSqlDatabase::database(NomeConnessione, false);
    // Work is done on a shortened copy, and the caller's row gets the stored texts and the new Id
    // only once the commit succeeded.
    TRigaCliente nuova = riga.Limitata();
    const TEsito e = InTransazione(db, [&] { return Inserisci(db, nuova); });
    if (e)
        riga = nuova;
    return e;
}

// Writes the difference between the rows as read and as they are now. With Ids 1, 2, 3 in `lette`
// and 1 unchanged, 3 edited and a filled row with Id 0 in `attuali`, row 1 is skipped, 3 updated,
// the new one inserted and 2 deleted.
TEsito TDbClienti::SalvaModifiche(const QList<TRigaCliente>& lette, QList<TRigaCliente>& attuali) {
    if (!Aperto())
        return TEsito::Fallito(QStringLiteral("l'archivio clienti non è aperto"));
    const QSqlDatabase db = QSqlDatabase::database(NomeConnessione, false);
    QHash<qint64, TRigaCliente> prima;
    for (const TRigaCliente& r : lette)
        if (r.Id != 0)
            prima.insert(r.Id, r);
    // Ids change during the work, so it runs on a copy: after a rollback `attuali` still has its
    // old Ids and the save can be repeated.
    QList<TRigaCliente> nuove;
    for (const TRigaCliente& r : attuali)
        nuove.append(r.Limitata());

    const TEsito esito = InTransazione(db, [&] {
        QSet<qint64> rimaste;
        for (TRigaCliente& r : nuove) {
            // An Id that was not in `lette` is treated as new and gets another Id. A blank row
            // with Id 0 is skipped and keeps 0, which marks it for removal at the end.
            if (r.Id == 0 || !prima.contains(r.Id)) {
                if (r.Id == 0 && r.Vuota())
                    continue;
                r.Id = 0;
                const TEsito e = Inserisci(db, r);
                if (!e)
                    return e;
                continue;
            }
            // Noted before the comparison, or the unchanged rows would be deleted by the loop
            // below.
            rimaste.insert(r.Id);
            // An unchanged row is not written, so what another program stored in it meanwhile
            // survives.
            if (prima.value(r.Id) == r)
                continue;
            QSqlQuery q(db);
            TEsito e =
                Esegui(q,
                       QStringLiteral("UPDATE Clienti SET Nome = ifnull(?, ''), Telefono = ifnull(?, ''), "
                                      "Indirizzo = ifnull(?, ''), Note = ifnull(?, '') WHERE Id = ?"),
                       Valori(r) << r.Id);
            if (!e)
                return e;
            // SQLite counts a matched row even when its values stay the same, so 0 means that the
            // Id no longer exists.
            if (q.numRowsAffected() == 0) {
                // Deleted meanwhile by another program: the user's changes are kept as a new row.
                r.Id = 0;
                e = Inserisci(db, r);
                if (!e)
                    return e;
            }
        }
        // Only Ids from `lette` can be deleted; rows another program added since then are not in
        // it and stay. Deleting an Id already gone changes nothing and is no error.
        for (auto i = prima.cbegin(); i != prima.cend(); ++i) {
            if (rimaste.contains(i.key()))
                continue;
            QSqlQuery q(db);
            const TEsito e = Esegui(q, QStringLiteral("DELETE FROM Clienti WHERE Id = ?"), {i.key()});
            if (!e)
                return e;
        }
        return TEsito::Riuscito();
    });
    if (esito) {
        // Stored rows have a nonzero Id by now, so this takes out just the skipped blank ones
        // before the caller gets the list.
        nuove.removeIf([](const TRigaCliente& r) { return r.Id == 0; });
        attuali = nuove;
    }
    return esito;
}
