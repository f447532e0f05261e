/*
 * Turns the counts of a probability run into averages, money figures and the texts shown for them.
 * Counts are divided by Estrazioni, the number of possible draws, either as columns per draw or as
 * a share of draws. The expected return joins these averages with the mean prizes that QuoteMedie
 * takes from an archive, so that function is called first and its result passed in.
 */
#include "checking/probabilita.h"

#include "archive/archivio.h"
#include "model/costi.h"

// Average number of columns making the score in one draw, not a probability: it can exceed 1.
// `punti` indexes the table unchecked and must be 0 to 10.
double TProbabilita::Attese(int punti) const {
    return static_cast<double>(Righe[static_cast<std::size_t>(punti)].Colonne) / Estrazioni;
}

QStringList TProbabilita::RigaPunti(int punti) const {
    const TRigaProbabilita& r = Righe[static_cast<std::size_t>(punti)];
    return {QString::number(punti),  QString::number(Attese(punti), 'f', 6), TestoPercentuale(r.AlmenoUna),
            TestoUnoSu(r.AlmenoUna), TestoPercentuale(r.Migliore),           TestoUnoSu(r.Migliore)};
}

QStringList TProbabilita::RigaPresenti(int presenti) const {
    const TRigaPresenti& r = Presenti[static_cast<std::size_t>(presenti)];
    return {QString::number(presenti), QString::number(r.Estrazioni), QString::number(r.Minimo)};
}

QString TProbabilita::TestoColonne(std::int64_t colonne) {
    return QStringLiteral("Colonne giocate : ") + QString::number(colonne) + QStringLiteral(" su tutte le ") +
           QString::number(Estrazioni) + QStringLiteral(" estrazioni possibili");
}

QString TProbabilita::TestoVincita() const {
    return QStringLiteral("Qualche vincita (0, 1, 2, 3, 7, 8, 9 o 10 punti) : ") + TestoPercentuale(Vincita) +
           QStringLiteral(", ") + TestoUnoSu(Vincita);
}

QString TProbabilita::TestoGaranzia() const {
    return QStringLiteral("Garanzia : ") + QString::number(Garanzia) +
           QStringLiteral(" punti in ogni estrazione");
}

// Four decimals keep even a single draw visible: 1 in 184756 prints as 0.0005%.
QString TProbabilita::TestoPercentuale(std::int64_t estrazioni) {
    return QString::number(100.0 * static_cast<double>(estrazioni) / Estrazioni, 'f', 4) + u'%';
}

QString TProbabilita::TestoUnoSu(std::int64_t estrazioni) {
    // Also keeps the division below away from zero.
    if (estrazioni <= 0)
        return QStringLiteral("mai");
    // Half of the draws give "1 su 2.0", a single one "1 su 184756".
    const double n = static_cast<double>(Estrazioni) / static_cast<double>(estrazioni);
    // Below 100 a decimal tells 1 in 1.5 from 1 in 2; above, whole draws are enough.
    return QStringLiteral("1 su ") + QString::number(n, 'f', n < 100 ? 1 : 0);
}

TQuoteMedie TProbabilita::QuoteMedie(const TArchivio& archivio) {
    TQuoteMedie medie{};
    for (std::size_t i = 0; i < medie.size(); ++i) {
        TQuotaMedia& m = medie[i];
        m.Punti = PuntiVincenti[i];
        double somma = 0.0;
        for (const TEstrazione& e : archivio.Estrazioni) {
            const TCategoriaQuota& c = e.Quote.Categoria(m.Punti);
            // Draws without winners at this score are left out of both sum and count, so they do
            // not pull the mean down: 10, 20 and a draw with no winners average 15 over two draws.
            if (c.Vincitori > 0) {
                somma += c.Quota;
                ++m.Concorsi;
            }
        }
        // A score never won in the archive gets 0 and so adds nothing to the expected return.
        m.Quota = m.Concorsi > 0 ? somma / m.Concorsi : 0.0;
    }
    return medie;
}

double TProbabilita::RitornoAtteso(const TQuoteMedie& quote) const {
    double ritorno = 0.0;
    // Average winning columns times mean prize, added over the scores: 0.5 × 8 plus 0.25 × 4 gives
    // 5 euro per draw.
    for (const TQuotaMedia& q : quote)
        ritorno += Attese(q.Punti) * q.Quota;
    return ritorno;
}

double TProbabilita::RitornoPerEuro(const TQuoteMedie& quote, double costo) const {
    // A cost of zero or less gives 0 instead of a division.
    return costo > 0 ? RitornoAtteso(quote) / costo : 0.0;
}

QStringList TProbabilita::RigheRitorno(const TQuoteMedie& quote, double costo) const {
    return {QStringLiteral("Ritorno atteso per concorso : € ") + FormattaImporto(RitornoAtteso(quote)),
            QStringLiteral("Costo del sistema : € ") + FormattaImporto(costo),
            QStringLiteral("Ritorno per euro giocato : ") +
                QString::number(RitornoPerEuro(quote, costo), 'f', 4)};
}
