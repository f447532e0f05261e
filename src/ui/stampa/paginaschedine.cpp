#include "stampa/paginaschedine.h"

#include <QVBoxLayout>

#include "contesto.h"
#include "gestorelistacolonne.h"
#include "stampa/gruppostampante.h"

TPaginaSchedine::TPaginaSchedine(TContestoProcesso& contesto, TGruppoStampante& stampante,
                                 T_GestoreListaColonne& colonne, QWidget* genitore)
    : QWidget(genitore), Contesto(contesto), Stampante(stampante), Colonne(colonne) {
    new QVBoxLayout(this);
}

void TPaginaSchedine::Prepara() {}
