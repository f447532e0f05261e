/*
 * Checks the settings that decide how each crossword line is developed: their defaults, their
 * 243-byte file form, the one-level Push() and Pop(), and the choice made for a given line.
 * Personalizzata() builds one custom setting in memory and FilePersonalizzato() spells out the
 * same one as bytes; the save and load tests hold the two against each other, so they must be
 * changed together. The choice goes from general to specific: Preset selects the single setting,
 * otherwise UsaRCD decides between line direction and line length.
 */
#include <QBuffer>
#include <QTest>

#include "base/binario.h"
#include "model/crucicombinazione.h"
#include "model/elaborazionecruciverba.h"

using namespace Qt::StringLiterals;

namespace {

QByteArray Salvato(const TElaborazioneCruciverba& e) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TScrittoreBinario w(&buffer);
    e.Salva(w);
    return w.Ok() ? buffer.data() : QByteArray();
}

// The array is a by-value copy because QBuffer works on a non-const array, which must stay alive
// while the reader uses it.
bool Carica(TElaborazioneCruciverba& e, QByteArray dati) {
    QBuffer buffer(&dati);
    buffer.open(QIODevice::ReadOnly);
    TLettoreBinario r(&buffer);
    return e.Carica(r);
}

// A custom setting: by length, reduced with guarantee 8 as the single choice, columns
// orthogonal 9, length 11 reduced 9, length 26 orthogonal 8.
TElaborazioneCruciverba Personalizzata() {
    TElaborazioneCruciverba e;
    e.Data.Ridotto = true;
    e.Data.GaranziaRid = 8;
    e.Data.Preset = false;
    e.Data.Customized.UsaRCD = false;
    // With UsaRCD off this entry has no effect yet. It is there so that the file test covers it
    // and sceltaPerLinea() finds it after switching UsaRCD on.
    e.Data.Customized.PerRCD.Colonne = {false, true, 0, 9};
    e.Data.Customized.PerLunghezza(11) = {true, false, 9, 7};
    e.Data.Customized.PerLunghezza(26) = {false, true, 7, 8};
    return e;
}

// The same setting written by hand from the layout: the single choice and Preset packed, then the
// custom block with its padding (given here as the bytes `p`).
QByteArray FilePersonalizzato(char p) {
    // The size is 11 packed bytes, 4 for UsaRCD with its padding, then 19 entries of 12 bytes
    // (rows, columns, diagonals and lengths 11 to 26): 11 + 4 + 228 = 243. An entry is two flags,
    // two padding bytes and two 4-byte guarantees.
    const QByteArray pad2(2, p);
    QByteArray b = QByteArray::fromHex("01"       // Ridotto
                                       "00"       // Ortogonale
                                       "08000000" // GaranziaRid
                                       "07000000" // GaranziaOrto
                                       "00");     // Preset
    b += QByteArray::fromHex("00") + QByteArray(3, p);
    b += QByteArray(2, '\0') + pad2 + QByteArray(8, '\0'); // rows
    b += QByteArray::fromHex("0001") + pad2 +
         QByteArray::fromHex("00000000"
                             "09000000");                  // columns
    b += QByteArray(2, '\0') + pad2 + QByteArray(8, '\0'); // diagonals
    b += QByteArray::fromHex("0100") + pad2 +
         QByteArray::fromHex("09000000"
                             "07000000"); // 11
    // These 14 lengths were not customised and keep guarantees of 7, whereas the untouched row and
    // diagonal entries above hold zeros.
    for (int l = 12; l <= 25; ++l)
        b += QByteArray(2, '\0') + pad2 +
             QByteArray::fromHex("07000000"
                                 "07000000");
    b += QByteArray::fromHex("0001") + pad2 +
         QByteArray::fromHex("07000000"
                             "08000000"); // 26
    return b;
}

// Only the end points are set. They are all that these tests give ElaborazioneLinea() to work out
// the length and direction from.
TCruciCombinazione Linea(TPunto inizio, TPunto fine) {
    TCruciCombinazione l;
    l.Inizio = inizio;
    l.Fine = fine;
    return l;
}

} // namespace

class TstElaborazioneCruciverba : public QObject {
    Q_OBJECT
private slots:
    void predefiniti() {
        const TElaborazioneCruciverba e;
        QVERIFY(e.Data.Preset);
        QVERIFY(!e.Data.Ridotto);
        QVERIFY(!e.Data.Ortogonale);
        QCOMPARE(e.Data.GaranziaRid, 7);
        QCOMPARE(e.Data.GaranziaOrto, 7);
        QVERIFY(e.Data.Customized.UsaRCD);
        QCOMPARE(e.Data.Customized.PerRCD, TPerRCD{});
        for (int l = 11; l <= 26; ++l)
            QCOMPARE(e.Data.Customized.PerLunghezza(l), (TElaborazioneCombinazione{false, false, 7, 7}));
        QCOMPARE(e.PushData, TDataElaborazione{});

        // A fresh setting: integral, 243 bytes.
        const QByteArray atteso = QByteArray::fromHex("0000"
                                                      "07000000"
                                                      "07000000"
                                                      "01"
                                                      "01000000") +
                                  QByteArray(36, '\0') +
                                  QByteArray::fromHex("00000000"
                                                      "07000000"
                                                      "07000000")
                                      .repeated(16);
        QCOMPARE(atteso.size(), TElaborazioneCruciverba::DimensioneFile);
        QCOMPARE(Salvato(e), atteso);
    }

