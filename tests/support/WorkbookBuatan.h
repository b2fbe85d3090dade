// Workbooks crafted in the test itself, a few lines each: zip archives whose entries lie about their
// size, sheets that inflate far past their file, sparse sheets far right and far down, and legacy
// .xls files whose DIMENSIONS declare grids the file does not hold.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace buatan {

// How long a crafted file's read may take: 2 s, and five times that in a sanitizer build, whose
// reading process runs some three times slower on a loaded machine; a file whose work no budget
// stopped takes minutes either way.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr int kBatasBacaMs = 10000;
// The reading process's peak resident size says nothing there: the sanitizer maps its shadow and
// keeps what was freed in its quarantine.
inline constexpr bool kPuncakBerarti = false;
#else
inline constexpr int kBatasBacaMs = 2000;
inline constexpr bool kPuncakBerarti = true;
#endif

struct EntriZip {
    QString nama;
    QByteArray isi;
    std::optional<quint32> ukuranTertulis;  // a size declared in place of the true one
};

// A zip of the entries, deflated, in order.
QByteArray zip(const QList<EntriZip>& entri);

// The package parts around one sheet "Sheet1" (content types, relationships, workbook), to which the
// sheet part xl/worksheets/sheet1.xml is added.
QList<EntriZip> paketSatuLembar();
// An .xlsx of one sheet whose <sheetData> holds isi (inline strings and numbers, as written).
QByteArray xlsx(const QByteArray& isiSheetData, std::optional<quint32> ukuranTertulis = {});
// A sheet cell: an inline string at ref.
QByteArray selTeks(const QString& ref, const QString& teks);
QByteArray selAngka(const QString& ref, double angka);

// An .xlsx whose sheet holds a row, then blank bytes of the given count, then a second row: deflated
// a piece at a time, so 1 GiB of blanks makes a file of about 1 MB.
QByteArray xlsxKembung(qint64 blank, std::optional<quint32> ukuranTertulis = {});

// An .xlsx whose sheetData holds awal, pola kali times, then akhir, deflated a piece at a time (so a
// pattern repeated into hundreds of MB makes a file of about a MB); with polaTeksBersama, a shared
// strings part of that pattern kaliTeksBersama times.
QByteArray xlsxUlang(const QByteArray& awal, const QByteArray& pola, qint64 kali, const QByteArray& akhir,
                     const QByteArray& polaTeksBersama = {}, qint64 kaliTeksBersama = 0);
// An .xlsx of jumlahNama sheets whose parts are all one deflated stream (a row of kaliSel numbers):
// the central directory names the first sheet's data again for every other sheet.
QByteArray xlsxSatuStreamBanyakNama(int jumlahNama, qint64 kaliSel);

// A compound document holding stream as its "Workbook" stream (or under another name).
QByteArray dokumenMajemuk(QByteArray stream, const QString& nama = QStringLiteral("Workbook"));
// A BIFF8 workbook of jumlahLembar sheets, each with a DIMENSIONS record declaring baris rows and
// kolom columns and one number in A1.
QByteArray xlsDimensi(int jumlahLembar, quint32 baris, quint16 kolom);

}  // namespace buatan
