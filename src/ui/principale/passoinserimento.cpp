#include "principale/passoinserimento.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include "contesto.h"
#include "controlli/editcruciverba.h"
#include "controlli/selcolgrid.h"
#include "gioco.h"
#include "inserimento/finestrainserimentomanuale.h"
#include "inserimento/forminserimentoautomatico.h"
#include "inserimento/formselezionanumeridains.h"
#include "interazione.h"
#include "servizi/aiuto.h"
#include "servizi/argomentiaiuto.h"
#include "servizi/formsaver.h"
#include "servizi/notifichesistema.h"
#include "spoglio/formcercadistribuzione.h"

namespace {

constexpr int Margine = 10;
constexpr int Spessore = 22;  // height of the column ruler, width of the row ruler
constexpr int Pulsanti = 6;
constexpr int AltezzaPulsante = 28;
constexpr int RigheVisibili = 10;

// Text grids of the step: centred text in every column, no focus frame, no scroll bars unless asked.
TSelColGrid* Striscia(const QString& nome, QWidget* genitore) {
    auto* g = new TSelColGrid(genitore);
    g->setObjectName(nome);
    TSelColGrid::TAllineamenti centrati;
    centrati.fill(TSelColGrid::Centrato);
    g->ImpostaAllineamenti(centrati);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return g;
}

// The rulers' numbers in the grid's font, made smaller while "26" does not fit in a cell.
QFont FontRighello(QFont f, int cella) {
    while (f.pointSizeF() > 5.0 && QFontMetrics(f).horizontalAdvance(QStringLiteral("26")) > cella - 2)
        f.setPointSizeF(f.pointSizeF() - 0.5);
    return f;
}

} // namespace

TPassoInserimento::TPassoInserimento(TContestoProcesso& contesto, TNotificheSistema& notifiche, TFormSaver& formSaver,
                                     QWidget* genitore)
    : TPasso(2, QStringLiteral("PanelSelezionaNumeri"), QStringLiteral("Seleziona i Numeri da Inserire nel Cruciverba"),
             genitore),
      Contesto(contesto), Notifiche(notifiche), FormSaver(formSaver) {
    CreaControlli();
    connect(&Notifiche, &TNotificheSistema::GrigliaCambiata, this, [this] {
        AggiornaGriglia();
        AggiornaTabellaPresenze();
    });
    connect(&Notifiche, &TNotificheSistema::EvidenziateCambiate, this, &TPassoInserimento::AggiornaGriglia);
}

TSistema& TPassoInserimento::Sistema() const {
    return Contesto.Sistema();
}

TCruciverba& TPassoInserimento::Cruciverba() const {
    return Contesto.Sistema().Cruciverba;
}

void TPassoInserimento::AggiornaGriglia() {
    FInsCruciverba->viewport()->update();
}

void TPassoInserimento::ImpostaInserimentoManuale(TFinestraInserimentoManuale* finestra) {
    FInserimentoManuale = finestra;
    BtnManuale->setEnabled(FInserimentoManuale != nullptr);
}

void TPassoInserimento::EseguiDialogo(QDialog& dialogo) {
    FormSaver.RipristinaForm(&dialogo);
    dialogo.exec();
    FormSaver.SalvaForm(&dialogo);
}