    void pushPop() {
        TElaborazioneCruciverba e;
        // Pop() copies PushData even without an earlier Push(). The result is not the default
        // setting: Preset is true in a new object but false in the zero record.
        e.Pop(); // nothing pushed yet: the zero record
        QCOMPARE(e.Data, TDataElaborazione{});
        QVERIFY(!e.Data.Preset);

        TElaborazioneCruciverba f = Personalizzata();
        const TDataElaborazione prima = f.Data;
        f.Push();
        f.Data.Preset = true;
        // One change is in the single choice's part and one deep in the length table, so a Push()
        // that saved only part of Data would fail.
        f.Data.Customized.PerLunghezza(20).Ortogonale = true;
        f.Pop();
        QCOMPARE(f.Data, prima);
    }

    void fileDi243Byte() {
        const QByteArray atteso = FilePersonalizzato('\0');
        QCOMPARE(atteso.size(), TElaborazioneCruciverba::DimensioneFile);
        QCOMPARE(Salvato(Personalizzata()), atteso);

        // Padding bytes mean nothing when read.
        TElaborazioneCruciverba letta;
        // The load gets padding of 0xEE where saving writes zeros, and the settings must still
        // compare equal.
        QVERIFY(Carica(letta, FilePersonalizzato('\xee')));
        QCOMPARE(letta.Data, Personalizzata().Data);
    }

    void fileCortoNonCambiaNulla() {
        TElaborazioneCruciverba e = Personalizzata();
        // One byte is missing at the very end, so all but the last guarantee could be read. Data
        // must still not be filled in piecemeal before the failure is known.
        QVERIFY(!Carica(e, FilePersonalizzato('\0').left(242)));
        QCOMPARE(e.Data, Personalizzata().Data);
    }

    void sceltaPerLinea() {
        // The coordinates give both properties: equal Y is a row, equal X a column, anything else
        // a diagonal. The diagonal from (12, 1) to (1, 12) has 12 cells.
        const TCruciCombinazione riga10 = Linea({1, 3}, {10, 3});
        const TCruciCombinazione riga11 = Linea({1, 3}, {11, 3});
        const TCruciCombinazione colonna11 = Linea({2, 1}, {2, 11});
        const TCruciCombinazione diagonale12 = Linea({12, 1}, {1, 12});

        TElaborazioneCruciverba e = Personalizzata();
        // By length: 10 cells is one column whatever length 11 says.
        QCOMPARE(e.ElaborazioneLinea(riga10), TElaborazioneCombinazione{});
        QCOMPARE(e.ElaborazioneLinea(riga11), (TElaborazioneCombinazione{true, false, 9, 7}));
        QCOMPARE(e.ElaborazioneLinea(diagonale12), (TElaborazioneCombinazione{false, false, 7, 7}));

        // From here the length no longer matters: the row and the column both have 11 cells but
        // get different entries, and the column finds the one Personalizzata() prepared.
        e.Data.Customized.UsaRCD = true;
        e.Data.Customized.PerRCD.Righe = {true, true, 8, 7};
        e.Data.Customized.PerRCD.Diagonali = {false, true, 0, 7};
        QCOMPARE(e.ElaborazioneLinea(riga11), (TElaborazioneCombinazione{true, true, 8, 7}));
        QCOMPARE(e.ElaborazioneLinea(colonna11), (TElaborazioneCombinazione{false, true, 0, 9}));
        QCOMPARE(e.ElaborazioneLinea(diagonale12), (TElaborazioneCombinazione{false, true, 0, 7}));

        // Preset outranks UsaRCD, which is still on. The diagonal now gets the single choice,
        // reduced with guarantee 8, instead of its own entry.
        e.Data.Preset = true;
        QCOMPARE(e.ElaborazioneLinea(diagonale12), (TElaborazioneCombinazione{true, false, 8, 7}));
    }

    void nomeSviluppo_data() {
        QTest::addColumn<bool>("ridotto");
        QTest::addColumn<bool>("ortogonale");
        QTest::addColumn<int>("gRid");
        QTest::addColumn<int>("gOrto");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("integrale") << false << false << 0 << 0 << u"Integrale"_s;
        QTest::newRow("ridotto 7") << true << false << 7 << 9 << u"Ridotto a Garanzia del Sette"_s;
        QTest::newRow("ridotto 8") << true << false << 8 << 0 << u"Ridotto a Garanzia del Otto"_s;
        // With both flags on, the reduced form wins and its guarantee of 9 is named, not the
        // orthogonal 7.
        QTest::newRow("ridotto vince") << true << true << 9 << 7 << u"Ridotto a Garanzia del Nove"_s;
        QTest::newRow("ortogonale 8") << false << true << 7 << 8 << u"Ortogonale a Garanzia del Otto"_s;
        QTest::newRow("ortogonale 9") << false << true << 0 << 9 << u"Ortogonale a Garanzia del Nove"_s;
        QTest::newRow("garanzia ignota") << true << false << 6 << 7 << u"invariato"_s;
        // The guarantee looked at is the one of the active form: the valid reduced 7 does not help
        // when the orthogonal one is 0.
        QTest::newRow("ortogonale ignota") << false << true << 7 << 0 << u"invariato"_s;
    }
    void nomeSviluppo() {
        QFETCH(bool, ridotto);
        QFETCH(bool, ortogonale);
        QFETCH(int, gRid);
        QFETCH(int, gOrto);
        // The marker text shows whether the function wrote anything; for guarantees outside 7 to 9
        // it must come back unchanged.
        QString nome = u"invariato"_s;
        NomeSviluppo(ridotto, ortogonale, gRid, gOrto, nome);
        QTEST(nome, "atteso");
    }
};

QTEST_GUILESS_MAIN(TstElaborazioneCruciverba)
#include "tst_elaborazionecruciverba.moc"
