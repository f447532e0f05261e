#include "printing/scritturapdf.h"

#include <cstdio>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryFile>

void PreparaStampantePdf(QPrinter& stampante, const QString& nomeFile) {
    stampante.setOutputFormat(QPrinter::PdfFormat);
    // An empty name would turn the printer back into the system's: a layout model has none.
    if (!nomeFile.isEmpty())
        stampante.setOutputFileName(nomeFile);
    stampante.setFullPage(false);
    stampante.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                        QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter,
                                        QMarginsF(0, 0, 0, 0)));
}

namespace {

// A job killed half-way leaves its hidden temporary file (".NAME.pdf.XXXXXX") beside the output.
// The next job to the same name removes those that nothing has written to for a while: a job
// still running writes its file page by page.
void RimuoviTemporaneiAbbandonati(const QFileInfo& destinazione) {
    constexpr int SecondiFermo = 120;
    const QDir cartella = destinazione.absoluteDir();
    const QString prefisso = u'.' + destinazione.fileName() + u'.';
    const QDateTime limite = QDateTime::currentDateTime().addSecs(-SecondiFermo);
    const QFileInfoList vecchi = cartella.entryInfoList({prefisso + QStringLiteral("??????")},
                                                        QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& f : vecchi)
        if (f.fileName().size() == prefisso.size() + 6 && f.lastModified() < limite)
            QFile::remove(f.absoluteFilePath());
}

} // namespace

TEsito ScriviPdf(const QString& nomeFile, const std::function<bool(QPrinter&)>& disegno) {
    const QFileInfo destinazione(nomeFile);
    const QString cartella = destinazione.absolutePath();
    if (!QFileInfo(cartella).isDir())
        return TEsito::Fallito(QStringLiteral("la cartella ") + QDir::toNativeSeparators(cartella) +
                               QStringLiteral(" non esiste"));
    RimuoviTemporaneiAbbandonati(destinazione);
    QString temporaneo;
    {
        QTemporaryFile file(cartella + QStringLiteral("/.") + destinazione.fileName() +
                            QStringLiteral(".XXXXXX"));
        if (!file.open())
            return TEsito::Fallito(file.errorString());
        file.setAutoRemove(false);
        temporaneo = file.fileName();
    }
    bool ok = false;
    {
        QPrinter stampante(QPrinter::HighResolution);
        PreparaStampantePdf(stampante, temporaneo);
        ok = disegno(stampante);
    }
    if (!ok || QFileInfo(temporaneo).size() == 0) {
        QFile::remove(temporaneo);
        return TEsito::Fallito(QStringLiteral("il documento non è stato scritto"));
    }
    QFile::setPermissions(temporaneo, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ReadGroup | QFileDevice::ReadOther);
    // rename() replaces the old file in one step, so a reader never sees half a document.
    if (std::rename(QFile::encodeName(temporaneo).constData(), QFile::encodeName(nomeFile).constData()) !=
        0) {
        QFile::remove(temporaneo);
        return TEsito::Fallito(QStringLiteral("impossibile scrivere ") + QDir::toNativeSeparators(nomeFile));
    }
    return TEsito::Riuscito();
}

QString MessaggioPdfSalvato(const QString& nomeFile) {
    return QStringLiteral("PDF salvato in ") +
           QDir::toNativeSeparators(QFileInfo(nomeFile).absoluteFilePath());
}

QString MessaggioStampaInviata(const QString& stampante, int pagine) {
    return QStringLiteral("Stampa inviata a ") + stampante +
           (pagine == 1 ? QStringLiteral(" (1 pagina)")
                        : QStringLiteral(" (") + QString::number(pagine) + QStringLiteral(" pagine)"));
}
