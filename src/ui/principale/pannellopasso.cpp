/*
 * Gives a step's panel its raised frame and a heading bar across the top. The bar is placed by
 * hand, 1 pixel in from the edges and 26 high, and again at each resize.
 */
#include "ui/principale/pannellopasso.h"

#include <QLabel>
#include <QResizeEvent>

TPannelloPasso::TPannelloPasso(const QString& nome, const QString& intestazione, QWidget* parent)
    : QFrame(parent), Barra(new QLabel(intestazione, this)) {
    setObjectName(nome);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAutoFillBackground(true);
    Barra->setObjectName(nome + QStringLiteral("Intestazione"));
    Barra->setIndent(10);
    Barra->setAutoFillBackground(true);
    Barra->setStyleSheet(QStringLiteral(
        "QLabel { color: white; font-weight: bold; font-size: 10pt;"
        " background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #0a3d78, stop:1 #3f8fd2); }"));
    Barra->setGeometry(1, 1, width() - 2, AltezzaIntestazione);
}

QString TPannelloPasso::Intestazione() const {
    return Barra->text();
}

void TPannelloPasso::resizeEvent(QResizeEvent* e) {
    QFrame::resizeEvent(e);
    Barra->setGeometry(1, 1, width() - 2, AltezzaIntestazione);
    // Sent once the bar fits the new width, so a receiver finds it in place.
    emit Ridimensionato();
}
