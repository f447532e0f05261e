/*
 * Puts a toolbar above a page browser and keeps the two in step through signals. Apri turns a
 * topic number into a page address and Cerca turns words into a search address; both pass it to
 * the browser with setSource, so "Indietro" and "Avanti" go through pages and searches alike. The
 * browser reports back when either move becomes possible, and at each change of source
 * PaginaCambiata renews the window title.
 */
#include "ui/servizi/finestraaiuto.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include "ui/servizi/argomentiaiuto.h"
#include "ui/servizi/testoaiuto.h"

TFinestraAiuto::TFinestraAiuto(const QString& cartella, QWidget* genitore)
    : QWidget(genitore, Qt::Window), Pagine(new TTestoAiuto(cartella, this)) {
    setObjectName(QStringLiteral("FinestraAiuto"));
    setWindowTitle(QStringLiteral("Aiuto di Tessara WinForLife"));
    auto* barra = new QToolBar(this);
    barra->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    const auto azione = [this, barra](const QString& testo, const QString& nome, QStyle::StandardPixmap icona,
                                      QKeySequence::StandardKey tasto) {
        QAction* a = barra->addAction(style()->standardIcon(icona), testo);
        a->setObjectName(nome);
        a->setShortcut(tasto);
        return a;
    };
    QAction* sommario = azione(QStringLiteral("Sommario"), QStringLiteral("ComSommario"),
                               QStyle::SP_DirHomeIcon, QKeySequence::UnknownKey);
    // UnknownKey gives the action no shortcut of its own, so Alt+Home is set by hand.
    sommario->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Home));
    Indietro = azione(QStringLiteral("Indietro"), QStringLiteral("ComIndietro"), QStyle::SP_ArrowBack,
                      QKeySequence::Back);
    Avanti = azione(QStringLiteral("Avanti"), QStringLiteral("ComAvanti"), QStyle::SP_ArrowForward,
                    QKeySequence::Forward);
    barra->addSeparator();
    auto* etichetta = new QLabel(QStringLiteral("&Cerca "), this);
    EditCerca = new QLineEdit(this);
    EditCerca->setObjectName(QStringLiteral("EditCerca"));
    EditCerca->setPlaceholderText(QStringLiteral("parole da cercare"));
    EditCerca->setClearButtonEnabled(true);
    EditCerca->setMaximumWidth(260);
    etichetta->setBuddy(EditCerca);
    barra->addWidget(etichetta);
    barra->addWidget(EditCerca);
    QAction* cerca = barra->addAction(QStringLiteral("Trova"));
    cerca->setObjectName(QStringLiteral("ComCerca"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(barra);
    layout->addWidget(Pagine, 1);

    connect(sommario, &QAction::triggered, this, [this] { Apri(AiutoSommario); });
    connect(Indietro, &QAction::triggered, Pagine, &QTextBrowser::backward);
    connect(Avanti, &QAction::triggered, Pagine, &QTextBrowser::forward);
    connect(Pagine, &QTextBrowser::backwardAvailable, Indietro, &QAction::setEnabled);
    connect(Pagine, &QTextBrowser::forwardAvailable, Avanti, &QAction::setEnabled);
    connect(Pagine, &QTextBrowser::sourceChanged, this, &TFinestraAiuto::PaginaCambiata);
    const auto cercaTesto = [this] { Cerca(EditCerca->text()); };
    connect(EditCerca, &QLineEdit::returnPressed, this, cercaTesto);
    connect(cerca, &QAction::triggered, this, cercaTesto);
    // The browser signals availability only once there is a history to move through, so both
    // actions have to start disabled.
    Indietro->setEnabled(false);
    Avanti->setEnabled(false);
    resize(760, 620);
}

void TFinestraAiuto::Apri(int argomento) {
    const QUrl indirizzo = Pagine->IndirizzoArgomento(argomento);
    if (indirizzo.isEmpty()) {
        // Without pages there is still a window that says where they were looked for.
        Pagine->setHtml(
            QStringLiteral("<h1>Aiuto non disponibile</h1><p>Le pagine dell'aiuto non sono state trovate "
                           "nella cartella <b>%1</b>. Reinstallare il programma per ripristinarle.</p>")
                .arg(QDir::toNativeSeparators(Pagine->Cartella()).toHtmlEscaped()));
        return;
    }
    // The whole address is compared, so the same page open at an anchor counts as another source
    // and is set again.
    if (Pagine->source() == indirizzo)
        Pagine->scrollToAnchor(QString());
    else
        Pagine->setSource(indirizzo);
}

void TFinestraAiuto::Cerca(const QString& testo) {
    // The box is written only when the words came from elsewhere; rewriting the user's own text
    // would move the cursor.
    if (EditCerca->text() != testo)
        EditCerca->setText(testo);
    // Outer spaces are dropped and inner runs reduced to one, so "  due   numeri " is searched as
    // "due numeri".
    Pagine->setSource(TTestoAiuto::IndirizzoRicerca(testo.simplified()));
}

// The topic is read back from the file name: a local page "12.html" gives 12. A source that is not
// a local file, or a name that is not a number, gives -1.
int TFinestraAiuto::Argomento() const {
    const QUrl u = Pagine->source();
    if (!u.isLocalFile())
        return -1;
    bool ok = false;
    const int n = QFileInfo(u.toLocalFile()).completeBaseName().toInt(&ok);
    return ok ? n : -1;
}

// A page without a title of its own leaves the plain window title, so the title of the page before
// it does not linger.
void TFinestraAiuto::PaginaCambiata() {
    const QString titolo = Pagine->documentTitle();
    setWindowTitle(titolo.isEmpty() ? QStringLiteral("Aiuto di Tessara WinForLife")
                                    : titolo + QStringLiteral(" - Aiuto di Tessara WinForLife"));
}
