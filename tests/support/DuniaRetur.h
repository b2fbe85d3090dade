// Stored sales to return goods from, on a test database of either engine: an invoice header with its
// lines, the customer and (credit) the receivable, as the cashier's save leaves them.
//
//   FakturUji f{"PJL050320260001", "1 Minggu", "PLG0000001", {{"BRG0001", 3, 300}, {"BRG0002", 2, 300}}};
//   simpanFaktur(k, f);                           // header, lines, Piutang 1500/1500
#pragma once

#include "platform/convert/Konversi.h"
#include "platform/db/Koneksi.h"
#include "returns/PostingRetur.h"

#include <QDate>
#include <QList>
#include <QString>

struct BarisUji {
    QString kode;
    double jumlah;
    double harga;
    QString satuan = QStringLiteral("PCS");
};

struct FakturUji {
    QString faktur;
    QString terms;
    QString pelanggan;
    QList<BarisUji> baris;
    QDate tanggal = QDate(2026, 3, 5);
};

inline double totalFaktur(const FakturUji& f)
{
    double t = 0;
    for (const BarisUji& b : f.baris)
        t += b.jumlah * b.harga;
    return t;
}

inline void simpanFaktur(wp::db::Koneksi& k, const FakturUji& f)
{
    using wp::convert::teksAngka;
    const QString gt = teksAngka(totalFaktur(f));
    k.execute(QStringLiteral(
                  "INSERT INTO PenjualanGlobal (Faktur, Tanggal, TunaiKredit, PelangganKode, PelangganNama, "
                  "GrandTotal) VALUES (?, ?, ?, ?, ?, ?)"),
              {f.faktur, f.tanggal, f.terms, f.pelanggan, QStringLiteral("Pelanggan ") + f.pelanggan, gt});
    for (const BarisUji& b : f.baris)
        k.execute(QStringLiteral("INSERT INTO PenjualanDetail (Faktur, Tanggal, Kode, Nama, Jumlah, Satuan, "
                                 "HargaBersih, Total) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                  {f.faktur, f.tanggal, b.kode, QStringLiteral("Barang ") + b.kode, teksAngka(b.jumlah),
                   b.satuan, teksAngka(b.harga), teksAngka(b.jumlah * b.harga)});
    if (f.terms.trimmed().compare(QLatin1String("TUNAI"), Qt::CaseInsensitive) != 0)
        k.execute(
            QStringLiteral("INSERT INTO Piutang (Faktur, Tanggal, Tempo, PelangganKode, PelangganNama, "
                           "PiutangAwal, Piutang, Keterangan, Status) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {f.faktur, f.tanggal, f.terms, f.pelanggan, QStringLiteral("Pelanggan ") + f.pelanggan, gt, gt,
             f.faktur, QStringLiteral("Belum lunas")});
}

inline void barangUji(wp::db::Koneksi& k, const QString& kode, const QString& jumlah)
{
    k.execute(QStringLiteral("INSERT INTO MASTERBARANG (Kode, Nama, Satuan, Jumlah) VALUES (?, ?, ?, ?)"),
              {kode, QStringLiteral("Barang ") + kode, QStringLiteral("PCS"), jumlah});
}

inline void pelangganUji(wp::db::Koneksi& k, const QString& kode, const QString& saldo)
{
    k.execute(QStringLiteral(
                  "INSERT INTO MASTERPELANGGAN (Kode, Nama, Alamat, Telpon, SaldoPiutang) VALUES (?, ?, ?, "
                  "?, ?)"),
              {kode, QStringLiteral("Pelanggan ") + kode, QStringLiteral("Jl. Pasar 1"),
               QStringLiteral("0812"), saldo});
}

// A stored purchase: header, lines, and (credit) the payable; the supplier comes with suplierUji.
//   simpanFakturBeli(k, {"PB-001", "1 Bulan", "SUP0000001", {{"BRG0002", 10, 25000}}});
inline void simpanFakturBeli(wp::db::Koneksi& k, const FakturUji& f, const QString& hutang = QString())
{
    using wp::convert::teksAngka;
    const QString gt = teksAngka(totalFaktur(f));
    k.execute(
        QStringLiteral("INSERT INTO PembelianGlobal (Faktur, Tanggal, TunaiKredit, SuplierKode, SuplierNama, "
                       "GrandTotal) VALUES (?, ?, ?, ?, ?, ?)"),
        {f.faktur, f.tanggal, f.terms, f.pelanggan, QStringLiteral("Suplier ") + f.pelanggan, gt});
    for (const BarisUji& b : f.baris)
        k.execute(QStringLiteral("INSERT INTO PembelianDetail (Faktur, Tanggal, Kode, Nama, Jumlah, Satuan, "
                                 "HargaBersih, Total) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                  {f.faktur, f.tanggal, b.kode, QStringLiteral("Barang ") + b.kode, teksAngka(b.jumlah),
                   b.satuan, teksAngka(b.harga), teksAngka(b.jumlah * b.harga)});
    if (f.terms.trimmed().compare(QLatin1String("TUNAI"), Qt::CaseInsensitive) != 0) {
        const QString h = hutang.isEmpty() ? gt : hutang;
        k.execute(QStringLiteral(
                      "INSERT INTO Hutang (Faktur, Tanggal, Tempo, SuplierKode, SuplierNama, HutangAwal, "
                      "HutangDibayar, Hutang, Keterangan, Status) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {f.faktur, f.tanggal, f.terms, f.pelanggan, QStringLiteral("Suplier ") + f.pelanggan, h,
                   QStringLiteral("0"), h, f.faktur, QStringLiteral("Belum lunas")});
    }
}

inline void suplierUji(wp::db::Koneksi& k, const QString& kode, const QString& saldo)
{
    k.execute(
        QStringLiteral(
            "INSERT INTO MASTERSUPLIER (Kode, Nama, Alamat, Telpon, SaldoHutang) VALUES (?, ?, ?, ?, ?)"),
        {kode, QStringLiteral("Suplier ") + kode, QStringLiteral("Jl. Gudang 2"), QStringLiteral("0813"),
         saldo});
}

// A basket row of n from the invoice line of a code (its first line when idBaris is not given).
inline wp::BarisRetur barisRetur(const QString& kode, double jumlah, double harga,
                                 const QVariant& idBaris = {})
{
    using wp::convert::teksAngka;
    wp::BarisRetur b;
    b.Kode = kode;
    b.Nama = QStringLiteral("Barang ") + kode;
    b.Jumlah = teksAngka(jumlah);
    b.Total = teksAngka(jumlah * harga);
    b.JumlahStok = b.Jumlah; // a purchase line's units per pack are 1
    b.IdBaris = idBaris;
    return b;
}

// A return as the window hands it to the posting.
inline wp::DataRetur dataRetur(const QDate& tanggal, const QString& operatorNama, const QString& nomor,
                               const QString& faktur, double tunai, const QList<wp::BarisRetur>& baris)
{
    wp::DataRetur d;
    d.Tanggal = tanggal;
    d.NoRetur = nomor;
    d.Faktur = faktur;
    d.Tunai = tunai;
    d.Operator = operatorNama;
    d.baris = baris;
    return d;
}

// The first cell of a query's first row as text, or "<tanpa baris>".
inline QString nilaiPertama(const wp::db::Rows& r)
{
    return r.empty() ? QStringLiteral("<tanpa baris>") : r[0].nilai(0).toString();
}
