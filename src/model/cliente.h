#pragma once

#include <QString>

class TLettoreBinario;
class TScrittoreBinario;

// One participant or customer: four texts of at most 80 characters.
class TCliente {
public:
    static constexpr int LunghezzaCampo = 80;
    static constexpr int DimensioneFile = 4 * (1 + LunghezzaCampo); // 324

    TCliente() = default;
    // Longer texts are cut to 80 characters.
    TCliente(const QString& nome, const QString& indirizzo, const QString& telefono, const QString& note);

    QString Nome;
    QString Indirizzo;
    QString Telefono;
    QString Note;

    // The 324-byte record of the participant block; on disk the telephone comes before the address.
    // Carica changes nothing unless the whole record was read.
    void Salva(TScrittoreBinario& w) const;
    bool Carica(TLettoreBinario& r);

    bool operator==(const TCliente&) const = default;
};
