/*
 * Shows how far a long analysis has come and lets the user stop it. The caller runs Inizializza
 * once, then Aggiorna at each step, and reads Cancelled after it; the window itself stops nothing.
 */
#include "ui/spoglio/frmanalprogress.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

TFrmAnalProgress::TFrmAnalProgress(QWidget* genitore) : QDialog(genitore) {
    setObjectName(QStringLiteral("FrmAnalProgress"));
    setWindowTitle(QStringLiteral("Analisi dell'archivio in corso..."));
    auto* strati = new QVBoxLayout(this);
    Gauge = new QProgressBar(this);
    Gauge->setObjectName(QStringLiteral("Gauge"));
    Gauge->setRange(0, 100);
    Gauge->setMinimumWidth(320);
    strati->addWidget(Gauge);
    auto* annulla = new QPushButton(QStringLiteral("Annulla"), this);
    annulla->setObjectName(QStringLiteral("BtnAnnulla"));
    strati->addWidget(annulla, 0, Qt::AlignHCenter);
    connect(annulla, &QPushButton::clicked, this, &TFrmAnalProgress::reject);
}

void TFrmAnalProgress::Inizializza(int mult, int estrazioni) {
    Cancelled = false;
    ColonneEsaminate = 0;
    setWindowTitle(QStringLiteral("Analisi dell'archivio in corso..."));
    ColonneIniz = mult * estrazioni;
    Gauge->setValue(0);
}

int TFrmAnalProgress::Percentuale() const {
    return Gauge->value();
}

void TFrmAnalProgress::Aggiorna() {
    QCoreApplication::processEvents();
    ++ColonneEsaminate;
    // With no steps expected, as for an empty archive, there is no percentage to divide out.
    if (ColonneIniz <= 0)
        return;
    // With 200 steps, the sixth gives 3 percent, which exceeds 0 + 2 and moves the gauge.
    const int percento = static_cast<int>(static_cast<double>(ColonneEsaminate) / ColonneIniz * 100.0);
    if (percento > Gauge->value() + 2)
        Gauge->setValue(std::min(percento, 100));
}

void TFrmAnalProgress::reject() {
    // Stays set until the next Inizializza.
    Cancelled = true;
    QDialog::reject();
}
