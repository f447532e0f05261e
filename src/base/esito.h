#pragma once

#include <QString>

// The outcome of an operation that can fail: success, or the reason it failed, which the caller
// puts into the message the user sees.
struct TEsito {
    bool Ok = false;
    QString Errore;

    explicit operator bool() const { return Ok; }
    static TEsito Riuscito() { return {true, {}}; }
    static TEsito Fallito(const QString& errore) { return {false, errore}; }
};
