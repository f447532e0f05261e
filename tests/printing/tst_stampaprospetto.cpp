/*
 * Prints the prospectus of a system and the table of its combinations into recorded pages, and
 * checks their number, texts, positions and pictures. TBanco ties together the system, its
 * developed columns, the playslip form and the prospectus, which all work on the same objects. A
 * test changes the options, records the job, and reads a page back with Pagina before putting
 * questions to Testi about it. The rotated logo and the PDF are checked on their real output, as
 * pixels and as file contents.
 */
#include <QDir>
#include <QPrinter>
#include <QTest>

#include "aiutistampa.h"
#include "interazioneregistrata.h"
#include "model/costi.h"
#include "model/sistema.h"
#include "printing/formstampabollette.h"
#include "printing/logostampa.h"
#include "printing/mmprinter.h"
#include "printing/registratorepagine.h"
#include "printing/scritturapdf.h"
#include "printing/stampaprospetto.h"
#include "printing/taraturaschedine.h"
#include "raccoltatesti.h"
#include "radicitemporanee.h"

namespace {

// A 10 x 10 system with the numbers 1..20, developed into its 20 integral columns, set up as the
// printing step sets it up.
struct TBanco {
    // The order of the members matters, as they are constructed from top to bottom. Radici comes
    // first and goes last, and later members are built on earlier ones: Taratura on Stampanti,
    // Bollette on Taratura, Prospetto on Sistema and Bollette.
    TRadiciTemporanee Radici;
    TInterazioneRegistrata Ui;
    TStampantiElenco Stampanti{QStringList{QStringLiteral("Laser")}};
    T_TaraturaSchedine Taratura{Stampanti};
    TSistema Sistema;
    TFormStampaBollette Bollette{Taratura};
    TStampaProspetto Prospetto{Sistema, Bollette};
    QPrinter Modello;
    TRegistratorePagine Pagine;
    TRaccoltaTesti Testi;

    TBanco() {
        TCombinazione numeri;
        for (int n = 1; n <= 20; ++n)
            numeri.Aggiungi(static_cast<std::uint8_t>(n));
        Sistema.Cruciverba.Esplora();
        // The numbers go in after Esplora and before SviluppaColonne, which develops whatever the
        // crossword contains at that moment.
        Sistema.Cruciverba.InserisciNumeri(1, 1, numeri, TCombinazione(), false);
        Sistema.NomeSistema = QStringLiteral("/sistemi/Prova.TSY");
        // The columns are written straight into the form's own list, so the table and the
        // prospectus work from the same development.
        Sistema.SviluppaColonne(Bollette.Colonne);
        Bollette.Sistema = &Sistema;
        PreparaStampantePdf(Modello, QString());
    }
    int Registra(bool anteprima = false) {
        // A refused recording gives -1, which cannot be mistaken for a page count.
        return Prospetto.Registra(Modello, anteprima, Pagine) ? Pagine.NumeroPagine() : -1;
    }
    QStringList Pagina(int i) { return Testi.Pagina(Pagine, i); }
    void Soci(const QStringList& nomi) {
        // Names are appended, so a second call would add participants to those already there.
        Sistema.Soci.UsaNomi = true;
        for (const QString& n : nomi)
            Sistema.Soci.Clienti << TCliente(n, {}, {}, {});
    }
};

T_Colonna Colonna(std::initializer_list<int> numeri) {
    // Slots not given stay 0, which is how a column of ten numbers is told from one of fourteen.
    // The list must not be longer than T_Colonna.
    T_Colonna c{};
    int i = 0;
    for (int n : numeri)
        c[static_cast<std::size_t>(i++)] = static_cast<std::uint8_t>(n);
    return c;
}

// A picture of two halves, red on the left and blue on the right.
void Immagine(const QString& percorso) {
    // QImage::save does not create folders, so the path has to exist first.
    QDir().mkpath(QFileInfo(percorso).path());
    QImage im(40, 40, QImage::Format_RGB32);
    im.fill(Qt::red);
    for (int y = 0; y < 40; ++y)
        for (int x = 20; x < 40; ++x)
            im.setPixel(x, y, qRgb(0, 0, 255));
    QVERIFY(im.save(percorso, "BMP"));
}

} // namespace

