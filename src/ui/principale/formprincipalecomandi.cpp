// The command side of the main window: menus and toolbar, the file commands on the current system,
// the column exports, the archive backup and restore and the small dialogs they open.
#include "ui/principale/formprincipale.h"

#include <tuple>
#include <type_traits>

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>

#include "app/configurazione.h"
#include "app/contesto.h"
#include "app/notifichesistema.h"
#include "base/cartelle.h"
#include "base/indirizzi.h"
#include "base/interazione.h"
#include "base/valoriprocesso.h"
#include "model/gestorelistacolonne.h"
#include "ui/controlli/sceltafile.h"
#include "ui/impostazioni/formdatiricevitoria.h"
#include "ui/principale/finestrecomandi.h"
#include "ui/principale/passostampe.h"
#include "ui/scelta/formcommento.h"
#include "ui/servizi/aiuto.h"
#include "ui/servizi/argomentiaiuto.h"
#include "ui/servizi/confermasalvataggio.h"
#include "ui/servizi/flussoarchivio.h"
#include "ui/servizi/layoutbarre.h"
#include "ui/servizi/sviluppocolonne.h"
#include "ui/stampa/formpersonalizzaprospetto.h"
#include "ui/stampa/gruppostampante.h"

namespace {

const TFiltroFile FiltroSistemi{QStringLiteral("Cruciverba"), {QStringLiteral("TSY")}};

} // namespace

