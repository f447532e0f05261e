#pragma once

#include <QString>

#include "base/esito.h"

class QAbstractItemModel;

// A table on screen saved for other programs: every row and column of its model, the column
// headers first.

// A spreadsheet (.xlsx): headers in bold, numbers as numbers, columns as wide as their texts.
TEsito EsportaTabellaXlsx(const QAbstractItemModel& modello, const QString& nomeFile);

// A web page standing on its own: UTF-8, the title above the table, every text escaped.
QString TabellaHtml(const QAbstractItemModel& modello, const QString& titolo);
TEsito EsportaTabellaHtml(const QAbstractItemModel& modello, const QString& titolo, const QString& nomeFile);
