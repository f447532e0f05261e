#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QStringList>

#include "printing/registratorepagine.h"

// A paint device that keeps the texts and counts the pictures drawn on it: recorded pages played
// back on it show what a page says without reading its pixels.
class TRaccoltaTesti : public QPaintDevice {
public:
    QStringList Testi;
    QList<QPointF> Posizioni; // where each text starts, in recorded dots
    int Immagini = 0;

    // Plays page `i` of `pagine` back and returns its texts.
    QStringList Pagina(const TRegistratorePagine& pagine, int i) {
        Testi.clear();
        Posizioni.clear();
        Immagini = 0;
        QPainter p(this);
        pagine.Disegna(p, i, 1, 1);
        return Testi;
    }
    // Whether some text on the page contains `parte`.
    bool Contiene(const QString& parte) const {
        for (const QString& t : Testi)
            if (t.contains(parte))
                return true;
        return false;
    }

    QPaintEngine* paintEngine() const override { return &Motore; }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth:
            return 900;
        case PdmHeight:
            return 1200;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 100;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
        default:
            return 1;
        }
    }

private:
    class TMotore : public QPaintEngine {
    public:
        explicit TMotore(TRaccoltaTesti& r) : QPaintEngine(QPaintEngine::AllFeatures), Raccolta(r) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { ++Raccolta.Immagini; }
        void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
            ++Raccolta.Immagini;
        }
        void drawTextItem(const QPointF& p, const QTextItem& t) override {
            Raccolta.Testi << t.text();
            Raccolta.Posizioni << p;
        }
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath&) override {}
        Type type() const override { return QPaintEngine::User; }

    private:
        TRaccoltaTesti& Raccolta;
    };
    mutable TMotore Motore{*const_cast<TRaccoltaTesti*>(this)};
};