void TFormPrincipale::CreaComandi() {
    const auto icona = [this](QStyle::StandardPixmap p) { return style()->standardIcon(p); };
    // Every entry has a name, so the toolbar layout and the tests can find it; an entry whose
    // window the program does not have yet stays disabled.
    const auto comando = [this](const QString& testo, const QString& nome, auto azione) {
        auto* a = new QAction(testo, this);
        a->setObjectName(nome);
        if constexpr (std::is_same_v<decltype(azione), std::nullptr_t>)
            a->setEnabled(false);
        else
            connect(a, &QAction::triggered, this, azione);
        return a;
    };
    QAction* nuovo = comando(QStringLiteral("Nuovo"), QStringLiteral("ComNuovo"), [this] { NuovoClick(); });
    QAction* carica =
        comando(QStringLiteral("Carica"), QStringLiteral("ComCarica"), [this] { CaricaClick(); });
    QAction* salva = comando(QStringLiteral("Salva"), QStringLiteral("ComSalva"), [this] { SalvaClick(); });
    QAction* salvaCome =
        comando(QStringLiteral("Salva Come"), QStringLiteral("ComSalvaCome"), [this] { SalvaComeClick(); });
    QAction* cancella =
        comando(QStringLiteral("Cancella"), QStringLiteral("ComCancella"), [this] { CancellaClick(); });
    QAction* ostrella = comando(QStringLiteral("Formato Ostrella"), QStringLiteral("ComEsportaOstrella"),
                                [this] { EsportaClick(TFormatoColonne::Ostrella); });
    QAction* testo = comando(QStringLiteral("Formato Testo"), QStringLiteral("ComEsportaTesto"),
                             [this] { EsportaClick(TFormatoColonne::Testo); });
    QAction* commento =
        comando(QStringLiteral("Commento"), QStringLiteral("ComCommento"), [this] { CommentoClick(); });
    QAction* integrali =
        comando(QStringLiteral("Stampa Tabella Integrali"), QStringLiteral("ComTabellaIntegrali"),
                [this] { FinestreComandi::TabellaIntegrali(this); });
    QAction* partecipanti = comando(QStringLiteral("Partecipanti"), QStringLiteral("ComPartecipanti"),
                                    [this] { FinestreComandi::Partecipanti(Contesto, this); });
    QAction* agenda = comando(QStringLiteral("Agenda delle Giocate"), QStringLiteral("ComAgenda"),
                              [this] { FinestreComandi::Agenda(this); });
    QAction* uscita = comando(QStringLiteral("Uscita"), QStringLiteral("ComUscita"), [this] { close(); });
    QAction* manutenzione =
        comando(QStringLiteral("Aggiornamento Estrazioni"), QStringLiteral("ComAggiornamentoEstrazioni"),
                [this] { FinestreComandi::ManutenzioneArchivio(Contesto, this); });
    QAction* analisi = comando(QStringLiteral("Analisi dei 20 Numeri"), QStringLiteral("ComAnalisi"),
                               [this] { FinestreComandi::Analisi20Numeri(Contesto, this); });
    QAction* esportaCsv = comando(QStringLiteral("Esporta in CSV..."), QStringLiteral("ComEsportaCsv"),
                                  [this] { FinestreComandi::EsportaArchivioCsv(Contesto); });
    QAction* importaCsv = comando(QStringLiteral("Importa da CSV..."), QStringLiteral("ComImportaCsv"),
                                  [this] { FinestreComandi::ImportaArchivioCsv(Contesto); });
    QAction* backup = comando(QStringLiteral("Backup"), QStringLiteral("ComBackup"),
                              [this] { FlussoArchivio::Backup(Contesto.Archivio()); });
    QAction* ripristino = comando(QStringLiteral("Ripristino"), QStringLiteral("ComRipristino"),
                                  [this] { FlussoArchivio::Ripristina(Contesto.Archivio()); });
    QAction* aggiornamento =
        comando(QStringLiteral("Aggiornamento delle Estrazioni"), QStringLiteral("ComAggiornamentoInternet"),
                [this] { FinestreComandi::Aggiornamento(Contesto, 1, this); });
    QAction* aggiornaProgramma = comando(QStringLiteral("Aggiornamento di Tessara WinForLife"),
                                         QStringLiteral("ComAggiornamentoProgramma"),
                                         [this] { FinestreComandi::Aggiornamento(Contesto, 2, this); });
    QAction* automatici =
        comando(QStringLiteral("Sistemi Automatici"), QStringLiteral("ComSistemiAutomatici"),
                [this] { FinestreComandi::SistemiAutomatici(Contesto, FormSaver(), this); });
    QAction* ricevitoria = comando(QStringLiteral("Dati Ricevitoria"), QStringLiteral("ComDatiRicevitoria"),
                                   [this] { DatiRicevitoriaClick(); });
    QAction* varie = comando(QStringLiteral("Varie"), QStringLiteral("ComVarie"), [this] {
        if (!FinestreComandi::Impostazioni(Contesto, this))
            return;
        CaricaSfondo();
        if (SezioneCorrente() == 1)
            Scelta_Imposta();
    });
    QAction* prospetto = comando(QStringLiteral("Prospetto"), QStringLiteral("ComProspetto"), [this] {
        TFormPersonalizzaProspetto dialogo(Contesto.Configurazione(), this);
        dialogo.Anteprima = [this] { PassoStampe->AnteprimaProspetto(); };
        dialogo.exec();
    });
    QAction* stampante = comando(QStringLiteral("Stampante"), QStringLiteral("ComStampante"), [this] {
        if (TGruppoStampante::ImpostaStampante(Contesto.Stampanti(), this))
            PassoStampe->StampanteCambiata();
    });
    QAction* sommario = comando(QStringLiteral("Sommario"), QStringLiteral("ComSommario"),
                                [this] { MostraAiuto(AiutoSommario, this); });
    QAction* about = comando(QStringLiteral("About"), QStringLiteral("ComAbout"),
                             [this] { FinestreComandi::About(this); });

    nuovo->setIcon(icona(QStyle::SP_FileIcon));
    carica->setIcon(icona(QStyle::SP_DialogOpenButton));
    salva->setIcon(icona(QStyle::SP_DialogSaveButton));
    commento->setIcon(icona(QStyle::SP_FileDialogDetailedView));
    analisi->setIcon(icona(QStyle::SP_FileDialogContentsView));
    aggiornamento->setIcon(icona(QStyle::SP_BrowserReload));
    sommario->setIcon(icona(QStyle::SP_DialogHelpButton));
    uscita->setIcon(icona(QStyle::SP_DialogCloseButton));
    carica->setShortcut(Qt::Key_F3);
    salva->setShortcut(Qt::Key_F2);

    QMenu* sistemi = menuBar()->addMenu(QStringLiteral("&Sistemi"));
    sistemi->addAction(nuovo);
    sistemi->addSeparator();
    sistemi->addActions({carica, salva, salvaCome, cancella});
    QMenu* esporta = sistemi->addMenu(QStringLiteral("Esporta le Combinazioni"));
    esporta->addActions({ostrella, testo});
    sistemi->addAction(integrali);
    sistemi->addSeparator();
    sistemi->addActions({commento, partecipanti, agenda});
    sistemi->addSeparator();
    sistemi->addAction(uscita);

    QMenu* archivio = menuBar()->addMenu(QStringLiteral("&Archivio"));
    archivio->addAction(manutenzione);
    archivio->addSeparator();
    archivio->addAction(analisi);
    archivio->addSeparator();
    archivio->addActions({backup, ripristino});
    archivio->addSeparator();
    archivio->addActions({importaCsv, esportaCsv});

    QMenu* internet = menuBar()->addMenu(QStringLiteral("&Internet"));
    internet->addAction(aggiornamento);
    internet->addSeparator();
    internet->addAction(aggiornaProgramma);

    QMenu* menuRicevitoria = menuBar()->addMenu(QStringLiteral("Ricevitoria"));
    menuRicevitoria->addAction(automatici);
    menuRicevitoria->addSeparator();
    menuRicevitoria->addAction(ricevitoria);

    QMenu* impostazioni = menuBar()->addMenu(QStringLiteral("Im&postazioni"));
    impostazioni->addAction(varie);
    impostazioni->addSeparator();
    impostazioni->addActions({prospetto, stampante});

    QMenu* aiuto = menuBar()->addMenu(QStringLiteral("&Help"));
    aiuto->addAction(sommario);
    aiuto->addSeparator();
    QMenu* web = aiuto->addMenu(QStringLiteral("Valdoria sul Web"));
    web->setObjectName(QStringLiteral("MenuWeb"));
    // The maker's pages come from the settings file; an entry without its address stays disabled.
    // "Ordinazioni" opens the first reseller of Reseller.txt when there is one.
    const TPagineProduttore& pagine = Contesto.Configurazione().PagineProduttore;
    const QString ordinazioni = Rivenditori().isEmpty() ? pagine.Ordinazioni : Rivenditori().first();
    // Only web pages and a mailto: address are opened; an entry holding anything else stays disabled.
    const QString email = IndirizzoPosta(pagine.EMail).toString();
    const auto pagina = [](const QString& testo) { return IndirizzoWeb(testo).toString(); };
    for (const auto& [testo, nome, indirizzo] :
         {std::tuple{QStringLiteral("Pagina principale"), QStringLiteral("ComWebPrincipale"),
                     pagina(pagine.PaginaPrincipale)},
          std::tuple{QStringLiteral("Ordinazioni"), QStringLiteral("ComWebOrdinazioni"), pagina(ordinazioni)},
          std::tuple{QStringLiteral("Aggiornamenti"), QStringLiteral("ComWebAggiornamenti"),
                     pagina(pagine.Aggiornamenti)},
          std::tuple{QStringLiteral("Download"), QStringLiteral("ComWebDownload"), pagina(pagine.Download)},
          std::tuple{QStringLiteral("E-Mail"), QStringLiteral("ComWebEMail"), email},
          std::tuple{QStringLiteral("Area Personale"), QStringLiteral("ComWebAreaPersonale"),
                     pagina(pagine.AreaPersonale)}}) {
        QAction* voce = web->addAction(testo);
        voce->setObjectName(nome);
        voce->setEnabled(!indirizzo.trimmed().isEmpty());
        connect(voce, &QAction::triggered, this, [a = indirizzo.trimmed()] { ApriIndirizzo(a); });
    }
    aiuto->addSeparator();
    aiuto->addAction(about);

    QToolBar* barra = addToolBar(QStringLiteral("Comandi"));
    barra->setObjectName(QStringLiteral("BarraComandi"));
    // The user may dock the toolbar on any side or float it; the window keeps where it was left.
    barra->setMovable(true);
    barra->setFloatable(true);
    barra->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    barra->setIconSize(QSize(24, 24));
    barra->addActions({nuovo, carica, salva});
    barra->addSeparator();
    barra->addAction(commento);
    barra->addSeparator();
    barra->addAction(analisi);
    barra->addSeparator();
    barra->addAction(aggiornamento);
    barra->addSeparator();
    barra->addActions({sommario, uscita});
    analisi->setToolTip(QStringLiteral("Analisi dei 90 numeri"));
    aggiornamento->setToolTip(QStringLiteral("Aggiornamento archivi"));
    setContextMenuPolicy(Qt::NoContextMenu);
}

