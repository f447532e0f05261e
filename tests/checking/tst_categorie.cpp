/*
 * Checks the two lookups for prize categories, from a code to its name and from a name to its
 * points. They aren't inverses: codes with no name and names with no points are part of what is
 * tested.
 */
#include <QTest>

#include "checking/categorie.h"

class TstCategorie : public QObject {
    Q_OBJECT
private slots:
    void nomi_data() {
        QTest::addColumn<int>("codice");
        QTest::addColumn<QString>("nome");
        // Codes 0 to 10 are the points themselves. From 11 to 14 the plus names run downwards, so
        // 12 is 21 - 12 = 9, Nove+; below zero, -4 is 4 - 1 = 3, Tre+. An empty name marks a code
        // that has none.
        const QList<QPair<int, const char*>> tabella = {
            {0, "Zero"},  {1, "Uno"},    {2, "Due"},     {3, "Tre"},    {7, "Sette"},  {8, "Otto"},
            {9, "Nove"},  {10, "Dieci"}, {11, "Dieci+"}, {12, "Nove+"}, {13, "Otto+"}, {14, "Sette+"},
            {-4, "Tre+"}, {-3, "Due+"},  {-2, "Uno+"},   {-1, "Zero+"}, {4, ""},       {5, ""},
            {6, ""},      {-5, ""},      {15, ""}};
        for (const auto& [codice, nome] : tabella)
            QTest::addRow("%d", codice) << codice << QString::fromLatin1(nome);
    }
    void nomi() {
        QFETCH(int, codice);
        QFETCH(QString, nome);
        // A missing name is turned into an empty string so that it can be compared with the table.
        QCOMPARE(NomeCategoria(codice).value_or(QString()), nome);
    }

    void punti_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("punti");
        // The plus sign doesn't change the points.
        QTest::newRow("Otto+") << QStringLiteral("Otto+") << 8;
        // Tre gives 0 and not 3, the same answer as an empty name.
        QTest::newRow("Tre") << QStringLiteral("Tre") << 0;
        QTest::newRow("dieci minuscolo") << QStringLiteral("dieci") << 10;
        QTest::newRow("Sette+") << QStringLiteral("Sette+") << 7;
        QTest::newRow("Nove") << QStringLiteral("Nove") << 9;
        QTest::newRow("vuoto") << QString() << 0;
    }
    void punti() {
        QFETCH(QString, nome);
        QFETCH(int, punti);
        QCOMPARE(PuntiCategoria(nome), punti);
    }
};

QTEST_GUILESS_MAIN(TstCategorie)
#include "tst_categorie.moc"
