// The line arithmetic of the entry windows without widgets (the cashier's, which the purchase entry's
// and the entry parts build on): the price level of the entry line, the line results, the basket row,
// the basket sums and the choice of the large display. Every step works on the texts the window holds:
// it writes its result as plain number text and the next step reads that text back, so the rounding
// points are exactly those of the window.
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace wp {

// The unit price and the level the entry line gets from the quantity, the customer's level and the
// item's prices. Both empty while the quantity is not above 0 or the name is blank.
struct LevelHarga {
    QString level; // "ECER", "GROSIR" or empty
    QString harga; // the level's price rounded to a whole number (half to even), or empty
};
LevelHarga HitungLevelHarga(const QString& jumlah, const QString& nama, const QString& levelPelanggan,
                            const QString& qtyGrosir, const QString& hargaEcer, const QString& hargaGrosir);

// The four results of the entry line; all empty while the quantity is not above 0 or the name is
// empty (untrimmed).
struct HasilBaris {
    QString diskRp;      // discount per unit
    QString laba;        // profit per unit
    QString hargaBersih; // net unit price
    QString total;       // line total
};
HasilBaris HitungBaris(const QString& jumlah, const QString& nama, const QString& hargaJual,
                       const QString& diskPersen, const QString& hargaBeli);

// The cells 1..11 of a basket row made from the entry line (index 0 here is column 1 "Kode").
struct IsianBaris {
    QString kode, nama, jumlah, satuan, hargaBeli, hargaJual, diskRp, hargaBersih, total, laba, level;
};
QStringList SelBarisKeranjang(const IsianBaris& isian);

// The cells of one basket row the sums read.
struct SelJumlah {
    QString biaya; // column 5, the line cost
    QString total; // column 9
    QString laba;  // column 10, the line profit
};

// The basket's results. A field that a pass leaves as it was is nullopt. The change is empty while the
// cash text is one the money rule refuses.
struct HasilKeranjang {
    std::optional<QString> totalHargaBeli;
    std::optional<QString> totalLaba;
    std::optional<QString> subTotal;
    std::optional<QString> diskonPersen; // only set when reduced above 100 or emptied
    std::optional<QString> diskonRp;
    std::optional<QString> grandTotal;
    std::optional<QString> kembali;
};
HasilKeranjang HitungKeranjang(const QList<SelJumlah>& baris, const QString& diskonPersen,
                               const QString& tunai);

// What the large display and the two hint frames show.
struct TampilanBesar {
    enum class Isi { Tetap, Kosong, Total, Tunai, Kembali };
    enum class Petunjuk { Tidak, Cukup, Tersimpan };
    Isi isi = Isi::Tetap;
    double nilai = 0; // the amount shown for Total, Tunai and Kembali
    Petunjuk petunjuk = Petunjuk::Tidak;
};
TampilanBesar PilihTampilanBesar(int jumlahBaris, const QString& grandTotal, const QString& tunai,
                                 const QString& kembali, const QString& hari, bool terbuka);

// The caption and colour of each kind of amount in the large display.
QString KeteranganTampilan(TampilanBesar::Isi isi);
QColor WarnaTampilan(TampilanBesar::Isi isi);
// The amount as the large display writes it: grouped by "," with no decimals, half away from zero.
QString TeksTampilan(double nilai);

} // namespace wp
