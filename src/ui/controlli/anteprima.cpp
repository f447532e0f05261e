/*
 * Shows a recorded print job page by page and sends the same recording to a printer or a PDF.
 * Corrente, counted from 0, is the single source for the page shown: buttons, keys and the spin
 * box go through VaiAPagina(), which updates the controls and then redraws. The zoom lives in the
 * combo's current entry, which Scala() turns into a factor and Ridisegna() uses to render the
 * page. The fitted zooms depend on the viewport, so showing or resizing the window redraws them.
 */
#include "ui/controlli/anteprima.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>

#include "base/interazione.h"
#include "printing/scritturapdf.h"
#include "ui/controlli/sceltafile.h"

namespace {
// The combo lists these after its two fitted entries, so entry v stands for Percentuali[v - 2].
// Scala() and the + and - keys depend on that offset of 2.
const QList<int> Percentuali = {25, 50, 75, 100, 150, 200, 300};
constexpr int Margine = 12; // grey border around the page
} // namespace

// Pages are copied into a member, while the printer is kept as a bare pointer. Widgets are created
// first, signals connected next, and the first drawing comes last because it needs them all.
TAnteprima::TAnteprima(const TRegistratorePagine& pagine, const QString& titolo, QPrinter* stampante,
                       QWidget* genitore)
    : QDialog(genitore), Pagine(pagine), StampanteScelta(stampante) {
    setObjectName(QStringLiteral("Anteprima"));
    setWindowTitle(titolo.isEmpty() ? QStringLiteral("Anteprima di stampa") : titolo);
    setWindowFlag(Qt::WindowMaximizeButtonHint);

    const auto pulsante = [this](const QString& nome, const QString& testo, const QString& suggerimento) {
        auto* b = new QPushButton(testo, this);
        b->setObjectName(nome);
        b->setToolTip(suggerimento);
        // In a QDialog, Enter would otherwise press an auto-default button; here it can confirm a
        // page typed in the spin box without also starting a command.
        b->setAutoDefault(false);
        return b;
    };
    BtnPrima =
        pulsante(QStringLiteral("BtnPrima"), QStringLiteral("|<"), QStringLiteral("Prima pagina (Home)"));
    BtnPrecedente = pulsante(QStringLiteral("BtnPrecedente"), QStringLiteral("<"),
                             QStringLiteral("Pagina precedente (PgSu)"));
    BtnSuccessiva = pulsante(QStringLiteral("BtnSuccessiva"), QStringLiteral(">"),
                             QStringLiteral("Pagina successiva (PgGiù)"));
    BtnUltima =
        pulsante(QStringLiteral("BtnUltima"), QStringLiteral(">|"), QStringLiteral("Ultima pagina (Fine)"));
    SpinPagina = new QSpinBox(this);
    SpinPagina->setObjectName(QStringLiteral("SpinPagina"));
    // The spin box counts from 1 and Corrente from 0. The qMax keeps the range valid for a job
    // with no pages.
    SpinPagina->setRange(1, qMax(1, Pagine.NumeroPagine()));
    // A long job keeps only its first pages for the preview: the count says how many it has.
    QString totale = QStringLiteral("di ") + QString::number(Pagine.NumeroPagine());
    if (Pagine.Troncato())
        totale += QStringLiteral(" (prime pagine di ") + QString::number(Pagine.PagineTotali()) + u')';
    Totale = new QLabel(totale, this);
    Totale->setObjectName(QStringLiteral("Totale"));
    ComboZoom = new QComboBox(this);
    ComboZoom->setObjectName(QStringLiteral("ComboZoom"));
    // These two entries must stay first and in this order, matching AdattaLarghezza = 0 and
    // PaginaIntera = 1. The first item added becomes current, so the preview opens fitted to the
    // width.
    ComboZoom->addItem(QStringLiteral("Adatta alla larghezza"));
    ComboZoom->addItem(QStringLiteral("Pagina intera"));
    for (int p : Percentuali)
        ComboZoom->addItem(QString::number(p) + u'%');
    CheckModulo = new QCheckBox(QStringLiteral("Mostra il &modulo"), this);
    CheckModulo->setObjectName(QStringLiteral("CheckModulo"));
    CheckModulo->setToolTip(
        QStringLiteral("Mostra sotto i segni le caselle della schedina; il modulo non viene stampato"));
    // Without a form image the box is hidden and stays unticked, so Ridisegna() keeps asking for
    // the page without a form.
    CheckModulo->setVisible(!Pagine.Modulo.isNull());
    auto* btnStampa = pulsante(QStringLiteral("BtnStampa"), QStringLiteral("&Stampa..."), QString());
    auto* btnPdf = pulsante(QStringLiteral("BtnSalvaPdf"), QStringLiteral("Salva in &PDF..."), QString());
    auto* btnChiudi = pulsante(QStringLiteral("BtnChiudi"), QStringLiteral("&Chiudi"), QString());

    auto* barra = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{BtnPrima, BtnPrecedente, SpinPagina, Totale,
                                                      BtnSuccessiva, BtnUltima})
        barra->addWidget(w);
    barra->addSpacing(16);
    barra->addWidget(new QLabel(QStringLiteral("Zoom"), this));
    barra->addWidget(ComboZoom);
    barra->addSpacing(16);
    barra->addWidget(CheckModulo);
    barra->addStretch();
    barra->addWidget(btnStampa);
    barra->addWidget(btnPdf);
    barra->addWidget(btnChiudi);

    Pagina = new QLabel(this);
    Pagina->setObjectName(QStringLiteral("Pagina"));
    Pagina->setAlignment(Qt::AlignCenter);
    Area = new QScrollArea(this);
    Area->setObjectName(QStringLiteral("Area"));
    Area->setBackgroundRole(QPalette::Dark);
    Area->setAlignment(Qt::AlignCenter);
    Area->setWidget(Pagina);
    // The label keeps the size that Ridisegna() gives it, and the area scrolls when that exceeds
    // the viewport.
    Area->setWidgetResizable(false);
    // A focused scroll area would take the paging keys for scrolling; without focus it leaves them
    // to keyPressEvent().
    Area->setFocusPolicy(Qt::NoFocus);
    // A fixed scroll bar keeps "fit width" from changing the width it fits.
    Area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(barra);
    layout->addWidget(Area, 1);

    // Connected after the controls are filled: setting the spin range and adding the first combo
    // item change their values, and a slot run at that point would use Pagina and Area before they
    // exist. The page slots may pass an index out of range, because VaiAPagina() clamps it.
    connect(BtnPrima, &QPushButton::clicked, this, [this] { VaiAPagina(0); });
    connect(BtnPrecedente, &QPushButton::clicked, this, [this] { VaiAPagina(Corrente - 1); });
    connect(BtnSuccessiva, &QPushButton::clicked, this, [this] { VaiAPagina(Corrente + 1); });
    connect(BtnUltima, &QPushButton::clicked, this, [this] { VaiAPagina(Pagine.NumeroPagine() - 1); });
    connect(SpinPagina, &QSpinBox::valueChanged, this, [this](int v) { VaiAPagina(v - 1); });
    connect(ComboZoom, &QComboBox::currentIndexChanged, this, [this] { Ridisegna(); });
    connect(CheckModulo, &QCheckBox::toggled, this, [this] { Ridisegna(); });
    connect(btnStampa, &QPushButton::clicked, this, &TAnteprima::Stampa);
    connect(btnPdf, &QPushButton::clicked, this, &TAnteprima::SalvaPdf);
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::accept);
    // A preview that kept only the first pages would print only those: the whole job is printed
    // from the window that started it.
    const bool intero = Pagine.NumeroPagine() > 0 && !Pagine.Troncato();
    btnStampa->setEnabled(intero);
    btnPdf->setEnabled(intero);
    if (Pagine.Troncato()) {
        const QString motivo = QStringLiteral("L'anteprima contiene solo le prime ") +
                               QString::number(Pagine.NumeroPagine()) +
                               QStringLiteral(" pagine: stampare dalla finestra di stampa");
        btnStampa->setToolTip(motivo);
        btnPdf->setToolTip(motivo);
    }

    resize(700, 600);
    AggiornaComandi();
    Ridisegna();
}

