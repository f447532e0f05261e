#pragma once

#include <QFont>
#include <QPainter>
#include <QString>

#include <memory>

#include "base/font.h"
#include "printing/registratorepagine.h"

class QPaintDevice;
class TUscitaPagine;

// The page-output object of every printed job: positions and sizes in millimetres from the
// top-left corner of the printable area, converted to the dots of one of two targets. Every job
// starts on the page recorder (100 dots per inch, pages kept for preview and printing); a job may
// switch to direct mode, where drawing goes straight to the printer at its own resolution.
//
// The printer is any paint device: a QPrinter (a PDF QPrinter too), or a QImage in the tests. Its
// resolution and printable area, read at creation, give the page size and the direct dots.
//
// Fonts are set through ImpostaFont, which sizes them in dots of the active target, so text
// measures and prints the same on the recorder and on the printer.
class TmmPrinter {
public:
    // One millimetre in inches, as every conversion takes it.
    static constexpr double PolliciPerMm = 0.03937;

    // Begins the document on the recorder and opens page 1. `stampante` must outlive the object.
    explicit TmmPrinter(QPaintDevice& stampante);
    ~TmmPrinter();
    TmmPrinter(const TmmPrinter&) = delete;
    TmmPrinter& operator=(const TmmPrinter&) = delete;

    double DpiX = 0;
    double DpiY = 0;
    bool Direct = false;
    bool PageNumbering = true;
    int PageNo = 1;

    // PageNo := 1 and a document begun on the active target. False when the printer refuses it.
    bool BeginDoc();
    // Footer, next page number, page break; font, pen and brush carry over. False when the
    // printer refuses the page.
    bool NewPage();
    // Footer of the last page, then the document ends on the active target. False when the
    // printer could not finish it (a PDF that could not be written).
    bool EndDoc();
    void PrintPageNumber();

    // The active surface: the printer's in direct mode, else the recorder's page.
    QPainter& Canvas() { return Direct ? Diretto : Registrazione; }
    // From now on every finished page goes to `uscita` instead of staying recorded (a printed or
    // PDF job that is not previewed). Set it right after creation.
    void InviaA(TUscitaPagine& uscita) { Registro.Uscita = &uscita; }
    // The recorded pages (page 1 stays empty on a job that went direct).
    const TRegistratorePagine& Pagine() const { return Registro; }
    TRegistratorePagine& Pagine() { return Registro; }
    QPaintDevice& DevicePrinter() { return Stampante; }

    double PageWidthMM() const;
    double PageHeightMM() const;
    double TextWidthMM(const QString& testo) const;
    double TextHeightMM(const QString& testo) const;

    // Dots of the active target, rounded half to even.
    int XToDots(double mm) const;
    int YToDots(double mm) const;
    // The same without rounding, for shapes on the recorder: a recorded page printed at a higher
    // resolution keeps the position to a fraction of a recorded dot.
    double XToDotsF(double mm) const { return mm * PolliciPerMm * DpiAttivoX(); }
    double YToDotsF(double mm) const { return mm * PolliciPerMm * DpiAttivoY(); }
    // The rectangle (x, y, w, h) in mm in dots of the active target: rounded in direct mode,
    // exact on the recorder.
    QRectF RettangoloDots(double x, double y, double w, double h) const;

    // Font by name and size in points, sized for the active target.
    void ImpostaFont(const QString& nome, double punti, bool grassetto = false);
    // A font of the settings: name, size, styles; its colour becomes the pen's.
    void ImpostaFont(const TFont& font);
    // Changes only the size of the current font.
    void ImpostaDimensioneFont(double punti);
    double DimensioneFont() const { return Punti; }

    void TextOutMM(const QString& testo, double x, double y);
    // Turned counter-clockwise by `angolo` degrees about its top-left corner.
    void TextOutAngle(const QString& testo, int angolo, double x, double y);
    void CenterText(const QString& testo, double y);
    // Lines and outlines go on the recorded pages only: jobs that draw them never go direct.
    void MoveToMM(double x, double y);
    void LineToMM(double x, double y);
    void RectangleMM(double x1, double y1, double x2, double y2);
    // The largest size that keeps the text narrower and lower than the limits.
    void FitFont(const QString& testo, double larghezzaMax, double altezzaMax);

private:
    double DpiAttivoX() const { return Direct ? DpiX : TRegistratorePagine::Dpi; }
    double DpiAttivoY() const { return Direct ? DpiY : TRegistratorePagine::Dpi; }
    bool ApriPaginaRegistrata();
    // The point size becomes a pixel size on the active target.
    void ApplicaFont(QPainter& p) const;

    QPaintDevice& Stampante;
    TRegistratorePagine Registro;
    QPainter Registrazione;
    QPainter Diretto;
    QFont Font;
    double Punti = 10;
    QPointF Penna; // the pen position of MoveToMM, in recorded dots
};
