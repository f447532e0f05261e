#include "scritturapdf.h"

#include <cstdio>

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
    stampante.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                        QPageLayout::Millimeter, QMarginsF(0, 0, 0, 0)));
}

TEsito ScriviPdf(const QString& nomeFile, const std::function<bool(QPrinter&)>& disegno) {
    const QFileInfo destinazione(nomeFile);
    const QString cartella = destinazione.absolutePath();
    if (!QFileInfo(cartella).isDir())
        return TEsito::Fallito(QStringLiteral("la cartella ") + QDir::toNativeSeparators(cartella) +
                               QStringLiteral(" non esiste"));
    QString temporaneo;
    {
        QTemporaryFile file(cartella + QStringLiteral("/.") + destinazione.fileName() + QStringLiteral(".XXXXXX"));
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
    QFile::setPermissions(temporaneo, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                          QFileDevice::ReadOther);
    // rename() replaces the old file in one step, so a reader never sees half a document.
    if (std::rename(QFile::encodeName(temporaneo).constData(), QFile::encodeName(nomeFile).constData()) != 0) {
        QFile::remove(temporaneo);
        return TEsito::Fallito(QStringLiteral("impossibile scrivere ") + QDir::toNativeSeparators(nomeFile));
    }
    return TEsito::Riuscito();
}
