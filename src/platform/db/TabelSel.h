// A streamed read's result held as compactly as its values allow, for the lists of a year of rows
// (the report frame and the registers): every cell 8 bytes (where its value lies in one run of
// bytes, its length and kind), the values' bytes after one another, a cell equal to the one above it
// sharing its bytes. A year of movements is some 30 MB instead of a QVariant and a QString per cell.
// Both are kept in blocks that never move: a year's table grows without copying what it holds (one
// copy of 16 MB, with its fresh pages, held a window for 100 ms in the middle of a read).
#pragma once

#include "platform/db/Telusuri.h"

#include <QVariant>

#include <bit>
#include <memory>
#include <optional>
#include <vector>

namespace wp::db {

class TabelSel {
public:
    TabelSel() = default;
    // A table moved from is left empty: its place for the next cell went with its blocks.
    TabelSel(TabelSel&& lain) noexcept { *this = std::move(lain); }
    TabelSel& operator=(TabelSel&& lain) noexcept;
    TabelSel(const TabelSel&) = delete;
    TabelSel& operator=(const TabelSel&) = delete;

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

    // Cells in blocks: seven of 1,024, 1,024, 2,048, ... 32,768 cells (the first 2^kBitSel together),
    // then blocks of 2^kBitSel; bytes in blocks of 4 KB doubling up to 2^kBitData (a longer value has a
    // block of its own). Each block is taken whole when it is started and never grows, so nothing held
    // is copied again and a short result takes little. A cell's awal is its block of bytes' number
    // above kBitData bits and the place within it below.
    static constexpr int kBitSel = 16;
    static constexpr int kBitSelAwal = 10;
    static constexpr int kBitData = 20;
    static constexpr size_t kBlokSel = size_t(1) << kBitSel;
    static constexpr size_t kBlokData = size_t(1) << kBitData;
    static constexpr size_t kBlokDataAwal = size_t(4) << 10;

    void tambahSel(const SelAlir& s, const Sel* atas);
    void simpan(Jenis jenis, const char* p, size_t n, const Sel* atas);
    void taruh(const Sel& s)
    {
        if (sisaSel_ == 0)
            blokSelBaru();
        *ujungSel_++ = s;
        --sisaSel_;
        ++jumlahSel_;
    }
    void blokSelBaru();
    const Sel& sel(size_t i) const
    {
        if (i >= kBlokSel)
            return sel_[(i >> kBitSel) + (kBitSel - kBitSelAwal)][i & (kBlokSel - 1)];
        if (i < (size_t(1) << kBitSelAwal))
            return sel_[0][i];
        const int k = std::bit_width(i) - 1;
        return sel_[size_t(k - kBitSelAwal + 1)][i - (size_t(1) << k)];
    }
    const char* alamat(quint32 awal) const
    {
        return data_[awal >> kBitData].get() + (awal & (kBlokData - 1));
    }

    KepalaPtr kepala_;
    int lebar_ = 0;
    size_t jumlahSel_ = 0;
    std::vector<std::unique_ptr<Sel[]>> sel_;
    Sel* ujungSel_ = nullptr; // the next cell's room in the last block
    size_t sisaSel_ = 0;      // rooms left there
    std::vector<std::unique_ptr<char[]>> data_;
    size_t isiData_ = 0;  // bytes used of the last block of bytes
    size_t muatData_ = 0; // its size
    QVariantList varian_;
};

// A streamed cell's value as query() would have held it.
QVariant nilaiAlir(const SelAlir& s);

// A plain whole number of at most 15 digits in ASCII ("0", no leading zero, optionally after "-"):
// its listed text is itself and Val reads exactly this number.
bool angkaPolosAscii(const char* p, int n, double& nilai);

// A text whose first character after blanks (space, tab, line end) is an ASCII letter ("non
// piutang", "non Hutang"): no number begins it, so Val reads 0 of it, of it trimmed, in capitals and
// rounded alike.
bool hurufDulu(const char* p, int n);

} // namespace wp::db
