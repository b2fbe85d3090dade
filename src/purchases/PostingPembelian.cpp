// The purchase posting: every row a purchase leaves, in one transaction.
#include "purchases/PostingPembelian.h"

#include "platform/convert/Konversi.h"
#include "platform/db/SisipBanyak.h"
#include "purchases/HitunganPembelian.h"
#include "documents/Termin.h"
#include "documents/UbahBarang.h"

namespace wp {

using convert::teksAngka;
using convert::Val;

// Writes a purchase to the stock, supplier, purchase and cash or payable tables as one unit of
// work. SimpanPembelian makes a fingerprint of the entry and passes posting to db::postingSekali
// as a callback. posting first changes the master rows, then inserts the header, the lines, the
// movements and last a cash or a payable row. One cash-or-credit decision at its start steers the
// days, the due date, the supplier balance and that last row. The due date itself is left to the
// sales rule, so purchases and sales count days alike.
QDate JatuhTempoPembelian(const QDate& tanggal, const QString& nHari)
{
    return JatuhTempoPenjualan(tanggal, nHari);
}

namespace {

// Step 1: stock, cost and prices of every line's item, from the values stored under lock.
void MasterBARANG(db::Koneksi& k, const QList<BarisPembelian>& baris)
{
    const QString jumlah = QStringLiteral("Jumlah"), beli = QStringLiteral("HargaBeli"),
                  jual = QStringLiteral("HargaJual"), jual2 = QStringLiteral("HargaJual2");
    // The codes keep the order of the lines, so index i in the callback and in the returned list
    // both mean baris[i].
    QStringList kode;
    for (const BarisPembelian& b : baris)
        kode << b.Kode;
    const QList<bool> ada =
        UbahBarangPerBaris(k, kode, {jumlah, beli, jual, jual2}, [&](int i, NilaiBarang& n) {
            // The result is worked out from all four old values before one of them is overwritten.
            // Storing the new stock first and averaging afterwards would weigh the cost with the
            // wrong quantity.
            const HargaBarang baru =
                HargaRataRata({n.value(jumlah), n.value(beli), n.value(jual), n.value(jual2)},
                              Val(baris[i].Jumlah), Val(baris[i].HargaBersih));
            n[jumlah] = baru.Jumlah;
            n[beli] = baru.HargaBeli;
            n[jual] = baru.HargaJual;
            n[jual2] = baru.HargaJual2;
        });
    // The first missing item in list order is the one named. The throw leaves the callback, so
    // changes already made for the other lines go back with the transaction.
    for (int i = 0; i < ada.size(); ++i)
        if (!ada[i])
            throw BarangTidakAda(baris[i].Kode);
}

// Step 2: the supplier's balance, re-read under lock (credit only).
void MasterSUPLIER(db::Koneksi& k, const QString& kode, double grandTotal)
{
    // A credit purchase without a supplier code moves no balance, but posting still inserts its
    // payable row.
    if (kode.isEmpty())
        return;
    // The lock clause is added to the read because the new balance is computed here and not in
    // SQL: another posting must not change SaldoHutang between this read and the update.
    const db::Rows r =
        k.query(QStringLiteral("SELECT Kode, SaldoHutang FROM MASTERSUPLIER WHERE Kode = ?") + k.kunciBaris(),
                {kode});
    if (r.empty())
        return;
    // The stored balance is read as a number and written back as text: 150000 with a purchase of
    // 50000 becomes 200000. The row is addressed by the code as the table spells it.
    k.execute(QStringLiteral("UPDATE MASTERSUPLIER SET SaldoHutang = ? WHERE Kode = ?"),
              {teksAngka(Val(r.at(0).teks(QStringLiteral("SaldoHutang"))) + grandTotal),
               r.at(0).teks(QStringLiteral("Kode"))});
}

// May run again from the start after a deadlock, so it takes its input from d alone and changes
// nothing outside k.
void posting(db::Koneksi& k, const DataPembelian& d)
{
    const QString faktur = d.Faktur.trimmed();
    const QString terms = TermsTersimpan(d.TunaiKredit);
    const bool tunai = PenjualanTunai(d.TunaiKredit);
    const QString suplierKode = d.SuplierKode.trimmed();
    const QString suplierNama = d.SuplierNama.trimmed();
    const QString grandTotal = teksAngka(d.GrandTotal);
    const QDate& tanggal = d.Tanggal;
    // Cash counts as zero days whatever was typed, and falls due on the purchase date itself.
    const QString nHari = tunai ? QStringLiteral("0") : d.nHari.trimmed();
    const QDate jatuhTempo = tunai ? tanggal : JatuhTempoPembelian(tanggal, nHari);

    // Stock comes first: a deleted item then stops the purchase before a document row is inserted.
    MasterBARANG(k, d.baris);
    if (!tunai)
        MasterSUPLIER(k, suplierKode, d.GrandTotal);

    // For credit the header's Tunai is written as 0 even if d.Tunai holds an amount.
    k.execute(QStringLiteral("INSERT INTO PembelianGlobal (Faktur, Tanggal, TunaiKredit, nHari, JatuhTempo, "
                             "SuplierKode, SuplierNama, DiskonFakturPersen, GrandTotal, Tunai, Operator) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {faktur, tanggal, terms, nHari, jatuhTempo, suplierKode, suplierNama,
               teksAngka(d.DiskonFakturPersen), grandTotal, tunai ? teksAngka(d.Tunai) : QStringLiteral("0"),
               d.Operator});

    // Both lists are filled in one pass. The values are matched to columns by position only, so
    // their order must follow the column lists below.
    QList<QVariantList> detail, gerak;
    for (const BarisPembelian& b : d.baris) {
        detail.append({faktur, tanggal, b.Kode, b.Nama, b.Jumlah, b.Satuan, b.HargaBeli, b.Diskon,
                       b.HargaBersih, b.Total, d.Operator});
        // The movement stores the quantity normalised through Val, while the detail row keeps the
        // list's own text.
        gerak.append({faktur, tanggal, b.Kode, b.Nama, teksAngka(Val(b.Jumlah)), d.Operator,
                      QStringLiteral("Masuk"), QStringLiteral("Pembelian")});
    }
    db::sisipBanyak(k, QStringLiteral("PembelianDetail"),
                    {QStringLiteral("Faktur"), QStringLiteral("Tanggal"), QStringLiteral("Kode"),
                     QStringLiteral("Nama"), QStringLiteral("Jumlah"), QStringLiteral("Satuan"),
                     QStringLiteral("HargaBeli"), QStringLiteral("Diskon"), QStringLiteral("HargaBersih"),
                     QStringLiteral("Total"), QStringLiteral("Operator")},
                    detail);
    db::sisipBanyak(k, QStringLiteral("KeluarMasuk"),
                    {QStringLiteral("Faktur"), QStringLiteral("Tanggal"), QStringLiteral("Kode"),
                     QStringLiteral("Nama"), QStringLiteral("Masuk"), QStringLiteral("Operator"),
                     QStringLiteral("Status"), QStringLiteral("Keterangan")},
                    gerak);

    const QString keterangan = QStringLiteral("Pembelian: ") + faktur;
    // The cash book takes the grand total as the outgoing amount, not the cash handed over, so
    // change received does not inflate the expense.
    if (tunai) {
        k.execute(
            QStringLiteral("INSERT INTO Kas (Faktur, Tanggal, Kategori, Pemasukan, Pengeluaran, Keterangan, "
                           "Operator, Status, PemasukanPengeluaran) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {faktur, tanggal, QStringLiteral("Pembelian"), QStringLiteral("0"), grandTotal, keterangan,
             d.Operator, QStringLiteral("Pengeluaran"), QStringLiteral("pengeluaran")});
    } else {
        // The payable keeps the terms trimmed, as the header does, so every reader decides alike.
        k.execute(QStringLiteral(
                      "INSERT INTO Hutang (Faktur, Tanggal, Tempo, JatuhTempo, SuplierKode, SuplierNama, "
                      "HutangAwal, Hutang, Keterangan, Operator, Status) "
                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {faktur, tanggal, terms, jatuhTempo, suplierKode, suplierNama, grandTotal, grandTotal,
                   keterangan, d.Operator, QStringLiteral("Belum lunas")});
    }
}

} // namespace

void SimpanPembelian(db::Koneksi& k, const DataPembelian& data)
{
    // Identifies the entry by its header values and each line's code, quantity and net price.
    // Names, units and discounts take no part.
    QStringList sidik{
        QStringLiteral("Pembelian"), data.Faktur.trimmed(),      data.Tanggal.toString(Qt::ISODate),
        data.SuplierKode.trimmed(),  data.TunaiKredit.trimmed(), data.nHari.trimmed(),
        teksAngka(data.GrandTotal),  teksAngka(data.Tunai),      data.Operator};
    for (const BarisPembelian& b : data.baris)
        sidik << b.Kode << b.Jumlah << b.HargaBersih;
    db::postingSekali(k, db::sidikEntri(sidik), [&] {
        posting(k, data);
        return QString();
    });
}

} // namespace wp
