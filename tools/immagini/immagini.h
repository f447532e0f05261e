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

inline constexpr int LatoLogo = 128;

// The product's own mark for the summary sheet, "LogoWFL.bmp", in colour or in black and white.
QImage ImmagineLogoProdotto(bool biancoNero);
// The picture of a draw printed where a system has no logo, "estrazione.bmp".
QImage ImmagineEstrazione(bool biancoNero);
// Zodiac sign 1..12 ("Ariete".."Pesci") in picture set 1..3; the sets differ in style. The
// black-and-white picture of the night set is drawn light, so a print is not a black square.
QImage ImmagineSegno(int serie, int segno, bool biancoNero = false);
// The invented football clubs whose badges ship with the program, and one badge by index.
QStringList NomiSquadre();
QImage ImmagineSquadra(int indice, bool biancoNero);
// The other logos: names and pictures.
QStringList NomiAltriLoghi();
QImage ImmagineAltroLogo(int indice, bool biancoNero);

// Writes "intro.bmp", the product logo and the draw picture into `cartella`, the tiles into its
// "Sfondi", the zodiac sets into "Segni Zodiacali/Tipo1..3", the badges into "Loghi Squadre" and
// the other logos into "Altri Loghi" (each with its black-and-white "BN" variant); false with the
// reason.
bool GeneraImmagini(const QString& cartella, QString& errore);
