// The one spreadsheet export of the program (the registers, the reports and the back office): the
// rows of a query go into sheet "Sheet1" of a new workbook from A1, without a header row, and the
// workbook opens in the desktop's spreadsheet program.
#pragma once

#include "platform/db/Koneksi.h"

#include <QString>
#include <QVariantList>

class QWidget;

namespace wp {

// Writes the rows into a new .xlsx at path: one sheet row per row in their order, one column per
// column; texts stay texts (a stored amount "1500" is text), numbers numbers, dates dates, NULL an
// empty cell; column widths fitted to the content. Throws workbook::GalatWorkbook.
void TulisHasilKeXlsx(const db::Rows& rows, const QString& path);

// A new, unused file name for an export in FolderEksport(), a per-user folder no one else may read:
// like a workbook that was never saved, it is the user who keeps it under a name of their own.
// Exports older than kHariSimpanEksport days are removed from it.
QString FileEksportBaru();
QString FolderEksport();
inline constexpr int kHariSimpanEksport = 7;

// Opens a written export with the desktop's program, the file readable by its owner alone; when no
// program opens it, the user is told where it lies.
void BukaFileEksport(const QString& path, QWidget* induk);

// Runs the query (bound parameters) on k, writes the workbook and opens it with the default program,
// the hourglass showing meanwhile. A failing query or write says so; when no program can open the
// file, the user is told where it lies. Returns the file's path, or empty when none was written.
QString EksportKeExcel(db::Koneksi& k, const QString& sql, const QVariantList& params = {},
                       QWidget* induk = nullptr);
// The same on the shared connection KoneksiDatabase.
QString EksportKeExcel(const QString& sql, const QVariantList& params = {}, QWidget* induk = nullptr);

}  // namespace wp