// Returns logical pixels per recorded dot; the screen's pixel ratio is applied later, in
// Ridisegna(). For a page 827 dots wide in a viewport of 851 pixels, the two borders take 24, and
// (851 - 24) / 827 gives 1.0.
double TAnteprima::Scala() const {
    const QSizeF pagina = Pagine.DimensioneDots();
    // An empty page size would make the divisions below divide by zero.
    if (pagina.isEmpty())
        return 1;
    const QSize vista = Area->viewport()->size() - QSize(2 * Margine, 2 * Margine);
    const int voce = ComboZoom->currentIndex();
    if (voce == AdattaLarghezza)
        return qMax(0.05, vista.width() / pagina.width());
    if (voce == PaginaIntera)
        return qMax(0.05, qMin(vista.width() / pagina.width(), vista.height() / pagina.height()));
    // Entry 4 reads index 2 and gives 0.75. An index outside the list falls back to 100%.
    return Percentuali.value(voce - 2, 100) / 100.0;
}

void TAnteprima::ImpostaZoom(int voce) {
    // Out-of-range entries are clamped: with 9 entries, 20 selects entry 8, which is 300%. The
    // redraw comes from the combo's signal, so choosing the entry already selected does nothing.
    ComboZoom->setCurrentIndex(qBound(0, voce, ComboZoom->count() - 1));
}

