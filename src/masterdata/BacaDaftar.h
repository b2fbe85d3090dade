// The streamed read of a list window (items, suppliers, customers, the cash and expense books, the
// stock counts, the open items): the rows kept compact as they stream past off the window's thread,
// and each row's cells made by the window's own routine from that row alone when the list asks for
// them, so they equal the whole read's cells exactly.
#pragma once

#include "platform/db/Koneksi.h"
#include "platform/db/TabelSel.h"
#include "platform/ui/JendelaDaftar.h"

#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

namespace wp {

class SumberBacaan final : public ui::SumberDaftar {
public:
    // A row's cells from list column 1 on, from the row as a whole read would hold it.
    using BuatSel = std::function<QStringList(const db::Baris& b)>;
    // Another role of a list cell of that row (invalid: none).
    using BuatData = std::function<QVariant(const db::Baris& b, int kolom, int peran)>;

    SumberBacaan(BuatSel sel, BuatData data = {}) : sel_(std::move(sel)), data_(std::move(data)) {}

    int jumlah() const override { return tabel_.baris(); }
    QStringList baris(int r) const override;
    QVariant data(int r, int kolom, int peran) const override;

    const db::TabelSel& tabel() const { return tabel_; }
    // Row r as a one-row result, read as the whole read's row r.
    db::Rows satu(int r) const;

    // The table the read fills.
    db::TabelSel& isi() { return tabel_; }

private:
    void pilih(int r) const;

    db::TabelSel tabel_;
    BuatSel sel_;
    BuatData data_;
    // The last row asked for: a paint asks a row's cells one after another.
    mutable int r_ = -1;
    mutable db::Rows satu_;
    mutable QStringList selR_;
};

// Streams sql into a source (on the reading thread of JendelaDaftar::isiDaftarLatar, whose sela it
// calls between rows). tiapBaris, when given, sees every row as it is kept (the table and the row's
// index), for totals taken in the same pass. Failures are thrown as by query().
std::shared_ptr<SumberBacaan> bacaDaftar(db::Koneksi& k, const QString& sql, const QVariantList& params,
                                         SumberBacaan::BuatSel sel, SumberBacaan::BuatData data = {},
                                         const std::function<void(const db::TabelSel&, int)>& tiapBaris = {},
                                         const std::function<void()>& sela = {});

} // namespace wp
