/*
 * Finds, loads and draws logo pictures, with a null image as the one sign of failure at every
 * stage. StampaLogo asks ImmagineLogo for the colour or grey picture, turns it if needed and
 * stretches it onto the printer object's active canvas.
 */
#include "printing/logostampa.h"

#include <QFileInfo>
#include <QTransform>

#include "base/cartelle.h"
#include "model/logoprospetto.h"
#include "printing/mmprinter.h"

QColor ColoreWindows(qint32 bbggrr) {
    return QColor(bbggrr & 0xFF, (bbggrr >> 8) & 0xFF, (bbggrr >> 16) & 0xFF);
}

QImage LeggiImmagine(const QString& percorso) {
    if (percorso.isEmpty())
        return {};
    const QString trovato = TrovaFile(percorso);
    if (!QFileInfo(trovato).isFile())
        return {};
    return QImage(trovato);
}

QImage ImmagineBiancoNero(const QString& percorso) {
    if (percorso.size() >= 4) {
        QString bn = percorso;
        // The insertion point counts four characters from the end, so the name must close with a
        // dot and three letters: "logo.bmp" becomes "logoBN.bmp".
        bn.insert(bn.size() - 4, QStringLiteral("BN"));
        const QImage variante = LeggiImmagine(bn);
        if (!variante.isNull())
            return variante;
    }
    const QImage immagine = LeggiImmagine(percorso);
    // Grey keeps the picture readable where a one-bit conversion would leave a blot.
    return immagine.isNull() ? immagine : immagine.convertToFormat(QImage::Format_Grayscale8);
}

QImage ImmagineLogo(const TLogoProspetto& logo, bool colore) {
    if (logo.NessunLogo || logo.SoloTesto())
        return {};
    const QString percorso = logo.FileImmagine();
    return colore ? LeggiImmagine(percorso) : ImmagineBiancoNero(percorso);
}

bool StampaLogo(const TLogoProspetto& logo, bool colore, TmmPrinter& prn, int verso, bool diritto,
                double altezza, double larghezza, double top, double left) {
    QImage immagine = ImmagineLogo(logo, colore);
    if (immagine.isNull())
        return false;
    // The turn comes before the stretching, so width and height describe the rectangle on the
    // page, not the upright picture.
    if (!diritto)
        immagine = immagine.transformed(QTransform().rotate(verso == 0 ? -90 : 90));
    prn.Canvas().drawImage(prn.RettangoloDots(left, top, larghezza, altezza), immagine);
    return true;
}