class TestStampaProspetto : public QObject {
    Q_OBJECT
private slots:
    void pagineDelLavoro_data() {
        QTest::addColumn<int>("formato");
        QTest::addColumn<int>("perFoglio");
        QTest::addColumn<int>("copie");
        QTest::addColumn<bool>("anteprima");
        QTest::addColumn<bool>("tabulato");
        QTest::addColumn<int>("pagine");
        QTest::newRow("A4, 3 copie") << 0 << 3 << 3 << false << false << 3;
        // The A4 preview shows a single copy, whatever number was asked for.
        QTest::newRow("A4 in anteprima, 5 copie") << 0 << 3 << 5 << true << false << 1;
        // The table follows each copy on a page of its own: 2 * (1 + 1) = 4.
        QTest::newRow("A4 con tabulato, 2 copie") << 0 << 3 << 2 << false << true << 4;
        QTest::newRow("4 cedole, 9 copie") << 1 << 4 << 9 << false << false << 3;
        // Unlike the A4 sheet, coupons are previewed in full: 9 copies at 4 per sheet need 3
        // pages, as in print.
        QTest::newRow("4 cedole in anteprima, 9 copie") << 1 << 4 << 9 << true << false << 3;
        QTest::newRow("3 cedole, 3 copie") << 1 << 3 << 3 << false << false << 1;
        // One copy more than a sheet holds starts a second one, while exactly three, in the row
        // above, do not.
        QTest::newRow("3 cedole, 4 copie") << 1 << 3 << 4 << false << false << 2;
        QTest::newRow("cedolina, 2 copie") << 2 << 3 << 2 << false << false << 2;
    }
    void pagineDelLavoro() {
        QFETCH(int, formato);
        QFETCH(int, perFoglio);
        QFETCH(int, copie);
        QFETCH(bool, anteprima);
        QFETCH(bool, tabulato);
        QFETCH(int, pagine);
        TBanco b;
        b.Prospetto.Opzioni.Formato = static_cast<TFormatoProspetto>(formato);
        b.Prospetto.Opzioni.CedolePerFoglio = perFoglio;
        // With copies per participant switched off, the number comes from Copie.
        b.Prospetto.Opzioni.CopiaPerPartecipante = false;
        b.Prospetto.Opzioni.Copie = copie;
        b.Prospetto.Opzioni.Tabulato = tabulato;
        QCOMPARE(b.Registra(anteprima), pagine);
        QVERIFY(b.Ui.Messaggi().isEmpty());
        if (tabulato) {
            // Called for its effect: it loads the second page into Testi, which the next two
            // checks question. The table comes right after the first copy, hence page number 2.
            b.Pagina(1);
            QVERIFY(b.Testi.Contiene(QStringLiteral("Tabulato delle combinazioni del sistema")));
            QVERIFY(b.Testi.Contiene(QStringLiteral("Pagina Nº 2")));
        }
    }

    void colonneDellIntestazione() {
        // On a printable width of 200 mm the columns start at 6, 70.25 and 134.5 mm.
        TBanco b;
        QImage foglio = Foglio(200, 297, 300);
        TRegistratorePagine pagine;
        QVERIFY(b.Prospetto.Registra(foglio, false, pagine));
        const QStringList testi = b.Testi.Pagina(pagine, 0);
        // Finds a text by its exact wording and gives its left edge in millimetres. Posizioni runs
        // parallel to the list of texts and is in recorded dots, so 276.6 dots at 100 dpi give
        // 70.25 mm. A missing text gives -1, which fails the comparisons below.
        const auto x = [&](const QString& testo) {
            const int i = testi.indexOf(testo);
            return i < 0 ? -1.0
                         : b.Testi.Posizioni[i].x() / (TRegistratorePagine::Dpi * TmmPrinter::PolliciPerMm);
        };
        QVERIFY(std::abs(x(QStringLiteral("Caratteristiche del cruciverba")) - 6) < 0.3);
        QVERIFY(std::abs(x(QStringLiteral("Numeri del pronostico")) - 70.25) < 0.3);
        QVERIFY(std::abs(x(QStringLiteral("Costo del sistema")) - 134.5) < 0.3);
    }

