#pragma once

#include <QPicture>

class QPainter;

// The playslip form as the program draws it: the outline, the 20 number boxes of every column
// position, the stake boxes, the subscription boxes and the caption area, each where the factory
// calibration puts its mark. It carries no maker's name or mark: it only shows where the boxes of
// a real playslip are, so that the marks can be lined up against it on the screen, and a sheet
// printed with it and the test marks can be held against a real playslip in the light.
class TModuloSchedina {
public:
    // Draws the form of kind `tipo` (1..4) on `p`, whose user units must be millimetres of the
    // page. `carta`: for plain paper, outlines only and no fill.
    static void Disegna(QPainter& p, int tipo, bool carta = false);
    // The form as a picture in recorded dots, to lie under the pages of a preview.
    static QPicture Registra(int tipo);
    // A few lines beside the form on the test sheet: what it is and how to use it.
    static void DisegnaIstruzioni(QPainter& p, int tipo);
};
