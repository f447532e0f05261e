// Printing through a real print queue: CUPS with a cups-pdf queue, which writes what it is sent
// to a PDF file. The test starts the scheduler when it is not running, adds its own A4 queue,
// prints a small system with `tessara-cli stampa --stampante`, reads the queue's PDF back and
// finds the marks where the printer's calibration puts them; then removes the queue.

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <pwd.h>
#include <unistd.h>

#include "aiutistampacli.h"

namespace {

// Merging the channels puts a tool's error text into the returned string, which lets the lpadmin
// skip message say what went wrong. A crash is reported as -1 so that it cannot pass for exit code
// 0.
QString Comando(const QString& programma, const QStringList& argomenti, int* codice = nullptr) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programma, argomenti);
    p.waitForFinished(30000);
    if (codice != nullptr)
        *codice = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromLocal8Bit(p.readAll()).trimmed();
}

bool SchedulerAttivo() {
    int codice = 0;
    const QString uscita = Comando(QStringLiteral("lpstat"), {QStringLiteral("-r")}, &codice);
    return codice == 0 && uscita.contains(QStringLiteral("is running")) &&
           !uscita.contains(QStringLiteral("not"));
}

// cups-pdf's "Out" folder for the user the job runs as ("${HOME}/PDF" unless configured).
QString CartellaCupsPdf() {
    QString out = QStringLiteral("${HOME}/PDF");
    QFile conf(QStringLiteral("/etc/cups/cups-pdf.conf"));
    if (conf.open(QIODevice::ReadOnly))
        for (const QString& riga : QString::fromLocal8Bit(conf.readAll()).split(u'\n')) {
            // Trimming allows indented settings, while a line commented out with # does not match.
            // If several lines set the folder, the last one counts.
            const QString r = riga.trimmed();
            if (r.startsWith(QStringLiteral("Out ")))
                out = r.mid(4).trimmed();
        }
    // The home folder comes from the password database and not from $HOME, which may still point
    // to another user's after a change of user. A user without an entry gives a null pointer,
    // hence the fallback.
    const passwd* utente = getpwuid(geteuid());
    const QString casa = utente != nullptr ? QString::fromLocal8Bit(utente->pw_dir) : QDir::homePath();
    return out.replace(QStringLiteral("${HOME}"), casa);
}

QStringList PdfIn(const QString& cartella) {
    return QDir(cartella).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time);
}

} // namespace

class TstCliCups : public QObject {
    Q_OBJECT
    QString Coda;
    // True only when this test started cupsd itself; a scheduler that was already running is left
    // alone at the end.
    bool Avviato = false;
    QString Uscita;

private slots:
    void initTestCase() {
        // The administration tools usually live in /usr/sbin, which is often missing from an
        // ordinary user's PATH, hence the second lookup. A skip in this function skips the whole
        // class.
        for (const char* programma : {"cupsd", "lpadmin", "lpstat", "pdftoppm"})
            if (QStandardPaths::findExecutable(QLatin1String(programma)).isEmpty() &&
                !QFile::exists(QStringLiteral("/usr/sbin/") + QLatin1String(programma)))
                QSKIP(qPrintable(QStringLiteral("manca %1: scripts/setup.sh installa cups e poppler-utils")
                                     .arg(QLatin1String(programma))));
        const QString ppd = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");
        if (!QFile::exists(ppd))
            QSKIP("manca la coda cups-pdf: scripts/setup.sh installa printer-driver-cups-pdf");
        if (!SchedulerAttivo()) {
            if (geteuid() != 0)
                QSKIP("cupsd non è in esecuzione e solo root può avviarlo");
            Comando(QStringLiteral("/usr/sbin/cupsd"), {});
            // Set before the wait, so that cleanupTestCase knows about the new cupsd even when the
            // wait runs out. cupsd goes to the background, so its command returning does not yet
            // mean that it answers.
            Avviato = true;
            QElapsedTimer t;
            t.start();
            while (!SchedulerAttivo() && t.elapsed() < 15000)
                QThread::msleep(200);
            if (!SchedulerAttivo())
                QSKIP("cupsd non si è avviato");
        }
        // The process id keeps two runs on the same machine from sharing a queue, or removing each
        // other's.
        Coda = QStringLiteral("TessaraProva%1").arg(QCoreApplication::applicationPid());
        int codice = 0;
        // The place of `-E` matters: after `-p` it enables the queue and makes it accept jobs,
        // before it the option would ask for encryption.
        const QString esito = Comando(QStringLiteral("lpadmin"),
                                      {QStringLiteral("-p"), Coda, QStringLiteral("-E"), QStringLiteral("-v"),
                                       QStringLiteral("cups-pdf:/"), QStringLiteral("-P"), ppd,
                                       QStringLiteral("-o"), QStringLiteral("PageSize=A4")},
                                      &codice);
        if (codice != 0)
            QSKIP(qPrintable(QStringLiteral("lpadmin non ha aggiunto la coda: ") + esito));
        Uscita = CartellaCupsPdf();
    }

