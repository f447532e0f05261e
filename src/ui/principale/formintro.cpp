#include "ui/principale/formintro.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

#include "base/cartelle.h"
#include "base/interazione.h"
#include "base/valoriprocesso.h"

TFormIntro::TFormIntro(QList<TCreaFinestra> finestre, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), Finestre(std::move(finestre)),
      Immagine(new QLabel(this)), Versione(new QLabel(this)) {
    setObjectName(QStringLiteral("FormIntro"));
    setFixedSize(Larghezza, Altezza);
    Immagine->setObjectName(QStringLiteral("Immagine"));
    Immagine->setGeometry(0, 0, Larghezza, Altezza);
    // A picture that cannot be read leaves the window blank.
    const QPixmap picture(TrovaFile(Percorso(CartellaImmaginiProgramma(), QStringLiteral("intro.bmp"))));
    if (!picture.isNull())
        Immagine->setPixmap(picture);
    Versione->setObjectName(QStringLiteral("LabelVersione"));
    Versione->setText(QStringLiteral("Versione ") + VersioneProgramma() +
                      QStringLiteral(" per Windows XP-Windows 10"));
    Versione->setAlignment(Qt::AlignCenter);
    Versione->setGeometry(0, Altezza - 40, Larghezza, 40);
    Versione->setStyleSheet(picture.isNull() ? QStringLiteral("QLabel { font-weight: bold; }")
                                             : QStringLiteral("QLabel { color: white; font-weight: bold; }"));
    if (const QScreen* schermo = screen())
        move(schermo->availableGeometry().center() - rect().center());
    Timer.setSingleShot(true);
    Timer.setInterval(Attesa);
    connect(&Timer, &QTimer::timeout, this, &TFormIntro::CreaFinestre);
}

QString TFormIntro::TestoVersione() const {
    return Versione->text();
}

bool TFormIntro::ImmagineCaricata() const {
    return !Immagine->pixmap().isNull();
}

void TFormIntro::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (Mostrato)
        return;
    Mostrato = true;
    Timer.start();
}

void TFormIntro::CreaFinestre() {
    Timer.stop();
    QWidget* principale = nullptr;
    {
        const TCursoreAttesa attesa;
        try {
            for (const TCreaFinestra& crea : Finestre) {
                QWidget* finestra = crea();
                if (finestra == nullptr)
                    throw std::runtime_error("finestra non creata");
                if (principale == nullptr)
                    principale = finestra;
            }
        } catch (...) {
            principale = nullptr;
        }
    }
    if (principale == nullptr) {
        Interazione().Messaggio(QStringLiteral("Errore durante l'avvio del programma"),
                                TTipoMessaggio::Errore);
        emit Fallito();
        QCoreApplication::exit(1);
        return;
    }
    principale->showMaximized();
    hide();
    emit Completato(principale);
    deleteLater();
}
