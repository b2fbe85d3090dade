// The streamed read of a list window.
#include "masterdata/BacaDaftar.h"

#include "platform/db/BacaAlir.h"


namespace wp {

// Serves list rows from a compact table by rebuilding just the row asked for. pilih makes a
// one-row result, runs the cell routine on it and remembers both, so painting several cells of one
// row builds it once. Since const calls change that memory, two threads must not read one source
// together.
void SumberBacaan::pilih(int r) const
{
    if (r == r_)
        return;
    QVariantList sel;
    const int lebar = tabel_.lebar();
    sel.reserve(lebar);
    for (int c = 0; c < lebar; ++c)
        sel << tabel_.nilai(r, c);
    satu_ = db::Rows::dariSel(tabel_.kepala(), std::move(sel));
    selR_ = sel_(satu_.at(0));
    r_ = r;
}

db::Rows SumberBacaan::satu(int r) const
{
    pilih(r);
    return satu_;
}

QStringList SumberBacaan::baris(int r) const
{
    // With three rows, 0 to 2 pass; pilih itself does not check the range.
    if (r < 0 || r >= jumlah())
        return {};
    pilih(r);
    return selR_;
}

QVariant SumberBacaan::data(int r, int kolom, int peran) const
{
    if (!data_ || r < 0 || r >= jumlah())
        return {};
    pilih(r);
    return data_(satu_.at(0), kolom, peran);
}

std::shared_ptr<SumberBacaan> bacaDaftar(db::Koneksi& k, const QString& sql, const QVariantList& params,
                                         SumberBacaan::BuatSel sel, SumberBacaan::BuatData data,
                                         const std::function<void(const db::TabelSel&, int)>& tiapBaris,
                                         const std::function<void()>& sela)
{
    auto sumber = std::make_shared<SumberBacaan>(std::move(sel), std::move(data));
    std::vector<JumlahAlir> tanpaJumlah;
    AturanAlir aturan;
    aturan.disimpan = tiapBaris;
    aturan.sela = sela;
    // Fills the source's own table. If the read throws, the partly filled source is dropped.
    BacaAlir(k, sql, params, sumber->isi(), tanpaJumlah, aturan);
    return sumber;
}

} // namespace wp
