// The returns' arithmetic.
#include "returns/HitunganRetur.h"

#include "platform/convert/Konversi.h"

#include <algorithm>
#include <cmath>

namespace wp {

using convert::teksAngka;
using convert::Val;

namespace {
// Takes the texts of the window's boxes and lists and hands back number text, doubles or a
// refusal. Line values are summed into the return value, PeriksaBagian splits that value into cash
// and reduction, and the open quantity comes from BagiSudahDiretur for earlier returns and from
// JumlahTerbuka for the basket. The functions keep no state between calls, and differences go back
// through teksAngka so that they match the stored text form.
constexpr int kDigit = 7;
const QString kCrLf = QStringLiteral("\r\n");
} // namespace

QString NomorReturSesudah(const QString& nilai, const QString& prefix)
{
    // The digits are read from the fourth character on, so the prefix must be three characters
    // long for the next draw to find its own number again.
    double terakhir = Val(nilai.mid(3, kDigit));
    if (terakhir < 0 || std::floor(terakhir) != terakhir)
        terakhir = 0;
    // As a double, 1234568 would come out of QString::number as 1.23457e+06, hence the integer.
    const QString angka = QString::number(qint64(terakhir) + 1);
    if (angka.size() > kDigit)
        return prefix;
    return prefix + angka.rightJustified(kDigit, QLatin1Char('0'));
}

QString TotalBarisRetur(const QString& jumlah, const QString& hargaBersih)
{
    return teksAngka(convert::Round(Val(jumlah) * Val(hargaBersih)));
}

QString NilaiRetur(const QList<QString>& totalBaris)
{
    if (totalBaris.isEmpty())
        return QString();
    double jumlah = 0;
    for (const QString& t : totalBaris)
        jumlah += Val(t);
    return teksAngka(jumlah);
}

double JumlahTerbuka(const QString& jumlahBaris, const QList<QString>& diKeranjang)
{
    // Each step through the stored text form, as the posting lowers the line row by row.
    double sisa = Val(jumlahBaris);
    for (const QString& j : diKeranjang)
        sisa = Val(teksAngka(sisa - Val(j)));
    return sisa;
}

QList<double> BagiSudahDiretur(const QList<BarisTerbuka>& baris, QHash<QString, double> sudahDiretur)
{
    QList<double> hasil;
    for (const BarisTerbuka& b : baris) {
        // sudahDiretur is this call's own copy. The reference writes the rest back into it for the
        // next line of the same code; a code without earlier returns starts at 0.
        double& sisa = sudahDiretur[b.kode.trimmed().toUpper()];
        // With lines of 5 and 3 and 6 returned, the first gives up 5 and the second 1, leaving 0
        // and 2 open. The inner max keeps the upper bound of std::clamp from falling below 0.
        const double ambil = std::clamp(sisa, 0.0, std::max(b.jumlah, 0.0));
        sisa = Val(teksAngka(sisa - ambil));
        hasil << Val(teksAngka(b.jumlah - ambil));
    }
    return hasil;
}

QString TeksJumlahMelebihi(std::optional<double> terbuka, const QString& satuan)
{
    return QStringLiteral("Jumlah melebihi") + QString(10, QLatin1Char(' ')) + kCrLf +
           QStringLiteral("jumlah = ") + (terbuka ? teksAngka(*terbuka) : QString()) + QLatin1Char(' ') +
           satuan;
}

bool AdaKodeLebihPanjang(const QStringList& kodeFaktur, const QString& kode)
{
    for (const QString& k : kodeFaktur)
        if (k.size() > kode.size() && k.startsWith(kode, Qt::CaseInsensitive))
            return true;
    return false;
}

std::optional<QString> SisaBagian(const QString& nilai, const QString& lain)
{
    const std::optional<double> n = convert::uangBerjalan(lain, true);
    if (!n)
        return std::nullopt;
    return teksAngka(Val(nilai) - *n);
}

QString TeksAngkaSalah()
{
    return QStringLiteral("Isikan angka yang benar, contoh: 1500 atau 2.5");
}

QString TeksTunaiDiLuarNilai()
{
    return QStringLiteral("Uang dibayarkan harus antara 0 sampai Total Nilai Retur");
}

QString TeksTagihanMelebihi(const JenisRetur& jenis, double terbuka)
{
    return QStringLiteral("Pengurangan ") + jenis.kataTagihan + QStringLiteral(" melebihi sisa ") +
           jenis.kataTagihan + QStringLiteral(" faktur ini") + kCrLf + QStringLiteral("sisa ") +
           jenis.kataTagihan + QStringLiteral(" = ") + teksAngka(terbuka);
}

QString TeksNomorDipakai()
{
    return QStringLiteral("Nomor retur sudah dipakai, isikan nomor lain atau tekan Auto");
}

std::optional<SalahBagian> PeriksaBagian(double nilai, const QString& tunai, const QString& mengurangi,
                                         bool fakturTunai, BagianRetur& hasil)
{
    const QString judul = QStringLiteral("Input Salah");
    hasil = {};
    if (!tunai.trimmed().isEmpty()) {
        const convert::BacaanAngka t = convert::bacaAngka(tunai, convert::JenisAngka::Uang, true);
        if (!t)
            return SalahBagian{SalahBagian::Kotak::Tunai, convert::pesanAngka(t), judul};
        hasil.tunai = *t.nilai;
    }
    // For a value of 50000, cash of 60000 leaves -10000 and is refused.
    if (hasil.tunai < 0 || Val(teksAngka(nilai - hasil.tunai)) < 0)
        return SalahBagian{SalahBagian::Kotak::Tunai, TeksTunaiDiLuarNilai(), judul};
    if (fakturTunai)
        return std::nullopt;
    hasil.mengurangi = Val(teksAngka(nilai - hasil.tunai));
    // The reduction box follows the cash box; typed over, it must still be a number that completes it.
    if (!mengurangi.trimmed().isEmpty()) {
        const convert::BacaanAngka m = convert::bacaAngka(mengurangi, convert::JenisAngka::Uang, true);
        if (!m)
            return SalahBagian{SalahBagian::Kotak::Mengurangi, convert::pesanAngka(m), judul};
        // Compared as number text: with a value of 50000 and cash of 20000 the box has to read
        // 30000.
        if (teksAngka(*m.nilai) != teksAngka(hasil.mengurangi))
            return SalahBagian{SalahBagian::Kotak::Mengurangi, TeksAngkaSalah(), judul};
    } else if (hasil.mengurangi != 0) {
        // An empty reduction box passes only when the cash already covers the whole value.
        return SalahBagian{SalahBagian::Kotak::Mengurangi, TeksAngkaSalah(), judul};
    }
    return std::nullopt;
}

} // namespace wp
