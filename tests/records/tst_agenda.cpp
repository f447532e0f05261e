/*
 * Tests the play agenda against files assembled by hand, byte by byte, so that the layout is
 * checked independently of the code that reads and writes it. The local Carica and Salva helpers
 * pass those bytes through the agenda in memory, while the tests on real files work in a temporary
 * folder. Truncated files, overlong texts, failed writes and the safety copy are covered too, then
 * the balance computed from a list of plays and the numbering of program names. The clock some
 * tests fix is shared state, which cleanup clears.
 */
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include "base/binario.h"
#include "base/orologio.h"
#include "base/tdate.h"
#include "dispositivoguasto.h"
#include "records/agenda.h"
#include "records/nomiprogrammi.h"
#include "records/riepilogoagenda.h"

namespace {
// One play record laid out by hand from the file's table: the three texts at 0, 101 and 202 (a
// length byte, then 100 bytes), Costo at 303, Vincita at 311, Programma at 319, Data at 323 and
// 400 reserved bytes from 331 to 730. `resto` fills every byte that carries no meaning.
QByteArray Record(const QByteArray& giocata, const QByteArray& vincita, const QByteArray& file, double costo,
                  double importo, qint32 programma, double data, char resto = '\0') {
    // The size is the sum of the fields: 3 x 101 + 8 + 8 + 4 + 8 + 400 = 731.
    QByteArray r(731, resto);
    const auto testo = [&r](int inizio, const QByteArray& t) {
        r[inizio] = char(t.size());
        // Replaces as many bytes as it inserts, so the record keeps its size. A text over 100
        // bytes would run into the next field.
        r.replace(inizio + 1, t.size(), t);
    };
    testo(0, giocata);
    testo(101, vincita);
    testo(202, file);
    qToLittleEndian<double>(costo, r.data() + 303);
    qToLittleEndian<double>(importo, r.data() + 311);
    qToLittleEndian<qint32>(programma, r.data() + 319);
    qToLittleEndian<double>(data, r.data() + 323);
    return r;
}

// The 4-byte little-endian header. A save must write 100, since its bytes are compared with
// DuePlay; a load accepts another value, as the test with -5 shows.
QByteArray Intestazione(qint32 valore = 100) {
    QByteArray h(4, '\0');
    qToLittleEndian<qint32>(valore, h.data());
    return h;
}

// 13 December 2026 is day 46369 from 30 December 1899.
constexpr double Giorno = 46369;

// Reference file of 4 + 2 x 731 = 1466 bytes. Texts take one byte per character, so the accented i
// is the single byte EC. The empty texts and zero prize of the second play match the defaults of a
// new TGiocataInAgenda.
QByteArray DuePlay() {
    return Intestazione() +
           Record("Cruciverba 10x10 ridotto", "Quattro punti", "C:\\Sistemi\\Dieci.tsy", 10.0, 4.5, 16,
                  Giorno) +
           Record("Sistema del venerd\xec", "", "", 24.0, 0.0, 3, Giorno + 2);
}

QByteArray Contenuto(const QString& nome) {
    QFile f(nome);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool Scrivi(const QString& nome, const QByteArray& dati) {
    QFile f(nome);
    return f.open(QIODevice::WriteOnly) && f.write(dati) == dati.size();
}

// Takes the bytes by value because QBuffer needs a modifiable array that outlives it, and callers
// pass temporaries.
TEsito Carica(TAgenda& a, QByteArray dati) {
    QBuffer b(&dati);
    b.open(QIODevice::ReadOnly);
    return a.Carica(b);
}

// A failed save yields a text that cannot equal a valid file, so the caller's comparison fails.
QByteArray Salva(const TAgenda& a) {
    QByteArray dati;
    QBuffer b(&dati);
    b.open(QIODevice::WriteOnly);
    return a.Salva(b) ? dati : QByteArray("errore");
}
} // namespace

class TstAgenda : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs cleanup after each test function, even a failed one, so a fixed clock does not
    // reach the next test.
    void cleanup() { ImpostaOrologio({}); }

