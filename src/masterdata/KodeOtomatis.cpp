// Automatic codes.
#include "masterdata/KodeOtomatis.h"

#include "platform/convert/Konversi.h"
#include "platform/ui/Pesan.h"
#include "startup/Global.h"
#include "startup/ModKoneksi.h"

#include <cmath>

namespace wp {

namespace {

}  // namespace

// Draws the next code of a kind by reading its counter row, adding one and writing the new code
// back in the same transaction. AmbilKodeAuto renews the shared connection and passes it to
// ambilKodeAutoPada, which locks and reads the row and leaves the arithmetic to kodeSesudah. An
// empty result means no code was given; only the AmbilKodeAuto layer turns that, or an exception,
// into a message.
std::optional<QString> kodeSesudah(const QString& nilai, const QString& prefix, int lebar)
{
    // The first three characters are taken as the prefix without looking at them.
    const double terakhir = convert::Val(nilai.mid(3, lebar));
    if (terakhir < 0 || std::floor(terakhir) != terakhir)
        return std::nullopt;
    // With prefix BRG and width 4, "BRG0041" reads as 41 and becomes "BRG0042". "BRG9999" would
    // give "10000", five digits, and is refused below.
    const QString angka = QString::number(qint64(terakhir) + 1);
    // Past the largest code of the width the counter would start again and hand out codes in use.
    if (angka.size() > lebar)
        return std::nullopt;
    return prefix + angka.rightJustified(lebar, QLatin1Char('0'));
}

std::optional<QString> ambilKodeAutoPada(db::Koneksi& k, const QString& jenis, const QString& prefix, int lebar)
{
    std::optional<QString> kode;
    db::dalamTransaksi(k, [&] {
        // Already empty on a first run, so this matters only if the transaction body is run again:
        // a code from the earlier run must not survive.
        kode.reset();
        const QString id = k.kolomIdBaris();
        const db::Rows rows = k.query(QStringLiteral("SELECT ") + id + QStringLiteral(" AS rid, Nilai FROM KodeAuto "
                                                                                      "WHERE Jenis = ? ORDER BY ") +
                                          id + QStringLiteral(" LIMIT 1") + k.kunciBaris(),
                                      {jenis});
        kode = kodeSesudah(rows.empty() ? QString() : rows[0].teks(QStringLiteral("Nilai")), prefix, lebar);
        // Leaves before any write, so the counter keeps its value and the caller gets nullopt.
        if (!kode)
            return;
        // The update goes by the row id read above, not by Jenis, so if a kind had several rows
        // only the one that was read would change.
        const qint64 berubah =
            rows.empty()
                ? k.execute(QStringLiteral("INSERT INTO KodeAuto (Jenis, Nilai) VALUES (?, ?)"), {jenis, *kode})
                : k.execute(QStringLiteral("UPDATE KodeAuto SET Nilai = ? WHERE ") + id + QStringLiteral(" = ?"),
                            {*kode, rows[0].nilai(QStringLiteral("rid"))});
        // A code may only be handed out once the counter has recorded it; throwing here keeps an
        // unrecorded code from reaching the caller.
        if (berubah != 1)
            throw db::DbError(db::JenisGalat::Lain, 0, QStringLiteral("KodeAuto tidak berubah"));
    });
    return kode;
}

std::optional<QString> AmbilKodeAuto(const QString& jenis, const QString& prefix, int lebar, QWidget* induk)
{
    try {
        BukaKoneksi();
    } catch (const std::exception&) {
        // The draw below then fails on the connection as it is, and says so.
    }
    std::optional<QString> kode;
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        kode = ambilKodeAutoPada(*k, jenis, prefix, lebar);
    } catch (const std::exception&) {
        kode.reset();
    }
    // A code that does not fit and a database failure both end here with the same warning, so the
    // operator can type a code instead.
    if (!kode)
        ui::peringatan(QStringLiteral("Kode otomatis tidak bisa dibuat, silakan isi kode secara manual"),
                       QStringLiteral("GAGAL"), induk);
    return kode;
}

std::optional<QString> AmbilKodeAuto(const JenisKodeAuto& jenis, QWidget* induk)
{
    return AmbilKodeAuto(QString::fromLatin1(jenis.jenis), QString::fromLatin1(jenis.prefix), jenis.lebar, induk);
}

}  // namespace wp