void TFormPrincipale::closeEvent(QCloseEvent* e) {
    if (!Conferma(true)) {
        e->ignore();
        return;
    }
    // A layout that cannot be kept costs the user only the toolbar's place: the window still closes.
    TLayoutBarre::Salva(*this, TrovaFile(TConfigurazione::PercorsoFile()));
    e->accept();
}

bool TFormPrincipale::Conferma(bool canAnnull) {
    if (!Sistema().Modificato)
        return true;
    return ConfermaSalvataggio(QStringLiteral("Il Sistema non è stato salvato. Vuoi salvarlo ? "), canAnnull,
                               [this] { return SalvaClick(); });
}

void TFormPrincipale::NuovoClick() {
    if (!Conferma(true))
        return;
    Sistema().Clear();
    VaiAllaSezione(1);
    emit Notifiche().SistemaCambiato();
    Sistema().Modificato = false;
}

bool TFormPrincipale::CaricaSistema(const QString& file) {
    // A file that cannot be loaded leaves the current system as it was, under its own name, so
    // that saving it never writes over the file that failed.
    const TEsito esito = Sistema().Carica(file);
    if (esito) {
        Sistema().NomeSistema = file;
        Sistema().Modificato = false;
    } else {
        Interazione().Errore(QStringLiteral("Impossibile Caricare il Cruciverba"), esito.Errore);
    }
    // Step 1 shows the loaded schema choice and sizes without writing them back.
    VaiAllaSezione(1);
    emit Notifiche().SistemaCambiato();
    return esito.Ok;
}

