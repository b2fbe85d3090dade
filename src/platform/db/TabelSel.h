// A streamed read's result held as compactly as its values allow, for the lists of a year of rows
// (the report frame and the registers): every cell 8 bytes (where its value lies in one run of
// bytes, its length and kind), the values' bytes after one another, a cell equal to the one above it
// sharing its bytes. A year of movements is some 30 MB instead of a QVariant and a QString per cell.
// Both are kept in blocks that never move, each made with its room: a table grows without copying
// what it holds (one copy of 16 MB, with its fresh pages, held a window for 100 ms in the middle of a
// read; a growing first block copied a small register's year a dozen times over).
#pragma once

#include "platform/db/Telusuri.h"

#include <QVariant>

#include <memory>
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

    // Cells in blocks of 2^kBitSel (64 KB: a small list holds little room it does not use), bytes in
    // blocks of up to 2^kBitData (a longer value has a block of its own); a cell's awal is its block's
    // number above kBitData bits and the place within it below.
    static constexpr int kBitSel = 13;
    static constexpr int kBitData = 20;
    static constexpr size_t kBlokSel = size_t(1) << kBitSel;
    static constexpr size_t kBlokData = size_t(1) << kBitData;
    // The first block of values' room, 64 KB; each next one twice the last, up to kBlokData.
    static constexpr size_t kDataAwal = size_t(1) << 16;

    void tambahSel(const SelAlir& s, const Sel* atas);
    void simpan(Jenis jenis, const char* p, size_t n, const Sel* atas);
    void taruh(const Sel& s)
    {
        const size_t i = jumlahSel_ & (kBlokSel - 1);
        if (i == 0)
            sel_.emplace_back(new Sel[kBlokSel]); // left unwritten: its pages are taken as cells come
        sel_.back()[i] = s;
        ++jumlahSel_;
    }
    void tambahData(size_t n);
    const Sel& sel(size_t i) const { return sel_[i >> kBitSel][i & (kBlokSel - 1)]; }
    const char* alamat(quint32 awal) const
    {
        return data_[awal >> kBitData].p.get() + (awal & (kBlokData - 1));
    }

    // A block of values: its bytes, those written, and its room.
    struct Data {
        std::unique_ptr<char[]> p;
        size_t n = 0;
        size_t ruang = 0;
    };

    KepalaPtr kepala_;
    int lebar_ = 0;
    size_t jumlahSel_ = 0;
    std::vector<std::unique_ptr<Sel[]>> sel_;
    std::vector<Data> data_;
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
