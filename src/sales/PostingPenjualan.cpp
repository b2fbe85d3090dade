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
#include <vector>

namespace wp {

using convert::teksAngka;
using convert::Val;

QString NomorFakturPenjualan(const QDate& hari, qint64 urutan)
{
    return QStringLiteral("PJL") + hari.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('-') +
           QString::number(urutan).rightJustified(4, QLatin1Char('0'));
}

namespace {

using db::NilaiIkat;

// The day's counter, read and advanced under lock. Two workstations that both find no row of the
// day insert it at once: on the server the locking read of the missing row holds a gap lock
// (REPEATABLE READ), the two inserts deadlock and the retried posting then finds the other's row;
// the desktop file takes its write lock at BEGIN IMMEDIATE, so the second writer waits.
qint64 ambilUrutanHari(db::Koneksi& k, const QDate& hari)
{
    const QVariantList rentang{hari, hari.addDays(1)};
    // On the file the day's one row is written back by the rowid it was read with: one b-tree
    // descent instead of the date's index and then the table.
    const bool perRowid = k.dialek() == db::Dialek::Sqlite;
    const db::Rows rows =
        k.query((perRowid ? QStringLiteral("SELECT rowid, Nilai") : QStringLiteral("SELECT Nilai")) +
                    QStringLiteral(" FROM FakturPenjualan WHERE Tanggal >= ? AND Tanggal < ?") + k.kunciBaris(),
                rentang);
    if (rows.empty()) {
        k.execute(QStringLiteral("INSERT INTO FakturPenjualan (Tanggal, Nilai) VALUES (?, ?)"),
                  {hari, QStringLiteral("1")});
        return 1;
    }
    const int nilai = perRowid ? 1 : 0;
    // Several rows of one day (left by an older program) all take the highest count, so no number repeats.
    double tertinggi = 0;
    for (const db::Baris b : rows)
        tertinggi = std::max(tertinggi, Val(b.teks(nilai)));
    tertinggi = std::min(tertinggi, 9.0e15);
    const qint64 urutan = static_cast<qint64>(std::floor(tertinggi)) + 1;
    if (perRowid && rows.size() == 1) // one row: no statement journal (Koneksi::tanpaJurnalPernyataan)
        k.execute(QStringLiteral("UPDATE OR FAIL FakturPenjualan SET Nilai = ? WHERE rowid = ?"),
                  {QString::number(urutan), rows[0].nilai(0)});
    else
        k.execute(QStringLiteral("UPDATE FakturPenjualan SET Nilai = ? WHERE Tanggal >= ? AND Tanggal < ?"),
                  {QString::number(urutan), rentang[0], rentang[1]});
    return urutan;
}

// Each item's stock lowered by every basket row that names it, through the routine all postings share.
void turunkanStok(db::Koneksi& k, const QList<BarisPenjualan>& baris)
{
    QStringList kode;
    QList<double> tambah;
    kode.reserve(baris.size());
    tambah.reserve(baris.size());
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
    // On the file the read and the write are one statement, as the items' are (the first row of the
    // code, changed as the engine writes it); the write lock is held from the transaction's start.
    {
        const NilaiIkat nilai[]{kode};
        const auto tambah = [](const QString& lama, double n) { return teksAngka(Val(lama) + n); };
        static const QStringList kolomTunai{QStringLiteral("RatingTransaksi"), QStringLiteral("RatingAkumulasi")};
        static const QStringList kolomKredit = QStringList{QStringLiteral("SaldoPiutang")} + kolomTunai;
        static const QString sqlTunai = db::teksUbahPerKode(QStringLiteral("MASTERPELANGGAN"), kolomTunai);
        static const QString sqlKredit = db::teksUbahPerKode(QStringLiteral("MASTERPELANGGAN"), kolomKredit);
        const std::optional<qint64> ditulis =
            k.executeUbah(tunai ? sqlTunai : sqlKredit, nilai, [&](QStringList& t) {
                const int c = tunai ? 0 : 1; // the balance first, where the sale is on credit
                if (!tunai)
                    t[0] = tambah(t[0], grandTotal);
                t[c] = tambah(t[c], 1);
                t[c + 1] = tambah(t[c + 1], grandTotal);
            });
        if (ditulis)
            return;
    }
    const bool perRowid = k.dialek() == db::Dialek::Sqlite;
    const db::Rows rows =
        k.query((perRowid ? QStringLiteral("SELECT SaldoPiutang, RatingTransaksi, RatingAkumulasi, rowid")
                          : QStringLiteral("SELECT SaldoPiutang, RatingTransaksi, RatingAkumulasi")) +
                    QStringLiteral(" FROM MASTERPELANGGAN WHERE Kode = ?") + k.kunciBaris(),
                {kode});
    if (rows.empty())
        return;
    const db::Baris p = rows[0];
    const QString transaksi = teksAngka(Val(p.teks(1)) + 1);
    const QString akumulasi = teksAngka(Val(p.teks(2)) + grandTotal);
    const QString saldo = tunai ? QString() : teksAngka(Val(p.teks(0)) + grandTotal);
    const NilaiIkat baris = perRowid ? NilaiIkat::bulat(p.nilai(3).toLongLong()) : NilaiIkat(kode);
    const QString dimana = perRowid ? QStringLiteral(" WHERE rowid = ?") : QStringLiteral(" WHERE Kode = ?");
    if (tunai) {
        const NilaiIkat nilai[]{transaksi, akumulasi, baris};
        k.executeNilai(QStringLiteral("UPDATE MASTERPELANGGAN SET RatingTransaksi = ?, RatingAkumulasi = ?") +
                           dimana,
                       nilai);
    } else {
        const NilaiIkat nilai[]{saldo, transaksi, akumulasi, baris};
        k.executeNilai(QStringLiteral("UPDATE MASTERPELANGGAN SET SaldoPiutang = ?, RatingTransaksi = ?, "
                                      "RatingAkumulasi = ?") +
                           dimana,
                       nilai);
    }
}

// The texts every posting writes as they are.
struct TeksTetap {
    const QString nol = QStringLiteral("0"), satu = QStringLiteral("1"), keluar = QStringLiteral("Keluar"),
                  penjualan = QStringLiteral("Penjualan"), pemasukan = QStringLiteral("Pemasukan"),
                  belumLunas = QStringLiteral("Belum lunas");
    const QStringList kolomDetail{QStringLiteral("Faktur"), QStringLiteral("Tanggal"), QStringLiteral("Kode"),
                                  QStringLiteral("Nama"), QStringLiteral("Jumlah"), QStringLiteral("Satuan"),
                                  QStringLiteral("HargaBeli"), QStringLiteral("HargaJual"),
                                  QStringLiteral("Diskon"), QStringLiteral("HargaBersih"),
                                  QStringLiteral("Total"), QStringLiteral("Laba"), QStringLiteral("Level"),
                                  QStringLiteral("Operator")};
    const QStringList kolomGerak{QStringLiteral("Faktur"), QStringLiteral("Tanggal"), QStringLiteral("Kode"),
                                 QStringLiteral("Nama"), QStringLiteral("Masuk"), QStringLiteral("Keluar"),
                                 QStringLiteral("Operator"), QStringLiteral("Status"),
                                 QStringLiteral("Keterangan")};
    const QStringList kolomRating{QStringLiteral("Kode"), QStringLiteral("Nama"), QStringLiteral("Tanggal"),
                                  QStringLiteral("Rating1"), QStringLiteral("Rating2")};
};

const TeksTetap& tetap()
{
    static const TeksTetap t;
    return t;
}

QString posting(db::Koneksi& k, const DataPenjualan& d, const QDate& hariIni)
{
    const TeksTetap& c = tetap();
    const QString faktur = NomorFakturPenjualan(hariIni, ambilUrutanHari(k, hariIni));
    const bool tunai = PenjualanTunai(d.TunaiKredit);
    const QString pelangganKode = d.PelangganKode.trimmed();
    const QString pelangganNama = d.PelangganNama.trimmed();
    const QString terms = TermsTersimpan(d.TunaiKredit);
    const QString nHari = d.nHari.trimmed();
    const QString grandTotal = teksAngka(d.GrandTotal), hpp = teksAngka(d.HPP), laba = teksAngka(d.Laba),
                  diskonPersen = teksAngka(d.DiskonFakturPersen), diskon = teksAngka(d.DiskonFaktur),
                  uang = teksAngka(d.Tunai);
    const NilaiIkat tanggal = NilaiIkat::tanggal(d.Tanggal);
    const NilaiIkat jatuhTempo = NilaiIkat::tanggal(tunai ? d.Tanggal : JatuhTempoPenjualan(d.Tanggal, d.nHari));

    turunkanStok(k, d.baris);
    catatPelanggan(k, pelangganKode, tunai, d.GrandTotal);

    {
        const NilaiIkat nilai[]{faktur, tanggal,  terms, nHari,        jatuhTempo, pelangganKode, pelangganNama,
                                hpp,    grandTotal, laba, diskonPersen, diskon,     uang,          d.Operator};
        k.executeNilai(
            QStringLiteral("INSERT INTO PenjualanGlobal (Faktur, Tanggal, TunaiKredit, nHari, JatuhTempo, "
                           "PelangganKode, PelangganNama, HPP, GrandTotal, Laba, DiskonFakturPersen, "
                           "DiskonFaktur, Tunai, Operator) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            nilai);
    }

    // The lines' values laid row after row, each text read in place from the basket (or from keluar,
    // sized before any value points into it).
    const qsizetype n = d.baris.size();
    QStringList keluar(n);
    for (qsizetype i = 0; i < n; ++i)
        keluar[i] = teksAngka(Val(d.baris[i].Jumlah));
    std::vector<NilaiIkat> detail, gerak, rating;
    detail.reserve(size_t(n) * 14);
    gerak.reserve(size_t(n) * 9);
    rating.reserve(size_t(n) * 5);
    for (qsizetype i = 0; i < n; ++i) {
        const BarisPenjualan& b = d.baris[i];
        detail.insert(detail.end(), {faktur, tanggal, b.Kode, b.Nama, b.Jumlah, b.Satuan, b.HargaBeli,
                                     b.HargaJual, b.Diskon, b.HargaBersih, b.Total, b.Laba, b.Level,
                                     d.Operator});
        gerak.insert(gerak.end(),
                     {faktur, tanggal, b.Kode, b.Nama, c.nol, keluar[i], d.Operator, c.keluar, c.penjualan});
        rating.insert(rating.end(), {b.Kode, b.Nama, tanggal, c.satu, b.Jumlah});
    }
    db::sisipBanyak(k, QStringLiteral("PenjualanDetail"), c.kolomDetail, detail);
    db::sisipBanyak(k, QStringLiteral("KeluarMasuk"), c.kolomGerak, gerak);

    if (tunai) {
        const NilaiIkat nilai[]{faktur,     tanggal, c.penjualan,   grandTotal,  c.nol,
                                faktur,     d.Operator, c.pemasukan, c.pemasukan};
        k.executeNilai(
            QStringLiteral("INSERT INTO Kas (Faktur, Tanggal, Kategori, Pemasukan, Pengeluaran, Keterangan, "
                           "Operator, Status, PemasukanPengeluaran) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            nilai);
    } else {
        // The receivable keeps the terms trimmed, as the header does.
        const NilaiIkat nilai[]{faktur,     tanggal,    terms,  jatuhTempo, pelangganKode, pelangganNama,
                                grandTotal, grandTotal, faktur, d.Operator, c.belumLunas};
        k.executeNilai(QStringLiteral("INSERT INTO Piutang (Faktur, Tanggal, Tempo, JatuhTempo, PelangganKode, "
                                      "PelangganNama, PiutangAwal, Piutang, Keterangan, Operator, Status) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       nilai);
    }

    db::sisipBanyak(k, QStringLiteral("RatingBarang"), c.kolomRating, rating);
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
    b.reserve(b.size() + 3 * d.baris.size());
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
