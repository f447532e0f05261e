/*
 * Creates a TEditNum on `riga` and deletes it on destruction.
 */
#include "listcas.h"

#include "editnum.h"

TListCas::TListCas(QWidget* riga) : FEdit(new TEditNum(riga)) {}

TListCas::~TListCas() {
    delete FEdit;
}
