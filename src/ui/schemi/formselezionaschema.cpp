/*
 * Fills a dialog with the .tsk files of the schemas folder and lets the user pick one. Riempi
 * loads them into FSchemi; the grid keeps no schemas of its own and, for each cell it paints,
 * looks into that vector and asks TestoCosto for the price. Marca moves the mark, held both as one
 * schema's Selezionato flag and as the name in SchemaSelezionato, while the dialog's own
 * Selezionato says only that the user confirmed. Riempi runs at each show and after each visit to
 * the editor, so the opener has to set SchemaSelezionato before showing the dialog.
 */
#include "ui/schemi/formselezionaschema.h"

#include <QDir>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/cartelle.h"
#include "base/numeriitaliani.h"
#include "model/lineeschema.h"
#include "model/sistema.h"
#include "printing/disegnaanteprima.h"
#include "ui/controlli/grigliadisegnata.h"
#include "ui/servizi/aiuto.h"
#include "ui/servizi/argomentiaiuto.h"

namespace {
const QColor Acqua(0, 255, 255);
const QColor Blu(0, 0, 255);
constexpr int LarghezzaCella = 115;
constexpr int AltezzaCella = 147;
} // namespace

// The grid of the chooser: cell k holds schema k (column k mod 4, row k div 4).
class TGrigliaSchemi : public TGrigliaDisegnata {
public:
    explicit TGrigliaSchemi(TFormSelezionaSchema& form) : TGrigliaDisegnata(&form), Form(form) {
        SetColCount(TFormSelezionaSchema::Colonne);
        SetRowCount(4);
        SetDefaultColWidth(LarghezzaCella);
        SetDefaultRowHeight(AltezzaCella);
        SetColore(Acqua);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    int Indice(int col, int row) const { return row * TFormSelezionaSchema::Colonne + col; }

protected:
    bool MostraFuoco() const override { return false; }
    void DisegnaCella(QPainter& p, int col, int row, const QRect& rect) override {
        const int k = Indice(col, row);
        const auto& schemi = Form.Schemi();
        // The grid has at least 16 cells however few schemas were loaded: with 5 schemas, cells 5
        // to 15 get here and are painted as plain background. Without the test the vector would be
        // read past its end.
        if (k >= static_cast<int>(schemi.size())) {
            p.fillRect(rect, Acqua);
            return;
        }
        const TCruciverba& s = *schemi[static_cast<std::size_t>(k)];
        p.fillRect(rect, s.Selezionato ? Blu : Acqua);
        TOpzioniAnteprima opzioni;
        // The 35 pixels kept free at the bottom hold the two centred lines of text, whose tops lie
        // 31 and 14 pixels above the lower edge of the cell.
        opzioni.Rect = rect.adjusted(5, 5, -5, -35);
        opzioni.AColori = true;
        DisegnaAnteprima(p, s, opzioni);
        p.setPen(s.Selezionato ? Qt::white : Qt::black);
        const QFontMetrics fm(p.font());
        const auto scrivi = [&](const QString& testo, int sopraIlFondo) {
            p.drawText(QRect(rect.left(), rect.bottom() - sopraIlFondo, rect.width(), fm.height()),
                       Qt::AlignHCenter | Qt::AlignTop, testo);
        };
        scrivi(s.NomeSchema, 31);
        // The price is worked out again at each painting of the cell, so it follows the system and
        // the parameters of the moment, and TestoCosto has to stay quick.
        scrivi(Form.TestoCosto(s), 14);
    }

private:
    TFormSelezionaSchema& Form;
};

TFormSelezionaSchema::TFormSelezionaSchema(const TSistema& sistema,
                                           std::function<TParametriCosto()> parametri, TApriEditor editor,
                                           QWidget* genitore)
    : QDialog(genitore), Sistema(sistema), Parametri(std::move(parametri)), Editor(std::move(editor)) {
    setObjectName(QStringLiteral("FormSelezionaSchema"));
    setWindowTitle(QStringLiteral("Seleziona uno Schema per il Cruciverba"));
    Griglia = new TGrigliaSchemi(*this);
    Griglia->setObjectName(QStringLiteral("GrigliaSchemi"));
    // This gives 4 * 116 + 24 = 488 by 3 * 148 + 4 = 448 pixels: three rows show at a time, and
    // the others are reached with the vertical bar.
    Griglia->setFixedSize(Colonne * (LarghezzaCella + 1) + 4 + 20, 3 * (AltezzaCella + 1) + 4);

    const auto pulsante = [this](const QString& testo, const QString& nome) {
        auto* b = new QPushButton(testo, this);
        b->setObjectName(nome);
        return b;
    };
    QPushButton* seleziona = pulsante(QStringLiteral("Seleziona"), QStringLiteral("BtnSeleziona"));
    QPushButton* modifica = pulsante(QStringLiteral("Modifica"), QStringLiteral("BtnModifica"));
    QPushButton* nuovo = pulsante(QStringLiteral("Nuovo"), QStringLiteral("BtnNuovo"));
    QPushButton* annulla = pulsante(QStringLiteral("Annulla"), QStringLiteral("BtnAnnulla"));
    seleziona->setDefault(true);
    // Without an editor callback the dialog only chooses, and both buttons that would call it stay
    // disabled.
    modifica->setEnabled(static_cast<bool>(Editor));
    nuovo->setEnabled(static_cast<bool>(Editor));

    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    QPushButton* aiuto = pulsante(QStringLiteral("Aiuto"), QStringLiteral("BtnAiuto"));
    ImpostaAiuto(this, AiutoSelezionaSchema, aiuto);
    for (QPushButton* b : {seleziona, modifica, nuovo, annulla, aiuto})
        pulsanti->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Griglia);
    layout->addLayout(pulsanti);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    const auto conferma = [this] {
        Selezionato = true;
        accept();
    };
    connect(seleziona, &QPushButton::clicked, this, conferma);
    connect(Griglia, &TGrigliaDisegnata::OnDblClick, this, conferma);
    connect(Griglia, &TGrigliaDisegnata::OnClick, this,
            [this](int col, int row) { Marca(Griglia->Indice(col, row)); });
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(nuovo, &QPushButton::clicked, this, [this] { ApriEditor(QString()); });
    // With no schema marked nothing happens, because the editor takes an empty name as a request
    // for a new schema, which is what "Nuovo" passes.
    connect(modifica, &QPushButton::clicked, this, [this] {
        if (!SchemaSelezionato.isEmpty())
            ApriEditor(Percorso(CartellaSchemi(), SchemaSelezionato));
    });
}

