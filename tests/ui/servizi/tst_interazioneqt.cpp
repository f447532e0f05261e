#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "ui/servizi/cartellerecenti.h"
#include "ui/servizi/interazioneqt.h"

class TstInterazioneQt : public QObject {
    Q_OBJECT
private slots:
    // The filter's patterns match an extension in any letter case, as the file dialog applies them.
    void filtriSenzaMaiuscole() {
        const QString filtro =
            FiltroDialogo({{QStringLiteral("Sistemi"), {QStringLiteral("tsy")}},
                           {QStringLiteral("Colonne"), {QStringLiteral("Cmb"), QStringLiteral("c2")}}});
        QCOMPARE(filtro, QStringLiteral("Sistemi (*.[tT][sS][yY]);;Colonne (*.[cC][mM][bB] *.[cC]2)"));
        const QRegularExpression tsy(
            QRegularExpression::wildcardToRegularExpression(QStringLiteral("*.[tT][sS][yY]")));
        for (const char* nome : {"a.TSY", "a.tsy", "a.Tsy", "a.tSy"})
            QVERIFY(tsy.match(QString::fromLatin1(nome)).hasMatch());
        QVERIFY(!tsy.match(QStringLiteral("a.tsk")).hasMatch());
    }

    // A chooser proposing a bare name opens in the documents folder the first time, then where the
    // user chose last with the same chooser; a proposal with a folder is left as it is.
    void cartelleRecenti() {
        QTemporaryDir dati;
        QTemporaryDir altrove;
        TCartelleRecenti cartelle([&dati] { return dati.path(); });
        const QString pdf = QStringLiteral("Salva in PDF");
        QCOMPARE(cartelle.Proponi(pdf, QStringLiteral("Schedine.pdf")),
                 dati.filePath(QStringLiteral("Schedine.pdf")));
        cartelle.Ricorda(pdf, altrove.filePath(QStringLiteral("mio.pdf")));
        QCOMPARE(cartelle.Proponi(pdf, QStringLiteral("Prospetto.pdf")),
                 altrove.filePath(QStringLiteral("Prospetto.pdf")));
        QCOMPARE(cartelle.Proponi(QStringLiteral("Esporta"), QStringLiteral("a.xlsx")),
                 dati.filePath(QStringLiteral("a.xlsx")));
        QCOMPARE(cartelle.Proponi(pdf, QStringLiteral("/tmp/x/y.pdf")), QStringLiteral("/tmp/x/y.pdf"));
        QCOMPARE(cartelle.Proponi(pdf, QString()), altrove.path());
        // A folder that went away: back to the documents folder.
        altrove.remove();
        QCOMPARE(cartelle.Proponi(pdf, QStringLiteral("z.pdf")), dati.filePath(QStringLiteral("z.pdf")));
    }
};

QTEST_MAIN(TstInterazioneQt)
#include "tst_interazioneqt.moc"
