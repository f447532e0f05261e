#pragma once

// Keeps a window's handlers quiet while the window itself fills its controls: the switch they
// test (ChangeEnabled) is false for the guard's lifetime and gets its earlier value back after,
// so guards may nest.
class TBloccoModifiche {
public:
    explicit TBloccoModifiche(bool& abilitato) : Abilitato(abilitato), Prima(abilitato) { Abilitato = false; }
    ~TBloccoModifiche() { Abilitato = Prima; }
    TBloccoModifiche(const TBloccoModifiche&) = delete;
    TBloccoModifiche& operator=(const TBloccoModifiche&) = delete;

private:
    bool& Abilitato;
    bool Prima;
};
