/*
 * Tests the list of participants and the binary block that stores it. The block has a 4-byte
 * little-endian count, four fields of 81 bytes for each participant, the 4-byte NumeroSoci and one
 * byte for UsaNomi. Blocco builds such a block by hand, and the tests compare it with what Salva
 * writes and feed it, whole or damaged, to Carica. Piena supplies a list already filled, so that
 * what a loading replaces can be told from what it leaves alone.
 */
#include <QBuffer>
#include <QTest>

#include "base/binario.h"
#include "model/listasoci.h"

namespace {
// One text field of the block: length byte, the characters, zeros up to 80.
QByteArray Campo(const QByteArray& testo) {
    // The padding is 80 minus the length, so the text may have at most 80 bytes; the field is then
    // always 81 bytes long.
    return char(testo.size()) + testo + QByteArray(80 - testo.size(), '\0');
}
// Two named participants (name, telephone, address, note on disk), NumeroSoci 5, UsaNomi.
QByteArray Blocco() {
    // Text is stored one byte per character, so the final letter of "caffè" is the single byte e8.
    return QByteArray::fromHex("02000000") + Campo("Anna Rossi") + Campo("06 1234") + Campo("Via Roma 1") +
           Campo("caff\xe8") + Campo("Bruno") + Campo("") + Campo("") + Campo("socio storico") +
           QByteArray::fromHex("05000000"
                               "01");
}
TListaSoci Piena() {
    TListaSoci l;
    l.Clienti = {TCliente(QStringLiteral("Uno"), {}, {}, {}), TCliente(QStringLiteral("Due"), {}, {}, {}),
                 TCliente(QStringLiteral("Tre"), {}, {}, {})};
    // 9 differs from the three names on purpose of the checks: NumeroDiSoci gives 3 with UsaNomi
    // set and 9 without.
    l.NumeroSoci = 9;
    l.UsaNomi = true;
    return l;
}
// dati is taken by value because QBuffer needs an array it may modify, and the callers pass
// temporaries or constants.
bool Carica(TListaSoci_Common& l, QByteArray dati) {
    QBuffer in(&dati);
    in.open(QIODevice::ReadOnly);
    TLettoreBinario r(&in);
    return l.Carica(r);
}
} // namespace

class TstListaSoci : public QObject {
    Q_OBJECT
private slots:
    void nuovaEClear() {
        TListaSoci l;
        QVERIFY(l.Clienti.isEmpty());
        QCOMPARE(l.NumeroSoci, 1);
        QVERIFY(!l.UsaNomi);
        QCOMPARE(l.NumeroDiSoci(), 1);

        l = Piena();
        QCOMPARE(l.NumeroDiSoci(), 3);
        l.UsaNomi = false;
        QCOMPARE(l.NumeroDiSoci(), 9);
        l.Clear();
        QVERIFY(l.Clienti.isEmpty());
        QCOMPARE(l.NumeroSoci, 1);
        QVERIFY(!l.UsaNomi);
        QCOMPARE(l.NumeroDiSoci(), 1);
    }

    void bloccoDelSistema() {
        TListaSoci l;
        // The constructor takes the address before the telephone, while the block stores the
        // telephone first.
        l.Clienti = {TCliente(QStringLiteral("Anna Rossi"), QStringLiteral("Via Roma 1"),
                              QStringLiteral("06 1234"), QStringLiteral("caffè")),
                     TCliente(QStringLiteral("Bruno"), {}, {}, QStringLiteral("socio storico"))};
        l.NumeroSoci = 5;
        l.UsaNomi = true;
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        TScrittoreBinario w(&buffer);
        l.Salva(w);
        QVERIFY(w.Ok());
        // 4 for the count, 2 x 324 for the participants, 4 for NumeroSoci and 1 for UsaNomi make
        // 657.
        QCOMPARE(buffer.data().size(), 657);
        QCOMPARE(buffer.data(), Blocco());

        // Loading replaces the participants read before, through the base class as the system does.
        TListaSoci letta = Piena();
        TListaSoci_Common& base = letta;
        QVERIFY(Carica(base, Blocco()));
        QCOMPARE(letta.Clienti, l.Clienti);
        QCOMPARE(letta.NumeroSoci, 5);
        QVERIFY(letta.UsaNomi);
        QCOMPARE(letta.NumeroDiSoci(), 2);
    }

    void bloccoDanneggiato_data() {
        QTest::addColumn<QByteArray>("dati");
        QTest::addColumn<bool>("completo");
        QTest::addColumn<QStringList>("nomi");
        QTest::addColumn<int>("numeroSoci");
        QTest::addColumn<bool>("usaNomi");
        const QByteArray blocco = Blocco();
        const QStringList anna{QStringLiteral("Anna Rossi")};
        const QStringList entrambi{QStringLiteral("Anna Rossi"), QStringLiteral("Bruno")};
        // Even with nothing to read the old participants are gone, while NumeroSoci and UsaNomi
        // keep the values from Piena.
        QTest::newRow("vuoto") << QByteArray() << false << QStringList() << 9 << true;
        // The cut falls 100 bytes into the second participant, inside the telephone field. Only
        // the complete first one is kept.
        QTest::newRow("secondo socio troncato") << blocco.left(4 + 324 + 100) << false << anna << 9 << true;
        // NumeroSoci is present in the data as 5, yet 9 remains: the two final values are taken
        // together or not at all.
        QTest::newRow("manca UsaNomi") << blocco.chopped(1) << false << entrambi << 9 << true;
        // The count claims 2147483647 participants. Reading stops when the data runs out, and the
        // two complete ones stay in the list.
        QTest::newRow("conteggio enorme")
            << QByteArray::fromHex("ffffff7f") + blocco.mid(4) << false << QStringList(entrambi) << 9 << true;
        // The count is -3 and is treated as zero participants, so the next bytes are read as
        // NumeroSoci 4 and UsaNomi false, and the block counts as complete.
        QTest::newRow("conteggio negativo") << QByteArray::fromHex("fdffffff"
                                                                   "04000000"
                                                                   "00")
                                            << true << QStringList() << 4 << false;
    }
    void bloccoDanneggiato() {
        QFETCH(QByteArray, dati);
        QFETCH(QStringList, nomi);
        TListaSoci l = Piena();
        QTEST(Carica(l, dati), "completo");
        QStringList letti;
        for (const TCliente& c : l.Clienti)
            letti << c.Nome;
        QCOMPARE(letti, nomi);
        QTEST(l.NumeroSoci, "numeroSoci");
        QTEST(l.UsaNomi, "usaNomi");
    }
};

QTEST_GUILESS_MAIN(TstListaSoci)
#include "tst_listasoci.moc"
