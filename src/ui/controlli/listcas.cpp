/*
 * Deletes the box itself, so the holder must go before the row, which deletes its children too.
 */
#include "ui/controlli/listcas.h"

#include "ui/controlli/editnum.h"

TListCas::TListCas(QWidget* riga) : FEdit(new TEditNum(riga)) {}

TListCas::~TListCas() {
    delete FEdit;
}
