/*
 * Supplies the headings and cell texts of the summary and per-draw tables from a finished
 * TAnalisiStorica. Amounts in both tables are written by FormattaImporto, so they share one
 * format.
 */
#include "checking/tabellastorico.h"

#include "checking/analisistorica.h"
#include "model/costi.h"

QStringList TabellaStorico::IntestazioniSommario() {
    return {QStringLiteral("Punteggio"), QStringLiteral("N. Vincite"),      QStringLiteral("Vincita in Euro"),
            QStringLiteral("Frequenza"), QStringLiteral("Ritardo Attuale"), QStringLiteral("Ritardo Massimo"),
            QStringLiteral("IC")};
}

QStringList TabellaStorico::RigaSommario(const TAnalisiStorica& a, int r) {
    return a.RigaSommario(r, FormattaImporto);
}

// CellaConcorso works out its content from the column's position, so the order of these eighteen
// headings and that of PuntiPremiati must change together.
QStringList TabellaStorico::IntestazioniConcorsi() {
    return {QStringLiteral("C."),         QStringLiteral("A"),       QStringLiteral("10"),
            QStringLiteral("Vincita 10"), QStringLiteral("9"),       QStringLiteral("Vincita 9"),
            QStringLiteral("8"),          QStringLiteral("Vinc 8"),  QStringLiteral("7"),
            QStringLiteral("Vinc. 7"),    QStringLiteral("3"),       QStringLiteral("Vinc. 3"),
            QStringLiteral("2"),          QStringLiteral("Vinc. 2"), QStringLiteral("1"),
            QStringLiteral("Vinc. 1"),    QStringLiteral("0"),       QStringLiteral("Vinc. 0")};
}

// The caller keeps riga within Righe and colonna within 0..17, as neither is checked here.
QString TabellaStorico::CellaConcorso(const TAnalisiStorica& a, int riga, int colonna) {
    const TRigaConcorso& r = a.Righe[static_cast<std::size_t>(riga)];
    if (colonna == 0)
        return QString::number(r.Numero);
    if (colonna == 1)
        return QString::number(r.Anno);
    // From column 2 on, columns go in pairs, count then amount: 8 and 9 both give index 3, the
    // even one showing the count and the odd one the winnings.
    const auto p =
        static_cast<std::size_t>(TAnalisiStorica::PuntiPremiati[static_cast<std::size_t>((colonna - 2) / 2)]);
    return colonna % 2 == 0 ? QString::number(r.Conteggi[p]) : FormattaImporto(r.Vincite[p]);
}
