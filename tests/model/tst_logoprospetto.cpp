/*
 * Exercises TLogoProspetto from its defaults to its texts, sign choice, picture paths, binary
 * block and push/pop pair. Tipo decides which fields count: kind 1 works from a zodiac sign, kinds
 * 2 and 3 from a file name. For kind 1, Segno holds the request, with 0 meaning random, and
 * SegnoCorrente holds the sign in force, which ScegliSegno derives and Nome and FileImmagine then
 * use. The block tests share Blocco, 55 bytes that saving must reproduce and loading must consume
 * whole.
 */
#include <QBuffer>
#include <QSet>
#include <QTest>

#include "base/binario.h"
#include "base/cartelle.h"
#include "model/casuale.h"
#include "model/logoprospetto.h"
#include "radicitemporanee.h"

namespace {
// Tipo 2, Serie 1, Segno 0, NessunLogo, then "Inter.jpeg" as length byte 10, ten characters and
// forty bytes that carry no meaning.
const QByteArray Blocco = QByteArray::fromHex("02"
                                              "01"
                                              "00"
                                              "01"
                                              "0a"
                                              "496e7465722e6a706567") +
                          QByteArray(40, '\0');
} // namespace

class TstLogoProspetto : public QObject {
    Q_OBJECT
private slots:
    // Every field gets a value other than its default first, so a field that Reset forgot would
    // show up in the comparisons.
    void reset() {
        TLogoProspetto logo;
        logo.Tipo = 3;
        logo.Serie = 0;
        logo.Segno = 2;
        logo.NessunLogo = true;
        logo.NomeFile = QStringLiteral("x.bmp");
        logo.Reset();
        QCOMPARE(logo.Tipo, 1);
        QCOMPARE(logo.Serie, 1);
        QCOMPARE(logo.Segno, 8);
        QVERIFY(!logo.NessunLogo);
        QVERIFY(logo.NomeFile.isEmpty());
        QCOMPARE(logo.Descrizione(), QStringLiteral("Scorpione"));
        QCOMPARE(logo.DescrizioneTipo(), QStringLiteral("Segno zodiacale"));
        QVERIFY(!logo.SoloTesto());
        // Serie 0 means text only just for kind 1. The switch to kind 2 below leaves Serie at 0,
        // and SoloTesto still turns false.
        logo.Serie = 0;
        QVERIFY(logo.SoloTesto());
        logo.Tipo = 2;
        QVERIFY(!logo.SoloTesto());
    }

