// The sale posting: the day's invoice number and every row a sale leaves, in one transaction.
#include "sales/PostingPenjualan.h"

#include "platform/convert/Konversi.h"
#include "platform/db/SisipBanyak.h"
#include "sales/UbahBarang.h"

#include <QMap>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>

namespace wp {

using convert::teksAngka;
using convert::Val;

bool PenjualanTunai(const QString& tunaiKredit)
{
    return TermsTersimpan(tunaiKredit).compare(QLatin1String("TUNAI"), Qt::CaseInsensitive) == 0;
}

QString TermsTersimpan(const QString& tunaiKredit)
{
    return tunaiKredit.trimmed();
}

std::optional<int> HariTermin(const QString& tunaiKredit)
{
    static const struct {
        const char* teks;
        int hari;
    } termin[] = {{"1 Minggu", 7}, {"2 Minggu", 14}, {"3 Minggu", 21}, {"4 Minggu", 28}, {"1 Bulan", 30}};
    const QString terms = TermsTersimpan(tunaiKredit);
    for (const auto& t : termin)
        if (terms.compare(QLatin1String(t.teks), Qt::CaseInsensitive) == 0)
            return t.hari;
    return std::nullopt;
}

QString NomorFakturPenjualan(const QDate& hari, qint64 urutan)
{
    return QStringLiteral("PJL") + hari.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('-') +
           QString::number(urutan).rightJustified(4, QLatin1Char('0'));
}

QDate JatuhTempoPenjualan(const QDate& tanggal, const QString& nHari)
{
    // Bounded so that an absurd typed number cannot overflow the day count.
    const double hari = std::clamp(Val(nHari), -3.0e6, 3.0e6);
    return tanggal.addDays(static_cast<qint64>(std::trunc(hari)));
}

namespace {

// The day's counter, read and advanced under lock. Two workstations that both find no row of the
// day insert it at once: on the server the locking read of the missing row holds a gap lock
// (REPEATABLE READ), the two inserts deadlock and the retried posting then finds the other's row;
// the desktop file takes its write lock at BEGIN IMMEDIATE, so the second writer waits.
qint64 ambilUrutanHari(db::Koneksi& k, const QDate& hari)
{
    const QVariantList rentang{hari, hari.addDays(1)};
    const db::Rows rows = k.query(QStringLiteral("SELECT Nilai FROM FakturPenjualan WHERE Tanggal >= ? AND "
                                                 "Tanggal < ?") +
                                      k.kunciBaris(),
                                  rentang);
    if (rows.empty()) {
        k.execute(QStringLiteral("INSERT INTO FakturPenjualan (Tanggal, Nilai) VALUES (?, ?)"),
                  {hari, QStringLiteral("1")});
        return 1;
    }
    // Several rows of one day (left by an older program) all take the highest count, so no number repeats.
    double tertinggi = 0;
    for (const db::Baris b : rows)
        tertinggi = std::max(tertinggi, Val(b.teks(QStringLiteral("Nilai"))));
    tertinggi = std::min(tertinggi, 9.0e15);
    const qint64 urutan = static_cast<qint64>(std::floor(tertinggi)) + 1;
    k.execute(QStringLiteral("UPDATE FakturPenjualan SET Nilai = ? WHERE Tanggal >= ? AND Tanggal < ?"),
              {QString::number(urutan), rentang[0], rentang[1]});
    return urutan;
}

// Each item's stock lowered by every basket row that names it, through the routine all postings share.
void turunkanStok(db::Koneksi& k, const QList<BarisPenjualan>& baris)
{
    QStringList kode;
    QList<double> tambah;
    for (const BarisPenjualan& b : baris) {
        kode << b.Kode;
        tambah << -Val(b.Jumlah);
    }
    TambahStokPerBaris(k, kode, tambah);
}

void catatPelanggan(db::Koneksi& k, const QString& kode, bool tunai, double grandTotal)
{
    if (kode.isEmpty())
        return;
    const db::Rows rows = k.query(QStringLiteral("SELECT SaldoPiutang, RatingTransaksi, RatingAkumulasi FROM "
                                                 "MASTERPELANGGAN WHERE Kode = ?") +
                                      k.kunciBaris(),
                                  {kode});
    if (rows.empty())
        return;
    const db::Baris p = rows[0];
    const QString transaksi = teksAngka(Val(p.teks(QStringLiteral("RatingTransaksi"))) + 1);
    const QString akumulasi = teksAngka(Val(p.teks(QStringLiteral("RatingAkumulasi"))) + grandTotal);
    if (tunai) {
        k.execute(QStringLiteral(
                      "UPDATE MASTERPELANGGAN SET RatingTransaksi = ?, RatingAkumulasi = ? WHERE Kode = ?"),
                  {transaksi, akumulasi, kode});
    } else {
        const QString saldo = teksAngka(Val(p.teks(QStringLiteral("SaldoPiutang"))) + grandTotal);
        k.execute(QStringLiteral("UPDATE MASTERPELANGGAN SET SaldoPiutang = ?, RatingTransaksi = ?, "
                                 "RatingAkumulasi = ? WHERE Kode = ?"),
                  {saldo, transaksi, akumulasi, kode});
    }
}

QString posting(db::Koneksi& k, const DataPenjualan& d, const QDate& hariIni)
{
    const QString faktur = NomorFakturPenjualan(hariIni, ambilUrutanHari(k, hariIni));
    const bool tunai = PenjualanTunai(d.TunaiKredit);
    const QString pelangganKode = d.PelangganKode.trimmed();
    const QString pelangganNama = d.PelangganNama.trimmed();
    const QString terms = TermsTersimpan(d.TunaiKredit);
    const QString grandTotal = teksAngka(d.GrandTotal);
    const QDate& tanggal = d.Tanggal;
    const QDate jatuhTempo = tunai ? tanggal : JatuhTempoPenjualan(tanggal, d.nHari);

    turunkanStok(k, d.baris);
    catatPelanggan(k, pelangganKode, tunai, d.GrandTotal);

    k.execute(QStringLiteral(
                  "INSERT INTO PenjualanGlobal (Faktur, Tanggal, TunaiKredit, nHari, JatuhTempo, "
                  "PelangganKode, PelangganNama, HPP, GrandTotal, Laba, DiskonFakturPersen, DiskonFaktur, "
                  "Tunai, Operator) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {faktur, tanggal, terms, d.nHari.trimmed(), jatuhTempo, pelangganKode,
               pelangganNama, teksAngka(d.HPP), grandTotal, teksAngka(d.Laba),
               teksAngka(d.DiskonFakturPersen), teksAngka(d.DiskonFaktur), teksAngka(d.Tunai), d.Operator});

    QList<QVariantList> detail, gerak, rating;
    for (const BarisPenjualan& b : d.baris) {
        detail.append({faktur, tanggal, b.Kode, b.Nama, b.Jumlah, b.Satuan, b.HargaBeli, b.HargaJual,
                       b.Diskon, b.HargaBersih, b.Total, b.Laba, b.Level, d.Operator});
        gerak.append({faktur, tanggal, b.Kode, b.Nama, QStringLiteral("0"), teksAngka(Val(b.Jumlah)),
                      d.Operator, QStringLiteral("Keluar"), QStringLiteral("Penjualan")});
        rating.append({b.Kode, b.Nama, tanggal, QStringLiteral("1"), b.Jumlah});
    }
    db::sisipBanyak(k, QStringLiteral("PenjualanDetail"),
                {QStringLiteral("Faktur"), QStringLiteral("Tanggal"), QStringLiteral("Kode"),
                 QStringLiteral("Nama"), QStringLiteral("Jumlah"), QStringLiteral("Satuan"),
                 QStringLiteral("HargaBeli"), QStringLiteral("HargaJual"), QStringLiteral("Diskon"),
                 QStringLiteral("HargaBersih"), QStringLiteral("Total"), QStringLiteral("Laba"),
                 QStringLiteral("Level"), QStringLiteral("Operator")},
                detail);
    db::sisipBanyak(k, QStringLiteral("KeluarMasuk"),
                {QStringLiteral("Faktur"), QStringLiteral("Tanggal"), QStringLiteral("Kode"),
                 QStringLiteral("Nama"), QStringLiteral("Masuk"), QStringLiteral("Keluar"),
                 QStringLiteral("Operator"), QStringLiteral("Status"), QStringLiteral("Keterangan")},
                gerak);

    if (tunai) {
        k.execute(
            QStringLiteral("INSERT INTO Kas (Faktur, Tanggal, Kategori, Pemasukan, Pengeluaran, Keterangan, "
                           "Operator, Status, PemasukanPengeluaran) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {faktur, tanggal, QStringLiteral("Penjualan"), grandTotal, QStringLiteral("0"), faktur,
             d.Operator, QStringLiteral("Pemasukan"), QStringLiteral("Pemasukan")});
    } else {
        // The receivable keeps the terms trimmed, as the header does.
        k.execute(QStringLiteral("INSERT INTO Piutang (Faktur, Tanggal, Tempo, JatuhTempo, PelangganKode, "
                                 "PelangganNama, PiutangAwal, Piutang, Keterangan, Operator, Status) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {faktur, tanggal, terms, jatuhTempo, pelangganKode, pelangganNama, grandTotal,
                   grandTotal, faktur, d.Operator, QStringLiteral("Belum lunas")});
    }

    db::sisipBanyak(k, QStringLiteral("RatingBarang"),
                {QStringLiteral("Kode"), QStringLiteral("Nama"), QStringLiteral("Tanggal"),
                 QStringLiteral("Rating1"), QStringLiteral("Rating2")},
                rating);
    return faktur;
}

// Whether the sale numbered faktur is stored whole as d describes it: its header (by the same
// operator, customer and total, since another workstation may have drawn the number since), each of its
// lines, its stock movements and its cash book or receivable row.
bool penjualanTersimpan(db::Koneksi& k, const QString& faktur, const DataPenjualan& d)
{
    const db::Rows h = k.query(QStringLiteral("SELECT Operator, PelangganKode, GrandTotal FROM PenjualanGlobal "
                                              "WHERE Faktur = ?"),
                               {faktur});
    if (h.size() != 1 || h[0].teks(QStringLiteral("Operator")) != d.Operator ||
        h[0].teks(QStringLiteral("PelangganKode")) != d.PelangganKode.trimmed() ||
        h[0].teks(QStringLiteral("GrandTotal")) != teksAngka(d.GrandTotal))
        return false;
    QStringList ada, harap;
    for (const db::Baris b :
         k.query(QStringLiteral("SELECT Kode, Jumlah FROM PenjualanDetail WHERE Faktur = ?"), {faktur}))
        ada << b.teks(QStringLiteral("Kode")) + QLatin1Char('\n') + b.teks(QStringLiteral("Jumlah"));
    for (const BarisPenjualan& b : d.baris)
        harap << b.Kode + QLatin1Char('\n') + b.Jumlah;
    ada.sort();
    harap.sort();
    if (ada != harap)
        return false;
    const auto jumlah = [&](const char* sql) {
        return k.query(QString::fromLatin1(sql), {faktur}).at(0).nilai(0).toLongLong();
    };
    if (jumlah("SELECT COUNT(*) FROM KeluarMasuk WHERE Faktur = ?") != d.baris.size())
        return false;
    return jumlah(PenjualanTunai(d.TunaiKredit) ? "SELECT COUNT(*) FROM Kas WHERE Faktur = ?"
                                                : "SELECT COUNT(*) FROM Piutang WHERE Faktur = ?") == 1;
}

// A sale whose commit lost its answer while the database could not be reached to look for it: the
// next save of the same basket looks for it first instead of posting it a second time.
struct PenjualanBelumPasti {
    QString faktur;
    DataPenjualan data;
};
std::optional<PenjualanBelumPasti>& belumPasti()
{
    static std::optional<PenjualanBelumPasti> p;
    return p;
}

bool samaPenjualan(const DataPenjualan& a, const DataPenjualan& b)
{
    if (a.Tanggal != b.Tanggal || a.Operator != b.Operator ||
        a.PelangganKode.trimmed() != b.PelangganKode.trimmed() ||
        teksAngka(a.GrandTotal) != teksAngka(b.GrandTotal) ||
        TermsTersimpan(a.TunaiKredit) != TermsTersimpan(b.TunaiKredit) || a.baris.size() != b.baris.size())
        return false;
    for (int i = 0; i < a.baris.size(); ++i)
        if (a.baris[i].Kode != b.baris[i].Kode || a.baris[i].Jumlah != b.baris[i].Jumlah)
            return false;
    return true;
}

}  // namespace

QString SimpanPenjualan(db::Koneksi& k, const DataPenjualan& data, const QDateTime& sekarang)
{
    if (belumPasti() && samaPenjualan(belumPasti()->data, data)) {
        if (!k.isOpen())
            k.sambungUlang();
        const PenjualanBelumPasti lalu = *belumPasti();
        // A failed look leaves the question open and reaches the caller.
        const bool tersimpan = penjualanTersimpan(k, lalu.faktur, lalu.data);
        belumPasti().reset();
        if (tersimpan)
            return lalu.faktur;
    }
    QString faktur;
    try {
        db::dalamTransaksi(k, [&] {
            faktur.clear();
            faktur = posting(k, data, sekarang.date());
        });
        return faktur;
    } catch (const db::DbError& e) {
        if (e.jenis() != db::JenisGalat::KoneksiPutus || k.kedalamanTransaksi() > 0)
            throw;
        // The connection dropped: reconnect, so that the next try reaches the database. When it dropped
        // during the commit, the server may have stored the sale all the same; reporting a failure
        // then would make a second F8 post it twice. The sale is looked for before anything is said.
        bool tersambung = false;
        try {
            tersambung = k.sambungUlang();
        } catch (const db::DbError&) {
        }
        if (faktur.isEmpty())
            throw; // the commit was never sent: the server rolls the sale back
        bool tersimpan = false;
        try {
            tersimpan = tersambung && penjualanTersimpan(k, faktur, data);
        } catch (const db::DbError&) {
        }
        // Not found yet is no proof: a commit the server is still finishing lands later. The next save
        // of this basket looks again first.
        if (!tersimpan) {
            belumPasti() = PenjualanBelumPasti{faktur, data};
            throw;
        }
        return faktur;
    }
}

}  // namespace wp
