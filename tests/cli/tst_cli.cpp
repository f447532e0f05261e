#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

namespace {

struct TRisultato {
    int Codice = -1;
    QByteArray Uscita;
    QByteArray Errori;
    QJsonObject Json() const { return QJsonDocument::fromJson(Uscita).object(); }
};

TRisultato Esegui(const QStringList& argomenti) {
    QProcess p;
    p.start(QStringLiteral(WFL_CLI), argomenti);
    p.waitForFinished(60000);
    return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

const QString Archivio3 = QStringLiteral(WFL_DATI_ARCHIVIO "/archivio3.dat");

} // namespace

class TstCli : public QObject {
    Q_OBJECT
private slots:
    void usoErrato_data() {
        QTest::addColumn<QStringList>("argomenti");
        QTest::newRow("nessun comando") << QStringList{};
        QTest::newRow("comando sconosciuto") << QStringList{QStringLiteral("boh")};
        QTest::newRow("opzione sconosciuta") << QStringList{QStringLiteral("integrali"), QStringLiteral("--xyz")};
        QTest::newRow("valore mancante") << QStringList{QStringLiteral("numeri"), QStringLiteral("--archivio")};
        QTest::newRow("archivio mancante") << QStringList{QStringLiteral("numeri")};
    }
    void usoErrato() {
        QFETCH(QStringList, argomenti);
        const TRisultato r = Esegui(argomenti);
        QCOMPARE(r.Codice, 2);
        QVERIFY(r.Errori.contains("Uso:"));
    }

    void integrali() {
        const TRisultato r = Esegui({QStringLiteral("integrali"), QStringLiteral("--json")});
        QCOMPARE(r.Codice, 0);
        const QJsonArray righe = r.Json().value(QStringLiteral("righe")).toArray();
        QCOMPARE(righe.size(), 16);
        QCOMPARE(righe[4].toArray(), (QJsonArray{10, 35, 80, 15, 100, 50, 5, 80, 90, 24, 1}));
        const TRisultato testo = Esegui({QStringLiteral("integrali")});
        QCOMPARE(testo.Codice, 0);
        QVERIFY(testo.Uscita.contains("sistemi integrali"));
    }

    void numeri() {
        const TRisultato r = Esegui({QStringLiteral("numeri"), QStringLiteral("--archivio"), Archivio3, QStringLiteral("--json")});
        QCOMPARE(r.Codice, 0);
        const QJsonObject json = r.Json();
        QCOMPARE(json.value(QStringLiteral("concorsi")).toInt(), 3);
        const QJsonArray numeri = json.value(QStringLiteral("numeri")).toArray();
        QCOMPARE(numeri.size(), 20);
        // The number 1 is drawn in the first and third draws, with one draw between them.
        const QJsonObject uno = numeri[0].toObject();
        QCOMPARE(uno.value(QStringLiteral("numero")).toInt(), 1);
        QCOMPARE(uno.value(QStringLiteral("uscite")).toInt(), 2);
        QCOMPARE(uno.value(QStringLiteral("ritardo_attuale")).toInt(), 0);
        QCOMPARE(uno.value(QStringLiteral("ritardo_massimo")).toInt(), 1);
        QCOMPARE(uno.value(QStringLiteral("frequenza")).toDouble(), 1.5);
        // 12 only in the second draw: delay 1, IC 1 / (3 / 1) = 0.33.
        const QJsonObject dodici = numeri[11].toObject();
        QCOMPARE(dodici.value(QStringLiteral("ritardo_attuale")).toInt(), 1);
        QCOMPARE(dodici.value(QStringLiteral("ic")).toDouble(), 0.33);
    }

    void archivioIllegibile() {
        const TRisultato r = Esegui({QStringLiteral("numeri"), QStringLiteral("--archivio"), QStringLiteral("/non/esiste.dat")});
        QCOMPARE(r.Codice, 1);
        QVERIFY(r.Errori.contains("Impossibile caricare gli archivi."));
        QVERIFY(r.Uscita.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstCli)
#include "tst_cli.moc"
