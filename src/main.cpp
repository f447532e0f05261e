#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include "contesto.h"
#include "interazioneqt.h"
#include "valoriprocesso.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessara WinForLife"));
    TInterazioneQt interazione;
    InstallaInterazione(&interazione);

    TDepositoPortachiavi segreti;
    TContestoProcesso contesto(segreti);
    const TEsitoAvvio esito = contesto.Avvia(QApplication::applicationFilePath());
    if (!esito.Ok) {
        Interazione().Messaggio(esito.Errore, TTipoMessaggio::Errore);
        return 1;
    }

    QMainWindow finestra;
    finestra.setWindowTitle(QStringLiteral("Tessara WinForLife ") + VersioneProgramma());
    finestra.setCentralWidget(new QLabel(QStringLiteral("Tessara WinForLife"), &finestra));
    finestra.resize(800, 600);
    finestra.show();
    const int codice = QApplication::exec();
    InstallaInterazione(nullptr);
    return codice;
}
