/*
 * Builds the whole about box in one constructor: picture, bold version line, licence notes and Ok
 * button, stacked from top to bottom in the order they join the layout. The constructor holds the
 * widgets only in local pointers, since they are children of the dialog and are destroyed with it.
 */
#include "ui/principale/formabout.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/cartelle.h"
#include "base/valoriprocesso.h"

TFormAbout::TFormAbout(QWidget* genitore) : QDialog(genitore) {
    setObjectName(QStringLiteral("FormAbout"));
    setWindowTitle(QStringLiteral("About"));
    auto* strati = new QVBoxLayout(this);

    auto* immagine = new QLabel(this);
    immagine->setObjectName(QStringLiteral("Immagine"));
    // A missing splash picture leaves the space empty, as on the splash window.
    const QPixmap intro(TrovaFile(Percorso(CartellaImmaginiProgramma(), QStringLiteral("intro.bmp"))));
    if (!intro.isNull())
        immagine->setPixmap(intro);
    strati->addWidget(immagine, 0, Qt::AlignHCenter);

    auto* versione =
        new QLabel(QStringLiteral("Versione ") + VersioneProgramma() + QStringLiteral(" per Linux"), this);
    versione->setObjectName(QStringLiteral("Versione"));
    // font() gives read-only access, so a copy is made bold and set back; family and size stay as
    // they were.
    QFont grassetto = versione->font();
    grassetto.setBold(true);
    versione->setFont(grassetto);
    strati->addWidget(versione, 0, Qt::AlignHCenter);

    auto* testo = new QLabel(this);
    testo->setObjectName(QStringLiteral("Informazioni"));
    testo->setTextFormat(Qt::RichText);
    testo->setWordWrap(true);
    // qVersion() reports the Qt library loaded at run time, which can differ from the one compiled
    // against; it fills %1, the only placeholder in the text.
    testo->setText(
        QStringLiteral(
            "<p><b>Valdoria</b> &mdash; Tessara WinForLife<br>"
            "Programma proprietario: tutti i diritti riservati. L'uso è concesso al titolare della "
            "licenza d'uso acquistata presso Valdoria o un suo rivenditore.</p>"
            "<p>Costruito con:</p>"
            "<ul>"
            "<li>Qt %1 &mdash; GNU LGPL 3.0</li>"
            "<li>QtKeychain &mdash; licenza BSD a 3 clausole</li>"
            "<li>libxlsxwriter &mdash; licenza BSD a 2 clausole</li>"
            "<li>SQLite &mdash; pubblico dominio</li>"
            "<li>Caratteri Liberation &mdash; SIL Open Font License 1.1; caratteri DejaVu &mdash; licenza "
            "Bitstream Vera</li>"
            "</ul>")
            .arg(QString::fromLatin1(qVersion())));
    strati->addWidget(testo);

    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    pulsanti->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Ok"));
    connect(pulsanti, &QDialogButtonBox::accepted, this, &QDialog::accept);
    strati->addWidget(pulsanti);
    // With the width fixed, the word-wrapped notes break their lines to fit it, and only the
    // height is left to the layout.
    setFixedWidth(560);
}