void TAnteprima::VaiAPagina(int indice) {
    if (Pagine.NumeroPagine() == 0)
        return;
    indice = qBound(0, indice, Pagine.NumeroPagine() - 1);
    // The same page is redrawn only if no image is present yet, which avoids needless rendering
    // when a button or key is used at either end of the job.
    if (indice == Corrente && !Pagina->pixmap().isNull())
        return;
    // Corrente must change first, since both calls below read it.
    Corrente = indice;
    AggiornaComandi();
    Ridisegna();
    Area->verticalScrollBar()->setValue(0);
}

void TAnteprima::AggiornaComandi() {
    const int n = Pagine.NumeroPagine();
    BtnPrima->setEnabled(Corrente > 0);
    BtnPrecedente->setEnabled(Corrente > 0);
    // With no pages n - 1 is -1, so these two buttons are disabled as well as the first two.
    BtnSuccessiva->setEnabled(Corrente < n - 1);
    BtnUltima->setEnabled(Corrente < n - 1);
    // Without the blocker, setValue() would emit valueChanged and call VaiAPagina() again from
    // inside the page change.
    const QSignalBlocker blocco(SpinPagina);
    SpinPagina->setValue(Corrente + 1);
}

void TAnteprima::Ridisegna() {
    if (Pagine.NumeroPagine() == 0) {
        Pagina->setText(QStringLiteral("Nessuna pagina"));
        Pagina->adjustSize();
        return;
    }
    // The page is drawn from its recording at the zoom and the screen's pixel ratio: text and
    // marks stay sharp at every size.
    const double rapporto = devicePixelRatioF();
    // At zoom 0.75 on a screen with ratio 2 the image is rendered at 1.5; marking it with ratio 2
    // brings it back to 0.75 in logical size, with twice the detail.
    QImage immagine = Pagine.Immagine(Corrente, Scala() * rapporto, CheckModulo->isChecked());
    immagine.setDevicePixelRatio(rapporto);
    QPixmap pixmap = QPixmap::fromImage(immagine);
    Pagina->setPixmap(pixmap);
    // Adds the same border that Scala() subtracts, so a page fitted to the width fills the
    // viewport together with its margins.
    Pagina->setFixedSize(pixmap.deviceIndependentSize().toSize() + QSize(2 * Margine, 2 * Margine));
}

