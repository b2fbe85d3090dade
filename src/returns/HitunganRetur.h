// The returns' arithmetic without widgets: the next return number, the line value, the return
// value, the open quantity of an invoice line, the split of the value into cash and the reduction
// of the invoice's open item, and the checks the save makes on what was typed.
#pragma once

#include "returns/JenisRetur.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace wp {

// The number after the counter's last value: the prefix and the number read from the seven
// characters after the first three, plus one, in seven digits. Past 9999999 the digits are left out
// (the bare prefix), and the draw after that, finding no digits, starts again at 0000001. A value
// there that is no whole number of zero or more counts as no digits.
QString NomorReturSesudah(const QString& nilai, const QString& prefix);

// The line value: quantity times net price, rounded to a whole number with a half to the even one.
QString TotalBarisRetur(const QString& jumlah, const QString& hargaBersih);
// The return value: the sum of the line values as number text, empty without lines.
QString NilaiRetur(const QList<QString>& totalBaris);

// What is still open on an invoice line: its stored quantity less the quantities the basket
// already takes from it.
double JumlahTerbuka(const QString& jumlahBaris, const QList<QString>& diKeranjang);
// The open quantities of an invoice's lines, in their order, when earlier returns took sudahDiretur
// out of each code (keyed by the code in capitals) without naming a line: the earlier returns are
// taken from the code's lines in their order, each line down to 0 before the next.
struct BarisTerbuka {
    QString kode;
    double jumlah = 0;
};
QList<double> BagiSudahDiretur(const QList<BarisTerbuka>& baris, QHash<QString, double> sudahDiretur);

// "Jumlah melebihi", ten blanks, a line break, "jumlah = ", the open quantity and the unit; both
// empty when the code is on no line of the invoice.
QString TeksJumlahMelebihi(std::optional<double> terbuka, const QString& satuan);

// Scanner safety over the codes of the invoice: true when a longer code there begins with kode
// (without regard to case), so a scanner may still be sending.
bool AdaKodeLebihPanjang(const QStringList& kodeFaktur, const QString& kode);

// One side of the split: the value less the other box, as number text; nullopt while the other box
// holds a text the money rule refuses (the side is then left as it is, so a pasted "1,000" is never
// written back as 1). An empty other box is 0.
std::optional<QString> SisaBagian(const QString& nilai, const QString& lain);

// The split as the save takes it from the two boxes.
struct BagianRetur {
    double tunai = 0;
    double mengurangi = 0; // 0 on a cash invoice
};
// Why a typed split is refused, and the box that gets the focus.
struct SalahBagian {
    enum class Kotak { Tunai, Mengurangi } kotak;
    QString teks;
    QString judul;
};
// Reads the boxes by the money rule: an empty cash box is 0; cash is a number from 0 up to the value;
// on a credit invoice the reduction is a number and, with the cash, makes up the value. A text the
// rule refuses gets the rule's message (convert::pesanAngka).
std::optional<SalahBagian> PeriksaBagian(double nilai, const QString& tunai, const QString& mengurangi,
                                         bool fakturTunai, BagianRetur& hasil);

// The texts of the refusals.
QString TeksAngkaSalah();       // "Isikan angka yang benar, contoh: 1500 atau 2.5"
QString TeksTunaiDiLuarNilai(); // cash below 0 or above the value
QString TeksTagihanMelebihi(const JenisRetur& jenis, double terbuka);
QString TeksNomorDipakai();

} // namespace wp
