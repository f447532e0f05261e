#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// The pictures the program ships: the splash picture and the background tiles of the main window.
// Every picture is drawn from fixed numbers only, so two runs give the same files.

inline constexpr int LarghezzaIntro = 514;
inline constexpr int AltezzaIntro = 324;
inline constexpr int LatoSfondo = 128;

// The splash picture, "intro.bmp". The lowest band is left quiet: the splash writes the version there.
QImage ImmagineIntro();

// The file names of the background tiles, in the order the settings name them.
QStringList NomiSfondi();
// One background tile by its file name; a null image for an unknown name. Tiles repeat seamlessly.
QImage ImmagineSfondo(const QString& nome);

// Writes "intro.bmp" into `cartella` and the tiles into its "Sfondi"; false with the reason.
bool GeneraImmagini(const QString& cartella, QString& errore);