    // The queue goes first because lpadmin needs a running scheduler. `Coda` is still empty if the
    // setup skipped before naming it, and then there is nothing to remove.
    void cleanupTestCase() {
        if (!Coda.isEmpty())
            Comando(QStringLiteral("lpadmin"), {QStringLiteral("-x"), Coda});
        if (Avviato)
            Comando(QStringLiteral("pkill"), {QStringLiteral("-x"), QStringLiteral("cupsd")});
    }

    // The queue's own calibration record moves the marks: the program's "Taratura.cfg" of the
    // user running the command holds it.
    void stampaSullaCoda() {
        QTemporaryDir dir;
        const QString sistema = Sistema(dir);
        const QString impostazioni = dir.filePath(QStringLiteral("config"));
        const QString cartella = impostazioni + QStringLiteral("/Valdoria/Tessara WinForLife");
        QVERIFY(QDir().mkpath(cartella));
        // The queue is second in the list, so its record is `DatiTaratura[1]`; a command that
        // simply took the first record would print with the other printer's calibration.
        const TStampantiElenco stampanti({QStringLiteral("Altra"), Coda});
        T_TaraturaSchedine taratura(stampanti);
        TSchedinaWinforLife& g = taratura.DatiTaratura[1].Dati(1);
        g.XPrimaCol = 20;
        g.YPrimaCol = 50.5;
        QVERIFY(taratura.SalvaFile(cartella + QStringLiteral("/Taratura.cfg")));

        // Taken before printing: the job's PDF is recognised as the name that was not in the
        // folder before.
        const QStringList prima = PdfIn(Uscita);
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("XDG_CONFIG_HOME"), impostazioni);
        const TRisultato r =
            Esegui({QStringLiteral("stampa"), sistema, QStringLiteral("--stampante"), Coda,
                    QStringLiteral("--schedine"), QStringLiteral("1"), QStringLiteral("--json")},
                   ambiente);
        QVERIFY2(r.Codice == 0, r.Errori.constData());
        const QJsonObject json = QJsonDocument::fromJson(r.Uscita).object();
        QCOMPARE(json.value(QStringLiteral("stampante")).toString(), Coda);
        QCOMPARE(json.value(QStringLiteral("pagine")).toInt(), 1);

        // The queue converts the job and writes its PDF a few seconds later.
        QString scritto;
        QElapsedTimer t;
        t.start();
        // The file counts as finished when two polls, half a second apart, see the same size above
        // zero. With sizes 0, 4096, 4096 the loop ends at the third look; -1 matches no real size,
        // so the first look never ends it.
        qint64 dimensione = -1;
        while (t.elapsed() < 90000) {
            for (const QString& f : PdfIn(Uscita))
                if (!prima.contains(f))
                    scritto = QDir(Uscita).filePath(f);
            if (!scritto.isEmpty()) {
                const qint64 ora = QFileInfo(scritto).size();
                if (ora > 0 && ora == dimensione)
                    break;
                dimensione = ora;
            }
            QThread::msleep(500);
        }
        QVERIFY2(!scritto.isEmpty(), qPrintable(QStringLiteral("nessun PDF in ") + Uscita));
        const QList<QImage> pagine = Pagine(scritto, dir);
        // The pages are already images in memory, and the file would otherwise stay in the user's
        // PDF folder.
        QFile::remove(scritto);
        QCOMPARE(pagine.size(), 1);

        // Positions are measured from the printable area's corner, which the queue's margins move.
        QPrinter coda(QPrinter::HighResolution);
        coda.setPrinterName(Coda);
        const QRectF area = coda.pageLayout().paintRect(QPageLayout::Millimeter);
        TSchedinaWinforLife sulFoglio(true);
        sulFoglio.Copia(g);
        sulFoglio.XPrimaCol += area.left();
        sulFoglio.YPrimaCol += area.top();
        QVERIFY(SoloINumeri(pagine[0], sulFoglio, true, Colonne(sistema)[0]));
        // The search area starts 2 mm to the left of and above the expected corner of the mark, at
        // column + 15 and row + 0. A mark that is misplaced thus shows its real edge, and the
        // limit of 0.3 mm can tell the difference.
        const TRiquadroMM m =
            InchiostroIn(pagine[0], Dpi, sulFoglio.XPrimaCol + 13, sulFoglio.YPrimaCol - 2, 5, 4);
        QVERIFY(!m.Vuoto);
        QVERIFY2(std::abs(m.X1 - (sulFoglio.XPrimaCol + 15)) <= 0.3 &&
                     std::abs(m.Y1 - sulFoglio.YPrimaCol) <= 0.3,
                 qPrintable(QStringLiteral("%1 %2").arg(m.X1).arg(m.Y1)));
    }
};

QTEST_GUILESS_MAIN(TstCliCups)
#include "tst_clicups.moc"