void TPassoInserimento::CreaControlli() {
    QWidget* panel = this;

    const QColor blu(0, 128, 255);
    GridTop = Striscia(QStringLiteral("GridTop"), panel);
    GridLeft = Striscia(QStringLiteral("GridLeft"), panel);
    GridTop->SetColCount(TCruciverba::LatoMassimo);
    GridTop->SetRowCount(1);
    GridTop->SetDefaultRowHeight(Spessore - 5);
    GridLeft->SetColCount(1);
    GridLeft->SetRowCount(TCruciverba::LatoMassimo);
    GridLeft->SetDefaultColWidth(Spessore - 5);
    for (int i = 0; i < TCruciverba::LatoMassimo; ++i) {
        GridTop->SetCells(i, 0, QString::number(i + 1));
        GridLeft->SetCells(0, i, QString::number(i + 1));
    }
    for (TSelColGrid* g : {GridTop, GridLeft}) {
        g->SetColore(blu);
        g->SetColoreFont(Qt::white);
        g->setToolTip(QStringLiteral("Doppio Click per visualizzare i dettagli"));
        g->setFocusPolicy(Qt::NoFocus);
    }
    GridTop->setFixedHeight(Spessore);
    GridLeft->setFixedWidth(Spessore);

    FInsCruciverba = new TEditCruciverba(panel);
    FInsCruciverba->setObjectName(QStringLiteral("InsCruciverba"));
    FInsCruciverba->SetEditSchemaMode(false);
    FInsCruciverba->SetModoSpoglio(false);
    FInsCruciverba->SetColoreCursore(Qt::red);
    FInsCruciverba->SetColoreEvidenziati(Qt::white);
    FInsCruciverba->SetSfondoEvidenziati(Qt::red);

    const auto pulsante = [panel](const QString& testo, const QString& nome) {
        auto* b = new QPushButton(testo, panel);
        b->setObjectName(nome);
        return b;
    };
    BtnAutomatico = pulsante(QStringLiteral("Inserimento Automatico"), QStringLiteral("BtnAutomatico"));
    BtnSelezionaNum = pulsante(QStringLiteral("Seleziona i Numeri        "), QStringLiteral("BtnSelezionaNum"));
    BtnManuale = pulsante(QStringLiteral("Inserimento Manuale    "), QStringLiteral("BtnManuale"));
    BtnCambiaDistr = pulsante(QStringLiteral("Cambia Distribuzione"), QStringLiteral("BtnCambiaDistr"));
    BtnCercaDistribuzione = pulsante(QStringLiteral("Cerca migliore distrib."), QStringLiteral("BtnCercaDistribuzione"));
    BtnAzzera = pulsante(QStringLiteral("Azzera il Cruciverba   "), QStringLiteral("BtnAzzera"));
    int larghezza = 176;
    for (QPushButton* b : {BtnAutomatico, BtnSelezionaNum, BtnManuale, BtnCambiaDistr, BtnCercaDistribuzione, BtnAzzera})
        larghezza = std::max(larghezza, b->sizeHint().width());
    for (QPushButton* b : {BtnAutomatico, BtnSelezionaNum, BtnManuale, BtnCambiaDistr, BtnCercaDistribuzione, BtnAzzera})
        b->setFixedSize(larghezza, AltezzaPulsante);

    const auto intestazione = [panel](const QString& testo, const QString& nome) {
        auto* l = new QLabel(testo, panel);
        l->setObjectName(nome);
        l->setFrameStyle(QFrame::Panel | QFrame::Raised);
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(true);
        return l;
    };
    PanelInsNum = intestazione(QStringLiteral("Numero"), QStringLiteral("PanelInsNum"));
    PanelInsPres = intestazione(QStringLiteral("Presenze"), QStringLiteral("PanelInsPres"));
    TabellaPresenze = Striscia(QStringLiteral("TabellaPresenze"), panel);
    TabellaPresenze->SetColCount(2);
    TabellaPresenze->SetRowCount(NumeriDelGioco);
    TabellaPresenze->SetDefaultRowHeight(18);
    TabellaPresenze->SetColWidth(0, larghezza / 2);
    TabellaPresenze->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TabellaPresenze->setFixedSize(larghezza, RigheVisibili * 19 + 4);
    TabellaPresenze->setFocusPolicy(Qt::StrongFocus);
    LabelNumIns = new QLabel(panel);
    LabelNumIns->setObjectName(QStringLiteral("LabelNumIns"));
    BtnIndietroSn = PulsanteIndietro(QStringLiteral("BtnIndietroSn"));
    btnavantiSn = PulsanteAvanti(QStringLiteral("btnavantiSn"));

    // The dialogs place numbers through the system's notifications, which refresh the grid and
    // the table as they go.
    const auto grigliaCambiata = [this] { emit Notifiche.GrigliaCambiata(); };
    connect(BtnAutomatico, &QPushButton::clicked, this, [this, grigliaCambiata] {
        TFormInserimentoAutomatico dialogo(Sistema(), Contesto.Archivio(), grigliaCambiata, this);
        EseguiDialogo(dialogo);
    });
    connect(BtnSelezionaNum, &QPushButton::clicked, this, [this, grigliaCambiata] {
        TFormSelezionaNumeriDaIns dialogo(Sistema(), grigliaCambiata, this);
        EseguiDialogo(dialogo);
    });
    connect(BtnManuale, &QPushButton::clicked, this, [this] {
        if (FInserimentoManuale != nullptr)
            FInserimentoManuale->Mostra();
    });
    BtnManuale->setEnabled(false);
    connect(BtnCambiaDistr, &QPushButton::clicked, this, &TPassoInserimento::CambiaDistribuzioneClick);
    connect(BtnCercaDistribuzione, &QPushButton::clicked, this, [this] {
        if (!Sistema().Cruciverba.Completo()) {
            Interazione().Messaggio(QStringLiteral("Il cruciverba non è completo."), TTipoMessaggio::Errore);
            return;
        }
        TFormCercaDistribuzione dialogo(Sistema(), Contesto.Archivio(), QString(), this);
        ImpostaAiuto(&dialogo, AiutoCercaDistribuzione);
        connect(&dialogo, &TFormCercaDistribuzione::CruciverbaCambiato, this, [this] {
            Sistema().Modificato = true;
            emit Notifiche.GrigliaCambiata();
        });
        dialogo.exec();
    });
    connect(BtnAzzera, &QPushButton::clicked, this, &TPassoInserimento::AzzeraClick);
    connect(FInsCruciverba, &TEditCruciverba::OnClick, this, &TPassoInserimento::GrigliaClick);
    connect(TabellaPresenze, &TSelColGrid::OnClick, this, [this](int, int row) { PresenzeClick(row); });
    // Moving along the table with the keys shows the number's cells as a click does.
    connect(TabellaPresenze, &TSelColGrid::OnSelectCell, this, [this](int, int row) { PresenzeClick(row); });

    ImpostaDimensioni();
}

