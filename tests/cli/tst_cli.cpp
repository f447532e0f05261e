/*
 * Runs the command-line program from outside, the way a user would, and judges it by exit code,
 * standard output and standard error. The tests typically save a system to a temporary folder,
 * start the program through Esegui and compare the JSON or text answer with figures known
 * beforehand. Exit code 2 stands for a wrong command line and 1 for input or output that fails,
 * while 0 goes with a complete answer. Apart from the sample archive and the project's matrices,
 * which are only read, the tests share no state and do not depend on their order.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include "aiuticli.h"
#include "letturaxlsx.h"
#include "model/sistema.h"

namespace {

const QString Archivio3 = QStringLiteral(WFL_DATI_ARCHIVIO "/archivio3.dat");

// One row of 12 numbers developed with the reduced matrix N12F0G8V1E10L10.Cmb of `matrici`.
QString SistemaRidotto(const QTemporaryDir& dir) {
    TSistema s;
    UnaRiga(s, 12);
    s.Elaborazione.Data.Preset = true;
    s.Elaborazione.Data.Ridotto = true;
    // The guarantee takes part in choosing the matrix: 12 numbers and guarantee 8 lead to the
    // N12F0G8 file written below.
    s.Elaborazione.Data.GaranziaRid = 8;
    const QString percorso = dir.filePath(QStringLiteral("ridotto.TSY"));
    s.Salva(percorso);
    QDir().mkpath(dir.filePath(QStringLiteral("matrici")));
    QFile m(dir.filePath(QStringLiteral("matrici/N12F0G8V1E10L10.Cmb")));
    m.open(QIODevice::WriteOnly);
    // The matrix holds two columns, which is why sistemaRidottoConMatrici expects two columns and
    // a cost of 2.
    m.write(QByteArray::fromHex("0102030405060708090a"
                                "030405060708090a0b0c"));
    return percorso;
}

// Reads the saved system back and returns the numbers of its first line as text, ready to be
// joined into a winning combination. The grid has to hold at least one line.
QStringList Riga(const QTemporaryDir& dir, const QString& nome) {
    TSistema s;
    s.Carica(dir.filePath(nome));
    // Esplora builds the list of lines from the grid, so it must come before Combinazioni is read.
    s.Cruciverba.Esplora();
    return s.Cruciverba.Combinazioni[0].Comb.Testo(false).split(u' ');
}

} // namespace

class TstCli : public QObject {
    Q_OBJECT
private slots:
    // Each row is wrong in the command line itself, whatever the files hold. In the last one
    // --xlsx ends the line with no file name after it, and x.TSY does not need to exist.
    void usoErrato_data() {
        QTest::addColumn<QStringList>("argomenti");
        QTest::newRow("nessun comando") << QStringList{};
        QTest::newRow("comando sconosciuto") << QStringList{QStringLiteral("boh")};
        QTest::newRow("opzione sconosciuta")
            << QStringList{QStringLiteral("integrali"), QStringLiteral("--xyz")};
        QTest::newRow("valore mancante")
            << QStringList{QStringLiteral("numeri"), QStringLiteral("--archivio")};
        QTest::newRow("archivio mancante") << QStringList{QStringLiteral("numeri")};
        QTest::newRow("foglio senza nome")
            << QStringList{QStringLiteral("storico"), QStringLiteral("x.TSY"), QStringLiteral("--archivio"),
                           Archivio3, QStringLiteral("--xlsx")};
    }
    void usoErrato() {
        QFETCH(QStringList, argomenti);
        const TRisultato r = Esegui(argomenti);
        // Code 2 keeps misuse apart from the code 1 given for data that cannot be read; the usage
        // text goes to standard error.
        QCOMPARE(r.Codice, 2);
        QVERIFY(r.Errori.contains("Uso:"));
    }

    void integrali() {
        const TRisultato r = Esegui({QStringLiteral("integrali"), QStringLiteral("--json")});
        QCOMPARE(r.Codice, 0);
        const QJsonArray righe = r.Json().value(QStringLiteral("righe")).toArray();
        QCOMPARE(righe.size(), 16);
        // The rows start at 6 numbers, so index 4 is the row for 10: the length first, then its
        // ten values.
        QCOMPARE(righe[4].toArray(), (QJsonArray{10, 35, 80, 15, 100, 50, 5, 80, 90, 24, 1}));
        const TRisultato testo = Esegui({QStringLiteral("integrali")});
        QCOMPARE(testo.Codice, 0);
        QVERIFY(testo.Uscita.contains("sistemi integrali"));
    }

    void numeri() {
        const TRisultato r = Esegui(
            {QStringLiteral("numeri"), QStringLiteral("--archivio"), Archivio3, QStringLiteral("--json")});
        QCOMPARE(r.Codice, 0);
        const QJsonObject json = r.Json();
        QCOMPARE(json.value(QStringLiteral("concorsi")).toInt(), 3);
        const QJsonArray numeri = json.value(QStringLiteral("numeri")).toArray();
        // All twenty numbers are listed in order, so number n sits at index n - 1, which the
        // lookups of 1 and 12 below rely on.
        QCOMPARE(numeri.size(), 20);
        // The number 1 is drawn in the first and third draws, with one draw between them.
        const QJsonObject uno = numeri[0].toObject();
        QCOMPARE(uno.value(QStringLiteral("numero")).toInt(), 1);
        QCOMPARE(uno.value(QStringLiteral("uscite")).toInt(), 2);
        QCOMPARE(uno.value(QStringLiteral("ritardo_attuale")).toInt(), 0);
        QCOMPARE(uno.value(QStringLiteral("ritardo_massimo")).toInt(), 1);
        // Three draws over two appearances: 3 / 2 = 1.5.
        QCOMPARE(uno.value(QStringLiteral("frequenza")).toDouble(), 1.5);
        // 12 only in the second draw: delay 1, IC 1 / (3 / 1) = 0.33.
        const QJsonObject dodici = numeri[11].toObject();
        QCOMPARE(dodici.value(QStringLiteral("ritardo_attuale")).toInt(), 1);
        QCOMPARE(dodici.value(QStringLiteral("ic")).toDouble(), 0.33);
    }

    // Takes one saved system through colonne, costo, spoglio and storico; the 20 columns found by
    // the first have to reappear in the totals of the others.
    void sistemaCompleto() {
        QTemporaryDir dir;
        const QString file = SistemaVenti(dir, QStringLiteral("uno.TSY"));
        const TRisultato colonne = Esegui({QStringLiteral("colonne"), file, QStringLiteral("--json")});
        QCOMPARE(colonne.Codice, 0);
        const QJsonArray lista = colonne.Json().value(QStringLiteral("colonne")).toArray();
        QCOMPARE(lista.size(), 20);
        QCOMPARE(lista[0].toArray().size(), 10);

        const TRisultato costo = Esegui({QStringLiteral("costo"), file, QStringLiteral("--json")});
        QCOMPARE(costo.Codice, 0);
        // A new system plays 1 euro per column, so 20 columns cost 20.
        QCOMPARE(costo.Json().value(QStringLiteral("costo")).toDouble(), 20.0);

        // The first row's numbers win: that row makes 10 points.
        const QString riga = Riga(dir, QStringLiteral("uno.TSY")).join(u' ');
        const TRisultato spoglio = Esegui(
            {QStringLiteral("spoglio"), file, QStringLiteral("--vincente"), riga, QStringLiteral("--json")});
        QCOMPARE(spoglio.Codice, 0);
        QCOMPARE(spoglio.Json().value(QStringLiteral("colonne")).toInt(), 20);
        const QJsonArray punti = spoglio.Json().value(QStringLiteral("punti")).toArray();
        QCOMPARE(punti.size(), 11);
        // At least one rather than exactly one, since another line could hold the same ten
        // numbers.
        QVERIFY(punti[10].toInt() >= 1);
        int somma = 0;
        for (const auto& p : punti)
            somma += p.toInt();
        // A column has exactly one score from 0 to 10, so the eleven counters add up to the 20
        // columns.
        QCOMPARE(somma, 20);

        const TRisultato storico =
            Esegui({QStringLiteral("storico"), file, QStringLiteral("--archivio"), Archivio3,
                    QStringLiteral("--dettaglio"), QStringLiteral("--json")});
        QCOMPARE(storico.Codice, 0);
        const QJsonObject s = storico.Json();
        QCOMPARE(s.value(QStringLiteral("concorsi")).toInt(), 3);
        QCOMPARE(s.value(QStringLiteral("colonne")).toInt(), 20);
        const QJsonArray righe = s.value(QStringLiteral("righe")).toArray();
        QCOMPARE(righe.size(), 11);
        int vincite = 0;
        for (const auto& r : righe)
            vincite += r.toObject().value(QStringLiteral("vincite")).toInt();
        // Each of the 3 draws scores all 20 columns, and vincite counts columns at every score, 0
        // included: 3 * 20 = 60.
        QCOMPARE(vincite, 3 * 20);
        // frequenza is a string in this answer, while numeri gives it as a number; the workbook
        // test therefore converts it before comparing.
        QVERIFY(righe[3].toObject().value(QStringLiteral("frequenza")).isString());
        const QJsonArray dettaglio = s.value(QStringLiteral("dettaglio")).toArray();
        QCOMPARE(dettaglio.size(), 3);
        QCOMPARE(dettaglio[0].toObject().value(QStringLiteral("numero")).toInt(), 1234);
        QCOMPARE(dettaglio[0].toObject().value(QStringLiteral("anno")).toInt(), 2023);
        QCOMPARE(dettaglio[2].toObject().value(QStringLiteral("conteggi")).toArray().size(), 11);
    }

    // "--xlsx" writes the historical check's workbook beside the usual answer: the summary and
    // one row per draw, numbers as number cells with the figures the JSON gives.
    void storicoFoglioDiCalcolo() {
        QTemporaryDir dir;
        const QString file = SistemaVenti(dir, QStringLiteral("uno.TSY"));
        const QString xlsx = dir.filePath(QStringLiteral("storico.xlsx"));
        const TRisultato r = Esegui({QStringLiteral("storico"), file, QStringLiteral("--archivio"), Archivio3,
                                     QStringLiteral("--xlsx"), xlsx, QStringLiteral("--json")});
        QCOMPARE(r.Codice, 0);
        QVERIFY2(r.Errori.isEmpty(), r.Errori.constData());
        const QJsonObject json = r.Json();
        const QJsonArray righe = json.value(QStringLiteral("righe")).toArray();
        QCOMPARE(righe.size(), 11);
        QVERIFY(!json.contains(QStringLiteral("dettaglio"))); // the workbook does not change the answer
        QVERIFY(QFile::exists(xlsx));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2); // the system and the workbook

        // The skip comes after the checks on the answer and on the file's existence, so those
        // still run where the workbook reader is not available.
        if (const QString m = LettoreXlsxMancante(); !m.isEmpty())
            QSKIP(qPrintable(m));
        const TFoglioLetto f = LeggiXlsx(xlsx);
        QVERIFY2(f.Errore.isEmpty(), qPrintable(f.Errore));
        for (int p = 0; p <= 10; ++p) {
            const QJsonObject riga = righe[p].toObject();
            // Scores 0 to 10 occupy sheet rows 3 to 13.
            const int s = p + 3;
            QCOMPARE(f.Cella(s, 1).Testo, u'"' + QString::number(p) + u'"');
            QCOMPARE(f.Cella(s, 2).Valore, riga.value(QStringLiteral("vincite")).toDouble());
            // Scores 4, 5 and 6 have no euro cell at all, which differs from a cell holding 0. The
            // other amounts are compared in whole cents, so tiny differences between doubles do
            // not matter: 12.5 becomes 1250.
            if (p >= 4 && p <= 6)
                QVERIFY(!f.Presente(s, 3));
            else
                QCOMPARE(qRound64(f.Cella(s, 3).Valore * 100),
                         qRound64(riga.value(QStringLiteral("euro")).toDouble() * 100));
            QCOMPARE(f.Cella(s, 4).Valore, riga.value(QStringLiteral("frequenza")).toString().toDouble());
            QCOMPARE(f.Cella(s, 5).Valore, riga.value(QStringLiteral("ritardo_attuale")).toDouble());
            QCOMPARE(f.Cella(s, 6).Valore, riga.value(QStringLiteral("ritardo_massimo")).toDouble());
            QCOMPARE(f.Cella(s, 7).Valore, riga.value(QStringLiteral("ic")).toString().toDouble());
            // A cell may be absent, but one that is present has to be a number cell, not text that
            // looks like a number.
            for (int c = 2; c <= 7; ++c)
                QVERIFY(!f.Presente(s, c) || f.Cella(s, c).Numero);
        }
        // Row 17 holds the headings of the draws, so the three draws fill rows 18 to 20 and row 21
        // has to stay empty.
        QCOMPARE(f.Cella(17, 1).Testo, QStringLiteral("Conc."));
        QCOMPARE(f.Cella(18, 1).Valore, 1234.0);
        QCOMPARE(f.Cella(18, 2).Valore, 2023.0);
        QVERIFY(f.Presente(20, 18));
        QVERIFY(!f.Presente(21, 1));
    }

    // A workbook that cannot be written: exit 1 with the message, nothing printed, no file left.
    void storicoFoglioNonScrivibile() {
        QTemporaryDir dir;
        const QString file = SistemaVenti(dir, QStringLiteral("uno.TSY"));
        const QString xlsx = dir.filePath(QStringLiteral("manca/storico.xlsx"));
        const TRisultato r = Esegui({QStringLiteral("storico"), file, QStringLiteral("--archivio"), Archivio3,
                                     QStringLiteral("--xlsx"), xlsx});
        QCOMPARE(r.Codice, 1);
        QVERIFY2(
            QString::fromUtf8(r.Errori).startsWith(QStringLiteral("Errore durante la scrittura del file ! ")),
            r.Errori.constData());
        QVERIFY(r.Uscita.isEmpty());
        QVERIFY(!QFile::exists(xlsx));
        // AllEntries includes folders, so this also shows that the missing folder was not created
        // on the way.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("uno.TSY")});
    }

    // A draw whose numbers repeat is left out of the historical check and counted, in the text
    // and under its own JSON key; the summary rows cover the other draws.
    void storicoConConcorsoDanneggiato_data() {
        QTest::addColumn<bool>("danneggiato");
        QTest::newRow("archivio integro") << false;
        QTest::newRow("secondo concorso danneggiato") << true;
    }
    void storicoConConcorsoDanneggiato() {
        QFETCH(bool, danneggiato);
        QTemporaryDir dir;
        QFile sorgente(Archivio3);
        QVERIFY(sorgente.open(QIODevice::ReadOnly));
        QByteArray byte = sorgente.readAll();
        // Fixed records of 221 bytes put the second draw at offset 221; a sample of another size
        // would move the damage to the wrong place.
        QCOMPARE(byte.size(), 3 * 221);
        if (danneggiato)
            byte[221 + 3] = byte[221 + 2]; // the second draw's second number repeats its first
        const QString archivio = dir.filePath(QStringLiteral("archivio.dat"));
        QFile copia(archivio);
        QVERIFY(copia.open(QIODevice::WriteOnly));
        copia.write(byte);
        copia.close();
        const QString file = SistemaVenti(dir, QStringLiteral("uno.TSY"));
        // The number of draws left out drives the expectations below: with 1 left out, 2 draws
        // remain and the counters add up to 2 * 20 = 40.
        const int scartati = danneggiato ? 1 : 0;

        const TRisultato json = Esegui({QStringLiteral("storico"), file, QStringLiteral("--archivio"),
                                        archivio, QStringLiteral("--dettaglio"), QStringLiteral("--json")});
        QCOMPARE(json.Codice, 0);
        const QJsonObject s = json.Json();
        // The default of -1 makes a missing key fail, even for the intact archive where 0 is
        // expected.
        QCOMPARE(s.value(QStringLiteral("scartati")).toInt(-1), scartati);
        QCOMPARE(s.value(QStringLiteral("concorsi")).toInt(), 3 - scartati);
        QCOMPARE(s.value(QStringLiteral("dettaglio")).toArray().size(), 3 - scartati);
        const QJsonArray righe = s.value(QStringLiteral("righe")).toArray();
        QCOMPARE(righe.size(), 11);
        int vincite = 0;
        for (const auto& r : righe)
            vincite += r.toObject().value(QStringLiteral("vincite")).toInt();
        QCOMPARE(vincite, (3 - scartati) * 20);

        const TRisultato testo =
            Esegui({QStringLiteral("storico"), file, QStringLiteral("--archivio"), archivio});
        QCOMPARE(testo.Codice, 0);
        QCOMPARE(testo.Uscita.contains("Estrazioni danneggiate non analizzate : 1\n"), danneggiato);
        QVERIFY(testo.Uscita.contains(
            QStringLiteral("Risultati del confronto con le %1 combinazioni").arg(3 - scartati).toUtf8()));
    }

    void sistemaRidottoConMatrici() {
        QTemporaryDir dir;
        const QString file = SistemaRidotto(dir);
        const QString matrici = dir.filePath(QStringLiteral("matrici"));
        const TRisultato colonne = Esegui({QStringLiteral("colonne"), file, QStringLiteral("--matrici"),
                                           matrici, QStringLiteral("--json")});
        QCOMPARE(colonne.Codice, 0);
        QCOMPARE(colonne.Json().value(QStringLiteral("colonne")).toArray().size(), 2);
        const TRisultato costo =
            Esegui({QStringLiteral("costo"), file, QStringLiteral("--matrici"), matrici,
                    QStringLiteral("--schedina"), QStringLiteral("3"), QStringLiteral("--json")});
        QCOMPARE(costo.Codice, 0);
        QCOMPARE(costo.Json().value(QStringLiteral("costo")).toDouble(), 2.0);
        // Without the matrix the line cannot be reduced.
        const TRisultato senza = Esegui({QStringLiteral("colonne"), file, QStringLiteral("--matrici"),
                                         dir.filePath(QStringLiteral("vuota"))});
        QCOMPARE(senza.Codice, 1);
        QVERIFY(QString::fromUtf8(senza.Errori)
                    .contains(QStringLiteral("Non è possibile ridurre combinazioni di 12 numeri !")));
        // 5 is a value --schedina does not accept, which is a misuse of the command line, hence 2
        // and not 1.
        QVERIFY(Esegui({QStringLiteral("costo"), file, QStringLiteral("--schedina"), QStringLiteral("5")})
                    .Codice == 2);
    }

    // A 12 x 12 Latin square: every row and column holds the numbers 1..12, so all twelve are
    // common to every line, more than the fixed numbers played. Each entry keeps ten distinct
    // numbers of the line, and there are as many as the cost counts.
    void fisseConPiuNumeriComuni_data() {
        QTest::addColumn<int>("fisse");
        QTest::newRow("una fissa") << 1;
        QTest::newRow("due fisse") << 2;
    }
    void fisseConPiuNumeriComuni() {
        QFETCH(int, fisse);
        QTemporaryDir dir;
        TSistema s;
        s.Cruciverba.SetLarghezza(12);
        s.Cruciverba.SetAltezza(12);
        // Moving one cell along a row or column raises the value by one, wrapping from 12 to 1:
        // (1,1) gives 3, (1,10) gives 12 and (1,11) gives 1.
        for (int x = 1; x <= 12; ++x)
            for (int y = 1; y <= 12; ++y)
                s.Cruciverba.Caselle(x, y).Numero = static_cast<std::uint8_t>((x + y) % 12 + 1);
        s.Cruciverba.NumFisse = fisse;
        s.Elaborazione.Data.Preset = true;
        s.Elaborazione.Data.Ridotto = true;
        s.Elaborazione.Data.GaranziaRid = 8;
        const QString file = dir.filePath(QStringLiteral("latino.TSY"));
        QVERIFY(s.Salva(file).Ok);
        const QString matrici = QStringLiteral(WFL_DATI_MATRICI);

        const TRisultato colonne = Esegui({QStringLiteral("colonne"), file, QStringLiteral("--matrici"),
                                           matrici, QStringLiteral("--json")});
        QCOMPARE(colonne.Codice, 0);
        const QJsonArray lista = colonne.Json().value(QStringLiteral("colonne")).toArray();
        // Without this an empty list would pass the loop below with nothing checked.
        QVERIFY(!lista.isEmpty());
        for (const auto& voce : lista) {
            // The set drops duplicates, so a size of ten means ten different numbers; a repeated
            // number in a column of ten would leave nine.
            QSet<int> numeri;
            for (const auto& n : voce.toArray()) {
                QVERIFY(n.toInt() >= 1 && n.toInt() <= 12);
                numeri.insert(n.toInt());
            }
            QCOMPARE(numeri.size(), 10);
        }
        const TRisultato costo = Esegui(
            {QStringLiteral("costo"), file, QStringLiteral("--matrici"), matrici, QStringLiteral("--json")});
        QCOMPARE(costo.Codice, 0);
        // At 1 euro a column the cost equals the number of columns, so the two commands have to
        // agree.
        QCOMPARE(costo.Json().value(QStringLiteral("costo")).toDouble(), static_cast<double>(lista.size()));
    }

    // Without --matrici, a matrix the user's folder lacks (a new user who never started the
    // desktop program) comes from the installation's matrices.
    void matriciDellInstallazione() {
        QTemporaryDir dir;
        const QString file = SistemaRidotto(dir);
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        // HOME points to a folder that does not exist, which imitates a new user and keeps the
        // real home out of the test.
        ambiente.insert(QStringLiteral("HOME"), dir.filePath(QStringLiteral("casa")));
        // These variables take precedence over HOME when user folders are looked up, so a value
        // inherited from the session would lead back to the real folders.
        for (const char* v : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_DOCUMENTS_DIR"})
            ambiente.remove(QString::fromLatin1(v));
        const TRisultato installate =
            Esegui({QStringLiteral("colonne"), file, QStringLiteral("--json")}, ambiente);
        QCOMPARE(installate.Codice, 0);
        const TRisultato indicate = Esegui({QStringLiteral("colonne"), file, QStringLiteral("--matrici"),
                                            QStringLiteral(WFL_DATI_MATRICI), QStringLiteral("--json")});
        QCOMPARE(installate.Json(), indicate.Json());
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("casa/Documents"))));
    }

    // A system file that never ends is refused, not read whole.
    void sistemaSenzaFine() {
        // The limit has to act while reading, as a device like this one reports no useful size in
        // advance.
        const TRisultato r = Esegui({QStringLiteral("colonne"), QStringLiteral("/dev/zero")});
        QCOMPARE(r.Codice, 1);
        QVERIFY2(QString::fromUtf8(r.Errori).contains(QStringLiteral("più grande di 16 MB")),
                 r.Errori.constData());
    }

    // Three ways a well-formed command fails on its data: empty cells, a file that is not a
    // system, and a repeated winning number. They all give 1.
    void erroriDelSistema() {
        QTemporaryDir dir;
        // A new system has empty cells; it can still be saved, and is refused only when it is to
        // be checked.
        TSistema vuoto;
        const QString incompleto = dir.filePath(QStringLiteral("vuoto.TSY"));
        vuoto.Salva(incompleto);
        const QString vincente = QStringLiteral("1 2 3 4 5 6 7 8 9 10");
        const TRisultato r =
            Esegui({QStringLiteral("spoglio"), incompleto, QStringLiteral("--vincente"), vincente});
        QCOMPARE(r.Codice, 1);
        QVERIFY(QString::fromUtf8(r.Errori).contains(QStringLiteral("Il Cruciverba non è completo.")));

        const QString rotto = dir.filePath(QStringLiteral("rotto.TSY"));
        QFile f(rotto);
        f.open(QIODevice::WriteOnly);
        f.write("non un sistema");
        f.close();
        const TRisultato c = Esegui({QStringLiteral("costo"), rotto});
        QCOMPARE(c.Codice, 1);
        QVERIFY(c.Errori.contains("Impossibile Caricare il Cruciverba"));

        const QString completo = SistemaVenti(dir, QStringLiteral("pieno.TSY"));
        // Ten numbers are given, so the count is right and only the repeated 1 can be the reason
        // for the refusal.
        const TRisultato doppio = Esegui({QStringLiteral("spoglio"), completo, QStringLiteral("--vincente"),
                                          QStringLiteral("1 1 3 4 5 6 7 8 9 10")});
        QCOMPARE(doppio.Codice, 1);
        QVERIFY(QString::fromUtf8(doppio.Errori)
                    .contains(QStringLiteral("Uno dei numeri è stato inserito più di una volta.")));
    }

    // One unreadable file between two good ones: the good ones still get their points, while the
    // exit code reports that something failed.
    void spoglioDiPiuSistemi() {
        QTemporaryDir dir;
        const QString uno = SistemaVenti(dir, QStringLiteral("uno.TSY"));
        const QString due = SistemaVenti(dir, QStringLiteral("due_con_un_nome_molto_lungo_oltre_trenta.TSY"));
        const QString manca = dir.filePath(QStringLiteral("manca.TSY"));
        const TRisultato r = Esegui({QStringLiteral("sistemi"), QStringLiteral("--vincente"),
                                     QStringLiteral("11 12 13 14 15 16 17 18 19 20"), uno, manca, due,
                                     QStringLiteral("--json")});
        QCOMPARE(r.Codice, 1); // one file could not be checked, and says so
        QVERIFY(r.Errori.contains("manca.TSY"));
        const QJsonArray sistemi = r.Json().value(QStringLiteral("sistemi")).toArray();
        // The failed file keeps its place, with errore in its entry, so the list matches the order
        // of the arguments.
        QCOMPARE(sistemi.size(), 3);
        QCOMPARE(sistemi[0].toObject().value(QStringLiteral("nome")).toString(), QStringLiteral("uno.TSY"));
        QVERIFY(sistemi[1].toObject().contains(QStringLiteral("errore")));
        // The 44 characters of this file name are cut to 30 in the answer.
        QCOMPARE(sistemi[2].toObject().value(QStringLiteral("nome")).toString().size(), 30);
        int somma = 0;
        for (const auto& p : sistemi[0].toObject().value(QStringLiteral("punti")).toArray())
            somma += p.toInt();
        QCOMPARE(somma, 20);
        // Both files hold the same repeatable filling, so equal counters show that the failure
        // between them did not disturb the last one.
        QCOMPARE(sistemi[0].toObject().value(QStringLiteral("punti")),
                 sistemi[2].toObject().value(QStringLiteral("punti")));
    }

    void archivioIllegibile() {
        // The command line is well formed and only the path is wrong, so the code is 1 rather than
        // 2, with nothing on standard output.
        const TRisultato r = Esegui(
            {QStringLiteral("numeri"), QStringLiteral("--archivio"), QStringLiteral("/non/esiste.dat")});
        QCOMPARE(r.Codice, 1);
        QVERIFY(r.Errori.contains("Impossibile caricare gli archivi."));
        QVERIFY(r.Uscita.isEmpty());
    }
};

// The guiless main creates a QCoreApplication, which the event loop in Esegui needs, and asks for
// no display.
QTEST_GUILESS_MAIN(TstCli)
#include "tst_cli.moc"
