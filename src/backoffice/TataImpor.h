// The four spreadsheet imports as data: each one's layout (template header, sheet column, field,
// conversion), target table and closing text, and the one routine that reads a sheet into preview
// rows and the one that stores them in one transaction.
#pragma once

#include "platform/db/Koneksi.h"
#include "platform/workbook/Workbook.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>

namespace wp {

enum class UbahImpor {
    Teks,    // exactly as the preview shows it
    Rapi50,  // trimmed, first 50 characters
    Angka,   // the leading number, written as plain number text
    Tanggal, // a date, or 12 December 9999 when the text is none
};

struct KolomImpor {
    QString header; // template and preview header
    QString sheet;  // the sheet column read (found without regard to case)
    QString field;  // the column written
    UbahImpor ubah;
};

struct TataImpor {
    QString judul; // the title label
    QString tabel; // the table appended to
    QList<KolomImpor> kolom;
    QString pesanSelesai;            // the closing text (its blanks included)
    bool jamPasir = true;            // the hourglass while the rows are written
    bool lewatTambahSuplier = false; // suppliers go through the master data's own insert
};

const TataImpor& tataImporBarang();
const TataImpor& tataImporSuplier();
const TataImpor& tataImporPelanggan();
const TataImpor& tataImporDokter();

// The text a cell shows in the preview: a text as it is, a number as plain number text, a date as
// M/d/yyyy (with the time when it has one), an empty cell as "".
QString teksPratinjau(const workbook::Sel& sel);

// One preview row per sheet row below the header row: cell k holds the sheet column of layout column
// k (headers compared without regard to case), or "" when the sheet has no such column.
QList<QStringList> bacaPratinjau(const workbook::Lembar& lembar, const TataImpor& tata);
// The sheet column of each layout column (-1 where the sheet has none), from the header row.
QList<int> kolomPratinjau(const workbook::Lembar& lembar, const TataImpor& tata);
// Preview row i (sheet row i + 1) for those columns.
QStringList barisPratinjau(const workbook::Lembar& lembar, const QList<int>& kolom, int i);
inline int jumlahBarisPratinjau(const workbook::Lembar& lembar)
{
    return std::max(0, lembar.jumlahBaris() - 1);
}

// The preview as the list shows it: "NO", then the layout's columns, each cell made from the sheet
// when the list asks for it (nothing is held per row, so a sheet of a million rows lists at the cost
// of its cells). The sheet must outlive the model, or be taken away by aturLembar(nullptr).
class ModelPratinjau : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModelPratinjau(const TataImpor& tata, QObject* parent = nullptr);
    void aturLembar(const workbook::Lembar* lembar);
    const workbook::Lembar* lembar() const { return lembar_; }
    // Preview row i as the import stores it (without "NO").
    QStringList baris(int i) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const TataImpor& tata_;
    const workbook::Lembar* lembar_ = nullptr;
    QList<int> kolom_;
};

// The value a preview cell is written as.
QVariant nilaiImpor(const QString& teks, UbahImpor ubah);

struct HasilImpor {
    int tersimpan = 0;
    int ditolak = 0;
    QStringList kodeDitolak; // the refused rows' codes as the preview shows them
};

// Appends the preview rows in one transaction. A row refused by the key or by a text too long for
// its column, or whose code is empty once trimmed, is skipped and counted; any other failure rolls
// the whole import back and is thrown (db::DbError).
HasilImpor simpanImpor(db::Koneksi& k, const TataImpor& tata, const QList<QStringList>& baris);
// The same over jumlah rows given one at a time by baris(i), so that no copy of them all is made.
HasilImpor simpanImpor(db::Koneksi& k, const TataImpor& tata, int jumlah,
                       const std::function<QStringList(int)>& baris);
// The same over the preview rows of a sheet (bacaPratinjau's), each cell turned straight into the
// value its preview text would store: no text is made for it, and a sheet's text is read in place.
HasilImpor simpanImpor(db::Koneksi& k, const TataImpor& tata, const workbook::Lembar& lembar);

// The closing text: the layout's own when every row was stored, else followed by the counts and the
// refused codes.
QString pesanHasilImpor(const TataImpor& tata, const HasilImpor& hasil);

// The template: the layout's headers in row 1 of "Sheet1", A1:Z1 bold and blue, columns fitted.
void tulisTemplate(const TataImpor& tata, const QString& path);

} // namespace wp
