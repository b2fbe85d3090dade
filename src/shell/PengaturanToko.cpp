// The shop settings rows of Pengaturan: their readers and the one save the settings window uses.
#include "shell/PengaturanToko.h"

#include "startup/Global.h"

namespace wp {

namespace {

// Reads and writes rows of the Pengaturan table, each picked by its Jenis text and holding its
// values in columns Nilai01 to Nilai20. Reading goes through BacaNilaiPengaturan, which turns a
// missing row or a failure into nullopt; BacaPengaturan flattens its NULLs to empty text, and the
// header, permission and title readers pick their values from that list by position.
// SimpanPengaturan finds its row by the same ordering, so it changes the row the readers see. A
// failed read is swallowed here, while a failed save reaches the caller.
constexpr int kJumlahNilai = 20;

// Pads to two digits: 3 gives Nilai03 and 12 gives Nilai12. The result goes into the SQL text as a
// column name, not as a parameter, so callers must keep the number within 1 to kJumlahNilai.
QString namaKolom(int nomor)
{
    return QStringLiteral("Nilai%1").arg(nomor, 2, 10, QLatin1Char('0'));
}

struct TeksIzin {
    const char* boleh;
    const char* tolak;
};

// The order must follow IzinRubah, because teksIzin uses the enum value as the index. A new
// permission needs its pair of texts at the matching place.
constexpr TeksIzin kTeksIzin[] = {
    {"TANGGAL PEMBELIAN BISA DIRUBAH", "TANGGAL PEMBELIAN TIDAK BISA DIRUBAH"},
    {"HARGA PEMBELIAN BISA DIRUBAH", "HARGA PEMBELIAN TIDAK BISA DIRUBAH"},
    {"DAPAT MEMBERI DISKON PEMBELIAN PERFAKTUR", "TIDAK DAPAT MEMBERI DISKON PEMBELIAN PERFAKTUR"},
    {"TANGGAL PENJUALAN BISA DIRUBAH", "TANGGAL PENJUALAN TIDAK BISA DIRUBAH"},
    {"HARGA PENJUALAN BISA DIRUBAH", "HARGA PENJUALAN TIDAK BISA DIRUBAH"},
    {"DAPAT MEMBERI DISKON PENJUALAN PERFAKTUR", "TIDAK DAPAT MEMBERI DISKON PENJUALAN PERFAKTUR"},
};

const TeksIzin& teksIzin(IzinRubah izin)
{
    return kTeksIzin[static_cast<int>(izin)];
}

}  // namespace

std::optional<QVariantList> BacaNilaiPengaturan(const QString& jenis)
{
    try {
        db::Koneksi& k = *KoneksiDatabase;
        QString sql = QStringLiteral("SELECT ");
        for (int i = 1; i <= kJumlahNilai; ++i)
            sql += (i > 1 ? QStringLiteral(", ") : QString()) + namaKolom(i);
        // Pengaturan has no key: the first row of a kind is named by the engine's own row id, so readers
        // and the save agree on which row is "first" when two workstations once added a kind twice.
        sql += QStringLiteral(" FROM Pengaturan WHERE Jenis = ? ORDER BY ") + k.kolomIdBaris() +
               QStringLiteral(" LIMIT 1");
        const db::Rows rows = k.query(sql, {jenis});
        if (rows.empty())
            return std::nullopt;
        QVariantList nilai;
        for (int i = 0; i < kJumlahNilai; ++i) {
            const QVariant v = rows.at(0).nilai(i);
            // Everything but NULL becomes text, so an invalid QVariant in the list means NULL and
            // an empty string means stored empty text.
            nilai << (db::adalahNull(v) ? QVariant() : QVariant(v.toString()));
        }
        return nilai;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<QStringList> BacaPengaturan(const QString& jenis)
{
    const std::optional<QVariantList> baris = BacaNilaiPengaturan(jenis);
    if (!baris)
        return std::nullopt;
    QStringList nilai;
    // An invalid QVariant gives an empty string, so the list keeps all 20 entries and callers may
    // index it without checking its size.
    for (const QVariant& v : *baris)
        nilai << v.toString();
    return nilai;
}

HeaderToko BacaHeaderToko()
{
    HeaderToko h;
    if (const std::optional<QStringList> nilai = BacaPengaturan(QStringLiteral("Header"))) {
        h.ada = true;
        for (int i = 0; i < 4; ++i) {
            h.header[i] = nilai->at(i);
            // The list counts from 0, so i = 0 takes Nilai01 for the header and entry 10, Nilai11,
            // for the footer.
            h.footer[i] = nilai->at(10 + i);
        }
    }
    return h;
}

QString TeksIzinRubah(IzinRubah izin)
{
    return QString::fromLatin1(teksIzin(izin).boleh);
}

QString TeksIzinRubahTolak(IzinRubah izin)
{
    return QString::fromLatin1(teksIzin(izin).tolak);
}

bool IzinRubahCocok(IzinRubah izin, const QString& nilai)
{
    // Only the stored side is trimmed; a value such as " harga penjualan bisa dirubah " still
    // matches.
    return nilai.trimmed().toLower() == TeksIzinRubah(izin).toLower();
}

bool IzinRubahDiberikan(IzinRubah izin)
{
    const std::optional<QStringList> nilai = BacaPengaturan(QStringLiteral("RubahTanggalHarga"));
    // The enum value is also the position in the row: HargaPenjualan is 4 and so reads Nilai05.
    // The row is read again on each call, so a saved change counts from the next check.
    return nilai && IzinRubahCocok(izin, nilai->at(static_cast<int>(izin)));
}

QString JudulDariNilai(const QString& nilai01)
{
    // Blanks are left out of the count but kept in the result: " Toko " counts 4 and gives the
    // default, " Toko1 " counts 5 and comes back with its blanks.
    return nilai01.trimmed().size() >= 5 ? nilai01 : JudulDefault;
}

std::optional<QString> JudulJendelaUtama()
{
    const std::optional<QStringList> nilai = BacaPengaturan(QStringLiteral("TitleBar"));
    if (!nilai)
        return std::nullopt;
    return JudulDariNilai(nilai->at(0));
}

qint64 SimpanPengaturan(const QString& jenis, const QList<NilaiPengaturan>& nilai)
{
    // The whole save stays on the connection taken here, even if KoneksiDatabase is set to another
    // one meanwhile.
    db::KoneksiPtr pegang = KoneksiDatabase;
    db::Koneksi& k = *pegang;
    qint64 tertulis = 0;
    db::dalamTransaksi(k, [&] {
        const QString id = k.kolomIdBaris();
        // Locking the scan also holds back a second workstation that would add the same missing row.
        const db::Rows ada = k.query(QStringLiteral("SELECT ") + id + QStringLiteral(" AS IdBaris FROM Pengaturan "
                                                                                     "WHERE Jenis = ? ORDER BY ") +
                                         id + QStringLiteral(" LIMIT 1") + k.kunciBaris(),
                                     {jenis});
        QVariantList params;
        if (ada.empty()) {
            QString kolom = QStringLiteral("Jenis");
            QString tanda = QStringLiteral("?");
            params << jenis;
            // Columns, placeholders and parameters grow in step, with Jenis first. Values for
            // columns 1 and 3 give (Jenis, Nilai01, Nilai03) VALUES (?, ?, ?).
            for (const NilaiPengaturan& n : nilai) {
                kolom += QStringLiteral(", ") + namaKolom(n.kolom);
                tanda += QStringLiteral(", ?");
                params << n.nilai;
            }
            tertulis = k.execute(QStringLiteral("INSERT INTO Pengaturan (") + kolom + QStringLiteral(") VALUES (") +
                                     tanda + QLatin1Char(')'),
                                 params);
        } else {
            QString set;
            for (const NilaiPengaturan& n : nilai) {
                set += (set.isEmpty() ? QString() : QStringLiteral(", ")) + namaKolom(n.kolom) + QStringLiteral(" = ?");
                params << n.nilai;
            }
            // The row id is added last because its placeholder stands in the WHERE, after those of
            // the SET list.
            params << ada.at(0).nilai(0);
            // With no values the SET list would be empty and the statement invalid, so nothing is
            // run and 0 is returned.
            tertulis = set.isEmpty() ? 0
                                     : k.execute(QStringLiteral("UPDATE Pengaturan SET ") + set + QStringLiteral(" WHERE ") +
                                                     id + QStringLiteral(" = ?"),
                                                 params);
        }
    });
    return tertulis;
}

}  // namespace wp
