/*
 * Checks the two rules a customer record keeps: long texts are cut to 80 characters on
 * construction, and loading either fills the whole record or leaves it as it was. The second test
 * saves to a memory buffer and reads back first a shortened copy, then the full one.
 */
#include <QBuffer>
#include <QTest>

#include "base/binario.h"
#include "model/cliente.h"

class TstCliente : public QObject {
    Q_OBJECT
private slots:
    void testiOltre80CaratteriSiTagliano() {
        const QString nome(50, u'n');
        // The change of letter at character 80 shows that the beginning is kept and the rest
        // dropped.
        const QString note = QString(80, u'a') + QString(175, u'b');
        const TCliente c(nome, QString(81, u'i'), QStringLiteral("0123"), note);
        QCOMPARE(c.Nome, nome);
        QCOMPARE(c.Indirizzo, QString(80, u'i'));
        QCOMPARE(c.Telefono, QStringLiteral("0123"));
        QCOMPARE(c.Note, QString(80, u'a'));
        QVERIFY(TCliente() == TCliente(QString(), QString(), QString(), QString()));
    }

    void recordTroncatoNonCambiaNulla() {
        const TCliente scritto(QStringLiteral("Anna"), QStringLiteral("Via Roma"), QStringLiteral("06"), {});
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        TScrittoreBinario w(&buffer);
        scritto.Salva(w);
        QCOMPARE(buffer.data().size(), TCliente::DimensioneFile);

        // One byte less than the fixed record size is enough to make the load fail.
        QByteArray dati = buffer.data().chopped(1);
        QBuffer in(&dati);
        in.open(QIODevice::ReadOnly);
        TLettoreBinario r(&in);
        // Starting from a different customer makes a partial load visible: any field already
        // overwritten would break the comparison.
        TCliente letto(QStringLiteral("Bruno"), {}, {}, {});
        QVERIFY(!letto.Carica(r));
        QCOMPARE(letto, TCliente(QStringLiteral("Bruno"), {}, {}, {}));

        dati = buffer.data();
        QBuffer intero(&dati);
        intero.open(QIODevice::ReadOnly);
        TLettoreBinario r2(&intero);
        QVERIFY(letto.Carica(r2));
        QCOMPARE(letto, scritto);
    }
};

QTEST_GUILESS_MAIN(TstCliente)
#include "tst_cliente.moc"
