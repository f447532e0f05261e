#pragma once

#include <cstdint>
#include <vector>

// A set of the indices 0..n-1 that adds, removes and draws a member in constant time: the members
// in a list (a removed one leaves its place to the last) and per index its place, -1 when absent.
class TInsiemeIndici {
public:
    // Empty, or holding every index in increasing order when `pieno`.
    void Azzera(std::size_t n, bool pieno) {
        Membri.clear();
        Posto.assign(n, -1);
        if (pieno)
            for (std::size_t i = 0; i < n; ++i)
                Aggiungi(static_cast<std::int32_t>(i));
    }
    void Aggiungi(std::int32_t i) {
        Posto[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(Membri.size());
        Membri.push_back(i);
    }
    void Togli(std::int32_t i) {
        const std::int32_t posto = Posto[static_cast<std::size_t>(i)];
        const std::int32_t ultimo = Membri.back();
        Membri[static_cast<std::size_t>(posto)] = ultimo;
        Posto[static_cast<std::size_t>(ultimo)] = posto;
        Membri.pop_back();
        Posto[static_cast<std::size_t>(i)] = -1;
    }
    bool Contiene(std::int32_t i) const { return Posto[static_cast<std::size_t>(i)] >= 0; }

    bool empty() const { return Membri.empty(); }
    std::size_t size() const { return Membri.size(); }
    std::int32_t operator[](std::size_t posto) const { return Membri[posto]; }
    const std::vector<std::int32_t>& Elementi() const { return Membri; }
    auto begin() const { return Membri.begin(); }
    auto end() const { return Membri.end(); }

private:
    std::vector<std::int32_t> Membri;
    std::vector<std::int32_t> Posto;
};