    void copiePerPartecipante() {
        TBanco b;
        b.Soci({QStringLiteral("Mario Rossi"), QStringLiteral("Anna Bianchi")});
        // No option has been touched: by default the copies follow the participants.
        QCOMPARE(b.Prospetto.NumeroCopie(), 2);
        QCOMPARE(b.Registra(), 2);
        QVERIFY(b.Pagina(0).contains(QStringLiteral("Copia per Mario Rossi")));
        QVERIFY(b.Pagina(1).contains(QStringLiteral("Copia per Anna Bianchi")));
        // Each copy shows the share of one participant.
        const double costo =
            Costo(b.Sistema.Cruciverba, b.Sistema.Elaborazione, b.Sistema.ParametriCosto(true, nullptr));
        // The expected share is worked out with the program's own cost functions for two
        // participants, so a change of prices does not break the test.
        QVERIFY(b.Testi.Contiene(QStringLiteral("€ ") + TestoCostoSoci(true, costo, 2)));
        QVERIFY(b.Testi.Contiene(QStringLiteral("Costo della quota")));

        // Copies asked by number are numbered.
        b.Prospetto.Opzioni.CopiaPerPartecipante = false;
        b.Prospetto.Opzioni.Copie = 3;
        // The names are still there but no longer count. Three pages and not five also show that
        // recording again starts from an empty recorder.
        QCOMPARE(b.Registra(), 3);
        for (int i = 0; i < 3; ++i)
            QVERIFY(b.Pagina(i).contains(QStringLiteral("Copia Nº ") + QString::number(i + 1)));
    }

    void testiLunghiTagliati() {
        TBanco b;
        const QString lungo =
            QStringLiteral("Sistema della ricevitoria con un nome lunghissimo che non entra nel riquadro");
        b.Sistema.NomeSistema = QStringLiteral("/sistemi/") + lungo + QStringLiteral(".TSY");
        QCOMPARE(b.Registra(), 1);
        QStringList nome;
        for (const QString& t : b.Pagina(0))
            if (t.startsWith(QStringLiteral("Nome : ")))
                nome << t;
        // Exactly one text starts with the label, so the long name is cut and not wrapped onto a
        // second line.
        QCOMPARE(nome.size(), 1);
        QVERIFY(nome.first().endsWith(QStringLiteral("...")));
        // mid(7) drops "Nome : " and chopped(3) the dots. What is left must be the beginning of
        // the name, without the folder in front of it.
        QVERIFY(lungo.startsWith(nome.first().mid(7).chopped(3)));
        // Texts in other parts of the page must still be whole, so the cut touches only the name.
        QVERIFY(b.Testi.Contiene(QStringLiteral("Costo del sistema")));
        QVERIFY(b.Testi.Contiene(QStringLiteral("Si vince se i numeri compaiono")));
    }

    void logo_data() {
        QTest::addColumn<bool>("figura");
        QTest::addColumn<int>("immagini");
        QTest::newRow("senza figura: il nome") << false << 0;
        QTest::newRow("con la figura") << true << 1;
    }
    void logo() {
        QFETCH(bool, figura);
        QFETCH(int, immagini);
        // Built before the picture is written, so that its temporary roots are already in force
        // when CartellaImmagini is asked for.
        TBanco b;
        b.Sistema.LogoProspetto.NessunLogo = false;
        b.Sistema.LogoProspetto.Segno = 3;
        if (figura)
            Immagine(CartellaImmagini() + QStringLiteral("/Segni Zodiacali/Tipo1/Gemelli.bmp"));
        QCOMPARE(b.Registra(), 1);
        b.Pagina(0);
        // The sign is named in both rows: without a picture the text alone stands for the logo,
        // and no message is raised.
        QVERIFY(b.Testi.Contiene(QStringLiteral("Segno zodiacale")));
        QVERIFY(b.Testi.Contiene(QStringLiteral("Gemelli")));
        // The program's own pictures are not installed here: only the logo's can be drawn.
        QCOMPARE(b.Testi.Immagini, immagini);
        QVERIFY(b.Ui.Messaggi().isEmpty());
    }

