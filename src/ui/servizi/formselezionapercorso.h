#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QFileSystemModel;
class QLabel;
class QListWidget;
class QTreeView;

// The folder chooser of the archive backup and restore: a tree of folders, the list of mounted
// volumes (the drives of this system) and, when asked, the files of the folder shown in the tree,
// so the user sees whether a folder holds archives before choosing it.
class TFormSelezionaPercorso : public QDialog {
    Q_OBJECT
public:
    static constexpr int LarghezzaConFile = 388;
    static constexpr int LarghezzaSenzaFile = 304;

    TFormSelezionaPercorso(const QString& percorso, const QString& titolo, bool mostraFile,
                           QWidget* genitore = nullptr);

    // Shows the chooser; the chosen folder without a trailing separator, or an empty text.
    static QString Scegli(QWidget* genitore, const QString& percorso, const QString& titolo, bool mostraFile);

    QString Cartella() const { return FCartella; }
    void ImpostaCartella(const QString& cartella);
    bool Scelto() const { return FScelto; }

    void accept() override;

private:
    void RiempiDrive();
    void RiempiFile();
    void MostraNellAlbero();

    QString FCartella;
    bool FScelto = false;
    bool MostraFile;
    QComboBox* Drive;
    QTreeView* Albero;
    QFileSystemModel* Modello;
    QLabel* EtichettaFile;
    QListWidget* ListaFile;
};
