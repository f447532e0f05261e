/*
 * Lets the user choose a logo from three grids of pictures, one to a tab, or none at all. Aggiorna
 * sets the controls from the logo and PreparaCelle then fills the grids, in that order because the
 * filling reads the style list. The logo itself changes only when OK runs Acquisisce. Importing
 * and deleting work on the picture folder at once and refill the grids, so cancelling the dialog
 * does not undo them.
 */
#include "ui/stampa/formselezionalogo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include "base/cartelle.h"
#include "base/fileatomico.h"
#include "base/interazione.h"
#include "model/logoprospetto.h"
#include "ui/servizi/adattaform.h"
#include "ui/servizi/aiuto.h"
#include "ui/stampa/griglialoghi.h"

namespace {

const TFiltroFile FiltroBmp{QStringLiteral("File Bmp"), {QStringLiteral("bmp")}};

// The pictures of a folder, in name order, without the black-and-white variants ("...BN.bmp"):
// those are printed in place of their colour picture, never chosen on their own.
QList<TLogo> LoghiDellaCartella(const QString& cartella, const QString& scelto) {
    QList<TLogo> loghi;
    const QFileInfoList file =
        QDir(cartella).entryInfoList({QStringLiteral("*.bmp")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& f : file) {
        // The name is put in upper case first, so "romabn.bmp" is left out just like "RomaBN.bmp".
        if (f.fileName().toUpper().endsWith(QStringLiteral("BN.BMP")))
            continue;
        // The mark is set by comparing names without regard to case. An empty name matches no
        // file, so nothing is marked, and a folder that does not exist gives an empty list.
        loghi.append({f.fileName().compare(scelto, Qt::CaseInsensitive) == 0, f.absoluteFilePath(),
                      f.completeBaseName()});
    }
    return loghi;
}

// Compares without regard to case, so "Roma.BMP" clashes with "roma.bmp" even on a file system
// that would keep both. A missing folder has no names and gives false.
bool StessoNome(const QString& cartella, const QString& nome) {
    const QStringList presenti = QDir(cartella).entryList(QDir::Files);
    return std::any_of(presenti.cbegin(), presenti.cend(),
                       [&nome](const QString& p) { return p.compare(nome, Qt::CaseInsensitive) == 0; });
}

} // namespace

QString TFormSelezionaLogo::CartellaSquadre() {
    return CartellaImmagini() + QStringLiteral("/Loghi Squadre");
}

QString TFormSelezionaLogo::CartellaAltri() {
    return CartellaImmagini() + QStringLiteral("/Altri Loghi");
}

TFormSelezionaLogo::TFormSelezionaLogo(TLogoProspetto& logo, int argomentoAiuto, QWidget* genitore)
    : QDialog(genitore), Logo(logo) {
    setObjectName(QStringLiteral("FormSelezionaLogo"));
    setWindowTitle(QStringLiteral("Seleziona il logo da stampare"));
    auto* strati = new QVBoxLayout(this);

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    const auto griglia = [this](const QString& nome, QWidget* pagina) {
        auto* g = new TGrigliaLoghi(pagina);
        g->setObjectName(nome);
        // The width is 360 pixels plus the frame on both sides and the extent of a scroll bar, so
        // a vertical bar does not eat into the 360. The height is 270 plus the frame.
        g->setMinimumSize(4 * 90 + 2 * g->frameWidth() + g->style()->pixelMetric(QStyle::PM_ScrollBarExtent),
                          3 * 90 + 2 * g->frameWidth());
        return g;
    };

    auto* zodiaco = new QWidget(PageControl);
    auto* stratiZod = new QVBoxLayout(zodiaco);
    GridZod = griglia(QStringLiteral("GridZod"), zodiaco);
    stratiZod->addWidget(GridZod, 1);
    auto* rigaZod = new QHBoxLayout;
    auto* etichetta = new QLabel(QStringLiteral("S&tile dei segni"), zodiaco);
    ComboSet = new QComboBox(zodiaco);
    ComboSet->setObjectName(QStringLiteral("ComboSet"));
    // The position in this list is data: it is stored as Logo.Serie and becomes the number in the
    // folder name, with 0 meaning no picture. Entries can't be reordered without changing what
    // stored logos mean.
    ComboSet->addItems({QStringLiteral("Solo testo"), QStringLiteral("Tipo 1"), QStringLiteral("Tipo 2"),
                        QStringLiteral("Tipo 3")});
    etichetta->setBuddy(ComboSet);
    CheckCas = new QCheckBox(QStringLiteral("&Genera casualmente i segni"), zodiaco);
    CheckCas->setObjectName(QStringLiteral("CheckCas"));
    rigaZod->addWidget(etichetta);
    rigaZod->addWidget(ComboSet);
    rigaZod->addStretch();
    rigaZod->addWidget(CheckCas);
    stratiZod->addLayout(rigaZod);
    // The order in which the tabs are added matters, because the tab's index plus one is stored as
    // Logo.Tipo and Aggiorna opens the tab from it.
    PageControl->addTab(zodiaco, QStringLiteral("Segni  Zodiacali"));

    auto* squadre = new QWidget(PageControl);
    auto* stratiSquadre = new QVBoxLayout(squadre);
    GridSquadre = griglia(QStringLiteral("GridSquadre"), squadre);
    stratiSquadre->addWidget(GridSquadre, 1);
    PageControl->addTab(squadre, QStringLiteral("Squadre di Calcio"));

    auto* altri = new QWidget(PageControl);
    auto* stratiAltri = new QVBoxLayout(altri);
    GridAltri = griglia(QStringLiteral("GridAltri"), altri);
    stratiAltri->addWidget(GridAltri, 1);
    auto* rigaAltri = new QHBoxLayout;
    auto* importa = new QPushButton(QStringLiteral("&Importa ..."), altri);
    importa->setObjectName(QStringLiteral("BtnImporta"));
    auto* elimina = new QPushButton(QStringLiteral("&Elimina..."), altri);
    elimina->setObjectName(QStringLiteral("BtnElimina"));
    rigaAltri->addWidget(importa);
    rigaAltri->addWidget(elimina);
    rigaAltri->addStretch();
    stratiAltri->addLayout(rigaAltri);
    PageControl->addTab(altri, QStringLiteral("Altri"));
    strati->addWidget(PageControl, 1);

    CheckNonSt = new QCheckBox(QStringLiteral("&Non stampare loghi"), this);
    CheckNonSt->setObjectName(QStringLiteral("CheckNonSt"));
    strati->addWidget(CheckNonSt);

    auto* pulsanti = new QDialogButtonBox(this);
    QPushButton* ok = pulsanti->addButton(QDialogButtonBox::Ok);
    ok->setObjectName(QStringLiteral("BtnOk"));
    QPushButton* annulla = pulsanti->addButton(QStringLiteral("Annulla"), QDialogButtonBox::RejectRole);
    annulla->setObjectName(QStringLiteral("BtnAnnulla"));
    QPushButton* aiuto = pulsanti->addButton(QStringLiteral("&Aiuto"), QDialogButtonBox::HelpRole);
    aiuto->setObjectName(QStringLiteral("BtnAiuto"));
    strati->addWidget(pulsanti);

    // Both calls come before the connections, so setting the controls does not set off the
    // handlers, and the grids are filled once.
    Aggiorna();
    PreparaCelle();

    connect(ComboSet, &QComboBox::currentIndexChanged, this, &TFormSelezionaLogo::PreparaCelle);
    connect(CheckCas, &QCheckBox::toggled, this,
            [this](bool casuale) { GridZod->ImpostaEvidenzia(!casuale); });
    connect(CheckNonSt, &QCheckBox::toggled, this, &TFormSelezionaLogo::CheckEnabled);
    connect(importa, &QPushButton::clicked, this, &TFormSelezionaLogo::Importa);
    connect(elimina, &QPushButton::clicked, this, &TFormSelezionaLogo::Elimina);
    // Acquisisce has to run before the dialog closes; this is the only place where the dialog
    // calls it, so the other ways out leave the logo as it was.
    connect(pulsanti, &QDialogButtonBox::accepted, this, [this] {
        Acquisisce();
        accept();
    });
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    ImpostaAiuto(this, argomentoAiuto, aiuto);
    AdattaForm(this);
}

void TFormSelezionaLogo::Aggiorna() {
    // The clamp guards the index against a stored kind outside 1 to 3: kind 0 gives -1 and opens
    // the first tab, kind 7 gives 6 and opens the last.
    PageControl->setCurrentIndex(std::clamp(Logo.Tipo - 1, 0, 2));
    CheckNonSt->setChecked(Logo.NessunLogo);
    // With signals on, a change of index would refill the grids while the other controls still
    // show old values. A caller therefore has to call PreparaCelle afterwards.
    ComboSet->blockSignals(true);
    ComboSet->setCurrentIndex(std::clamp(static_cast<int>(Logo.Serie), 0, 3));
    ComboSet->blockSignals(false);
    // A sign of 0 stands for one drawn at random; the fixed signs are 1 to 12.
    CheckCas->setChecked(Logo.Segno == 0);
    // Called directly because the check box emits toggled only when its state really changes, and
    // in the constructor the handler is not connected yet.
    GridZod->ImpostaEvidenzia(!CheckCas->isChecked());
    CheckEnabled();
}

// Disables the pages but not the tab bar, so the user can still look through the tabs. The
// selections survive, and are there again when the box is cleared.
void TFormSelezionaLogo::CheckEnabled() {
    for (int i = 0; i < PageControl->count(); ++i)
        PageControl->widget(i)->setEnabled(!CheckNonSt->isChecked());
}

// Rebuilds the three grids from the disk and the style list while keeping what is selected. It
// serves the first filling, a change of style, and the refresh after an import or a deletion.
void TFormSelezionaLogo::PreparaCelle() {
    // The sign now selected on screen wins over the logo's own once the grid has been filled.
    const int segno = GridZod->Selezionata() >= 0 ? GridZod->Selezionata() + 1 : Logo.Segno;
    QList<TLogo> segni;
    const int serie = ComboSet->currentIndex();
    for (int s = 1; s <= 12; ++s) {
        TLogo l;
        l.Selezionato = s == segno;
        l.Testo = TLogoProspetto::NomeSegno(s);
        // Style 2 leads to the folder "Tipo2" and a file named after the sign. With style 0 the
        // path stays empty and the cell has only its text.
        if (serie > 0)
            l.Percorso = CartellaImmagini() + QStringLiteral("/Segni Zodiacali/Tipo") +
                         QString::number(serie) + u'/' + l.Testo + QStringLiteral(".bmp");
        segni.append(l);
    }
    GridZod->Imposta(segni);
    // Finds the file name to mark again, which must be read before Imposta replaces the grid's
    // contents. The logo's stored name counts only for the grid of its own kind; otherwise a badge
    // could mark a picture that happens to have the same name in the other folder.
    const auto nomeScelto = [this](const TGrigliaLoghi* g, std::uint8_t tipo) {
        const int i = g->Selezionata();
        if (i >= 0)
            return QFileInfo(g->Loghi()[i].Percorso).fileName();
        return Logo.Tipo == tipo ? Logo.NomeFile : QString();
    };
    GridSquadre->Imposta(
        LoghiDellaCartella(CartellaSquadre(), nomeScelto(GridSquadre, TLogoProspetto::SquadraDelCuore)));
    GridAltri->Imposta(LoghiDellaCartella(CartellaAltri(), nomeScelto(GridAltri, TLogoProspetto::AltroLogo)));
}

void TFormSelezionaLogo::Acquisisce() {
    Logo.Tipo = static_cast<std::uint8_t>(PageControl->currentIndex() + 1);
    Logo.NessunLogo = CheckNonSt->isChecked();
    Logo.Serie = static_cast<std::uint8_t>(ComboSet->currentIndex());
    // With no cell selected, -1 is raised to 0 and the result is sign 1. Storing 0 instead would
    // turn a fixed sign into a random one.
    Logo.Segno =
        CheckCas->isChecked() ? 0 : static_cast<std::uint8_t>(std::max(0, GridZod->Selezionata()) + 1);
    // The zodiac tab has no file to store, so it gives a null grid and the logo keeps its previous
    // file name. On the other two tabs an empty selection clears the name.
    const TGrigliaLoghi* griglia = Logo.Tipo == TLogoProspetto::SquadraDelCuore ? GridSquadre
                                   : Logo.Tipo == TLogoProspetto::AltroLogo     ? GridAltri
                                                                                : nullptr;
    if (griglia != nullptr) {
        const int i = griglia->Selezionata();
        // Only the bare name is kept, cut to the length the logo can hold; the folder follows from
        // the kind.
        Logo.NomeFile =
            i >= 0
                ? QFileInfo(griglia->Loghi()[i].Percorso).fileName().left(TLogoProspetto::LunghezzaNomeFile)
                : QString();
    }
}

// A text in the result is a refusal that Importa still has to show. An empty result means either
// success or a failure already reported here, so it must not be read as proof that the picture was
// imported.
QString TFormSelezionaLogo::Importazione(const QString& file) {
    const QFileInfo origine(file);
    if (!origine.isFile())
        return QStringLiteral("Il file selezionato non esiste");
    QString nome = origine.fileName();
    // The extension is added, not exchanged: "logo.png" becomes "logo.png.bmp". This comes before
    // the search for a clash, which has to look for the final name.
    if (!nome.endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive))
        nome += QStringLiteral(".bmp");
    if (StessoNome(CartellaAltri(), nome))
        return QStringLiteral(
            "Il nome del logo selezionato è già in uso. Rinominare il file del logo e riprovare.");
    QImageReader lettore(file);
    const QImage immagine = lettore.read();
    if (immagine.isNull()) {
        Interazione().Errore(QStringLiteral("Impossibile importare il file"), lettore.errorString());
        return {};
    }
    if (immagine.width() != immagine.height())
        return QStringLiteral("L'immagine selezionata non è quadrata");
    if (nome.size() > TLogoProspetto::LunghezzaNomeFile) {
        // The system file keeps at most 50 characters of the name: a longer one would not be found.
        Interazione().Errore(
            QStringLiteral("Impossibile importare il file"),
            QStringLiteral("Il nome del file supera i %1 caratteri").arg(TLogoProspetto::LunghezzaNomeFile));
        return {};
    }
    if (!QDir().mkpath(CartellaAltri())) {
        Interazione().Errore(QStringLiteral("Impossibile importare il file"),
                             QStringLiteral("Impossibile creare la cartella ") + CartellaAltri());
        return {};
    }
    // The decoded image is encoded again as BMP instead of copying the bytes, so the content fits
    // the extension. The lambda's result tells SalvaAtomico whether the encoding worked.
    const TEsito esito = SalvaAtomico(CartellaAltri() + u'/' + nome, [&immagine](QIODevice& d) {
        QImageWriter scrittore(&d, "BMP");
        return scrittore.write(immagine);
    });
    if (!esito) {
        Interazione().Errore(QStringLiteral("Impossibile importare il file"), esito.Errore);
        return {};
    }
    Interazione().Messaggio(QStringLiteral("Importazione effettuata."));
    PreparaCelle();
    return {};
}