    void logoGiratoEInBiancoNero() {
        TRadiciTemporanee radici;
        TLogoProspetto logo;
        logo.Tipo = TLogoProspetto::AltroLogo;
        logo.NomeFile = QStringLiteral("Mezzo.bmp");
        Immagine(CartellaImmagini() + QStringLiteral("/Altri Loghi/Mezzo.bmp"));
        // Without a "BN" variant the picture itself turns grey.
        QVERIFY(ImmagineLogo(logo, false).isGrayscale());
        // The same file keeps its colours here, so the grey result above comes from the flag and
        // not from the picture.
        QVERIFY(!ImmagineLogo(logo, true).isGrayscale());

        // A quarter turn counter-clockwise puts the right (blue) half at the top.
        QImage foglio(827, 1169, QImage::Format_RGB32);
        // A new QImage has undefined pixels, so it is filled before anything is drawn on it.
        foglio.fill(Qt::white);
        // 3937 dots per metre are 100 dpi, which makes 827 x 1169 pixels an A4 sheet of 210 x 297
        // mm.
        foglio.setDotsPerMeterX(3937);
        foglio.setDotsPerMeterY(3937);
        {
            TmmPrinter prn(foglio);
            prn.Direct = true;
            QVERIFY(prn.BeginDoc());
            QVERIFY(StampaLogo(logo, true, prn, 0, false, 40, 40, 20, 20));
            // Ends the painting before the pixels of foglio are read below.
            QVERIFY(prn.EndDoc());
        }
        const auto colore = [&](double x, double y) {
            // 3.937 pixels per millimetre at 100 dpi: y = 25 mm reads row 98.
            return QColor(foglio.pixel(qRound(x * 3.937), qRound(y * 3.937)));
        };
        // The two samples lie 15 mm above and below (40, 40), well away from the line where the
        // colours meet.
        QCOMPARE(colore(40, 25), QColor(Qt::blue));
        QCOMPARE(colore(40, 55), QColor(Qt::red));

        // A file that cannot be read draws nothing.
        logo.NomeFile = QStringLiteral("Manca.bmp");
        TmmPrinter prn(foglio);
        QVERIFY(!StampaLogo(logo, true, prn, 0, true, 40, 40, 20, 20));
    }

    void tabulato_data() {
        QTest::addColumn<int>("perSchedina");
        QTest::addColumn<QString>("selezione");
        QTest::addColumn<QStringList>("intestazioni");
        const auto l = [](std::initializer_list<const char*> testi) {
            QStringList r;
            for (const char* t : testi)
                r << QString::fromUtf8(t);
            return r;
        };
        // The 20 columns at 5 per playslip fill 4 playslips, hence four headings.
        QTest::newRow("5 per schedina") << 5 << QString() << l({"Sc.Nº 1", "Sc.Nº 2", "Sc.Nº 3", "Sc.Nº 4"});
        QTest::newRow("2 e 4") << 1 << QStringLiteral("2,4") << l({"2", "4"});
        QTest::newRow("3 per schedina, 1-2") << 3 << QStringLiteral("1-2") << l({"1", "2"});
    }
    void tabulato() {
        QFETCH(int, perSchedina);
        QFETCH(QString, selezione);
        QFETCH(QStringList, intestazioni);
        TBanco b;
        b.Bollette.Opzioni.TipoSchedina = perSchedina > 1 ? 3 : 1;
        b.Bollette.Opzioni.ColonnePerSchedina = perSchedina;
        // Comes after the options and before the selection: MaxSchedine depends on the columns per
        // playslip, 20 / 5 = 4 in the first row, and the parser needs it as its upper limit.
        b.Bollette.ImpostaTutto();
        if (selezione.isEmpty())
            b.Bollette.ParserStampa.ImpostaTutte(b.Bollette.MaxSchedine);
        else
            QVERIFY(b.Bollette.ParserStampa.Analizza(selezione, b.Bollette.MaxSchedine));
        TmmPrinter prn(b.Modello);
        QVERIFY(b.Bollette.StampaSuTabulato(prn));
        // Closes the page in progress, so that it can be counted and read back.
        prn.EndDoc();
        QCOMPARE(prn.Pagine().NumeroPagine(), 1);
        const QStringList testi = b.Testi.Pagina(prn.Pagine(), 0);
        QCOMPARE(testi.first(), QStringLiteral("Tabulato delle combinazioni del sistema"));
        for (const QString& h : intestazioni)
            QVERIFY2(testi.contains(h), qPrintable(h));
        // Only this row checks the exact amount of text: 24 pieces leave no room for a playslip
        // that was not selected.
        if (selezione == QStringLiteral("2,4")) {
            // Title, two headers, ten numbers for each of the two columns, the page number.
            QCOMPARE(testi.size(), 1 + 2 + 20 + 1);
            QVERIFY(!testi.contains(QStringLiteral("1")) && !testi.contains(QStringLiteral("3")));
        }
    }

