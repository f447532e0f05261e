#pragma once

#include "archive/archivio.h"

// The rules of the archive maintenance window, apart from the window: which draw the year jumps
// land on, what counts as a duplicate, and how draws are added and removed. `Current` is the list
// position of the draw on screen, -1 while the archive is empty.
class TManutenzioneArchivio {
public:
    explicit TManutenzioneArchivio(TArchivio& archivio);

    TArchivio& Archivio;
    int Current = -1;

    int Ultima() const { return static_cast<int>(Archivio.Estrazioni.size()) - 1; }

    // The latest earlier draw of the previous year whose number does not exceed the current one,
    // or the first draw.
    int AnnoIndietro() const;
    // The first draw of the next year whose number is at least the current one (looked for from
    // the second position), or the last draw.
    int AnnoAvanti() const;

    // True when a draw at a position other than `pos` has the number `numero` on the same day as
    // `data`. Draw numbers are unique within a day whatever the hour, so the hour takes no part.
    bool Esiste(TDate data, int numero, int pos) const;

    // Appends the draw that follows the last one: numbered after it, an hour after it (draws run
    // hourly from 8:00 to 22:00, so after 22:00 comes 8:00 of the next day; today at 08:00 for an
    // empty archive), with no numbers, Numerone 20 and an empty prize table, and makes it current.
    // Returns the number meant for it, which may exceed the 16 bits a draw holds (the window shows
    // it and refuses to store it).
    int Aggiungi();
    static TDate DataSuccessiva(TDate ultima);
    // Moves the current draw, just stored by hand, to its place in date and hour order (after the
    // draws of the same date and hour) when it is out of order with its neighbours, so the last
    // draw stays the most recent; Current follows it.
    void Riordina();
    // Removes the current draw; the position moves back when it lay beyond the new end.
    void Elimina();
};
