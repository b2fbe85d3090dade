// A streamed read's result held as compactly as its values allow, for the lists of a year of rows
// (the report frame and the registers): every cell 8 bytes (where its value lies in one run of
// bytes, its length and kind), the values' bytes after one another, a cell equal to the one above it
// sharing its bytes. A year of movements is some 30 MB instead of a QVariant and a QString per cell.
// Both are kept in blocks that never move: a year's table grows without copying what it holds (one
// copy of 16 MB, with its fresh pages, held a window for 100 ms in the middle of a read).
#pragma once

#include "platform/db/Telusuri.h"

#include <QVariant>

#include <optional>
#include <vector>

namespace wp::db {

class TabelSel {
public:
    void mulai(KepalaPtr kepala)
    {
        kepala_ = std::move(kepala);
        lebar_ = kepala_ ? int(kepala_->kolom.size()) : 0;
    }
    const KepalaPtr& kepala() const { return kepala_; }
    int lebar() const { return lebar_; }
    int baris() const { return lebar_ == 0 ? 0 : int(jumlahSel_ / size_t(lebar_)); }

    // Appends one streamed row of lebar() cells.
    void tambah(const SelAlir* s);
    // The cell's value as query() would have held it.
    QVariant nilai(int r, int c) const;
    // The cell as a number where it is a plain one: a text angkaPolosAscii takes, or a whole number
    // below 10^15 in size. Every reading of a stored amount (Val of its text, of its plain number text)
    // gives such a cell this value; any other cell gives nothing and is read the long way. A year's
    // totals summed as the rows stream past take most cells this way, without a text made of each.
    std::optional<double> angkaPolos(int r, int c) const;

private:
    enum class Jenis : quint32 { Null, Teks, TeksQ, Bulat, Pecahan, Waktu, Biner, Varian };
    struct Sel {
        quint32 awal;
        quint32 n : 29;
        quint32 jenis : 3;
    };

    // Cells in blocks of 2^kBitSel, bytes in blocks of up to 2^kBitData (a longer value has a block of
    // its own); a cell's awal is its block's number above kBitData bits and the place within it below.
    static constexpr int kBitSel = 16;
    static constexpr int kBitData = 20;
    static constexpr size_t kBlokSel = size_t(1) << kBitSel;
    static constexpr size_t kBlokData = size_t(1) << kBitData;

    void tambahSel(const SelAlir& s, const Sel* atas);
    void simpan(Jenis jenis, const char* p, size_t n, const Sel* atas);
    void taruh(const Sel& s);
    const Sel& sel(size_t i) const { return sel_[i >> kBitSel][i & (kBlokSel - 1)]; }
    const char* alamat(quint32 awal) const
    {
        return data_[awal >> kBitData].data() + (awal & (kBlokData - 1));
    }

    KepalaPtr kepala_;
    int lebar_ = 0;
    size_t jumlahSel_ = 0;
    std::vector<std::vector<Sel>> sel_;
    std::vector<std::vector<char>> data_;
    QVariantList varian_;
};

// A streamed cell's value as query() would have held it.
QVariant nilaiAlir(const SelAlir& s);

// A plain whole number of at most 15 digits in ASCII ("0", no leading zero, optionally after "-"):
// its listed text is itself and Val reads exactly this number.
bool angkaPolosAscii(const char* p, int n, double& nilai);

} // namespace wp::db
