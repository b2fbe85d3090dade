// Files a shop takes for Excel workbooks that the readers do not read: an OpenDocument spreadsheet, a
// binary workbook, a workbook locked with a password. Told by a few bytes before any reader runs, so
// the shop hears what the file is rather than that it is damaged.
#pragma once

#include <QString>

namespace wp::workbook {

// Empty when the file may be an .xlsx or .xls; else the Indonesian message that names what it is and
// what to do. Reads only the file's first and last bytes (and, for a compound document, looks for
// the name of the encrypted stream), never parses it.
QString pesanFormatTakTerbaca(const QString& path);

}  // namespace wp::workbook