    // Descrizione follows the request in Segno while Nome follows SegnoCorrente, so the sign rows
    // give the two fields different values where they can: 8 and 4 yield "Scorpione" and "Cancro".
    void descrizioni_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("segno");
        QTest::addColumn<int>("segnoCorrente");
        QTest::addColumn<bool>("nessunLogo");
        QTest::addColumn<QString>("nomeFile");
        QTest::addColumn<QString>("descrizione");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("descrizioneTipo");
        QTest::newRow("segno fisso") << 1 << 8 << 4 << false << ""
                                     << "Scorpione"
                                     << "Cancro"
                                     << "Segno zodiacale";
        QTest::newRow("segno casuale") << 1 << 0 << 12 << false << ""
                                       << "Segno casuale"
                                       << "Pesci"
                                       << "Segno zodiacale";
        QTest::newRow("primo segno") << 1 << 1 << 1 << false << ""
                                     << "Ariete"
                                     << "Ariete"
                                     << "Segno zodiacale";
        // A sign past 12 is described like the random 0, and a current sign of 0 gives an empty
        // name instead of indexing outside the twelve signs.
        QTest::newRow("segno fuori intervallo") << 1 << 13 << 0 << false << ""
                                                << "Segno casuale"
                                                << ""
                                                << "Segno zodiacale";
        QTest::newRow("squadra") << 2 << 8 << 0 << false << "Inter.jpeg"
                                 << "Inter"
                                 << "Inter"
                                 << "Squadra del cuore";
        // Only the last suffix is dropped, so a name with an inner dot keeps it:
        // "logo.vecchio.bmp" becomes "logo.vecchio".
        QTest::newRow("altro logo") << 3 << 8 << 0 << false << "logo.vecchio.bmp"
                                    << "logo.vecchio"
                                    << "logo.vecchio"
                                    << "Sistema";
        // NessunLogo overrides Descrizione alone; Nome and DescrizioneTipo still answer from the
        // file name and the kind.
        QTest::newRow("nessun logo") << 2 << 8 << 0 << true << "Inter.jpeg"
                                     << "Nessun logo"
                                     << "Inter"
                                     << "Squadra del cuore";
        // An unknown kind yields empty texts even though both signs are a valid 8, because the
        // kind is looked at before the sign.
        QTest::newRow("tipo sconosciuto") << 9 << 8 << 8 << false << ""
                                          << ""
                                          << ""
                                          << "";
    }
    void descrizioni() {
        QFETCH(int, tipo);
        QFETCH(int, segno);
        QFETCH(int, segnoCorrente);
        QFETCH(bool, nessunLogo);
        QFETCH(QString, nomeFile);
        TLogoProspetto logo;
        logo.Tipo = static_cast<std::uint8_t>(tipo);
        logo.Segno = static_cast<std::uint8_t>(segno);
        logo.SegnoCorrente = static_cast<std::uint8_t>(segnoCorrente);
        logo.NessunLogo = nessunLogo;
        logo.NomeFile = nomeFile;
        QTEST(logo.Descrizione(), "descrizione");
        QTEST(logo.Nome(), "nome");
        QTEST(logo.DescrizioneTipo(), "descrizioneTipo");
    }

    void scegliSegno() {
        // A fixed seed makes the random draws below the same on every run, so the check that all
        // twelve signs appear cannot fail now and then.
        GeneratoreCasuale().Inizializza(7);
        TLogoProspetto logo;
        logo.Segno = 5;
        // A fixed request is simply carried over: Segno 5 gives SegnoCorrente 5.
        logo.ScegliSegno();
        QCOMPARE(logo.SegnoCorrente, 5);

        // A random sign is one of the twelve, and every one of them comes up.
        logo.Segno = 0;
        QSet<int> visti;
        for (int i = 0; i < 500; ++i) {
            logo.ScegliSegno();
            QVERIFY(logo.SegnoCorrente >= 1 && logo.SegnoCorrente <= 12);
            visti.insert(logo.SegnoCorrente);
        }
        QCOMPARE(visti.size(), 12);

        // Other kinds have no sign to choose.
        logo.Tipo = 2;
        // Segno is still 0 here, so the 4 survives only if ScegliSegno tests the kind before it
        // treats 0 as a request for a random sign.
        logo.SegnoCorrente = 4;
        logo.ScegliSegno();
        QCOMPARE(logo.SegnoCorrente, 4);
    }

    void fileImmagine_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("nomeFile");
        QTest::addColumn<QString>("colori");
        QTest::addColumn<QString>("biancoNero");
        // The test body sets Serie 2, Segno 0 and SegnoCorrente 1. The folder "Tipo2" therefore
        // comes from Serie, and "Ariete" from the current sign, not from the random request. The
        // other kinds ignore both.
        QTest::newRow("segno") << 1 << ""
                               << "/Segni Zodiacali/Tipo2/Ariete.bmp"
                               << "/Segni Zodiacali/Tipo2/ArieteBN.bmp";
        QTest::newRow("squadra") << 2 << "Milan.bmp"
                                 << "/Loghi Squadre/Milan.bmp"
                                 << "/Loghi Squadre/MilanBN.bmp";
        QTest::newRow("altro") << 3 << "Bar Sport.bmp"
                               << "/Altri Loghi/Bar Sport.bmp"
                               << "/Altri Loghi/Bar SportBN.bmp";
        // Only the last part of the stored name is used, so a name with parent steps cannot lead
        // out of the logo folder: "../../../etc/x.bmp" resolves to "x.bmp" inside it.
        QTest::newRow("fuori dalla cartella") << 3 << "../../../etc/x.bmp"
                                              << "/Altri Loghi/x.bmp"
                                              << "/Altri Loghi/xBN.bmp";
    }
    void fileImmagine() {
        QFETCH(int, tipo);
        QFETCH(QString, nomeFile);
        QFETCH(QString, colori);
        QFETCH(QString, biancoNero);
        TRadiciTemporanee radici;
        TLogoProspetto logo;
        logo.Tipo = static_cast<std::uint8_t>(tipo);
        logo.Serie = 2;
        logo.Segno = 0;
        logo.SegnoCorrente = 1;
        logo.NomeFile = nomeFile;
        QCOMPARE(logo.FileImmagine(), CartellaImmagini() + colori);
        // The black and white variant puts "BN" between base name and extension, as in "Milan.bmp"
        // to "MilanBN.bmp".
        QCOMPARE(logo.FileImmagine(true), CartellaImmagini() + biancoNero);
    }

    // The block is four single bytes, a length byte and 50 bytes of name space: 4 + 1 + 50 = 55.
    // SegnoCorrente has no place in it, so it does not survive a save.
    void bloccoDelSistema() {
        TLogoProspetto logo;
        logo.Tipo = 2;
        logo.Serie = 1;
        logo.Segno = 0;
        logo.NessunLogo = true;
        logo.NomeFile = QStringLiteral("Inter.jpeg");
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        TScrittoreBinario w(&buffer);
        logo.Salva(w);
        QVERIFY(w.Ok());
        // The comparison covers the unused name space too, so Salva has to fill it with zeros.
        QCOMPARE(buffer.data(), Blocco);

        // The bytes past the name's length carry no meaning.
        QByteArray dati = Blocco;
        // The filler starts at 15, after 5 leading bytes and the 10 characters of the name.
        // Filling it with 'z' shows that the length byte alone ends the name.
        dati.replace(15, 40, QByteArray(40, 'z'));
        QBuffer in(&dati);
        in.open(QIODevice::ReadOnly);
        TLettoreBinario r(&in);
        TLogoProspetto letto;
        QVERIFY(letto.Carica(r));
        QCOMPARE(letto.Tipo, 2);
        QCOMPARE(letto.Serie, 1);
        QCOMPARE(letto.Segno, 0);
        QVERIFY(letto.NessunLogo);
        QCOMPARE(letto.NomeFile, QStringLiteral("Inter.jpeg"));
        // Nothing may be left over: the filler has to be read as well, or whatever follows the
        // block in a larger file would be read from the wrong offset.
        QCOMPARE(r.Rimanenti(), 0);
    }

    // Just the last filler byte is missing, so all the meaningful fields are readable, yet the
    // load must fail. The old values 1 and 8 remain only if Carica assigns nothing until the whole
    // block has been read; otherwise Tipo would already be 2.
    void bloccoTroncatoNonCambiaNulla() {
        QByteArray dati = Blocco.chopped(1);
        QBuffer in(&dati);
        in.open(QIODevice::ReadOnly);
        TLettoreBinario r(&in);
        TLogoProspetto logo;
        QVERIFY(!logo.Carica(r));
        QCOMPARE(logo.Tipo, 1);
        QCOMPARE(logo.Segno, 8);
        QVERIFY(!logo.NessunLogo);
        QVERIFY(logo.NomeFile.isEmpty());
    }

    void pushPop() {
        TLogoProspetto logo;
        logo.Tipo = 3;
        logo.Serie = 2;
        logo.Segno = 4;
        logo.NomeFile = QStringLiteral("Bar.bmp");
        // Push sets the current values aside and leaves the object showing no logo until something
        // else is copied in or Pop is called.
        logo.Push();
        QVERIFY(logo.NessunLogo);
        QCOMPARE(logo.Descrizione(), QStringLiteral("Nessun logo"));

        // Automatic generation puts its own logo in meanwhile.
        TLogoProspetto generazione;
        generazione.Segno = 0;
        generazione.SegnoCorrente = 6;
        // Copia brings over NessunLogo and SegnoCorrente along with the request, which is why the
        // description changes from "Nessun logo" to "Segno casuale".
        logo.Copia(generazione);
        QCOMPARE(logo.SegnoCorrente, 6);
        QCOMPARE(logo.Descrizione(), QStringLiteral("Segno casuale"));

        // The values set aside by Push must be untouched by Copia, since Pop has to bring back
        // kind 3 and "Bar.bmp", not the generated logo.
        logo.Pop();
        QCOMPARE(logo.Tipo, 3);
        QCOMPARE(logo.Serie, 2);
        QCOMPARE(logo.Segno, 4);
        QVERIFY(!logo.NessunLogo);
        QCOMPARE(logo.NomeFile, QStringLiteral("Bar.bmp"));
        QCOMPARE(logo.Descrizione(), QStringLiteral("Bar"));
    }
};

QTEST_GUILESS_MAIN(TstLogoProspetto)
#include "tst_logoprospetto.moc"
