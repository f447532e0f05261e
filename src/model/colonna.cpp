/*
 * Converts entries between zero-terminated columns, counted combinations whose numbers start at
 * index 1, text and bit masks. The column readers here stop at the first 0, so a number standing
 * after a zero is ignored.
 */
#include "model/colonna.h"

int LunghezzaColonna(const T_Colonna& col) {
    for (int i = 0; i < 14; ++i)
        if (col[static_cast<std::size_t>(i)] == 0)
            return i;
    return 14;
}

void OrdinaColonna(T_Colonna& col) {
    const int n = LunghezzaColonna(col);
    for (int i = 0; i < n - 1; ++i) {
        int m = i;
        // Only the n numbers before the first zero take part, so the closing zeros stay at the
        // end. Among equal numbers the last one is picked.
        for (int j = i + 1; j < n; ++j)
            if (col[static_cast<std::size_t>(j)] <= col[static_cast<std::size_t>(m)])
                m = j;
        if (m != i)
            std::swap(col[static_cast<std::size_t>(i)], col[static_cast<std::size_t>(m)]);
    }
}

// For 3 and 12 with allinea the result is " 3 12 ", closing blank included.
QString TestoColonna(const T_Colonna& col, bool allinea) {
    QString testo;
    for (int i = 0; i < 14 && col[static_cast<std::size_t>(i)] != 0; ++i) {
        const int v = col[static_cast<std::size_t>(i)];
        if (allinea && v < 10)
            testo += u' ';
        testo += QString::number(v);
        if (i < 13)
            testo += u' ';
    }
    return testo;
}

T_Colonna CombinazioneInColonna(const TCombinazione& comb) {
    T_Colonna col{};
    // Numbers past the fourteenth are dropped and unused positions stay 0, the end mark. Each
    // number must fit in 8 bits.
    for (int i = 1; i <= comb.NumeroDiNumeri && i <= 14; ++i)
        col[static_cast<std::size_t>(i - 1)] =
            static_cast<std::uint8_t>(comb.Numeri[static_cast<std::size_t>(i)]);
    return col;
}

T_Colonna10 CombinazioneInColonna10(const TCombinazione& comb) {
    T_Colonna10 col{};
    for (int i = 1; i <= comb.NumeroDiNumeri && i <= 10; ++i)
        col[static_cast<std::size_t>(i - 1)] =
            static_cast<std::uint8_t>(comb.Numeri[static_cast<std::size_t>(i)]);
    return col;
}

void ColonnaInCombinazione(const T_Colonna& col, TCombinazione& comb) {
    // Only the count is reset: positions beyond the new count keep their old contents.
    comb.NumeroDiNumeri = 0;
    for (int i = 0; i < 14 && col[static_cast<std::size_t>(i)] != 0; ++i)
        comb.Numeri[static_cast<std::size_t>(++comb.NumeroDiNumeri)] = col[static_cast<std::size_t>(i)];
}

T_Colonna Colonna10InColonna(const T_Colonna10& col) {
    T_Colonna c{};
    std::copy(col.begin(), col.end(), c.begin());
    return c;
}

std::uint32_t MascheraColonna(const T_Colonna& col) {
    std::uint32_t m = 0;
    for (std::uint8_t n : col) {
        if (n == 0)
            break;
        // A number above 20 is skipped without ending the scan. The numbers 1, 3 and 20 give 2 + 8
        // + 1048576 = 1048586.
        if (n <= 20)
            m |= std::uint32_t{1} << n;
    }
    return m;
}