    void tabulatoColonneIntegraliEPagine() {
        TBanco b;
        b.Bollette.Colonne.Clear();
        // An integral entry of 14 numbers is listed whole.
        b.Bollette.Colonne.AggiungiColonna(Colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
        // With the integral entry this makes 120 columns, one per playslip. The 119 are identical
        // on purpose: repeated columns must each keep their own place in the table.
        for (int i = 0; i < 119; ++i)
            b.Bollette.Colonne.AggiungiColonna(Colonna({1, 3, 5, 7, 9, 11, 13, 15, 17, 19}));
        b.Bollette.Opzioni.TipoSchedina = 1;
        b.Bollette.Opzioni.ColonnePerSchedina = 1;
        b.Bollette.ImpostaTutto();
        b.Bollette.ParserStampa.ImpostaTutte(b.Bollette.MaxSchedine);
        {
            // The block ends this job before a second TmmPrinter is opened on the same Modello.
            TmmPrinter prn(b.Modello);
            QVERIFY(b.Bollette.StampaSuTabulato(prn));
            prn.EndDoc();
            // 120 playslips do not fit one page, so the table has to go on by itself to further
            // pages.
            QVERIFY(prn.Pagine().NumeroPagine() > 1);
            const QStringList prima = b.Testi.Pagina(prn.Pagine(), 0);
            for (const QString& n : {QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("14")})
                QVERIFY(prima.contains(n));
            // The last page ends with the last playslip.
            const QStringList ultima = b.Testi.Pagina(prn.Pagine(), prn.Pagine().NumeroPagine() - 1);
            QVERIFY(ultima.contains(QStringLiteral("120")));
        }
        // The first and the last playslip alone fit one page: no page is started for nothing.
        QVERIFY(b.Bollette.ParserStampa.Analizza(QStringLiteral("1,120"), b.Bollette.MaxSchedine));
        // The form is reused with a new selection. Only chosen playslips take up room, so 1 and
        // 120 end up on the same page despite the 118 between them.
        TmmPrinter prn(b.Modello);
        QVERIFY(b.Bollette.StampaSuTabulato(prn));
        prn.EndDoc();
        QCOMPARE(prn.Pagine().NumeroPagine(), 1);
        const QStringList testi = b.Testi.Pagina(prn.Pagine(), 0);
        QVERIFY(testi.contains(QStringLiteral("1")) && testi.contains(QStringLiteral("120")));
    }

    void pdfSuFile() {
        TBanco b;
        // Declared before the QFile, so the file is closed by the time the folder is removed.
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("prospetto.pdf"));
        b.Prospetto.Opzioni.Formato = TFormatoProspetto::CedoleA4;
        b.Prospetto.Opzioni.CopiaPerPartecipante = false;
        // Five copies need two sheets whether a sheet holds 3 or 4 coupons, so the result does not
        // hang on the default of CedolePerFoglio.
        b.Prospetto.Opzioni.Copie = 5;
        QVERIFY(b.Prospetto.StampaPdf(pdf));
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray dati = f.readAll();
        // The first pattern also matches the "/Type /Pages" node of the page tree, so those
        // matches are taken off: 3 - 1 = 2. The count relies on page dictionaries being written
        // uncompressed and with this spacing.
        QCOMPARE(dati.count("/Type /Page") - dati.count("/Type /Pages"), 2);
    }
};

QTEST_MAIN(TestStampaProspetto)
#include "tst_stampaprospetto.moc"
