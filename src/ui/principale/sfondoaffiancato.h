#pragma once

#include <QImage>
#include <QWidget>

// The main window's client area: the background picture repeated tile by tile from the top-left
// corner. Without a picture the window colour shows.
class TSfondoAffiancato : public QWidget {
    Q_OBJECT
public:
    explicit TSfondoAffiancato(QWidget* parent = nullptr);

    // Loads the picture; false (and no picture) when the file cannot be read.
    bool Carica(const QString& file);
    const QImage& Immagine() const { return Bmp; }

signals:
    void Ridimensionato();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QImage Bmp;
    QPixmap Tessera;
};
