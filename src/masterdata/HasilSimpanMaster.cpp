// The supplier and customer saves' outcome from their statements.
#include "masterdata/HasilSimpanMaster.h"

#include <optional>

namespace wp {

namespace {
// The rows the statement changed; nullopt when the primary key refused the code.
std::optional<qint64> tulis(db::Koneksi& k, const QString& sql, const QVariantList& nilai)
{
    try {
        return k.execute(sql, nilai);
    } catch (const db::DbError& e) {
        if (e.jenis() == db::JenisGalat::KunciGanda)
            return std::nullopt;
        throw;
    }
}
} // namespace

HasilSimpanMaster tambahBerkode(db::Koneksi& k, const QString& sql, const QVariantList& nilai)
{
    return tulis(k, sql, nilai) ? HasilSimpanMaster::Tersimpan : HasilSimpanMaster::KodeGanda;
}

HasilSimpanMaster ubahBerkode(db::Koneksi& k, const QString& sql, const QVariantList& nilai)
{
    const std::optional<qint64> berubah = tulis(k, sql, nilai);
    if (!berubah)
        return HasilSimpanMaster::KodeGanda;
    return *berubah > 0 ? HasilSimpanMaster::Tersimpan : HasilSimpanMaster::TidakDitemukan;
}

} // namespace wp