void TFormPrincipale::CaricaClick() {
    if (!Conferma(true))
        return;
    // The chooser starts on the current file when it exists (a new system's "SenzaNome.TSY" does
    // not), otherwise in its folder or the systems folder.
    const QFileInfo attuale(Sistema().NomeSistema);
    const QString proposta = attuale.isFile()                                 ? attuale.absoluteFilePath()
                             : attuale.isAbsolute() && attuale.dir().exists() ? attuale.absolutePath()
                                                                              : CartellaSistemi();
    const QString file =
        Interazione().ScegliFileDaAprire(QStringLiteral("Carica il Cruciverba"), proposta, {FiltroSistemi});
    if (!file.isEmpty())
        CaricaSistema(file);
}

bool TFormPrincipale::SalvaConNome(const QString& file, const QString& errore) {
    // The name changes only once the file is written: a failed save keeps the old one.
    const TEsito esito = Sistema().Salva(file);
    if (!esito) {
        Interazione().Errore(errore, esito.Errore);
        return false;
    }
    Sistema().NomeSistema = file;
    Sistema().PrimaVoltaSN = false;
    emit Notifiche().SistemaSalvato();
    return true;
}

bool TFormPrincipale::SalvaClick() {
    const TSistema& s = Sistema();
    const QString nome = QFileInfo(s.NomeSistema).fileName();
    const QString errore = QStringLiteral("Impossibile Salvare il Sistema");
    if (s.PrimaVoltaSN && nome.toUpper() == QStringLiteral("SENZANOME.TSY")) {
        const QString file =
            ScegliFileNuovo(QStringLiteral("Salva il Cruciverba"), Percorso(CartellaSistemi(), nome),
                            FiltroSistemi, DomandaSovrascrivi());
        return !file.isEmpty() && SalvaConNome(file, errore);
    }
    const TEsito esito = Sistema().Salva(s.NomeSistema);
    if (!esito) {
        Interazione().Errore(errore, esito.Errore);
        return false;
    }
    emit Notifiche().SistemaSalvato();
    return true;
}

