/*
 * Holds the picture twice, as an image for callers to read and as a pixmap for fast painting;
 * Carica replaces both together.
 */
#include "ui/principale/sfondoaffiancato.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPaintEvent>
#include <QPainter>

TSfondoAffiancato::TSfondoAffiancato(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Sfondo"));
    setAutoFillBackground(true);
}

bool TSfondoAffiancato::Carica(const QString& file) {
    QImageReader lettore(file);
    // A missing file, a directory or undecodable data gives a null image, so a failed load also
    // removes the earlier picture.
    Bmp = QFileInfo(file).isFile() ? lettore.read() : QImage();
    Tessera = Bmp.isNull() ? QPixmap() : QPixmap::fromImage(Bmp);
    update();
    return !Bmp.isNull();
}

// A null pixmap has width 0, leaving just the filled background. With a tile 100 pixels wide,
// damage starting at x = 250 begins 50 pixels into a tile.
void TSfondoAffiancato::paintEvent(QPaintEvent* e) {
    if (Tessera.width() <= 0)
        return;
    QPainter p(this);
    // Tiles start at the top-left corner, so only the damaged part needs painting.
    p.drawTiledPixmap(e->rect(), Tessera, e->rect().topLeft());
}

void TSfondoAffiancato::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    emit Ridimensionato();
}