void TPassoInserimento::Prepara() {
    Cruciverba().ClearEvidenziati();
    ImpostaDimensioni();
    AggiornaTabellaPresenze();
}

void TPassoInserimento::ImpostaDimensioni() {
    const TCruciverba& c = Cruciverba();
    const int w = c.Larghezza();
    const int h = c.Altezza();
    const int lato = std::max(w, h);
    const int s = SpazioGriglia / lato;
    QFont font;
    if (lato >= 16)
        font = QFont(QStringLiteral("Small Font"), 7);
    else
        font = QFont(QStringLiteral("Ms Sans Serif"), lato < 13 ? 10 : 8);
    FInsCruciverba->setFont(font);

    const QFont righello = FontRighello(font, s);
    GridTop->setFont(righello);
    GridLeft->setFont(righello);
    GridTop->SetDefaultColWidth(s);
    GridTop->setFixedWidth(w * (s + 1) + 4);
    GridLeft->SetDefaultRowHeight(s);
    GridLeft->setFixedHeight(h * (s + 1) + 4);
    FInsCruciverba->SetDefaultColWidth(s);
    FInsCruciverba->SetDefaultRowHeight(s);
    FInsCruciverba->Ridimensiona();
    FInsCruciverba->viewport()->update();

    const int alto = TPannelloPasso::AltezzaIntestazione + Margine;
    GridLeft->move(Margine, alto + Spessore);
    GridTop->move(Margine + Spessore, alto);
    FInsCruciverba->move(Margine + Spessore, alto + Spessore);

    const int larghezzaPulsanti = BtnAutomatico->width();
    const int larghezza = FInsCruciverba->x() + FInsCruciverba->width() + larghezzaPulsanti + 16;
    const int colonna = larghezza - larghezzaPulsanti - 12;
    int y = alto;
    for (QPushButton* b : {BtnAutomatico, BtnSelezionaNum, BtnManuale, BtnCambiaDistr, BtnCercaDistribuzione, BtnAzzera}) {
        b->move(colonna, y);
        y += AltezzaPulsante + 4;
    }
    y += 8;
    const int meta = larghezzaPulsanti / 2;
    PanelInsNum->setGeometry(colonna, y, meta + 1, 22);
    PanelInsPres->setGeometry(colonna + meta, y, larghezzaPulsanti - meta, 22);
    y += 22;
    TabellaPresenze->move(colonna, y);
    y += TabellaPresenze->height() + 6;
    LabelNumIns->setGeometry(colonna, y, larghezzaPulsanti, LabelNumIns->sizeHint().height());
    y += LabelNumIns->height();

    const int basso = std::max(y, FInsCruciverba->y() + FInsCruciverba->height()) + 14;
    const QSize navigazione = btnavantiSn->sizeHint();
    btnavantiSn->setGeometry(larghezza - navigazione.width() - 12, basso, navigazione.width(), navigazione.height());
    BtnIndietroSn->setGeometry(btnavantiSn->x() - navigazione.width() - 4, basso, navigazione.width(),
                               navigazione.height());
    setFixedSize(larghezza, basso + navigazione.height() + 12);
}

