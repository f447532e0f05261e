#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "checking/spogliomultiplo.h"
#include "model/sistema.h"

namespace {

// One row of `lunghezza` numbers 1.., integral when `ridotto` is false, otherwise reduced with
// guarantee 8 (matrix N<l>F0G8V1E10L10.Cmb).
QString Sistema(const QTemporaryDir& dir, const QString& nome, int lunghezza, bool ridotto) {
    TSistema s;
    s.Cruciverba.UtilizzoCombinazioni = TCruciverba::UsaRighe;
    s.Cruciverba.SetLarghezza(lunghezza);
    s.Cruciverba.SetAltezza(1);
    TCombinazione numeri;
    for (int n = 1; n <= lunghezza; ++n)
        numeri.Aggiungi(static_cast<std::uint8_t>(n));
    s.Cruciverba.InserisciNumeri(1, 1, numeri, TCombinazione(), false);
    s.Elaborazione.Data.Preset = true;
    s.Elaborazione.Data.Ridotto = ridotto;
    s.Elaborazione.Data.GaranziaRid = 8;
    const QString percorso = dir.filePath(nome);
    s.Salva(percorso);
    return percorso;
}

TCombinazione Vincente() {
    TCombinazione c;
    for (int n = 1; n <= 10; ++n)
        c.Aggiungi(static_cast<std::uint8_t>(n));
    return c;
}

} // namespace

class TstSpoglioMultiplo : public QObject {
    Q_OBJECT
private slots:
    // A system whose matrix is missing is named with the program's message; the systems before
    // and after it are still checked.
    void matriceMancante() {
        QTemporaryDir dir;
        QDir().mkpath(dir.filePath(QStringLiteral("matrici")));
        const QStringList file = {Sistema(dir, QStringLiteral("dieci.TSY"), 10, false),
                                  Sistema(dir, QStringLiteral("ridotto.TSY"), 12, true),
                                  dir.filePath(QStringLiteral("manca.TSY")),
                                  Sistema(dir, QStringLiteral("integrale.TSY"), 12, false)};
        const auto righe =
            TSpoglioMultiplo().Spoglio(file, Vincente(), dir.filePath(QStringLiteral("matrici")));
        QCOMPARE(righe.size(), std::size_t(4));
        QVERIFY(righe[0].Ok);
        QCOMPARE(righe[0].Conteggi[10], 1);
        QCOMPARE(righe[1].Nome, QStringLiteral("ridotto.TSY"));
        QVERIFY(!righe[1].Ok);
        QCOMPARE(righe[1].Errore, QStringLiteral("Non è possibile ridurre combinazioni di 12 numeri !"));
        QVERIFY(!righe[2].Ok);
        QVERIFY(righe[2].Errore.startsWith(QStringLiteral("Impossibile Caricare il Cruciverba")));
        QVERIFY(righe[3].Ok);
        QCOMPARE(righe[3].Conteggi[10], 1); // one entry of 12 numbers holding all ten

        // With the matrix in place the same file is checked: two columns.
        QFile m(dir.filePath(QStringLiteral("matrici/N12F0G8V1E10L10.Cmb")));
        QVERIFY(m.open(QIODevice::WriteOnly));
        m.write(QByteArray::fromHex("0102030405060708090a"
                                    "030405060708090a0b0c"));
        m.close();
        const auto ancora =
            TSpoglioMultiplo().Spoglio(file, Vincente(), dir.filePath(QStringLiteral("matrici")));
        QVERIFY(ancora[1].Ok);
        QCOMPARE(ancora[1].Conteggi[10] + ancora[1].Conteggi[8], 2);
    }
};

QTEST_GUILESS_MAIN(TstSpoglioMultiplo)
#include "tst_spogliomultiplo.moc"