void TFormSelezionaLogo::Importa() {
    const QString file =
        Interazione().ScegliFileDaAprire(QStringLiteral("Importa il logo"), CartellaProgramma(), {FiltroBmp});
    if (file.isEmpty())
        return;
    // The refusals that the user can cure by choosing or preparing another file come back as text
    // and are shown as warnings.
    const QString rifiuto = Importazione(file);
    if (!rifiuto.isEmpty())
        Interazione().Messaggio(rifiuto, TTipoMessaggio::Avviso);
}

// The file comes from a file dialog opened on the folder, not from the cell selected in the grid.
// The user may browse anywhere from there, which is why the choice is checked before the question
// is asked.
void TFormSelezionaLogo::Elimina() {
    const QString file =
        Interazione().ScegliFileDaAprire(QStringLiteral("Elimina il logo"), CartellaAltri(), {FiltroBmp});
    if (file.isEmpty())
        return;
    // The canonical path has links and ".." resolved, and is empty when the folder does not exist.
    // Comparing two such paths also refuses a file in a subfolder, whose parent is a different
    // path.
    const QString cartella = QDir(CartellaAltri()).canonicalPath();
    const QFileInfo scelto(file);
    // Only a file that really lies in the folder of the other pictures is deleted: a name that
    // leads elsewhere ("..", a link) is refused.
    if (cartella.isEmpty() || !scelto.isFile() || scelto.isSymLink() ||
        QFileInfo(scelto.canonicalFilePath()).path() != cartella) {
        Interazione().Errore(QStringLiteral("Impossibile eliminare il logo"),
                             QStringLiteral("Si possono eliminare solo i loghi della cartella ") +
                                 CartellaAltri());
        return;
    }
    // No and Annulla have the same effect: only an explicit yes deletes the file.
    if (Interazione().Domanda(QStringLiteral("Vuoi eliminare il logo ") + scelto.fileName() + u'?',
                              TPulsanti::SiNoAnnulla) != TRisposta::Si)
        return;
    // Removes the file by the same resolved path that was compared above, not by the name as it
    // was typed.
    QFile f(scelto.canonicalFilePath());
    if (!f.remove()) {
        Interazione().Errore(QStringLiteral("Impossibile eliminare il logo"), f.errorString());
        return;
    }
    // If the deleted picture was the selected one, its name no longer matches a file and the grid
    // is filled with nothing marked.
    PreparaCelle();
}

// When the result is false the logo has not been changed, though pictures imported or deleted in
// the meantime stay that way.
bool SelezionaLogo(TLogoProspetto& logo, int argomentoAiuto, QWidget* genitore) {
    TFormSelezionaLogo dialogo(logo, argomentoAiuto, genitore);
    return dialogo.exec() == QDialog::Accepted;
}