void TPassoInserimento::AggiornaTabellaPresenze() {
    TabellaPresenze->SetColWidth(1, TabellaPresenze->viewport()->width() - TabellaPresenze->ColWidth(0) -
                                        2 * TabellaPresenze->GridLineWidth());
    const TCruciverba& c = Cruciverba();
    const auto presenze = c.Presenze();
    for (int i = 1; i <= NumeriDelGioco; ++i) {
        TabellaPresenze->SetCells(0, i - 1, QString::number(i));
        TabellaPresenze->SetCells(1, i - 1, QString::number(presenze[static_cast<std::size_t>(i)]));
    }
    TCombinazione usati;
    c.NumeriSelezionati(usati);
    LabelNumIns->setText(QStringLiteral("Numeri Inseriti : ") + QString::number(usati.NumeroDiNumeri));
}

void TPassoInserimento::CambiaDistribuzioneClick() {
    if (!Cruciverba().CambiaDistribuzione())
        Interazione().Messaggio(QStringLiteral("La quantità di numeri selezionati è insufficiente."),
                                TTipoMessaggio::Avviso);
    Sistema().Modificato = true;
    emit Notifiche.GrigliaCambiata();
}

void TPassoInserimento::AzzeraClick() {
    Cruciverba().ClearNumeri();
    emit Notifiche.GrigliaCambiata();
}

void TPassoInserimento::GrigliaClick(int col, int row) {
    TCruciverba& c = Cruciverba();
    const int x = col + 1;
    const int y = row + 1;
    if (x < 1 || y < 1 || x > c.Larghezza() || y > c.Altezza() || c.Caselle(x, y).Tipo == TCasella::Nera)
        return;
    if (FInserimentoManuale != nullptr) {
        FInserimentoManuale->ImpostaPosizione(x, y);
        if (!FInserimentoManuale->Visibile())
            FInserimentoManuale->MostraDaCella();
    }
    c.ClearEvidenziati();
    c.Caselle(x, y).Evidenziata = true;
    if (FInserimentoManuale != nullptr)
        FInserimentoManuale->Aggiorna();
    AggiornaGriglia();
}

void TPassoInserimento::PresenzeClick(int row) {
    const int n = row + 1;
    if (n < 1 || n > NumeriDelGioco)
        return;
    TCruciverba& c = Cruciverba();
    c.ClearEvidenziati();
    for (int x = 1; x <= c.Larghezza(); ++x)
        for (int y = 1; y <= c.Altezza(); ++y) {
            TCasella& casella = c.Caselle(x, y);
            if (casella.Tipo != TCasella::Nera)
                casella.Evidenziata = casella.Numero == n;
        }
    AggiornaGriglia();
}
