#include <QRegularExpression>
#include <QTest>

#include "servizi/interazioneqt.h"

class TstInterazioneQt : public QObject {
    Q_OBJECT
private slots:
    // The filter's patterns match an extension in any letter case, as the file dialog applies them.
    void filtriSenzaMaiuscole() {
        const QString filtro = FiltroDialogo({{QStringLiteral("Sistemi"), {QStringLiteral("tsy")}},
                                              {QStringLiteral("Colonne"), {QStringLiteral("Cmb"), QStringLiteral("c2")}}});
        QCOMPARE(filtro, QStringLiteral("Sistemi (*.[tT][sS][yY]);;Colonne (*.[cC][mM][bB] *.[cC]2)"));
        const QRegularExpression tsy(QRegularExpression::wildcardToRegularExpression(QStringLiteral("*.[tT][sS][yY]")));
        for (const char* nome : {"a.TSY", "a.tsy", "a.Tsy", "a.tSy"})
            QVERIFY(tsy.match(QString::fromLatin1(nome)).hasMatch());
        QVERIFY(!tsy.match(QStringLiteral("a.tsk")).hasMatch());
    }
};

QTEST_MAIN(TstInterazioneQt)
#include "tst_interazioneqt.moc"