void TAnteprima::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The drawing made in the constructor used a viewport that the layout had not yet sized, so
    // the fit is computed again here.
    Ridisegna();
}

void TAnteprima::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // Fixed percentages do not depend on the window size and need no new rendering.
    if (ComboZoom->currentIndex() <= PaginaIntera)
        Ridisegna();
}

void TAnteprima::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_PageDown:
        VaiAPagina(Corrente + 1);
        return;
    case Qt::Key_PageUp:
        VaiAPagina(Corrente - 1);
        return;
    case Qt::Key_Home:
        VaiAPagina(0);
        return;
    case Qt::Key_End:
        VaiAPagina(Pagine.NumeroPagine() - 1);
        return;
    case Qt::Key_Plus:
        // From either fitted entry, + and - both go to entry 2 (25%), the first fixed percentage.
        // From there - stays at 25%, and + past the last entry is clamped by ImpostaZoom().
        ImpostaZoom(qMax(2, ComboZoom->currentIndex() + 1));
        return;
    case Qt::Key_Minus:
        ImpostaZoom(qMax(2, ComboZoom->currentIndex() - 1));
        return;
    default:
        QDialog::keyPressEvent(e);
    }
}

void TAnteprima::Stampa() {
    if (Pagine.NumeroPagine() == 0)
        return;
    // This local printer is the fallback when the caller gave none. A printer supplied by the
    // caller is used directly, so choices made in the dialog remain on it.
    QPrinter propria(QPrinter::HighResolution);
    QPrinter* stampante = StampanteScelta != nullptr ? StampanteScelta : &propria;
    // No printer to print on: the recorded pages go to a PDF file.
    if (QPrinterInfo::availablePrinterNames().isEmpty() &&
        stampante->outputFormat() == QPrinter::NativeFormat) {
        SalvaPdf();
        return;
    }
    QPrintDialog dialogo(stampante, this);
    dialogo.setMinMax(1, Pagine.NumeroPagine());
    dialogo.setOption(QAbstractPrintDialog::PrintPageRange);
    if (dialogo.exec() != QDialog::Accepted)
        return;
    // Starts from the whole job, as indexes from 0 with both ends included. The dialog counts from
    // 1, so pages 2 to 4 become 1 to 3.
    int da = 0;
    int a = Pagine.NumeroPagine() - 1;
    if (stampante->printRange() == QPrinter::PageRange) {
        da = stampante->fromPage() - 1;
        a = stampante->toPage() - 1;
    } else if (stampante->printRange() == QPrinter::CurrentPage) {
        da = a = Corrente;
    }
    TCursoreAttesa attesa;
    if (!Pagine.Stampa(*stampante, da, a))
        Interazione().Messaggio(QStringLiteral("Impossibile stampare le pagine."), TTipoMessaggio::Errore);
}

void TAnteprima::SalvaPdf() {
    if (Pagine.NumeroPagine() == 0)
        return;
    // The suggested file name is the window title, which the constructor never leaves empty: an
    // untitled job suggests "Anteprima di stampa.pdf".
    const QString nome = ScegliFilePdf(windowTitle() + QStringLiteral(".pdf"));
    if (nome.isEmpty())
        return;
    TCursoreAttesa attesa;
    // ScriviPdf() supplies the printer, and the lambda prints the recording on it without a range,
    // so the page on screen and the zoom have no effect on the file.
    const TEsito esito = ScriviPdf(nome, [this](QPrinter& p) { return Pagine.Stampa(p); });
    if (!esito)
        Interazione().Messaggio(QStringLiteral("Impossibile salvare il PDF: ") + esito.Errore,
                                TTipoMessaggio::Errore);
    else
        Interazione().Avviso(MessaggioPdfSalvato(nome));
}