    void leggeIlFileSecondoLaTabella() {
        // Header value and every byte without meaning set to garbage: none of it is read.
        const QByteArray dati = Intestazione(-5) + Record("Giocata \xe8 \x80", "Vinto", "Sistemi/uno.tsy",
                                                          12.5, 7.25, 16, Giorno + 0.5, '\x5A');
        TAgenda a;
        QVERIFY(Carica(a, dati));
        QVERIFY(a.Avvisi.isEmpty());
        QCOMPARE(a.ListaGiocate.size(), 1);
        const TGiocataInAgenda& g = a.ListaGiocate[0];
        // Byte 80 is the euro sign in Windows-1252 but a control character in Latin-1, so this
        // line tells the two encodings apart.
        QCOMPARE(g.DescrizioneGiocata, QStringLiteral("Giocata è €"));
        QCOMPARE(g.DescrizioneVincita, QStringLiteral("Vinto"));
        QCOMPARE(g.NomeDelFileDelSistema, QStringLiteral("Sistemi/uno.tsy"));
        QCOMPARE(g.Costo, 12.5);
        QCOMPARE(g.Vincita, 7.25);
        QCOMPARE(g.Programma, 16);
        // The fraction of the day is kept: 0.5 is noon.
        QCOMPARE(g.Data, Giorno + 0.5);
    }

    void scriveByteperByteEDaCapo() {
        TAgenda a;
        TGiocataInAgenda g1;
        g1.DescrizioneGiocata = QStringLiteral("Cruciverba 10x10 ridotto");
        g1.DescrizioneVincita = QStringLiteral("Quattro punti");
        g1.NomeDelFileDelSistema = QStringLiteral("C:\\Sistemi\\Dieci.tsy");
        g1.Costo = 10.0;
        g1.Vincita = 4.5;
        g1.Programma = 16;
        g1.Data = Giorno;
        TGiocataInAgenda g2;
        g2.DescrizioneGiocata = QStringLiteral("Sistema del venerdì");
        g2.Costo = 24.0;
        g2.Programma = 3;
        g2.Data = Giorno + 2;
        a.ListaGiocate = {g1, g2};
        // Equality byte for byte also requires zeros in the unused bytes after each text and in
        // the reserved ones, as Record leaves them by default.
        QCOMPARE(Salva(a), DuePlay());
        QCOMPARE(DuePlay().size(), 4 + 2 * 731);

        TAgenda b;
        QVERIFY(Carica(b, DuePlay()));
        QCOMPARE(b.ListaGiocate, a.ListaGiocate);
        QCOMPARE(Salva(b), DuePlay());
    }

    void fileDiSolaIntestazione() {
        TAgenda a;
        // A play already in the list shows that a load replaces the content instead of adding to
        // it.
        a.ListaGiocate.append(TGiocataInAgenda());
        QVERIFY(Carica(a, Intestazione()));
        QVERIFY(a.ListaGiocate.isEmpty());
        const TRiepilogoAgenda r = TRiepilogoAgenda::Calcola(a.ListaGiocate);
        QCOMPARE(r.Spesa, 0.0);
        QCOMPARE(r.Vincita, 0.0);
        QCOMPARE(r.Bilancio(), 0.0);
        QCOMPARE(r.Giocate, 0);
        QCOMPARE(r.GiocateVincenti, 0);
        QVERIFY(!r.InPerdita());
    }

