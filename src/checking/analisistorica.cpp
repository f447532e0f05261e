#include "analisistorica.h"

void TAnalisiStorica::Azzera() {
    ConcorsiUtili = 0;
    ConcorsiScartati = 0;
    Freq = {};
    FreqRit = {};
    Vincite = {};
    Righe.clear();
}

bool TAnalisiStorica::Elabora(const TArchivio& archivio, std::span<const TMaschera> colonne, bool dettaglio,
                              const TProgresso& progresso) {
    Azzera();
    NumeroColonne = static_cast<std::int32_t>(colonne.size());
    Piani.Imposta(colonne);
    const auto totale = static_cast<std::int32_t>(archivio.Estrazioni.size());
    if (dettaglio)
        Righe.reserve(archivio.Estrazioni.size());

    std::int32_t fatti = 0;
    for (const TEstrazione& estrazione : archivio.Estrazioni) {
        if (progresso && !progresso(fatti, totale))
            return false;
        ++fatti;
        if (!estrazione.Valida()) {
            ++ConcorsiScartati;
            continue;
        }
        ++ConcorsiUtili;

        TConteggi conteggi;
        Piani.Conta(estrazione.Comb, conteggi);

        TRigaConcorso riga;
        for (std::size_t p = 0; p < 11; ++p) {
            const bool uscito = conteggi[p] > 0;
            Freq[p].Uscito = uscito;
            FreqRit[p].Uscito = uscito;
            if (uscito) {
                ++Freq[p].Concorsi;
                FreqRit[p].NumVincite += conteggi[p];
                FreqRit[p].RitAtt = 0;
            } else {
                ++FreqRit[p].RitAtt;
                if (FreqRit[p].RitAtt > FreqRit[p].RitMax)
                    FreqRit[p].RitMax = FreqRit[p].RitAtt;
            }
        }
        for (int p : PuntiPremiati) {
            const auto i = static_cast<std::size_t>(p);
            const double vincita = conteggi[i] * estrazione.Quote.Categoria(p).Quota;
            Vincite.PerPunti[i] += vincita;
            Vincite.Totale += vincita;
            riga.Vincite[i] = vincita;
        }
        if (dettaglio) {
            riga.Numero = estrazione.Numero;
            riga.Anno = estrazione.Anno();
            riga.Conteggi = conteggi;
            Righe.push_back(riga);
        }
    }
    return true;
}

QString TAnalisiStorica::TestoFrequenza(int punti) const {
    const std::int32_t concorsi = Freq[static_cast<std::size_t>(punti)].Concorsi;
    if (concorsi < 1)
        return QStringLiteral("0");
    return QString::number(static_cast<double>(ConcorsiUtili) / concorsi, 'f', 2);
}

QString TAnalisiStorica::TestoIC(int punti) const {
    if (ConcorsiUtili < 1)
        return QStringLiteral("0");
    const auto p = static_cast<std::size_t>(punti);
    return QString::number(static_cast<double>(Freq[p].Concorsi) / ConcorsiUtili * FreqRit[p].RitAtt, 'f', 2);
}

QStringList TAnalisiStorica::RigaSommario(int punti, const std::function<QString(double)>& importo) const {
    const auto p = static_cast<std::size_t>(punti);
    const bool senzaPremio = punti >= 4 && punti <= 6;
    return {u'"' + QString::number(punti) + u'"',
            QString::number(FreqRit[p].NumVincite),
            senzaPremio ? QString() : importo(Vincite.PerPunti[p]),
            TestoFrequenza(punti),
            QString::number(FreqRit[p].RitAtt),
            QString::number(FreqRit[p].RitMax),
            TestoIC(punti)};
}

bool TAnalisiStorica::RitardoEvidenziato(int punti) const {
    const QString ic = TestoIC(punti);
    return !ic.isEmpty() && ic[0] >= u'1' && ic[0] <= u'9';
}
