#pragma once

#include <QColor>
#include <QImage>
#include <QString>

class TLogoProspetto;
class TmmPrinter;

// A colour of the settings (0x00BBGGRR) as Qt takes it.
QColor ColoreWindows(qint32 bbggrr);

// A picture file, found whatever the letter case of its name; a null image when it cannot be read.
QImage LeggiImmagine(const QString& percorso);
// The picture in black and white: its "BN" variant (the name with "BN" before ".bmp") when there is
// one, else the picture itself turned grey.
QImage ImmagineBiancoNero(const QString& percorso);

// The logo's picture as it prints: in colour, or in black and white as above. Null when the logo has
// no picture file or the file cannot be read.
QImage ImmagineLogo(const TLogoProspetto& logo, bool colore);

// Draws the logo's picture stretched into the rectangle (left, top, width, height) in mm; not
// upright, it is first turned a quarter turn, counter-clockwise for `verso` 0 and clockwise
// otherwise. False, with nothing drawn, when there is no picture to draw.
bool StampaLogo(const TLogoProspetto& logo, bool colore, TmmPrinter& prn, int verso, bool diritto,
                double altezza, double larghezza, double top, double left);
