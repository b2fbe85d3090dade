// The cashier's arithmetic on the texts of its fields.
#include "documents/HitunganPenjualan.h"

#include "platform/convert/Konversi.h"

#include <cmath>

namespace wp {

namespace {

using convert::Round;
using convert::teksAngka;
using convert::Val;

const QString kEcer = QStringLiteral("ECER");
const QString kGrosir = QStringLiteral("GROSIR");

} // namespace

LevelHarga HitungLevelHarga(const QString& jumlah, const QString& nama, const QString& levelPelanggan,
                            const QString& qtyGrosir, const QString& hargaEcer, const QString& hargaGrosir)
{
    const double qty = Val(jumlah);
    if (!(qty > 0) || nama.trimmed().isEmpty())
        return {};
    // An item without a wholesale quantity (0 or empty) sells at the wholesale price at any quantity.
    if (levelPelanggan.trimmed().compare(kGrosir, Qt::CaseInsensitive) == 0 || Val(qtyGrosir) <= qty)
        return {kGrosir, teksAngka(Round(Val(hargaGrosir)))};
    // Reached only below the wholesale quantity and for a customer of another level: with a
    // wholesale quantity of 12, 11 pieces get the retail price and 12 the wholesale price.
    return {kEcer, teksAngka(Round(Val(hargaEcer)))};
}

// Works per unit and brings in the quantity only for the total. With price 999, 2.5 percent,
// buying price 800 and quantity 3, 2497.5 rounds to the even 2498, so the discount is 24.98, the
// profit 174.02, the net price 974 and the total 2922.
HasilBaris HitungBaris(const QString& jumlah, const QString& nama, const QString& hargaJual,
                       const QString& diskPersen, const QString& hargaBeli)
{
    const double qty = Val(jumlah);
    if (!(qty > 0) || nama.isEmpty())
        return {};
    HasilBaris h;
    const double harga = Val(hargaJual);
    // price x percent is rounded before the division, so the discount keeps at most two decimals.
    h.diskRp = teksAngka(Round(harga * Val(diskPersen)) / 100);
    const double disk = Val(h.diskRp);
    // The profit keeps the unrounded discount, while the total uses the rounded net price.
    h.laba = teksAngka(harga - Val(hargaBeli) - disk);
    h.hargaBersih = teksAngka(Round(harga - disk));
    h.total = teksAngka(Round(qty * Val(h.hargaBersih)));
    return h;
}

// Cost and profit arrive per unit and are multiplied by the quantity here, while the total is
// already a line amount and is not multiplied again. The order is that of the columns, and the
// sums in HitungKeranjang rely on it through SelJumlah.
QStringList SelBarisKeranjang(const IsianBaris& i)
{
    const double qty = Val(i.jumlah);
    return {i.kode.trimmed(),
            i.nama.trimmed(),
            teksAngka(qty),
            i.satuan.trimmed(),
            teksAngka(qty * Val(i.hargaBeli)),
            teksAngka(Val(i.hargaJual)),
            teksAngka(Val(i.diskRp)),
            teksAngka(Val(i.hargaBersih)),
            teksAngka(Val(i.total)),
            teksAngka(qty * Val(i.laba)),
            i.level.trimmed()};
}

HasilKeranjang HitungKeranjang(const QList<SelJumlah>& baris, const QString& diskonPersen,
                               const QString& tunai)
{
    HasilKeranjang h;
    if (baris.isEmpty()) {
        // The profit sum is left standing; everything else of the invoice goes.
        h.subTotal = QString();
        // An empty QString says that the field is to be cleared; nullopt, as totalLaba keeps here,
        // says that it stays as it was.
        h.diskonPersen = QString();
        h.diskonRp = QString();
        h.grandTotal = QString();
        h.kembali = QString();
        h.totalHargaBeli = QString();
        return h;
    }
    double biaya = 0, laba = 0, sub = 0;
    for (const SelJumlah& s : baris)
        biaya += Val(s.biaya);
    for (const SelJumlah& s : baris)
        laba += Val(s.laba);
    for (const SelJumlah& s : baris)
        sub += Val(s.total);
    h.totalHargaBeli = teksAngka(biaya);
    h.totalLaba = teksAngka(laba);
    h.subTotal = teksAngka(sub);

    // Percentages above 100 wrap around instead of stopping at 100: 150 becomes 50 and 200 becomes
    // 0, while exactly 100 stays.
    QString persen = diskonPersen;
    if (Val(persen) > 100) {
        // 100.5 rounds to the even 100 and so becomes 0.
        persen = teksAngka(std::fmod(Round(Val(persen)), 100.0));
        h.diskonPersen = persen;
    }
    // Neither the discount nor the grand total is rounded to a whole number: 2.5 percent of 2922
    // takes off 73.05 and leaves 2848.95.
    h.diskonRp = teksAngka(Val(persen) / 100 * Val(*h.subTotal));
    h.grandTotal = teksAngka(Val(*h.subTotal) - Val(*h.diskonRp));
    // The change never shows what a refused cash text ("150.000") would read as; it stays empty.
    const std::optional<double> bayar = convert::uangBerjalan(tunai);
    h.kembali = bayar ? teksAngka(*bayar - Val(*h.grandTotal)) : QString();
    return h;
}

TampilanBesar PilihTampilanBesar(int jumlahBaris, const QString& grandTotal, const QString& tunai,
                                 const QString& kembali, const QString& hari, bool terbuka)
{
    const double due = Val(grandTotal);
    // A refused cash text counts as no cash, so an open entry goes on showing the total.
    const double cash = convert::uangBerjalan(tunai).value_or(0);
    const double change = Val(kembali);
    const bool ada = jumlahBaris >= 1 && due > 0;

    // Starts as Tetap, which remains when no case fits, such as rows whose total is 0 or a closed
    // entry without cash.
    TampilanBesar t;
    if (ada && cash <= 0 && terbuka)
        t = {TampilanBesar::Isi::Total, due};
    else if (ada && cash > 0 && terbuka)
        t = {TampilanBesar::Isi::Tunai, cash};
    else if (ada && cash > 0 && !terbuka)
        t = {TampilanBesar::Isi::Kembali, change};
    else if (jumlahBaris == 0)
        t = {TampilanBesar::Isi::Kosong, 0};

    // Due 50000, cash 60000 and change 10000 give the cash and Cukup while open, then the change
    // and Tersimpan once closed. Without cash, the days must be above 0 for Tersimpan.
    if (ada && cash > 0 && change >= 0)
        t.petunjuk = terbuka ? TampilanBesar::Petunjuk::Cukup : TampilanBesar::Petunjuk::Tersimpan;
    else if (ada && Val(hari) > 0 && !terbuka)
        t.petunjuk = TampilanBesar::Petunjuk::Tersimpan;
    return t;
}

QString KeteranganTampilan(TampilanBesar::Isi isi)
{
    switch (isi) {
    case TampilanBesar::Isi::Total:
        return QStringLiteral("   Total");
    case TampilanBesar::Isi::Tunai:
        return QStringLiteral("   Tunai");
    case TampilanBesar::Isi::Kembali:
        return QStringLiteral("   Kembali");
    default:
        return QString();
    }
}

QColor WarnaTampilan(TampilanBesar::Isi isi)
{
    switch (isi) {
    case TampilanBesar::Isi::Total:
        return QColor(255, 0, 0);
    case TampilanBesar::Isi::Tunai:
        return QColor(0, 0, 255);
    case TampilanBesar::Isi::Kembali:
        return QColor(0, 255, 0);
    default:
        // A default QColor is invalid, which sets Tetap and Kosong apart from a real black.
        return QColor();
    }
}

QString TeksTampilan(double nilai)
{
    return convert::formatRibuan(nilai);
}

} // namespace wp
