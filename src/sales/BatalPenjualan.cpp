// The void of one sale.
#include "sales/BatalPenjualan.h"

#include "platform/convert/Konversi.h"
#include "documents/UbahBarang.h"


namespace wp {

using convert::teksAngka;
using convert::Val;

namespace {

// The first row of the invoice in a keyless document table, locked; kolom are the columns wanted.
db::Rows barisPertama(db::Koneksi& k, const QString& tabel, const QString& kolom, const QString& faktur)
{
    const QString id = k.kolomIdBaris();
    // With no extra columns wanted the comma is left out too. The alias IdBaris is the name
    // hapusBaris reads.
    return k.query(QStringLiteral("SELECT %1 AS IdBaris%2 FROM %3 WHERE Faktur = ? ORDER BY %1 LIMIT 1")
                           .arg(id, kolom.isEmpty() ? QString() : QStringLiteral(", ") + kolom, tabel) +
                       k.kunciBaris(),
                   {faktur});
}

// Deletes just the row that was read and locked, by its row id; other rows with the same invoice
// number stay. An empty result means nothing to delete.
void hapusBaris(db::Koneksi& k, const QString& tabel, const db::Rows& rows)
{
    if (!rows.empty())
        k.execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(tabel, k.kolomIdBaris()),
                  {rows.at(0).nilai(QStringLiteral("IdBaris"))});
}

// Posting a void and asking about its outcome must build the same fingerprint, so both take it
// from here.
QString sidikBatal(const QString& faktur)
{
    return db::sidikEntri({QStringLiteral("BatalPenjualan"), faktur});
}

}  // namespace

db::Rows BacaBarisPenjualan(db::Koneksi& k, const QString& faktur)
{
    return k.query(QStringLiteral("SELECT * FROM PenjualanDetail WHERE Faktur = ?"), {faktur});
}

// Either table is enough, matching BatalkanPenjualan, which gives up only when header and lines
// are both missing.
bool PenjualanAda(db::Koneksi& k, const QString& faktur)
{
    return !k.query(QStringLiteral("SELECT Faktur FROM PenjualanGlobal WHERE Faktur = ? LIMIT 1"), {faktur})
                .empty() ||
           !k.query(QStringLiteral("SELECT Faktur FROM PenjualanDetail WHERE Faktur = ? LIMIT 1"), {faktur})
                .empty();
}

// Undoes a sale in one posting: it reads and locks the rows, puts the stock back, lowers the
// customer's balance, and then deletes the cash, receivable, header, detail and movement rows.
// Reading comes first because the deletes remove the quantities and amounts the corrections need.
HasilBatalPenjualan BatalkanPenjualan(db::Koneksi& k, const QString& faktur)
{
    HasilBatalPenjualan hasil = HasilBatalPenjualan::Dibatalkan;
    const auto batal = [&] {
        // Set again on each run, so a repeated run does not start from the outcome of the one
        // before.
        hasil = HasilBatalPenjualan::Dibatalkan;
        const db::Rows baris = k.query(
            QStringLiteral("SELECT Kode, Jumlah FROM PenjualanDetail WHERE Faktur = ?") + k.kunciBaris(),
            {faktur});
        const db::Rows header =
            barisPertama(k, QStringLiteral("PenjualanGlobal"), QStringLiteral("PelangganKode"), faktur);
        if (baris.empty() && header.empty()) {
            hasil = HasilBatalPenjualan::TidakDitemukan;
            return QString::number(static_cast<int>(hasil));
        }
        const db::Rows kas = barisPertama(k, QStringLiteral("Kas"), QString(), faktur);
        const db::Rows piutang =
            barisPertama(k, QStringLiteral("Piutang"), QStringLiteral("PelangganKode, Piutang"), faktur);

        // Each line's quantity back into its item, through the routine all postings share.
        QStringList kode;
        QList<double> tambah;
        for (const db::Baris b : baris) {
            kode << b.teks(QStringLiteral("Kode"));
            tambah << Val(b.teks(QStringLiteral("Jumlah")));
        }
        // The returned flags are not looked at, so an item no longer on file does not stop the
        // void.
        TambahStokPerBaris(k, kode, tambah);

        // The customer's balance still holds what the receivable held; with the receivable gone it goes too.
        if (!piutang.empty()) {
            const double sisa = Val(piutang.at(0).teks(QStringLiteral("Piutang")));
            QString pelanggan = piutang.at(0).teks(QStringLiteral("PelangganKode")).trimmed();
            // A receivable without a customer code borrows the one from the sale's header.
            if (pelanggan.isEmpty() && !header.empty())
                pelanggan = header.at(0).teks(QStringLiteral("PelangganKode")).trimmed();
            // Only what is still open is taken off: a balance of 500 with 200 open becomes 300. A
            // settled receivable leaves the customer row unread.
            if (sisa != 0 && !pelanggan.isEmpty()) {
                const db::Rows p =
                    k.query(QStringLiteral("SELECT Kode, SaldoPiutang FROM MASTERPELANGGAN WHERE Kode = ?") +
                                k.kunciBaris(),
                            {pelanggan});
                if (!p.empty())
                    k.execute(QStringLiteral("UPDATE MASTERPELANGGAN SET SaldoPiutang = ? WHERE Kode = ?"),
                              {teksAngka(Val(p.at(0).teks(QStringLiteral("SaldoPiutang"))) - sisa),
                               p.at(0).teks(QStringLiteral("Kode"))});
            }
        }

        hapusBaris(k, QStringLiteral("Kas"), kas);
        hapusBaris(k, QStringLiteral("Piutang"), piutang);
        hapusBaris(k, QStringLiteral("PenjualanGlobal"), header);
        k.execute(QStringLiteral("DELETE FROM PenjualanDetail WHERE Faktur = ?"), {faktur});
        // Status and Keterangan limit the delete to the sale's own movements; others under this
        // invoice number, such as those of a return, stay.
        k.execute(
            QStringLiteral("DELETE FROM KeluarMasuk WHERE Faktur = ? AND Status = ? AND Keterangan = ?"),
            {faktur, QStringLiteral("Keluar"), QStringLiteral("Penjualan")});
        return QString::number(static_cast<int>(hasil));
    };
    // A void whose commit was lost and is pressed again reports the void, not a sale gone.
    const QString tersimpan = db::postingSekali(k, sidikBatal(faktur), batal);
    // The result is read from the stored text and not from hasil, because batal need not run when
    // the void was already posted.
    return static_cast<HasilBatalPenjualan>(tersimpan.toInt());
}

bool BatalPenjualanBelumPasti(const QString& faktur)
{
    return db::postingBelumPasti(sidikBatal(faktur));
}

}  // namespace wp
