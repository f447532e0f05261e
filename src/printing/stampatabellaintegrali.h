#pragma once

class TmmPrinter;

// The printed table of integral systems ("Tabella delle vincite relative ai sistemi integrali"):
// one framed row for each length 6..21 under a two-level header (drawn numbers, then points),
// with a rule under the row of 20. Draws one A4 portrait page on the printer's active surface.
void StampaTabellaIntegrali(TmmPrinter& stampante);
