/*
 * Keeps the names in one place and turns a stored 1-based position into a name, giving an empty
 * text for a position out of range.
 */
#include "records/nomiprogrammi.h"

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const QStringList& NomiProgrammi() {
    // Neutral names of our own for the other positions: the kind of play, not a product.
    static const QStringList nomi = {
        QStringLiteral("Programma per il Lotto"),       QStringLiteral("Programma per il SuperEnalotto"),
        QStringLiteral("Programma per il 10eLotto"),    QStringLiteral("Programma per il Totocalcio"),
        QStringLiteral("Programma per il Totogol"),     QStringLiteral("Programma per le scommesse"),
        QStringLiteral("Programma per l'ippica"),       QStringLiteral("Programma per l'Eurojackpot"),
        QStringLiteral("Programma per il MillionDay"),  QStringLiteral("Programma per i sistemi ridotti"),
        QStringLiteral("Programma per le statistiche"), QStringLiteral("Programma per le schedine"),
        QStringLiteral("Programma per i cruciverba"),   QStringLiteral("Programma per le ricevitorie"),
        QStringLiteral("Altro programma WinForLife"),   QStringLiteral("Tessara WinForLife"),
        QStringLiteral("Giocata senza programma"),      QStringLiteral("Altro"),
    };
    return nomi;
}

QString NomeProgramma(int posizione) {
    if (posizione < 1 || posizione > NumeroProgrammi)
        return {};
    // Position 16 reads index 15, "Tessara WinForLife"; NumeroProgrammi must match the list's
    // length, or at() could go past its end.
    return NomiProgrammi().at(posizione - 1);
}