    void fileTroncato_data() {
        QTest::addColumn<int>("lunghezza");
        QTest::addColumn<int>("giocate");
        // An empty file is an error, unlike a missing one, which salvataggioSuFile loads as an
        // empty agenda.
        QTest::newRow("vuoto") << 0 << 0;
        QTest::newRow("intestazione a metà") << 2 << 0;
        QTest::newRow("primo testo a metà") << 4 + 50 << 0;
        // Cuts the second record 2 bytes into Data, which starts at 323.
        QTest::newRow("seconda giocata senza la data") << 4 + 731 + 325 << 1;
        QTest::newRow("seconda giocata senza un byte riservato") << 4 + 2 * 731 - 1 << 1;
    }
    void fileTroncato() {
        QFETCH(int, lunghezza);
        QFETCH(int, giocate);
        TAgenda a;
        const TEsito esito = Carica(a, DuePlay().left(lunghezza));
        QVERIFY(!esito);
        QVERIFY(!esito.Errore.isEmpty());
        // Complete plays before the cut stay in the list although the load fails; the partial one
        // is dropped.
        QCOMPARE(a.ListaGiocate.size(), giocate);
        if (giocate == 1)
            QCOMPARE(a.ListaGiocate[0].DescrizioneGiocata, QStringLiteral("Cruciverba 10x10 ridotto"));
    }

    // A length byte above 100 is read as 100 and reported; the next field is still read from its
    // own offset.
    void testoOltreCento() {
        QByteArray record = Record(QByteArray(100, 'g'), "ok", "f.tsy", 1.0, 0.0, 16, Giorno);
        record[0] = char(200);
        QByteArray secondo = Record("seconda", "", "", 2.0, 0.0, 16, Giorno);
        // Only the length byte changes. The 100 bytes it then covers are zeros, so the size of the
        // text is checked and not its content.
        secondo[202] = char(255);
        TAgenda a;
        QVERIFY(Carica(a, Intestazione() + record + secondo));
        QCOMPARE(a.ListaGiocate.size(), 2);
        QCOMPARE(a.ListaGiocate[0].DescrizioneGiocata, QString(100, u'g'));
        QCOMPARE(a.ListaGiocate[0].DescrizioneVincita, QStringLiteral("ok"));
        QCOMPARE(a.ListaGiocate[0].Costo, 1.0);
        QCOMPARE(a.ListaGiocate[1].NomeDelFileDelSistema.size(), 100);
        QCOMPARE(a.ListaGiocate[1].Costo, 2.0);
        // Overlong texts give warnings and not a failure; the message counts plays from 1.
        QCOMPARE(a.Avvisi.size(), 2);
        QVERIFY(a.Avvisi[0].contains(QStringLiteral("n. 1")));
        QVERIFY(a.Avvisi[1].contains(QStringLiteral("n. 2")));
    }

