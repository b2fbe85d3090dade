// Readers of the shop settings rows of Pengaturan ("Header", "RubahTanggalHarga", "TitleBar").
#pragma once

#include "platform/db/Koneksi.h"

#include <QString>
#include <QList>
#include <QStringList>
#include <QVariantList>

#include <optional>

namespace wp {

// The values Nilai01..Nilai20 of the row of a kind, read on KoneksiDatabase; nullopt when the row is
// missing or the read fails. A NULL value reads as "".
std::optional<QStringList> BacaPengaturan(const QString& jenis);

// Header lines 1-3 (Nilai01..Nilai03) and footer lines 1-3 (Nilai11..Nilai13) of the receipts.
struct HeaderToko {
    QString header[4];
    QString footer[4];
    bool ada = false; // the 'Header' row was read (without it the lines are empty)
};
HeaderToko BacaHeaderToko();

// The editing permissions: each is granted by its full permitting text, compared without regard
// to case after trimming; a missing row grants nothing.
enum class IzinRubah {
    TanggalPembelian,   // Nilai01
    HargaPembelian,     // Nilai02
    DiskonPembelian,    // Nilai03
    TanggalPenjualan,   // Nilai04
    HargaPenjualan,     // Nilai05
    DiskonPenjualan,    // Nilai06
};
bool IzinRubahDiberikan(IzinRubah izin);
QString TeksIzinRubah(IzinRubah izin);  // the permitting text, e.g. "HARGA PENJUALAN BISA DIRUBAH"

// The main window's title from the 'TitleBar' row: Nilai01 as stored when it holds at least five
// characters once trimmed, else JudulDefault; nullopt when the row is missing or cannot be read
// (the caption then stays as it was).
std::optional<QString> JudulJendelaUtama();

// ---- for the settings window, the only writer of the rows -----------------------------------------

// The refusing text of a permission, the second entry of its box.
QString TeksIzinRubahTolak(IzinRubah izin);
// The reading rule on one stored value: granted exactly when the trimmed value equals the permitting
// text without regard to case.
bool IzinRubahCocok(IzinRubah izin, const QString& nilai);
// The title rule on the stored Nilai01: as stored when it holds five characters once trimmed.
QString JudulDariNilai(const QString& nilai01);

// The row of a kind with its NULLs kept apart: 20 values, a NULL as an invalid QVariant, others as
// QString. nullopt when the row is missing or the read fails.
std::optional<QVariantList> BacaNilaiPengaturan(const QString& jenis);

// One value to write: the column number (1..20, Nilai01..Nilai20) and its text.
struct NilaiPengaturan {
    int kolom;
    QString nilai;
};

// Writes the values into the first row of the kind on KoneksiDatabase, in one transaction, adding
// the row (with the values) when the kind has none; other columns keep what they held. Returns the
// rows written (0 when nothing was). Throws db::DbError when the database refuses.
qint64 SimpanPengaturan(const QString& jenis, const QList<NilaiPengaturan>& nilai);

}  // namespace wp
