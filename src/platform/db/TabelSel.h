// A streamed read's result held as compactly as its values allow, for the lists of a year of rows
// (the report frame and the registers): every cell 8 bytes (where its value lies in one run of
// bytes, its length and kind), the values' bytes after one another, a cell equal to the one above it
// sharing its bytes. A year of movements is some 30 MB instead of a QVariant and a QString per cell.
#pragma once

#include "platform/db/Telusuri.h"

#include <QVariant>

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
    int baris() const { return lebar_ == 0 ? 0 : int(sel_.size() / size_t(lebar_)); }

    // Appends one streamed row of lebar() cells.
    void tambah(const SelAlir* s);
    // The cell's value as query() would have held it.
    QVariant nilai(int r, int c) const;

private:
    enum class Jenis : quint32 { Null, Teks, TeksQ, Bulat, Pecahan, Waktu, Biner, Varian };
    struct Sel {
        quint32 awal;
        quint32 n : 29;
        quint32 jenis : 3;
    };

    void tambahSel(const SelAlir& s, const Sel* atas);
    void simpan(Jenis jenis, const char* p, size_t n, const Sel* atas);

    KepalaPtr kepala_;
    int lebar_ = 0;
    std::vector<Sel> sel_;
    std::vector<char> data_;
    QVariantList varian_;
};

// A streamed cell's value as query() would have held it.
QVariant nilaiAlir(const SelAlir& s);

} // namespace wp::db
