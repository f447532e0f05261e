/*
 * Checks that AdattaForm fits a dialog to its contents and then fixes its size, measuring the
 * controls when they are placed by hand and following the size hint when there is a layout.
 */
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "ui/servizi/adattaform.h"

class TstAdattaForm : public QObject {
    Q_OBJECT
private slots:
    // Edges are taken in each control's own parent coordinates, hidden controls do not count.
    void controlliDisposti() {
        QDialog d;
        auto* a = new QPushButton(&d);
        a->setGeometry(10, 10, 100, 20);
        auto* b = new QLabel(&d);
        b->setGeometry(50, 200, 30, 30);
        auto* riquadro = new QFrame(&d);
        riquadro->setGeometry(300, 5, 40, 40);
        auto* dentro = new QLabel(riquadro);
        dentro->setGeometry(0, 290, 10, 20); // bottom 310 in the frame's coordinates
        auto* nascosto = new QLabel(&d);
        nascosto->setGeometry(0, 900, 900, 10);
        nascosto->hide();
        AdattaForm(&d);
        // Width: the frame ends at 300 + 40 = 340. Height: the inner label ends at 290 + 20 = 310,
        // without adding the frame's own 5. The hidden label would have given 903 x 914.
        QCOMPARE(d.size(), QSize(340 + 3, 310 + 4));
        QCOMPARE(d.minimumSize(), d.maximumSize()); // fixed border

        QDialog vuoto;
        AdattaForm(&vuoto);
        QCOMPARE(vuoto.size(), QSize(13, 14));
    }

    void dialogoConLayout() {
        QDialog d;
        auto* layout = new QVBoxLayout(&d);
        layout->addWidget(new QLabel(QStringLiteral("Una riga di testo abbastanza lunga")));
        layout->addWidget(new QPushButton(QStringLiteral("OK")));
        AdattaForm(&d);
        QCOMPARE(d.size(), d.sizeHint());
        QCOMPARE(d.minimumSize(), d.maximumSize());
    }
};

QTEST_MAIN(TstAdattaForm)
#include "tst_adattaform.moc"