TFormSelezionaSchema::~TFormSelezionaSchema() = default;

void TFormSelezionaSchema::showEvent(QShowEvent* e) {
    Riempi();
    // A dialog shown a second time must not report the confirmation of the first when the user
    // cancels.
    Selezionato = false;
    QDialog::showEvent(e);
}

// Replaces every schema object, so references taken from Schemi() before the call are no longer
// valid. The mark survives because it is found again by file name, ignoring letter case; when that
// file is gone, no cell is marked.
void TFormSelezionaSchema::Riempi() {
    FSchemi.clear();
    const QDir cartella(CartellaSchemi());
    // QDir's name filters ignore the letter case: ".Tsk" and ".TSK" files alike.
    for (const QString& nome : cartella.entryList({QStringLiteral("*.tsk")}, QDir::Files, QDir::Name)) {
        auto schema = std::make_unique<TCruciverba>();
        if (!schema->CaricaSchema(cartella.filePath(nome)).Ok)
            continue;
        // The file name takes the place of any name read from the file, since Marca copies
        // NomeSchema to SchemaSelezionato and "Modifica" builds a path from it.
        schema->NomeSchema = nome;
        schema->Esplora();
        if (schema->CaselleNonValide != 0)
            continue;
        schema->Selezionato = nome.compare(SchemaSelezionato, Qt::CaseInsensitive) == 0;
        FSchemi.push_back(std::move(schema));
    }
    // One row more than the full ones always holds all the schemas: 18 give q = 4 and five rows,
    // or 20 cells. An exact multiple such as 16 also gets five rows, the last one empty.
    const int q = static_cast<int>(FSchemi.size()) / Colonne;
    Griglia->SetRowCount(std::max(4, q + 1));
    Griglia->viewport()->update();
}

// Clicks on the empty cells after the last schema arrive here with an index past the end and leave
// the mark where it was. Otherwise all flags are cleared before one is set, so at most one schema
// is marked.
void TFormSelezionaSchema::Marca(int indice) {
    if (indice < 0 || indice >= static_cast<int>(FSchemi.size()) ||
        FSchemi[static_cast<std::size_t>(indice)]->Selezionato)
        return;
    for (auto& s : FSchemi)
        s->Selezionato = false;
    TCruciverba& scelto = *FSchemi[static_cast<std::size_t>(indice)];
    scelto.Selezionato = true;
    SchemaSelezionato = scelto.NomeSchema;
    Griglia->viewport()->update();
}

QString TFormSelezionaSchema::TestoCosto(const TCruciverba& schema) const {
    const TParametriCosto p = Parametri ? Parametri() : TParametriCosto{};
    // Priced on the lines it will be played on once chosen with the current directions.
    TCruciverba scelto = schema;
    // The directions are changed on a copy, so the schema in the list keeps its own; Esplora then
    // runs again on the copy, because its earlier result belongs to the old directions.
    scelto.UtilizzoCombinazioni =
        LineeConSchema(schema.ProprietaSchema, Sistema.Cruciverba.UtilizzoCombinazioni);
    scelto.Esplora();
    return FormattaEuro(Costo(scelto, Sistema.Elaborazione, p));
}

// The folder is read again as soon as the callback returns, so the callback must return only when
// the editor is closed, or files saved later would not appear.
void TFormSelezionaSchema::ApriEditor(const QString& nomeFile) {
    if (!Editor)
        return;
    Editor(this, nomeFile);
    Riempi();
}

QString TFormSelezionaSchema::Scegli(QWidget* genitore, const TSistema& sistema,
                                     std::function<TParametriCosto()> parametri, const QString& attuale,
                                     TApriEditor editor) {
    TFormSelezionaSchema f(sistema, std::move(parametri), std::move(editor), genitore);
    f.SchemaSelezionato = attuale;
    f.exec();
    // Marca changes SchemaSelezionato at each click, even if the user then cancels, so the name
    // counts only together with Selezionato.
    return f.Selezionato ? f.SchemaSelezionato : QString();
}
