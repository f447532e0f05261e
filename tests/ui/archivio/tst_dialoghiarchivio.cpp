/*
 * Drives the archive windows through their child widgets, without a user: draw maintenance,
 * settings, download, the twenty-number table and the chart of appearances and delays. A test
 * typically builds an archive in memory, opens the window on it, sets fields or triggers actions
 * by object name, then compares the archive, the files on disk and the recorded messages.
 * TInterazioneRegistrata stands between the windows and the user: replies and file names are
 * queued before the action that asks for them, and messages are read back afterwards. Indexes such
 * as f.Current() are zero-based positions in the list built by Anni().
 */
#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "aiutoprova.h"
#include "app/configurazione.h"
#include "base/cartelle.h"
#include "base/orologio.h"
#include "interazioneregistrata.h"
#include "printing/stampantisistema.h"
#include "radicitemporanee.h"
#include "serverprova.h"
#include "ui/archivio/form20numeri.h"
#include "ui/archivio/formaggarchivio.h"
#include "ui/archivio/formdownload.h"
#include "ui/archivio/frmimpostazioni.h"
#include "ui/archivio/graficonumeri.h"
#include "ui/controlli/casselector.h"
#include "ui/controlli/editnum.h"

using namespace Qt::StringLiterals;

namespace {

// Looks through the whole tree of children for both the type and the object name. A miss ends the
// program through qFatal, so callers use the result without a null check, and renaming a widget in
// a window stops the run here.
template <typename W> W* Trova(const QObject* finestra, const QString& nome) {
    W* w = finestra->findChild<W*>(nome);
    if (w == nullptr)
        qFatal("manca %s", qPrintable(nome));
    return w;
}

// Builds a complete draw at 20:00 UTC. The argument primo shifts the block of ten numbers, so
// neighbouring draws overlap in a known way that the frequency and delay checks depend on.
TEstrazione Draw(int numero, QDate data, int primo) {
    TEstrazione e;
    e.Numero = static_cast<std::uint16_t>(numero);
    e.Data = TDateDaDataOra(QDateTime(data, QTime(20, 0), Qt::UTC));
    // Ten consecutive numbers, wrapping from 20 to 1: primo 0 gives 1 to 10, primo 5 gives 6 to
    // 15. They cannot repeat, since ten steps are fewer than twenty.
    for (int i = 0; i < 10; ++i)
        e.Comb[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>((primo + i) % 20 + 1);
    e.Numerone = 5;
    e.Quote.Montepremi = 1000;
    e.Quote.Categoria(10) = {1, 500000};
    e.Quote.Categoria(3) = {0, 7.5}; // a quota without winners shows as 0
    return e;
}

// Six draws in date order over two years. Number 150 exists in both years, for the year jumps, and
// 151 falls one day after the second 150. The numbers alone are not ascending: 160 of 2010 comes
// before 140 of 2011. Changing an entry moves the expected positions in several tests.
std::vector<TEstrazione> Anni() {
    return {Draw(100, QDate(2010, 4, 1), 0), Draw(150, QDate(2010, 6, 1), 1),
            Draw(160, QDate(2010, 7, 1), 2), Draw(140, QDate(2011, 5, 1), 3),
            Draw(150, QDate(2011, 6, 1), 4), Draw(151, QDate(2011, 6, 2), 5)};
}

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray Leggi(const QString& nome) {
    QFile f(nome);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Saves what the window looks like when WFL_CATTURE names a folder (to look at it by eye).
void Cattura(QWidget& w, const QString& nome) {
    const QString cartella = qEnvironmentVariable("WFL_CATTURE");
    if (cartella.isEmpty())
        return;
    // The window has to be shown and its pending events handled before the grab, so that the
    // layout is final. It stays visible afterwards.
    w.show();
    QApplication::processEvents();
    w.grab().save(cartella + u'/' + nome + QStringLiteral(".png"));
}

// trigger() runs the connected code before returning, so the outcome can be checked on the next
// line. Questions asked meanwhile take the replies already queued.
void Esegui(QWidget& w, const QString& azione) {
    Trova<QAction>(&w, azione)->trigger();
}

} // namespace

// The class has no fields: each slot builds its own archive and windows, so no test relies on the
// outcome of another.
class TstDialoghiArchivio : public QObject {
    Q_OBJECT
private slots:
    // One form goes through moving, refused edits, adding, deleting and cancelling. The steps
    // build on each other: every position expected follows from the one before.
    void manutenzione() {
        TRadiciTemporanee radici;
        TInterazioneRegistrata ui;
        TArchivio archivio(TArchivio::Vuoto{});
        archivio.Estrazioni = Anni();
        QVERIFY(archivio.Salva());
        // The bytes as first saved, kept for comparison after the cancel at the end.
        const QByteArray file = Leggi(TArchivio::PercorsoFile({}));

        TFormAggArchivo f(archivio);
        // The form opens on the last draw, 151 of 2 June 2011.
        QCOMPARE(f.Current(), 5);
        auto* premi = Trova<QTableWidget>(&f, QStringLiteral("Premi"));
        QCOMPARE(premi->item(0, 0)->text(), QStringLiteral(" Tre+"));
        QCOMPARE(premi->item(15, 0)->text(), QStringLiteral(" Sette+"));
        // Draw() gives category 3 a quota of 7.5 with zero winners, yet the cell shows 0. The cast
        // holds only while the cells of column 2 contain QDoubleSpinBox widgets.
        QCOMPARE(static_cast<QDoubleSpinBox*>(premi->cellWidget(7, 2))->value(), 0.0); // Tre: no winners
        Cattura(f, QStringLiteral("formaggarchivio"));

        // Year jumps: from 150 of 2011 back to 150 of 2010, forward again.
        Esegui(f, QStringLiteral("Precedente"));
        QCOMPARE(f.Current(), 4);
        Esegui(f, QStringLiteral("AnnoIndietro"));
        // The jump looks for the same draw number in the other year. One step back in position
        // would have given 3.
        QCOMPARE(f.Current(), 1);
        Esegui(f, QStringLiteral("AnnoAvanti"));
        QCOMPARE(f.Current(), 4);
        // Storing the screen wrote 0 as the quota of a category without winners.
        QCOMPARE(archivio.Estrazioni[1].Quote.Categoria(3).Quota, 0.0);

        // A duplicate (number 140 on the day of draw 140) and a number beyond 16 bits are refused
        // and the window stays on its draw.
        auto* concorso = Trova<QSpinBox>(&f, QStringLiteral("Concorso"));
        auto* data = Trova<QDateEdit>(&f, QStringLiteral("Data"));
        // The number alone may repeat, as 150 does across the years, so number and date are both
        // set to those of the draw at index 3.
        concorso->setValue(140);
        data->setDate(QDate(2011, 5, 1));
        Esegui(f, QStringLiteral("Successivo"));
        QCOMPARE(ui.Messaggi().last(), QStringLiteral("Il concorso è già presente in memoria"));
        QCOMPARE(f.Current(), 4);
        // Numero has 16 bits, at most 65535. The spin box must keep a wider range, because it
        // would otherwise clamp 70000 and the message could not be reached.
        concorso->setValue(70000);
        Esegui(f, QStringLiteral("Successivo"));
        QCOMPARE(ui.Messaggi().last(), QStringLiteral("Il numero del concorso non può superare 65535."));
        QCOMPARE(f.Current(), 4);
        // The draw's own values are put back first: an add checks the current screen before it
        // appends, and would be refused with 70000 still there.
        concorso->setValue(150);
        data->setDate(QDate(2011, 6, 1));

        // Adding twice without numbers: the second add is refused by the empty numbers. The new
        // draw is the one after the last (20:00 of 2 June 2011): 21:00 of the same day.
        Esegui(f, QStringLiteral("Aggiungi"));
        // The new draw goes to the end, although the form stood on index 4, and its number is 151
        // + 1.
        QCOMPARE(f.Current(), 6);
        QCOMPARE(concorso->value(), 152);
        QCOMPARE(data->date(), QDate(2011, 6, 2));
        QCOMPARE(Trova<QComboBox>(&f, QStringLiteral("Ora"))->currentText(), QStringLiteral("21:00"));
        Esegui(f, QStringLiteral("Aggiungi"));
        QCOMPARE(ui.Messaggi().last(), QStringLiteral("Non sono stati inseriti tutti i numeri."));
        // Six draws plus the first add; the refused one left nothing behind.
        QCOMPARE(archivio.Estrazioni.size(), std::size_t(7));

        // Deleting the last draw shows the new last one; "Annulla" reloads the file.
        ui.ProssimaRisposta(TRisposta::Si);
        Esegui(f, QStringLiteral("Elimina"));
        QCOMPARE(f.Current(), 5);
        // A change in memory only. After reject() the number must be 100 again, which shows that
        // the archive was reloaded, and the file must still have its first bytes.
        archivio.Estrazioni[0].Numero = 99;
        f.reject();
        QCOMPARE(Leggi(TArchivio::PercorsoFile({})), file);
        QCOMPARE(archivio.Estrazioni[0].Numero, 100);
    }

    // Numbers typed in any order are stored ascending; the entries give their own messages; a
    // draw moved by hand to an earlier date takes its place in date order; a cleared date is today.
    void manutenzioneNumeriEOrdine() {
        TRadiciTemporanee radici;
        TInterazioneRegistrata ui;
        // "Today" is fixed to a day between draws 140 and 150 of 2011. With the real date the
        // cleared draw would stay last and the reordering would not be tested.
        ImpostaOrologio([] { return QDateTime(QDate(2011, 5, 20), QTime(10, 0), Qt::UTC); });
        TArchivio archivio(TArchivio::Vuoto{});
        archivio.Estrazioni = Anni();
        TFormAggArchivo f(archivio);
        auto* numeri = Trova<TCasSelector>(&f, QStringLiteral("Numeri"));
        // Ten different numbers out of order. Box 4 holds the 1 and is the one spoiled below.
        const QStringList scritti{u"20"_s, u"3"_s,  u"17"_s, u"1"_s,  u"9"_s,
                                  u"4"_s,  u"12"_s, u"8"_s,  u"15"_s, u"2"_s};
        for (int i = 1; i <= 10; ++i)
            numeri->Casella(i)->setText(scritti[i - 1]);
        // Box 2 already holds 3, so this is a repetition. A refused edit keeps the form on index 5
        // with the typed text, which is why the steps below only change box 4.
        numeri->Casella(4)->setText(u"3"_s);
        Esegui(f, QStringLiteral("Precedente"));
        QCOMPARE(ui.Messaggi().last(), QStringLiteral("Uno dei numeri è stato inserito più di una volta."));
        QCOMPARE(f.Current(), 5);
        // One above 20, the highest number that can be drawn here.
        numeri->Casella(4)->setText(u"21"_s);
        Esegui(f, QStringLiteral("Precedente"));
        QCOMPARE(ui.Messaggi().last(), QStringLiteral("Uno o più numeri inseriti non sono validi."));
        numeri->Casella(4)->setText(u"99"_s); // the entries' "*" mark is no drawn number
        Esegui(f, QStringLiteral("Precedente"));
        QCOMPARE(ui.Messaggi().last(), QStringLiteral("Uno o più numeri inseriti non sono validi."));
        QCOMPARE(f.Current(), 5);
        // The original 1 returns, so the numbers are valid again and only the date differs.
        numeri->Casella(4)->setText(u"1"_s);
        // Cleared, the date becomes today, 20 May 2011: before draws 150 and 151 of June.
        QTest::mouseClick(Trova<QPushButton>(&f, QStringLiteral("CancellaData")), Qt::LeftButton);
        Esegui(f, QStringLiteral("Precedente"));
        // Three refusals and no more: the last move was accepted in silence.
        QCOMPARE(ui.Messaggi().size(), 3);
        // 20 May lies between draw 140 of 1 May, at index 3, and draw 150 of 1 June. So 151 goes
        // from index 5 to 4, and 150 becomes the last.
        const TEstrazione& spostata = archivio.Estrazioni[4];
        QCOMPARE(spostata.Numero, 151);
        QCOMPARE(DataDaTDate(spostata.Data), QDate(2011, 5, 20));
        QCOMPARE(spostata.Comb, (std::array<std::uint8_t, 10>{1, 2, 3, 4, 8, 9, 12, 15, 17, 20}));
        QCOMPARE(archivio.Estrazioni.back().Numero, 150);
        QCOMPARE(f.Current(), 3); // moved to position 4, then one back
        // The fixed clock is not tied to this test's objects, so it is taken away here for the
        // tests that follow.
        ImpostaOrologio({});
    }

    // Over a long archive the appearances run to thousands and the delays stay small: the delay
    // bars have a scale of their own and the longest reaches as high as the most frequent number.
    void graficoRitardiVisibili() {
        TGraficoNumeri g;
        g.resize(420, 360);
        std::array<int, 20> uscite{};
        std::array<int, 20> ritardi{};
        // All numbers have come out equally often, so each appearance bar has the full height. On
        // a shared scale a delay of 12 against 5000 would be under one pixel in a height of 360.
        uscite.fill(5000);
        ritardi[6] = 12; // the number 7
        g.Imposta(uscite, ritardi);
        const QImage immagine = g.grab().toImage();
        // Counts the rows that contain at least one pixel of exactly this colour. The inner loop
        // stops at the first match, so a wide bar counts once per row and the result is a height,
        // not an area.
        const auto altezza = [&immagine](QColor colore) {
            int righe = 0;
            for (int y = 0; y < immagine.height(); ++y)
                for (int x = 0; x < immagine.width(); ++x)
                    if (immagine.pixelColor(x, y) == colore) {
                        ++righe;
                        break;
                    }
            return righe;
        };
        // These two colours must equal the ones the chart paints with; a changed shade makes the
        // count drop to zero.
        const int ritardo = altezza(QColor(210, 90, 40));
        QVERIFY2(ritardo > 200, qPrintable(QString::number(ritardo)));
        // A few rows of difference are allowed between the two kinds of bar.
        QVERIFY(qAbs(ritardo - altezza(QColor(40, 110, 190))) < 5);
    }

    void manutenzioneArchivioVuotoESalvataggio() {
        TRadiciTemporanee radici;
        TInterazioneRegistrata ui;
        TArchivio archivio(TArchivio::Vuoto{});
        TFormAggArchivo f(archivio);
        // With no draws there is no current position, and the number boxes stay disabled until a
        // draw is added.
        QCOMPARE(f.Current(), -1);
        QVERIFY(!Trova<TCasSelector>(&f, QStringLiteral("Numeri"))->isEnabled());
        Esegui(f, QStringLiteral("Aggiungi"));
        QCOMPARE(f.Current(), 0);
        // 2, 4 and so on up to 20: different numbers within the range, so the draw passes the
        // checks when the form is accepted.
        for (int i = 1; i <= 10; ++i)
            Trova<TCasSelector>(&f, QStringLiteral("Numeri"))->Casella(i)->setText(QString::number(i * 2));
        // The Numerone has a selector of its own, with its number in box 1.
        Trova<TCasSelector>(&f, QStringLiteral("Numerone"))->Casella(1)->setText(QStringLiteral("7"));
        f.accept();
        QCOMPARE(f.result(), int(QDialog::Accepted));
        // A second archive object reads the file, so the checks cover what accept() wrote and not
        // what was left in memory.
        TArchivio riletto(TArchivio::Vuoto{});
        QVERIFY(riletto.Carica());
        QCOMPARE(riletto.Estrazioni.size(), std::size_t(1));
        QVERIFY(riletto.Estrazioni[0].Valida());
        QCOMPARE(riletto.Estrazioni[0].Numerone, 7);
        QVERIFY(ui.Messaggi().isEmpty());
    }

    // The same dialog is accepted three times, twice with a bad field and once with good ones. The
    // refused rounds show that all checks come before anything is applied.
    void impostazioni() {
        TRadiciTemporanee radici;
        TInterazioneRegistrata ui;
        TDepositoMemoria segreti;
        TStampantiElenco stampanti;
        QVERIFY(QDir().mkpath(CartellaImpostazioni()));
        QVERIFY(QDir().mkpath(CartellaSfondi()));
        const QString sfondo = CartellaSfondi() + QStringLiteral("/mio.bmp");
        {
            // An empty file is enough, since the dialog accepts it as a background. The enclosing
            // block closes it before it is used.
            QFile f(sfondo);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        TConfigurazione c(segreti, stampanti);
        {
            TFrmImpostazioni f(c, TFrmImpostazioni::Internet);
            QCOMPARE(ArgomentoDelPulsante(f), 107);
            Cattura(f, QStringLiteral("frmimpostazioni"));
            // A missing background: the message, and the dialog closes with nothing applied or written.
            QSignalSpy chiusa(&f, &QDialog::rejected);
            Trova<QLineEdit>(&f, QStringLiteral("Sfondo"))->clear();
            // This valid change travels with the bad field: CostoGrande must stay true in the
            // configuration until a round succeeds. The box stays unchecked in the dialog for the
            // later rounds.
            Trova<QCheckBox>(&f, QStringLiteral("CostoGrande"))->setChecked(false);
            f.accept();
            QCOMPARE(ui.Messaggi(), QStringList{QStringLiteral("Lo sfondo selezionato non esiste.")});
            QCOMPARE(chiusa.count(), 1);
            QVERIFY(c.CostoGrande);
            QVERIFY(!QFile::exists(TConfigurazione::PercorsoFile()));
            // A bad port: the same.
            Trova<QLineEdit>(&f, QStringLiteral("Sfondo"))->setText(sfondo);
            // The background is now good, so the check gets as far as the port, and "80a" is not a
            // number.
            Trova<QLineEdit>(&f, QStringLiteral("ProxyPorta"))->setText(QStringLiteral("80a"));
            f.accept();
            QCOMPARE(ui.Messaggi().last(), QStringLiteral("La porta del proxy non è valida"));
            QCOMPARE(chiusa.count(), 2);
            QVERIFY(c.CostoGrande);
            // A valid field next to an invalid one is not applied either.
            QCOMPARE(c.Sfondo == sfondo, false);
            QVERIFY(!QFile::exists(TConfigurazione::PercorsoFile()));
            // All good: applied and saved; the password goes to the secret store only.
            bool cambiato = false;
            // Set only for the last round, where the background really changes.
            f.SfondoCambiato = [&cambiato](const QString&) { cambiato = true; };
            Trova<QLineEdit>(&f, QStringLiteral("ProxyPorta"))->setText(QStringLiteral("3128"));
            Trova<QLineEdit>(&f, QStringLiteral("ProxyIndirizzo"))
                ->setText(QStringLiteral("proxy.negozio.esempio.invalid"));
            Trova<QLineEdit>(&f, QStringLiteral("Codice"))->setText(QStringLiteral("C77"));
            Trova<QLineEdit>(&f, QStringLiteral("Password"))->setText(QStringLiteral("segretissima"));
            f.accept();
            QCOMPARE(f.result(), int(QDialog::Accepted));
            QVERIFY(cambiato);
        }
        // Read after the dialog is destroyed: the values now live in the configuration.
        QVERIFY(!c.CostoGrande);
        QCOMPARE(c.Sfondo, sfondo);
        QCOMPARE(c.Internet.Proxy.Porta, 3128);
        QCOMPARE(c.Internet.Proxy.Indirizzo, QStringLiteral("proxy.negozio.esempio.invalid"));
        // Searched as raw bytes, so the password would be found under whatever key it had been
        // written in clear.
        const QByteArray ini = Leggi(TConfigurazione::PercorsoFile());
        QVERIFY(ini.contains("NomeUtente=C77"));
        QVERIFY(!ini.contains("segretissima"));
        QCOMPARE(segreti.Valori.value(QStringLiteral("DownloadArchivi/Password")),
                 QStringLiteral("segretissima"));
    }

    // The first update stops for lack of an account; the second goes through a local server, using
    // the same form and configuration.
    void download() {
        TRadiciTemporanee radici;
        TInterazioneRegistrata ui;
        TDepositoMemoria segreti;
        TStampantiElenco stampanti;
        QVERIFY(QDir().mkpath(CartellaDati()));
        TConfigurazione c(segreti, stampanti);
        TArchivio archivio(TArchivio::Vuoto{});
        TFormDownload f(c, archivio);
        Cattura(f, QStringLiteral("formdownload"));
        // Cattura leaves the window visible when it takes a picture, so it is hidden here and both
        // ways start alike.
        f.hide();

        // No account: the message and the settings, nothing sent.
        bool impostazioni = false;
        f.ApriImpostazioni = [&impostazioni] { impostazioni = true; };
        // A user name made only of spaces counts as missing.
        c.Internet.NomeUtente = QStringLiteral("   ");
        f.Aggiorna();
        QVERIFY(impostazioni);
        QCOMPARE(ui.Messaggi(), QStringList{QStringLiteral("Prima di effettuare l'aggiornamento è necessario "
                                                           "inserire il codice utente e la password.")});

        // A local service grants the archive: downloaded, reported, loaded.
        TServerProva server;
        TArchivio fonte(TArchivio::Vuoto{});
        fonte.Estrazioni = Anni();
        // The archive is written to memory in its file format, giving the exact bytes the server
        // will hand out.
        QByteArray byte;
        {
            QBuffer b(&byte);
            b.open(QIODevice::WriteOnly);
            fonte.Scrivi(b);
        }
        // The service answers with a base address, not with the file. The form then asks for the
        // archive's file name below it, which is why the second reply is stored under
        // /a/EstrazioniWinForLifeC.dat.
        server.Risposte.insert(
            "/ws", {"<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
                    "<RichiestaArchivi2Response xmlns=\"http://tempuri.org/\"><RichiestaArchivi2Result/>"
                    "<urlArchivi>" +
                    server.Indirizzo(QStringLiteral("/a")).toEncoded() +
                    "</urlArchivi></RichiestaArchivi2Response></s:Body></s:Envelope>"});
        server.Risposte.insert("/a/EstrazioniWinForLifeC.dat", {byte});
        c.Internet.NomeUtente = QStringLiteral("C1");
        c.Internet.Password = QStringLiteral("x");
        c.Internet.Servizio = server.Indirizzo(QStringLiteral("/ws")).toString();
        // Drops the message of the first attempt, so the list compared below holds only what this
        // update reports.
        ui.Registro.clear();
        // The call returns once the transfer is over, so its results can be read straight away.
        f.Aggiorna();
        QCOMPARE(ui.Messaggi(),
                 QStringList{QStringLiteral("Aggiornamento degli archivi completato con successo")});
        // The archive was empty until now: the form reloaded the object it was given.
        QCOMPARE(archivio.Estrazioni.size(), std::size_t(6));
        QCOMPARE(Trova<QLabel>(&f, QStringLiteral("Passo"))->text(), QStringLiteral("Passo 1 di 1"));
        QVERIFY(!f.isVisible());
    }

    void ventiNumeri() {
        TArchivio vuoto(TArchivio::Vuoto{});
        {
            // With no draws there is nothing to divide by, yet the table keeps its twenty rows,
            // with zeros. Row 6 is number 7.
            TForm20Numeri f(vuoto);
            auto* t = Trova<QTableWidget>(&f, QStringLiteral("Tabella"));
            QCOMPARE(t->rowCount(), 20);
            QCOMPARE(t->item(6, 0)->text(), QStringLiteral(" 7"));
            QCOMPARE(t->item(6, 1)->text(), QStringLiteral("0"));
            QCOMPARE(t->item(6, 2)->text(), QStringLiteral("0,00"));
            QVERIFY(Trova<QLabel>(&f, QStringLiteral("Sintesi"))
                        ->text()
                        .startsWith(QStringLiteral("L'archivio delle estrazioni è vuoto.")));
        }
        TArchivio archivio(TArchivio::Vuoto{});
        archivio.Estrazioni = Anni();
        TForm20Numeri f(archivio);
        Cattura(f, QStringLiteral("form20numeri"));
        auto* t = Trova<QTableWidget>(&f, QStringLiteral("Tabella"));
        // The draws cover 1 to 10, 2 to 11 and so on up to 6 to 15, so only 6 to 10 are common to
        // all six.
        QCOMPARE(f.EstrazioniValide, 6);
        // 6, 7, 8, 9, 10 come out in every draw: frequency 1.00, no delay, IC 0.00, in black.
        QCOMPARE(t->item(5, 2)->text(), QStringLiteral("1,00"));
        QCOMPARE(t->item(5, 3)->text(), QStringLiteral("0"));
        QCOMPARE(t->item(5, 5)->text(), QStringLiteral("0,00"));
        QVERIFY(t->item(5, 0)->foreground().color() != QColor(Qt::red));
        // 1 only in the first draw: delay 5, shown in red when its IC reaches 1.
        QCOMPARE(t->item(0, 3)->text(), QStringLiteral("5"));
        // Compares two conditions instead of a fixed colour, so it holds whichever side of 1 the
        // IC falls on.
        QCOMPARE(t->item(0, 0)->foreground().color() == QColor(Qt::red),
                 !t->item(0, 5)->text().startsWith(u'0'));

        // "Exporta in excel": the table in a real .xlsx, the chooser opening in the data folder;
        // counts are numbers in the sheet.
        TInterazioneRegistrata interazione;
        QTemporaryDir dir;
        const QString xlsx = dir.filePath(QStringLiteral("venti.xlsx"));
        interazione.ProssimoFile(xlsx);
        QTest::mouseClick(Trova<QPushButton>(&f, QStringLiteral("BtnEsporta")), Qt::LeftButton);
        QCOMPARE(interazione.Proposte, QStringList{CartellaDati() + u'/'});
        QProcess unzip;
        // An .xlsx is a zip archive; -p prints the sheet to standard output. The unzip program
        // must be on the path.
        unzip.start(QStringLiteral("unzip"),
                    {QStringLiteral("-p"), xlsx, QStringLiteral("xl/worksheets/sheet1.xml")});
        QVERIFY(unzip.waitForFinished(30000));
        const QString foglio = QString::fromUtf8(unzip.readAllStandardOutput());
        // The cell may carry attributes, but its value must be exactly 6, the count of a number
        // present in all six draws. On failure the start of the sheet is printed.
        QVERIFY2(foglio.contains(QRegularExpression(QStringLiteral("<c r=\"B7\"[^>]*><v>6</v></c>"))),
                 qPrintable(foglio.left(800)));
    }
};

// Widgets need the QApplication that this macro creates. The .moc file is included because the
// Q_OBJECT class is defined in a .cpp.
QTEST_MAIN(TstDialoghiArchivio)
#include "tst_dialoghiarchivio.moc"
