/*
 * Builds the maps x -> a*x + b modulo n on the first n points, leaving the last `Fisse` points
 * still, and stores each as three tables of 256 masks, one per byte, so a whole set is mapped by
 * combining three lookups.
 */
#include "gruppociclico.h"

#include <numeric>

QString TGruppoCiclico::Errore(int punti, const TSceltaGruppo& scelta) {
    const int n = punti - scelta.Fisse;
    if (scelta.Fisse < 0 || scelta.Fisse > 4)
        return QStringLiteral("i punti fissi vanno da 0 a 4");
    if (n < 2 || punti > 24)
        return QStringLiteral("troppo pochi punti per il gruppo");
    // A common factor would merge points: with n = 10 and a = 2, both 0 and 5 go to 0.
    if (scelta.Moltiplicatore < 1 || scelta.Moltiplicatore >= n || std::gcd(scelta.Moltiplicatore, n) != 1)
        return QStringLiteral("il moltiplicatore va da 1 a %1 e deve essere primo con %1").arg(n - 1);
    return {};
}

TGruppoCiclico::TGruppoCiclico(int punti, const TSceltaGruppo& scelta) {
    if (!Errore(punti, scelta).isEmpty())
        return;
    const int n = punti - scelta.Fisse;
    // The powers of a until they come back to 1: with the shifts they make the group.
    std::vector<int> potenze{1};
    // With n = 7 and a = 2 the powers are 1, 2, 4, and the 7 shifts make 21 maps.
    for (int p = scelta.Moltiplicatore % n; p != 1; p = p * scelta.Moltiplicatore % n)
        potenze.push_back(p);
    for (const int a : potenze)
        for (int b = 0; b < n; ++b) {
            std::array<std::uint32_t, 3 * 256> tabella{};
            for (int x = 0; x < punti; ++x) {
                const int immagine = x < n ? (a * x + b) % n : x;
                const int byte = x / 8;
                const std::uint32_t bit = 1u << (x % 8);
                for (std::uint32_t valore = 0; valore < 256; ++valore)
                    if (valore & bit)
                        tabella[static_cast<std::size_t>(byte * 256) + valore] |= 1u << immagine;
            }
            Tabelle.push_back(tabella);
        }
}
