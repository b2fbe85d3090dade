// The return numbering and posting.
#include "returns/PostingRetur.h"

#include "platform/convert/Konversi.h"
#include "platform/db/SisipBanyak.h"
#include "returns/HitunganRetur.h"
#include "documents/Termin.h"
#include "documents/UbahBarang.h"

#include <QMap>

#include <algorithm>
#include <optional>

namespace wp {

using convert::teksAngka;
using convert::Val;

// Posts one return against one invoice and draws return numbers, with the JenisRetur argument
// supplying tables, columns, words and stock direction. SimpanRetur hands posting() to
// db::postingSekali; posting() then works in a fixed order: return number, invoice, basket lines,
// stock, for credit the balance and open item, and last the header, movements and cash rows. The
// helpers write as they go, so a TolakRetur thrown late relies on the surrounding transaction to
// undo the earlier writes. Amounts pass through teksAngka and Val, so limits are checked on the
// values that get stored.
QString AmbilNomorRetur(db::Koneksi& k, const JenisRetur& jenis)
{
    QString nomor;
    // Reading and writing the counter must share one transaction: the row lock has to last until
    // the new Nilai is in, or two workstations could draw the same number.
    db::dalamTransaksi(k, [&] {
        const QString id = k.kolomIdBaris();
        // Table names are the program's own constants; the values are bound.
        const db::Rows rows =
            k.query(QStringLiteral("SELECT %1 AS rid, Nilai FROM %2 WHERE Jenis = ? ORDER BY %1 "
                                   "LIMIT 1")
                            .arg(id, jenis.tabelNomor) +
                        k.kunciBaris(),
                    {jenis.tabelNomor});
        // Before the first draw there is no counter row, and an empty text stands for the previous
        // number.
        nomor =
            NomorReturSesudah(rows.empty() ? QString() : rows[0].teks(QStringLiteral("Nilai")), jenis.prefix);
        // The counter table's own name serves as the Jenis key. Later draws update by row id, so
        // the row written is the one that was read and locked.
        const qint64 berubah =
            rows.empty()
                ? k.execute(
                      QStringLiteral("INSERT INTO %1 (Jenis, Nilai) VALUES (?, ?)").arg(jenis.tabelNomor),
                      {jenis.tabelNomor, nomor})
                : k.execute(QStringLiteral("UPDATE %1 SET Nilai = ? WHERE %2 = ?").arg(jenis.tabelNomor, id),
                            {nomor, rows[0].nilai(QStringLiteral("rid"))});
        // Throwing inside the lambda abandons the transaction, so no number is handed out that the
        // counter does not hold.
        if (berubah != 1)
            throw db::DbError(db::JenisGalat::Lain, 0, jenis.tabelNomor + QStringLiteral(" tidak berubah"));
    });
    return nomor;
}

db::Rows BacaBarisFaktur(db::Koneksi& k, const JenisRetur& jenis, const QString& faktur)
{
    // The row id is selected under the alias rid beside the table's own columns, because
    // TerbukaPerBaris looks it up by that name.
    return k.query(QStringLiteral("SELECT %1 AS rid, %2.* FROM %2 WHERE Faktur = ? ORDER BY %1")
                       .arg(k.kolomIdBaris(), jenis.tabelDetail),
                   {faktur.trimmed()});
}

// The rows passed in must carry rid, Kode and Jumlah. The lists isi and buka run parallel to
// baris, and only at the end are the results keyed by row id.
QHash<qint64, double> TerbukaPerBaris(db::Koneksi& k, const JenisRetur& j, const QString& faktur,
                                      const db::Rows& baris, bool kunci)
{
    QList<BarisTerbuka> isi;
    for (const db::Baris b : baris)
        isi << BarisTerbuka{b.teks(QStringLiteral("Kode")), Val(b.teks(QStringLiteral("Jumlah")))};
    QHash<QString, double> sudah;
    // A kind that lowers its invoice lines already has earlier returns inside Jumlah. Counting the
    // movements as well would subtract them twice, so sudah stays empty for it.
    if (!j.kurangiBarisFaktur) {
        const db::Rows gerak =
            k.query(QStringLiteral("SELECT Kode, Keluar FROM KeluarMasuk WHERE Faktur = ? AND Status = ? AND "
                                   "Keterangan = ?") +
                        (kunci ? k.kunciBaris() : QString()),
                    {faktur.trimmed(), QStringLiteral("Keluar"), j.keteranganGerak});
        for (const db::Baris g : gerak) {
            // A code not met before starts at 0, and trimming and upper-casing the key lets "ab1 "
            // and "AB1" add up together.
            double& n = sudah[g.teks(QStringLiteral("Kode")).trimmed().toUpper()];
            n = Val(teksAngka(n + Val(g.teks(QStringLiteral("Keluar")))));
        }
    }
    const QList<double> buka = BagiSudahDiretur(isi, sudah);
    QHash<qint64, double> hasil;
    for (int i = 0; i < baris.size(); ++i)
        hasil.insert(baris[i].nilai(QStringLiteral("rid")).toLongLong(), buka[i]);
    return hasil;
}

namespace {

using Sebab = TolakRetur::Sebab;

// Outer blanks and case do not count, so "ab1 " matches "AB1".
bool samaTeks(const QString& a, const QString& b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// What the later steps need from the invoice header; tunai decides whether a balance and an open
// item are touched at all.
struct Kepala {
    bool tunai = true;
    QString pihakKode, pihakNama;
};

// The party comes from the stored invoice, not from the caller's data, and the row is read under
// lock so that its terms hold for the rest of the posting.
Kepala bacaFaktur(db::Koneksi& k, const JenisRetur& j, const QString& faktur)
{
    const db::Rows r = k.query(QStringLiteral("SELECT TunaiKredit, %1, %2 FROM %3 WHERE Faktur = ?")
                                       .arg(j.kolomPihakKode, j.kolomPihakNama, j.tabelFaktur) +
                                   k.kunciBaris(),
                               {faktur});
    if (r.empty())
        throw TolakRetur(Sebab::FakturTidakAda,
                         QStringLiteral("Faktur ") + faktur + QStringLiteral(" tidak ditemukan"));
    // Cash or credit by the one rule every reader of the stored terms takes.
    return {PenjualanTunai(r[0].teks(QStringLiteral("TunaiKredit"))), r[0].teks(j.kolomPihakKode).trimmed(),
            r[0].teks(j.kolomPihakNama).trimmed()};
}

// Each basket row's invoice line: the one it names, else the first line of its code. Every line of
// the invoice is read under lock in row-id order (the fixed order of the locks, so two returns of one
// invoice queue here and the second reads what the first left) and checked to hold what the basket
// takes from it; the lines are then lowered when the kind says so.
void periksaBaris(db::Koneksi& k, const JenisRetur& j, const QString& faktur, const QList<BarisRetur>& baris,
                  const QStringList& kode)
{
    const QString id = k.kolomIdBaris();
    const db::Rows semua =
        k.query(QStringLiteral("SELECT %1 AS rid, Kode, Jumlah, Satuan FROM %2 WHERE Faktur = ? ORDER BY %1")
                        .arg(id, j.tabelDetail) +
                    k.kunciBaris(),
                {faktur});
    // Taken before any line is lowered, so the checks in the last loop all rest on the amounts as
    // they stood at the start.
    const QHash<qint64, double> terbuka = TerbukaPerBaris(k, j, faktur, semua, true);
    QHash<qint64, int> posisi;
    for (int r = 0; r < semua.size(); ++r)
        posisi.insert(semua[r].nilai(QStringLiteral("rid")).toLongLong(), r);

    // Basket rows are grouped by invoice line so they are checked together: with 5 open, two rows
    // of 3 would each pass alone, but as 6 they are refused.
    QMap<qint64, QList<int>> perBaris; // sorted by row id
    for (int i = 0; i < baris.size(); ++i) {
        std::optional<qint64> rid;
        if (!db::adalahNull(baris[i].IdBaris)) {
            // A named row id must belong to this invoice and carry the same code. If it does not,
            // the row is refused below; there is no fallback to a search by code.
            const qint64 v = baris[i].IdBaris.toLongLong();
            if (posisi.contains(v) && samaTeks(semua[posisi.value(v)].teks(QStringLiteral("Kode")), kode[i]))
                rid = v;
        } else {
            for (const db::Baris r : semua)
                if (!rid && samaTeks(r.teks(QStringLiteral("Kode")), kode[i]))
                    rid = r.nilai(QStringLiteral("rid")).toLongLong();
        }
        // The basket index travels with the refusal so that the caller can point at the row
        // concerned.
        if (!rid)
            throw TolakRetur(
                Sebab::BarisTidakAda,
                QStringLiteral("Barang ") + kode[i] + QStringLiteral(" tidak ada di faktur ") + faktur, i);
        perBaris[*rid] << i;
    }
    for (auto it = perBaris.cbegin(); it != perBaris.cend(); ++it) {
        const QList<int>& isi = it.value();
        const db::Baris r = semua[posisi.value(it.key())];
        const double buka = terbuka.value(it.key());
        QList<QString> ambil;
        for (int i : isi)
            ambil << baris[i].Jumlah;
        const double sisa = JumlahTerbuka(teksAngka(buka), ambil);
        // Exactly 0 left is accepted, so a line can be returned in full. The refusal names the
        // last basket row drawing on the line.
        if (sisa < 0)
            throw TolakRetur(Sebab::JumlahMelebihi,
                             TeksJumlahMelebihi(buka, r.teks(QStringLiteral("Satuan")).trimmed()),
                             isi.last());
        // For the other kind the line keeps its Jumlah, and the movements that posting() inserts
        // later are what reduces it for the next return.
        if (j.kurangiBarisFaktur)
            k.execute(QStringLiteral("UPDATE %1 SET Jumlah = ? WHERE %2 = ?").arg(j.tabelDetail, id),
                      {teksAngka(sisa), it.key()});
    }
}

// Credit: the party's balance and the invoice's open item lowered by the reduction, with its note.
void kurangiTagihan(db::Koneksi& k, const JenisRetur& j, const QString& faktur, const QString& nomor,
                    const Kepala& kepala, double nilai, double tunai, double mengurangi)
{
    // The party row is locked before its balance is read, because the new balance is computed here
    // and written back as a fixed value.
    const db::Rows p = k.query(
        QStringLiteral("SELECT %1 FROM %2 WHERE Kode = ?").arg(j.kolomSaldo, j.tabelPihak) + k.kunciBaris(),
        {kepala.pihakKode});
    if (p.empty())
        throw TolakRetur(Sebab::PihakTidakAda, kepala.pihakKode + QStringLiteral(" tidak ditemukan"));
    const QString id = k.kolomIdBaris();
    const db::Rows t = k.query(QStringLiteral("SELECT %1 AS rid, %2, %3, Keterangan FROM %4 WHERE Faktur = ? "
                                              "ORDER BY %1 LIMIT 1")
                                       .arg(id, j.kolomTagihanAwal, j.kolomTagihan, j.tabelTagihan) +
                                   k.kunciBaris(),
                               {faktur});
    if (t.empty())
        throw TolakRetur(Sebab::TagihanTidakAda, QStringLiteral("Data ") + j.kataTagihan +
                                                     QStringLiteral(" faktur ") + faktur +
                                                     QStringLiteral(" tidak ditemukan"));
    const double terbuka = Val(t[0].teks(j.kolomTagihan));
    // The open amount may be used up but not exceeded: 50000 open allows a reduction of 50000 and
    // refuses 50001.
    if (Val(teksAngka(terbuka - mengurangi)) < 0)
        throw TolakRetur(Sebab::TagihanMelebihi, TeksTagihanMelebihi(j, terbuka));

    k.execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE Kode = ?").arg(j.tabelPihak, j.kolomSaldo),
              {teksAngka(Val(p[0].teks(j.kolomSaldo)) - mengurangi), kepala.pihakKode});
    // The status stays as it is, also when the open amount reaches 0 or falls below.
    const QString catatan = t[0].teks(QStringLiteral("Keterangan")) + QStringLiteral(" # Terjadi Retur=") +
                            nomor + QStringLiteral("; nilai retur=") + teksAngka(nilai) +
                            QStringLiteral("; dibayar=") + teksAngka(tunai) + j.kataCatatanMengurangi +
                            teksAngka(mengurangi);
    // Both amounts fall by the same reduction, so the gap between them stays: 100 and 60 lowered
    // by 20 become 80 and 40.
    k.execute(QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ?, Keterangan = ? WHERE %4 = ?")
                  .arg(j.tabelTagihan, j.kolomTagihanAwal, j.kolomTagihan, id),
              {teksAngka(Val(t[0].teks(j.kolomTagihanAwal)) - mengurangi), teksAngka(terbuka - mengurangi),
               catatan, t[0].nilai(QStringLiteral("rid"))});
}

// Must run inside a transaction, since it takes row locks and may throw after writing. It returns
// the trimmed number under which the return is stored.
QString posting(db::Koneksi& k, const JenisRetur& j, const DataRetur& d)
{
    const QString nomor = d.NoRetur.trimmed();
    const QString faktur = d.Faktur.trimmed();
    if (nomor.isEmpty())
        throw TolakRetur(Sebab::NomorKosong, QStringLiteral("   Isikan nomor faktur retur     "));
    if (d.baris.isEmpty())
        throw TolakRetur(Sebab::TanpaBaris,
                         QStringLiteral("   daftar barang yang akan diretur silakan diisi     "));

    // The header table first: a number already saved is refused, and two workstations saving the same
    // number wait on each other here, so the second finds the first one's row.
    if (!k.query(QStringLiteral("SELECT NoRetur FROM %1 WHERE NoRetur = ?").arg(j.tabelRetur) +
                     k.kunciBaris(),
                 {nomor})
             .empty())
        throw TolakRetur(Sebab::NomorDipakai, TeksNomorDipakai());

    const Kepala kepala = bacaFaktur(k, j, faktur);

    QStringList kode;
    QList<double> stok;
    QList<QString> total;
    for (const BarisRetur& b : d.baris) {
        kode << b.Kode.trimmed();
        // Stock moves in stock units while the invoice line is checked in its own unit: with
        // Jumlah 2, JumlahStok 24 and arahStok -1 the item changes by -24, but the line gives up
        // 2. A blank JumlahStok falls back to Jumlah.
        const double jumlah = Val(b.JumlahStok.trimmed().isEmpty() ? b.Jumlah : b.JumlahStok);
        stok << j.arahStok * jumlah;
        total << b.Total;
    }
    const double nilai = Val(NilaiRetur(total));
    // Cash may equal the value but not exceed it, and the difference is rounded first so that a
    // tiny floating-point remainder does not cause a refusal.
    if (d.Tunai < 0 || Val(teksAngka(nilai - d.Tunai)) < 0)
        throw TolakRetur(Sebab::TunaiSalah, TeksTunaiDiLuarNilai());
    // On a credit invoice the part not settled in cash lowers the debt: value 100000 with 30000 in
    // cash leaves 70000. A cash invoice has no debt to lower, so it gets 0.
    const double mengurangi = kepala.tunai ? 0 : Val(teksAngka(nilai - d.Tunai));

    // Has to come before the movements are inserted, or this return's own rows would count as
    // already returned.
    periksaBaris(k, j, faktur, d.baris, kode);

    // The flags answer row by row whether the item was found. By then the other items have been
    // changed, so the throw below depends on the rollback.
    const QList<bool> ada = TambahStokPerBaris(k, kode, stok);
    for (int i = 0; i < ada.size(); ++i)
        if (!ada[i])
            throw TolakRetur(
                Sebab::BarangTidakAda,
                QStringLiteral("Barang ") + kode[i] + QStringLiteral(" tidak ditemukan di data barang"), i);

    if (!kepala.tunai)
        kurangiTagihan(k, j, faktur, nomor, kepala, nilai, d.Tunai, mengurangi);

    // For a cash invoice the reduction column receives a word instead of an amount, so readers of
    // this table must expect text there.
    k.execute(
        QStringLiteral("INSERT INTO %1 (NoRetur, Faktur, Tanggal, %2, %3, TotalNilaiRetur, TotalDibayar, %4, "
                       "Operator) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .arg(j.tabelRetur, j.kolomPihakKode, j.kolomPihakNama, j.kolomMengurangi),
        {nomor, faktur, d.Tanggal, kepala.pihakKode, kepala.pihakNama, teksAngka(nilai), teksAngka(d.Tunai),
         kepala.tunai ? j.kataNonTagihan : teksAngka(mengurangi), d.Operator});

    // One movement per basket row, filed under the invoice number and not the return number, since
    // TerbukaPerBaris searches by invoice, Status and Keterangan.
    QList<QVariantList> gerak;
    for (int i = 0; i < d.baris.size(); ++i) {
        // The sign is dropped because the direction shows in the column and in Status: a stock
        // change of -24 is written as Masuk 0 and Keluar 24.
        const QString jumlah = teksAngka(std::abs(stok[i]));
        const bool masuk = j.arahStok > 0;
        gerak.append({faktur, d.Tanggal, kode[i], d.baris[i].Nama, masuk ? jumlah : QStringLiteral("0"),
                      masuk ? QStringLiteral("0") : jumlah, d.Operator,
                      masuk ? QStringLiteral("Masuk") : QStringLiteral("Keluar"), j.keteranganGerak});
    }
    db::sisipBanyak(k, QStringLiteral("KeluarMasuk"),
                    {QStringLiteral("Faktur"), QStringLiteral("Tanggal"), QStringLiteral("Kode"),
                     QStringLiteral("Nama"), QStringLiteral("Masuk"), QStringLiteral("Keluar"),
                     QStringLiteral("Operator"), QStringLiteral("Status"), QStringLiteral("Keterangan")},
                    gerak);

    // A return without cash leaves no cash book row. Unlike the movements, this row carries the
    // return number in Faktur and names the invoice in its text.
    if (d.Tunai > 0) {
        const QString uang = teksAngka(d.Tunai);
        k.execute(
            QStringLiteral("INSERT INTO Kas (Faktur, Tanggal, Pemasukan, Pengeluaran, Keterangan, Operator, "
                           "Status, PemasukanPengeluaran) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            {nomor, d.Tanggal, j.kasMasuk ? uang : QStringLiteral("0"),
             j.kasMasuk ? QStringLiteral("0") : uang,
             j.keteranganKas + faktur + QStringLiteral(" #No Retur=") + nomor, d.Operator, j.statusKas,
             j.arahKas});
    }
    return nomor;
}

} // namespace

// Callers should use the returned number rather than data.NoRetur, because a repeated save can be
// answered with the number of the first one.
QString SimpanRetur(db::Koneksi& k, const JenisRetur& jenis, const DataRetur& data)
{
    // Without the number: a return whose first save is in doubt is looked for, not posted again under
    // a number drawn since (Auto).
    QStringList sidik{QStringLiteral("Retur"), jenis.tabelRetur,
                      data.Faktur.trimmed(),   data.Tanggal.toString(Qt::ISODate),
                      teksAngka(data.Tunai),   data.Operator};
    // Each basket row adds its values in order, so a changed quantity, total or row order makes a
    // different entry. Nama is left out.
    for (const BarisRetur& b : data.baris)
        sidik << b.Kode.trimmed() << b.Jumlah << b.JumlahStok << b.Total << b.IdBaris.toString();
    return db::postingSekali(k, db::sidikEntri(sidik), [&] { return posting(k, jenis, data); });
}

QString SimpanReturJual(db::Koneksi& k, const DataRetur& data)
{
    return SimpanRetur(k, ReturJual(), data);
}

} // namespace wp
