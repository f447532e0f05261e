#include <QTest>

#include "app/depositosegreti.h"
#include "interazioneregistrata.h"

class TstDepositoSegreti : public QObject {
    Q_OBJECT
private slots:
    // Without a reachable keyring (no session bus here) the secret lives in memory and the user is
    // told once; with one, it round-trips through the keyring.
    void portachiaviOSessione() {
        TInterazioneRegistrata ui;
        TDepositoPortachiavi deposito;
        const QString chiave = QStringLiteral("prova/%1").arg(QDateTime::currentMSecsSinceEpoch());
        deposito.Scrivi(chiave, QStringLiteral("uno"));
        deposito.Scrivi(chiave, QStringLiteral("due"));
        QCOMPARE(deposito.Leggi(chiave), QStringLiteral("due"));
        if (deposito.SoloSessione()) {
            QCOMPARE(ui.Messaggi().size(), 1);
            QVERIFY(ui.Messaggi().first().contains(QStringLiteral("portachiavi")));
        } else {
            QVERIFY(ui.Messaggi().isEmpty());
        }
        deposito.Elimina(chiave);
        QCOMPARE(deposito.Leggi(chiave), QString());
    }
};

QTEST_GUILESS_MAIN(TstDepositoSegreti)
#include "tst_depositosegreti.moc"