void TFormPrincipale::SalvaComeClick() {
    const QString file = ScegliFileNuovo(QStringLiteral("Salva il Cruciverba"), Sistema().NomeSistema,
                                         FiltroSistemi, DomandaSovrascrivi());
    if (!file.isEmpty())
        SalvaConNome(file, QStringLiteral("Impossibile Salvare Il Sistema"));
}

void TFormPrincipale::CancellaClick() {
    const QString file = Interazione().ScegliFileDaAprire(QStringLiteral("Cancella il Cruciverba"),
                                                          CartellaSistemi(), {FiltroSistemi});
    if (file.isEmpty())
        return;
    // A file that cannot even be read is not offered for deletion.
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        Interazione().Errore(QStringLiteral("Impossibile Cancellare il Sistema"), f.errorString());
        return;
    }
    f.close();
    const QString nomeCompleto = QFileInfo(file).absoluteFilePath();
    if (Interazione().Domanda(QStringLiteral("Vuoi Cancellare ") + nomeCompleto + u'?',
                              TPulsanti::SiNoAnnulla) != TRisposta::Si)
        return;
    if (!f.remove())
        Interazione().Errore(QStringLiteral("Impossibile Cancellare il Sistema"), f.errorString());
}

void TFormPrincipale::EsportaClick(TFormatoColonne formato) {
    T_GestoreListaColonne colonne;
    if (!ImpostaColonne(Sistema(), colonne))
        return; // the user has read why
    const bool ostrella = formato == TFormatoColonne::Ostrella;
    if (ostrella && colonne.MaxLunghezza() > static_cast<int>(std::tuple_size_v<T_Colonna10>)) {
        Interazione().Messaggio(QStringLiteral("Il Formato Ostrella contiene colonne di 10 numeri al "
                                               "massimo: questo sistema ha colonne di %1 "
                                               "numeri. Usare il Formato Testo.")
                                    .arg(colonne.MaxLunghezza()),
                                TTipoMessaggio::Avviso);
        return;
    }
    const TFiltroFile filtro = ostrella ? TFiltroFile{QStringLiteral("Cmb file"), {QStringLiteral("Cmb")}}
                                        : TFiltroFile{QStringLiteral("Txt file"), {QStringLiteral("Txt")}};
    const QString file =
        ScegliFileNuovo(QStringLiteral("Salva le Colonne"), CartellaSistemi() + u'/', filtro,
                        QStringLiteral("Il File è già Presente su Disco. Vuoi Sovrascriverlo ?"));
    if (file.isEmpty())
        return;
    const TEsito esito = [&] {
        TCursoreAttesa attesa;
        return ostrella ? colonne.EsportaCmb(file) : colonne.EsportaAscii(file);
    }();
    if (!esito)
        Interazione().Errore(QStringLiteral("Errore Durante la Scrittura del file di testo"), esito.Errore);
}

void TFormPrincipale::CommentoClick() {
    // The comment is not part of what makes the system modified.
    TFormCommento dialogo(Sistema().Commento, this);
    dialogo.exec();
}

void TFormPrincipale::DatiRicevitoriaClick() {
    TFormDatiRicevitoria dialogo(Contesto.Configurazione(), this);
    dialogo.exec();
}
