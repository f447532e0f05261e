#pragma once

#include <QImage>
#include <QList>
#include <QString>

// The program's icon: a green tile holding a white playslip whose boxes carry a few red marks.
// The same figure is drawn as a PNG at each size of the icon theme and written as an SVG for the
// scalable size, so every size shows the same picture. Small sizes draw fewer, larger boxes so the
// marks stay visible at 16 pixels.

inline const QList<int> LatiIcona = {16, 22, 24, 32, 48, 64, 128, 256};

// The icon at `lato` x `lato` pixels, transparent outside the tile.
QImage ImmagineIcona(int lato);

// The scalable icon as SVG text (a 256-unit square).
QString IconaSvg();

// Writes "<lato>x<lato>/apps/<nome>.png" for every size and "scalable/apps/<nome>.svg" under
// `cartella` (the layout of an icon theme); false with the reason.
bool GeneraIcone(const QString& cartella, const QString& nome, QString& errore);
