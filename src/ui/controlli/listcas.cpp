#include "controlli/listcas.h"

#include "controlli/editnum.h"

TListCas::TListCas(QWidget* riga) : FEdit(new TEditNum(riga)) {}

TListCas::~TListCas() {
    delete FEdit;
}
