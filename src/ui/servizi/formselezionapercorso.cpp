/*
 * Lets the user pick a folder through a tree, a list of volumes and an optional list of files, all
 * kept on one current folder, FCartella. Whatever the user clicks ends in ImpostaCartella, which
 * stores the folder and then updates the tree, the volume and the files. Updating the tree fires
 * its own change signal, and the loop ends there because the folder is already the current one.
 * The file system model loads in the background, so the tree is brought to the folder in several
 * steps as its levels arrive.
 */
#include "ui/servizi/formselezionapercorso.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include "ui/servizi/aiuto.h"
#include "ui/servizi/argomentiaiuto.h"

namespace {

// A folder as the chooser gives it back: absolute, clean, without a trailing separator (the root
// stays "/").
QString Normalizzata(const QString& cartella) {
    // Relative paths are resolved against the current directory and ".." is folded away:
    // "/home/a/../b/" becomes "/home/b". Comparisons with FCartella rely on this single form.
    return QDir::cleanPath(QDir(cartella).absolutePath());
}

} // namespace

TFormSelezionaPercorso::TFormSelezionaPercorso(const QString& percorso, const QString& titolo,
                                               bool mostraFile, QWidget* genitore)
    : QDialog(genitore), MostraFile(mostraFile) {
    setObjectName(QStringLiteral("FormSelezionaPercorso"));
    setWindowTitle(titolo);
    auto* strati = new QVBoxLayout(this);

    strati->addWidget(new QLabel(QStringLiteral("Cartella"), this));
    Modello = new QFileSystemModel(this);
    Modello->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    Modello->setRootPath(QDir::rootPath());
    Albero = new QTreeView(this);
    Albero->setObjectName(QStringLiteral("AlberoCartelle"));
    Albero->setModel(Modello);
    Albero->setHeaderHidden(true);
    // Column 0 holds the folder's name; the other details of the model are hidden.
    for (int c = 1; c < Modello->columnCount(); ++c)
        Albero->hideColumn(c);
    strati->addWidget(Albero, 2);

    EtichettaFile = new QLabel(QStringLiteral("File contenuti nella cartella"), this);
    ListaFile = new QListWidget(this);
    ListaFile->setObjectName(QStringLiteral("ListaFile"));
    ListaFile->setSelectionMode(QAbstractItemView::NoSelection);
    strati->addWidget(EtichettaFile);
    strati->addWidget(ListaFile, 1);
    EtichettaFile->setVisible(mostraFile);
    ListaFile->setVisible(mostraFile);

    strati->addWidget(new QLabel(QStringLiteral("Drive"), this));
    Drive = new QComboBox(this);
    Drive->setObjectName(QStringLiteral("ComboDrive"));
    strati->addWidget(Drive);

    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    pulsanti->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annulla"));
    strati->addWidget(pulsanti);
    ImpostaAiuto(this, AiutoSelezionaCartella);
    // accept is virtual, so this connection reaches the override below, which records the choice.
    connect(pulsanti, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);

    connect(Albero->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& i) {
                if (i.isValid())
                    ImpostaCartella(Modello->filePath(i));
            });
    // The model reads folders in the background: each folder read on the way down lets the tree
    // open one more level towards the folder shown.
    connect(Modello, &QFileSystemModel::directoryLoaded, this, [this](const QString& cartella) {
        // Folders above the current one are prefixes of it: for "/home/u/dati" the loading of "/",
        // "/home" and "/home/u" each triggers another attempt.
        if (FCartella.startsWith(cartella))
            MostraNellAlbero();
    });
    // The model sorts what it has read a moment later, which moves the rows again.
    connect(Modello, &QAbstractItemModel::layoutChanged, this,
            [this] { Albero->scrollTo(Albero->currentIndex(), QAbstractItemView::PositionAtCenter); });
    // The volumes must be in the list before the first ImpostaCartella, which searches them. The
    // activated signal comes from user actions, so selecting a volume in code does not call back
    // here.
    RiempiDrive();
    connect(Drive, &QComboBox::activated, this,
            [this](int i) { ImpostaCartella(Drive->itemData(i).toString()); });

    // The starting folder, or the nearest folder above it that exists.
    QString inizio = Normalizzata(percorso.isEmpty() ? QDir::homePath() : percorso);
    // Climbs one level at a time: if "/media/x/y" and "/media/x" are missing, it starts at
    // "/media". The test for the root guarantees an end.
    while (!QFileInfo(inizio).isDir() && inizio != QDir::rootPath())
        inizio = QFileInfo(inizio).absolutePath();
    ImpostaCartella(inizio);
    resize(mostraFile ? LarghezzaConFile : LarghezzaSenzaFile, 420);
}

void TFormSelezionaPercorso::RiempiDrive() {
    QStringList radici;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady())
            radici << volume.rootPath();
    radici.sort();
    // The same mount point can be reported more than once when volumes are mounted over each
    // other.
    radici.removeDuplicates();
    for (const QString& r : radici)
        Drive->addItem(r, r);
}

void TFormSelezionaPercorso::ImpostaCartella(const QString& cartella) {
    const QString nuova = Normalizzata(cartella);
    // Ends the circle between this method and the tree's currentChanged signal, and spares a
    // second reading of the same folder.
    if (nuova == FCartella)
        return;
    FCartella = nuova;
    MostraNellAlbero();
    // The volume that holds the folder: the longest mount point that is a prefix of it.
    int migliore = -1;
    for (int i = 0; i < Drive->count(); ++i) {
        const QString r = Drive->itemData(i).toString();
        // The added slash makes the match stop at a folder boundary: "/home" holds "/home/u" but
        // not "/homes/u", which falls to "/". The root already ends in a slash and gets no second
        // one.
        const bool contiene = FCartella == r || FCartella.startsWith(r.endsWith(u'/') ? r : r + u'/');
        if (contiene && (migliore < 0 || r.size() > Drive->itemData(migliore).toString().size()))
            migliore = i;
    }
    // With no matching volume the index is -1, which leaves the box without a selection.
    Drive->setCurrentIndex(migliore);
    RiempiFile();
}

void TFormSelezionaPercorso::MostraNellAlbero() {
    const QModelIndex indice = Modello->index(FCartella);
    if (!indice.isValid())
        return;
    // Opening the levels above makes the model read them, and directoryLoaded then calls this
    // method again until the whole path is open.
    for (QModelIndex sopra = indice.parent(); sopra.isValid(); sopra = sopra.parent())
        Albero->expand(sopra);
    // Setting the index again on every loaded folder would be pointless work, so it is set just
    // when it differs.
    if (Albero->currentIndex() != indice)
        Albero->setCurrentIndex(indice);
    // Scrolled once the tree has laid out the levels it has just opened.
    QTimer::singleShot(
        0, this, [this] { Albero->scrollTo(Albero->currentIndex(), QAbstractItemView::PositionAtCenter); });
}

void TFormSelezionaPercorso::RiempiFile() {
    ListaFile->clear();
    if (MostraFile)
        ListaFile->addItems(QDir(FCartella).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
}

void TFormSelezionaPercorso::accept() {
    // Set here and nowhere else, so closing or cancelling leaves it false even though FCartella
    // has followed the user's clicks.
    FScelto = true;
    QDialog::accept();
}

QString TFormSelezionaPercorso::Scegli(QWidget* genitore, const QString& percorso, const QString& titolo,
                                       bool mostraFile) {
    TFormSelezionaPercorso f(percorso, titolo, mostraFile, genitore);
    f.exec();
    // FCartella is never a sign of consent; without the flag the caller gets an empty text.
    return f.Scelto() ? f.Cartella() : QString();
}