    void salvataggioSuFile() {
        QTemporaryDir dir;
        const QString nome = dir.filePath(QStringLiteral("DatiAgenda.Dat"));
        TAgenda a;
        QVERIFY(a.Carica(nome)); // missing: empty, no error
        QVERIFY(a.ListaGiocate.isEmpty());
        QVERIFY(!QFileInfo::exists(nome));
        QVERIFY(Scrivi(nome, DuePlay()));
        QVERIFY(a.Carica(nome));
        QCOMPARE(a.ListaGiocate.size(), 2);
        a.ListaGiocate.removeFirst();
        QVERIFY(a.Salva(nome));
        QCOMPARE(Contenuto(nome), Intestazione() + DuePlay().mid(4 + 731));
        QVERIFY(a.CopiaDiSicurezza.isEmpty());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("DatiAgenda.Dat")});
    }

    void scritturaGuastaRiportata() {
        TAgenda a;
        QVERIFY(Carica(a, DuePlay()));
        TDispositivoGuasto guasto(1000);
        QVERIFY(!a.Salva(guasto));
    }

    // After a load that failed, saving first keeps a copy of the file as it was: the plays that
    // could not be read are not destroyed by saving those that could.
    void salvareDopoUnErroreConservaIlFile() {
        QTemporaryDir dir;
        const QString nome = dir.filePath(QStringLiteral("DatiAgenda.Dat"));
        // 835 bytes: the header, the whole first play and 100 bytes of the second.
        const QByteArray troncato = DuePlay().left(4 + 731 + 100);
        QVERIFY(Scrivi(nome, troncato));
        // A fixed time makes the name of the copy predictable: 18:30:05 on 13 December 2026
        // becomes 20261213-183005.
        ImpostaOrologio([] { return QDateTime(QDate(2026, 12, 13), QTime(18, 30, 5)); });
        TAgenda a;
        QVERIFY(!a.Carica(nome));
        QCOMPARE(a.ListaGiocate.size(), 1);
        QVERIFY(a.Salva(nome));
        QCOMPARE(a.CopiaDiSicurezza, nome + QStringLiteral(".20261213-183005.bak"));
        QCOMPARE(Contenuto(a.CopiaDiSicurezza), troncato);
        QCOMPARE(Contenuto(nome), DuePlay().left(4 + 731));
        // Later saves replace the file as usual.
        QVERIFY(a.Salva(nome));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2);
    }

    // A play counts as winning when its prize is above zero, even if it does not cover the cost:
    // 4.50 won on 10 spent gives one winner and a balance of -5.50.
    void bilancio_data() {
        QTest::addColumn<QList<double>>("costi");
        QTest::addColumn<QList<double>>("vincite");
        QTest::addColumn<double>("bilancio");
        QTest::addColumn<int>("vincenti");
        QTest::addColumn<bool>("inPerdita");
        QTest::newRow("10 spesi, 4.50 vinti")
            << QList<double>{10.0} << QList<double>{4.5} << -5.5 << 1 << true;
        QTest::newRow("una giocata senza vincita")
            << QList<double>{3.0, 2.0} << QList<double>{0.0, 8.0} << 3.0 << 1 << false;
        QTest::newRow("pari") << QList<double>{5.0} << QList<double>{5.0} << 0.0 << 1 << false;
        // In doubles 0.1 + 0.2 is 0.30000000000000004, so the balance comes out near -5.6e-17.
        // InPerdita must not take that for a loss.
        QTest::newRow("pari a meno degli arrotondamenti")
            << QList<double>{0.1, 0.2} << QList<double>{0.3, 0.0} << 0.3 - 0.30000000000000004 << 1 << false;
    }
    void bilancio() {
        QFETCH(QList<double>, costi);
        QFETCH(QList<double>, vincite);
        QFETCH(double, bilancio);
        QFETCH(int, vincenti);
        QFETCH(bool, inPerdita);
        QList<TGiocataInAgenda> giocate;
        for (int i = 0; i < costi.size(); ++i) {
            TGiocataInAgenda g;
            g.Costo = costi[i];
            g.Vincita = vincite[i];
            giocate.append(g);
        }
        const TRiepilogoAgenda r = TRiepilogoAgenda::Calcola(giocate);
        QCOMPARE(r.Giocate, costi.size());
        QCOMPARE(r.GiocateVincenti, vincenti);
        QVERIFY(qAbs(r.Bilancio() - bilancio) < 1e-9);
        QCOMPARE(r.InPerdita(), inPerdita);
    }

    void nomiDeiProgrammiENuovaGiocata() {
        QCOMPARE(NomiProgrammi().size(), 18);
        QCOMPARE(NomeProgramma(16), QStringLiteral("Tessara WinForLife"));
        // Programs are numbered from 1 and the list from 0, so number 16 sits at index 15.
        QCOMPARE(NomiProgrammi().indexOf(QStringLiteral("Tessara WinForLife")), 15);
        QVERIFY(NomeProgramma(0).isEmpty());
        QVERIFY(NomeProgramma(19).isEmpty());
        QVERIFY(NomeProgramma(-1).isEmpty());
        ImpostaOrologio([] { return QDateTime(QDate(2026, 12, 13), QTime(18, 30)); });
        const TGiocataInAgenda g;
        // A new play takes its date from the clock when it is constructed, without the time: 18:30
        // still gives the whole number 46369.
        QCOMPARE(g.Data, Giorno);
        QCOMPARE(g.Programma, 0);
        QVERIFY(g.DescrizioneGiocata.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstAgenda)
#include "tst_agenda.moc"
