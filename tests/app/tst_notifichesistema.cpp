/*
 * These tests check which announcements follow a change to a system, and when. The spies count
 * four signals of one notifier, and each change goes through that notifier, which also updates the
 * system passed to it. One test makes single changes and compares the counts, the modified mark
 * and a sample number in the grid. The other nests two batches and checks that the announcements
 * wait for the outer one to close.
 */
#include <QSignalSpy>
#include <QTest>

#include "app/notifichesistema.h"

class TstNotificheSistema : public QObject {
    Q_OBJECT

    struct TSpie {
        // A spy counts only what is emitted after it is built, so this object must exist before
        // the change under test.
        explicit TSpie(TNotificheSistema& n)
            : Griglia(&n, &TNotificheSistema::GrigliaCambiata),
              Sviluppo(&n, &TNotificheSistema::SviluppoCambiato),
              Puntata(&n, &TNotificheSistema::PuntataCambiata),
              Partecipanti(&n, &TNotificheSistema::PartecipantiCambiati) {}
        // The order matches the "conti" column, so one comparison catches a missing announcement
        // as well as a surplus one.
        QList<int> Conti() const {
            return {int(Griglia.size()), int(Sviluppo.size()), int(Puntata.size()), int(Partecipanti.size())};
        }
        QSignalSpy Griglia, Sviluppo, Puntata, Partecipanti;
    };

private slots:
    // Each change marks the system as the model says and announces what the views draw from.
    void cambiamentiAnnunciati_data() {
        QTest::addColumn<int>("cambiamento");
        QTest::addColumn<QList<int>>("conti"); // grid, development, stake, participants
        QTest::addColumn<bool>("modificato");
        QTest::addColumn<bool>("numeriSvuotati");
        QTest::newRow("dimensioni") << 0 << QList<int>{1, 1, 0, 0} << true << true;
        QTest::newRow("garanzia") << 1 << QList<int>{0, 1, 0, 0} << true << false;
        QTest::newRow("numeri") << 2 << QList<int>{1, 0, 0, 0} << true << false;
        QTest::newRow("puntata") << 3 << QList<int>{0, 0, 1, 0} << false << false;
        QTest::newRow("partecipanti") << 4 << QList<int>{0, 0, 0, 1} << true << false;
    }
    void cambiamentiAnnunciati() {
        QFETCH(int, cambiamento);
        QFETCH(QList<int>, conti);
        QFETCH(bool, modificato);
        QFETCH(bool, numeriSvuotati);
        TSistema sistema;
        // The 7 is a marker: a change of dimensions must reset it to 0, while the other four
        // changes must leave it alone.
        sistema.Cruciverba.Caselle(1, 1).Numero = 7;
        TNotificheSistema notifiche;
        TSpie spie(notifiche);
        switch (cambiamento) {
        case 0:
            notifiche.Modifica(sistema, TModificaSistema::Dimensioni);
            break;
        case 1:
            notifiche.Modifica(sistema, TModificaSistema::Garanzia);
            break;
        case 2:
            notifiche.NumeriModificati(sistema);
            break;
        case 3:
            notifiche.ImpostaPuntata(sistema, false);
            QVERIFY(!sistema.Puntata1Euro);
            break;
        case 4:
            notifiche.PartecipantiModificati(sistema);
            break;
        }
        QCOMPARE(spie.Conti(), conti);
        QCOMPARE(sistema.Modificato, modificato);
        QCOMPARE(sistema.Cruciverba.Caselle(1, 1).Numero == 0, numeriSvuotati);
    }

    // Inside nested batches nothing is announced; the outermost batch's end announces each kind
    // once, after the system holds the whole change.
    void lottoAnnunciaUnaVoltaAllaFine() {
        TSistema sistema;
        TNotificheSistema notifiche;
        TSpie spie(notifiche);
        bool puntataVista = true;
        // The slot reads the stake at the moment of the announcement. It starts as true, so it
        // ends as false only if the signal came after ImpostaPuntata had stored the new value.
        connect(&notifiche, &TNotificheSistema::SviluppoCambiato, this,
                [&] { puntataVista = sistema.Puntata1Euro; });
        {
            const TNotificheSistema::TLotto esterno(notifiche);
            notifiche.Modifica(sistema, TModificaSistema::Linee);
            {
                const TNotificheSistema::TLotto interno(notifiche);
                notifiche.Modifica(sistema, TModificaSistema::Fisse);
                notifiche.ImpostaPuntata(sistema, false);
            }
            QCOMPARE(spie.Conti(), (QList<int>{0, 0, 0, 0}));
        }
        // Two calls to Modifica give one grid and one development announcement, not two of each.
        QCOMPARE(spie.Conti(), (QList<int>{1, 1, 1, 0}));
        QVERIFY(!puntataVista);
        // With both batches closed, an announcement goes out at once again, taking the development
        // count from 1 to 2.
        notifiche.SviluppoModificato();
        QCOMPARE(spie.Sviluppo.size(), 2);
    }
};

QTEST_GUILESS_MAIN(TstNotificheSistema)
#include "tst_notifichesistema.moc"
