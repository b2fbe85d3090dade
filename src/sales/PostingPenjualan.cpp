// The sale posting: the day's invoice number and every row a sale leaves, in one transaction.
#include "sales/PostingPenjualan.h"

#include "platform/convert/Konversi.h"
#include "platform/db/SisipBanyak.h"
#include "documents/UbahBarang.h"

#include <QMap>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>

namespace wp {

using convert::teksAngka;
using convert::Val;

QString NomorFakturPenjualan(const QDate& hari, qint64 urutan)
{
    return QStringLiteral("PJL") + hari.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('-') +
           QString::number(urutan).rightJustified(4, QLatin1Char('0'));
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
    detail.reserve(d.baris.size());
    gerak.reserve(d.baris.size());
    rating.reserve(d.baris.size());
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

// What tells the basket apart when it is saved again: everything but the number, which each save draws.
QString sidikPenjualan(const DataPenjualan& d)
{
    QStringList b{QStringLiteral("Penjualan"),
                  d.Tanggal.toString(Qt::ISODate),
                  d.Operator,
                  d.PelangganKode.trimmed(),
                  teksAngka(d.GrandTotal),
                  TermsTersimpan(d.TunaiKredit),
                  d.nHari.trimmed(),
                  teksAngka(d.Tunai)};
    for (const BarisPenjualan& r : d.baris)
        b << r.Kode << r.Jumlah << r.Total;
    return db::sidikEntri(b);
}

}  // namespace

QString SimpanPenjualan(db::Koneksi& k, const DataPenjualan& data, const QDateTime& sekarang)
{
    return db::postingSekali(k, sidikPenjualan(data), [&] { return posting(k, data, sekarang.date()); });
}

}  // namespace wp
