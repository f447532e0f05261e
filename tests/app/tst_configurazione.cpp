/*
 * Exercises the settings object through its whole life: the defaults of a first start, the reading
 * of an existing file, saving, and the next start. Files go on disk before a TConfigurazione is
 * built, because construction reads them; a restart is a second object built on the same folders,
 * secret store and printer list. The password takes its own path: it goes to the secret store when
 * the store accepts it and stays in the settings file otherwise. Salva needs the settings folder
 * to exist already.
 */
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "app/configurazione.h"
#include "interazioneregistrata.h"
#include "radicitemporanee.h"

namespace {
// Makes the parent folder first, so a test can write a settings or matrix file without preparing
// its path. The result is void because QVERIFY returns without a value when it fails; that return
// leaves this helper, not the test that called it.
void Scrivi(const QString& nome, const QByteArray& byte) {
    QDir().mkpath(QFileInfo(nome).path());
    QFile f(nome);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(byte);
}
// A file that cannot be opened reads as empty, so a check that expects some text in it also proves
// that the file is there.
QByteArray Leggi(const QString& nome) {
    QFile f(nome);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class TstConfigurazione : public QObject {
    Q_OBJECT
private slots:
    void primoAvvio() {
        TRadiciTemporanee radici;
        TInterazioneRegistrata ui;
        TDepositoMemoria segreti;
        TStampantiElenco stampanti;
        // The backgrounds folder exists but is empty, so the first object finds neither of the two
        // images.
        QDir().mkpath(CartellaSfondi());
        {
            TConfigurazione c(segreti, stampanti);
            QCOMPARE(c.Tiposchedina, 1);
            QVERIFY(c.CostoGrande && c.EvidenzaDiagonali && c.StampaConcorso);
            QVERIFY(!c.Internet.Proxy.UsaProxy);
            QCOMPARE(c.Internet.Proxy.Indirizzo, QStringLiteral("192.168.0.1"));
            QCOMPARE(c.Internet.Proxy.Porta, 80);
            QVERIFY(c.DatiRicevitoria.Intestazione.isEmpty() && c.Internet.NomeUtente.isEmpty() &&
                    c.Internet.Password.isEmpty());
            // No "yello032.bmp" on disk: the brown background.
            QCOMPARE(c.Sfondo, CartellaSfondi() + QStringLiteral("/brown136.bmp"));
            QCOMPARE(c.ImpTabulato.Font.Nome, QStringLiteral("Courier New"));
            QCOMPARE(c.ImpProspetto.FontCommento.Dimensione, 8);
            // Colours are 0x00BBGGRR: 255 is pure red and 65280, 0x00FF00, pure green.
            QCOMPARE(c.ImpProspetto.ColoreBordiCommento, 255);
            QCOMPARE(c.ImpProspetto.ColoreBordiIntestazione, 65280);
            // With no matrix files a line of 10 is one column and longer lines none.
            QCOMPARE(c.MatriceCostiRO.Ridotti(8, 10, 0), 1.0);
            QCOMPARE(c.MatriceCostiRO.Ortogonali(7, 10, 2), 1.0);
            QCOMPARE(c.MatriceCostiRO.Ridotti(8, 12, 0), 0.0);
            // With 10 as first argument the answer is 0 even for a line of 10, where 8 and 7 gave
            // 1.
            QCOMPARE(c.MatriceCostiRO.Ridotti(10, 10, 0), 0.0);
        }
        // Two bytes are enough: the background is expected to be kept because the file exists, not
        // because it is a readable picture.
        Scrivi(CartellaSfondi() + QStringLiteral("/yello032.bmp"), "BM");
        TConfigurazione c(segreti, stampanti);
        QCOMPARE(c.Sfondo, CartellaSfondi() + QStringLiteral("/yello032.bmp"));
        QVERIFY(ui.Messaggi().isEmpty());
    }

    // One row for each kind, named after it so that a failure tells which kind broke: 1 and 2 hold
    // one column per playslip, 3 and 4 hold five.
    void tipoSchedina_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("daUna");
        QTest::addColumn<int>("colonne");
        QTest::newRow("1") << 1 << true << 1;
        QTest::newRow("2") << 2 << true << 1;
        QTest::newRow("3") << 3 << false << 5;
        QTest::newRow("4") << 4 << false << 5;
    }
    void tipoSchedina() {
        QFETCH(int, tipo);
        QFETCH(bool, daUna);
        QFETCH(int, colonne);
        TRadiciTemporanee radici;
        TDepositoMemoria segreti;
        TStampantiElenco stampanti;
        TConfigurazione c(segreti, stampanti);
        // The kind is changed after construction, so both answers must follow the field's present
        // value and not one worked out when the settings were read.
        c.Tiposchedina = tipo;
        QCOMPARE(c.SchedinaDaUna(), daUna);
        QCOMPARE(c.ColonnePerSchedina(), colonne);
    }

    void fileEsistenteERegoleDiLettura() {
        TRadiciTemporanee radici;
        TInterazioneRegistrata ui;
        TDepositoMemoria segreti;
        TStampantiElenco stampanti;
        // The arguments 8 and 12 below match G8 and N12 in this name. The count comes from the
        // file's size at 10 bytes a column: 2300 bytes give 230.
        Scrivi(CartellaMatrici() + QStringLiteral("/N12F0G8V1E10L10.Cmb"), QByteArray(2300, '\1'));
        // Each entry tries one reading rule: a background that is not on disk, values that differ
        // from the defaults, a heading of 70 characters, a password in plain text and a section
        // the program does not know.
        Scrivi(TConfigurazione::PercorsoFile(),
               "[Varie]\r\nSfondo=/non/esiste.bmp\r\nTipoSchedina=3\r\nCostoGrande=0\r\n"
               "[DatiRicevitoria]\r\nIntestazione=" +
                   QByteArray(70, 'x') +
                   "\r\n"
                   "[DownloadArchivi]\r\nNomeUtente=mario\r\nPassword=segreta\r\n"
                   "[Mio]\r\nChiave=valore\r\n");
        TConfigurazione c(segreti, stampanti);
        QCOMPARE(c.MatriceCostiRO.Ridotti(8, 12, 0), 230.0);
        QCOMPARE(c.Tiposchedina, 3);
        QVERIFY(!c.CostoGrande);
        // The heading is cut to its first 60 characters; the other 10 are dropped.
        QCOMPARE(c.DatiRicevitoria.Intestazione, QString(60, u'x'));
        QCOMPARE(c.Sfondo, CartellaSfondi() + QStringLiteral("/brown136.bmp"));
        QCOMPARE(c.Internet.NomeUtente, QStringLiteral("mario"));
        // The password left the file for the keyring.
        QCOMPARE(c.Internet.Password, QStringLiteral("segreta"));
        QCOMPARE(segreti.Valori.value(QStringLiteral("DownloadArchivi/Password")), QStringLiteral("segreta"));
        // No Salva has been called yet: construction itself rewrites the file once the secret
        // store has taken the password.
        QVERIFY(!Leggi(TConfigurazione::PercorsoFile()).contains("segreta"));

        c.Tiposchedina = 4;
        c.Internet.Password = QStringLiteral("nuova");
        // A proxy may be a host name longer than the old 15-character address field.
        c.Internet.Proxy.Indirizzo = QStringLiteral("proxy.negozio-centrale.esempio.invalid");
        c.Internet.Servizio =
            QStringLiteral("https://servizi.esempio.invalid/UsersServices/UsersServices.asmx");
        QVERIFY(c.Salva());
        const QByteArray file = Leggi(TConfigurazione::PercorsoFile());
        QVERIFY(!file.contains("nuova"));
        // A save must carry over sections it does not know, with their CRLF line ends, instead of
        // writing only its own keys.
        QVERIFY(file.contains("[Mio]\r\nChiave=valore\r\n"));
        QVERIFY(file.contains("TipoSchedina=4\r\n"));
        QCOMPARE(segreti.Valori.value(QStringLiteral("DownloadArchivi/Password")), QStringLiteral("nuova"));
        TConfigurazione riletta(segreti, stampanti);
        QCOMPARE(riletta.Tiposchedina, 4);
        QCOMPARE(riletta.DatiRicevitoria.Intestazione, QString(60, u'x'));
        QCOMPARE(riletta.Internet.Proxy.Indirizzo, QStringLiteral("proxy.negozio-centrale.esempio.invalid"));
        QCOMPARE(riletta.Internet.Servizio,
                 QStringLiteral("https://servizi.esempio.invalid/UsersServices/UsersServices.asmx"));
        // The test never sets this field, so the value read back is the default.
        QCOMPARE(riletta.Internet.SpazioNomi, QStringLiteral("http://tempuri.org/"));
    }

    // A keyring that refuses the password: the settings file is not rewritten at start-up and
    // keeps it, and a later save keeps it there too, so nothing is lost at exit.
    void portachiaviCheRifiuta() {
        TRadiciTemporanee radici;
        TInterazioneRegistrata ui;
        TDepositoMemoria segreti;
        segreti.Durevole = false;
        TStampantiElenco stampanti;
        const QByteArray prima = "[DownloadArchivi]\r\nNomeUtente=mario\r\nPassword=segreta\r\n";
        Scrivi(TConfigurazione::PercorsoFile(), prima);
        // Taken before construction: a rewrite with the same bytes would pass the comparison of
        // contents, and only the file's time could show it.
        const QDateTime scritto = QFileInfo(TConfigurazione::PercorsoFile()).lastModified();
        TConfigurazione c(segreti, stampanti);
        QCOMPARE(c.Internet.Password, QStringLiteral("segreta"));
        QCOMPARE(Leggi(TConfigurazione::PercorsoFile()), prima);
        QCOMPARE(QFileInfo(TConfigurazione::PercorsoFile()).lastModified(), scritto);

        c.Internet.Password = QStringLiteral("nuova");
        QVERIFY(c.Salva());
        QVERIFY(Leggi(TConfigurazione::PercorsoFile()).contains("Password=nuova\r\n"));
        TConfigurazione riletta(segreti, stampanti);
        QCOMPARE(riletta.Internet.Password, QStringLiteral("nuova"));

        // Once the keyring takes it, the password leaves the file.
        segreti.Durevole = true;
        // Nothing is saved after the store starts accepting, so building the settings is what
        // moves the password out of the file.
        TConfigurazione accolta(segreti, stampanti);
        QCOMPARE(accolta.Internet.Password, QStringLiteral("nuova"));
        QVERIFY(!Leggi(TConfigurazione::PercorsoFile()).contains("Password="));
        QCOMPARE(segreti.Valori.value(QStringLiteral("DownloadArchivi/Password")), QStringLiteral("nuova"));
    }

    void ordineDelleChiavi() {
        TRadiciTemporanee radici;
        TDepositoMemoria segreti;
        TStampantiElenco stampanti;
        // Salva does not make the settings folder, so without this line the save would fail.
        QVERIFY(QDir().mkpath(CartellaImpostazioni()));
        TConfigurazione c(segreti, stampanti);
        QVERIFY(c.Salva());
        QStringList chiavi;
        // Reduces the file to its section headers and key names in written order: "UsaProxy=0"
        // becomes "UsaProxy". Splitting at the line feed leaves a carriage return on each line,
        // which trimmed removes; lines with neither a header nor an equals sign are skipped.
        for (const QByteArray& riga : Leggi(TConfigurazione::PercorsoFile()).split('\n'))
            if (riga.startsWith('['))
                chiavi << QString::fromLatin1(riga.trimmed());
            else if (riga.contains('='))
                chiavi << QString::fromLatin1(riga.left(riga.indexOf('=')).trimmed());
        // The order is part of the file's format here, so a key added or moved among these first
        // 16 entries must be changed in this list too. [Proxy] straight after NomeUtente also
        // means that no Password key is written.
        QCOMPARE(
            chiavi.mid(0, 16),
            (QStringList{QStringLiteral("[Varie]"), QStringLiteral("Sfondo"), QStringLiteral("CostoGrande"),
                         QStringLiteral("EvidenzaDiagonali"), QStringLiteral("StampaConcorso"),
                         QStringLiteral("TipoSchedina"), QStringLiteral("[DatiRicevitoria]"),
                         QStringLiteral("Intestazione"), QStringLiteral("Citta"), QStringLiteral("Indirizzo"),
                         QStringLiteral("Telefono"), QStringLiteral("[DownloadArchivi]"),
                         QStringLiteral("NomeUtente"), QStringLiteral("[Proxy]"), QStringLiteral("UsaProxy"),
                         QStringLiteral("Indirizzo")}));
        QVERIFY(chiavi.contains(QStringLiteral("[Tabulato]")) &&
                chiavi.contains(QStringLiteral("[Prospetto]")));
        // The same Salva writes the calibration to a file of its own beside the settings.
        QVERIFY(QFileInfo::exists(CartellaImpostazioni() + QStringLiteral("/Taratura.cfg")));
    }

    // No settings folder is made here on purpose. The test also relies on construction not making
    // one, since Salva would then succeed.
    void salvataggioImpossibile() {
        TRadiciTemporanee radici;
        TDepositoMemoria segreti;
        TStampantiElenco stampanti;
        TConfigurazione c(segreti, stampanti);
        // The settings folder is missing: the settings cannot be written and the calibration is not tried.
        const TEsito esito = c.Salva();
        QVERIFY(!esito.Ok);
        QVERIFY(!esito.Errore.isEmpty());
        QVERIFY(!QFileInfo::exists(CartellaImpostazioni() + QStringLiteral("/Taratura.cfg")));
    }

    // A calibration made on "PDF" (here: no printer installed) is written with the settings and
    // is there again when the program starts next.
    void taraturaPdfDopoIlRiavvio() {
        TRadiciTemporanee radici;
        TInterazioneRegistrata ui;
        TDepositoMemoria segreti;
        TStampantiElenco stampanti;
        QDir().mkpath(CartellaImpostazioni());
        {
            // The block destroys the first object before the restart, so the values can only come
            // back from what Salva wrote.
            TConfigurazione c(segreti, stampanti);
            c.TaraturaSchedine.Schedina(1).XPrimaCol = 13.0;
            c.TaraturaSchedine.Schedina(1).YPrimaCol = 45.2;
            QVERIFY(c.Salva().Ok);
        }
        TConfigurazione riavviata(segreti, stampanti);
        // QCOMPARE compares doubles with a small relative tolerance, so a tiny rounding difference
        // after the trip through the file does not fail the test.
        QCOMPARE(riavviata.TaraturaSchedine.Schedina(1).YPrimaCol, 45.2);
        QCOMPARE(riavviata.TaraturaSchedine.Stampante().NomeStampante, QStringLiteral("PDF"));
        QVERIFY(ui.Messaggi().isEmpty());
    }
};

// A QCoreApplication is enough for these tests, so they run without a display. The moc output is
// included below because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TstConfigurazione)
#include "tst_configurazione.moc"
