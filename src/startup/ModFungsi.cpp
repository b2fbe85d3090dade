// Shared helper routines: the clock text, amounts in words and the event log.
#include "startup/ModFungsi.h"

#include "platform/convert/Konversi.h"
#include "startup/Global.h"

#include <QComboBox>
#include <QSignalBlocker>

#include <cmath>
#include <limits>

namespace wp {

namespace {

QString namaHariIndonesia(const QString &inggris) {
    static const struct {
        const char *inggris;
        const char *indonesia;
    } daftar[] = {
        {"Sunday", "Minggu"},  {"Monday", "Senin"}, {"Tuesday", "Selasa"}, {"Wednesday", "Rabu"},
        {"Thursday", "Kamis"}, {"Friday", "Jumat"}, {"Saturday", "Sabtu"},
    };
    for (const auto &h : daftar) {
        if (inggris == QLatin1String(h.inggris))
            return QString::fromLatin1(h.indonesia);
    }
    return inggris;
}

} // namespace

QString FormatHariTanggal(const QDateTime &waktu) {
    const QString hari = namaHariIndonesia(convert::namaHari(waktu.date().dayOfWeek()));
    return hari + QStringLiteral("  ") + convert::formatTanggal(waktu, QStringLiteral("dd-mm-yyyy")) +
           QStringLiteral("  ") + convert::formatTanggal(waktu, QStringLiteral("hh:nn"));
}

QString Terbilang(double jumlah) {
    // Rounded the way "#,##0" prints the amount, so the words always match the figure beside them.
    const double bulat = convert::bulatkanJauhNol(jumlah);
    constexpr double batas = 9223372036854775808.0; // 2^63
    if (!std::isfinite(bulat) || bulat >= batas || bulat < -batas)
        return QString();
    return Terbilang(static_cast<qint64>(bulat));
}

QString Terbilang(qint64 x) {
    static const char *const kata[] = {"",     "Satu",  "Dua",     "Tiga",     "Empat",   "Lima",
                                       "Enam", "Tujuh", "Delapan", "Sembilan", "Sepuluh", "Sebelas"};
    constexpr qint64 milyar = 1000000000;
    if (x < 0) {
        if (x == std::numeric_limits<qint64>::min()) {
            // -x does not fit; split it first (both parts of the division are then representable).
            return QStringLiteral(" Minus") + Terbilang(-(x / milyar)) + QStringLiteral(" Milyar") +
                   Terbilang(-(x % milyar));
        }
        return QStringLiteral(" Minus") + Terbilang(-x);
    }
    if (x <= 11)
        return QLatin1Char(' ') + QLatin1String(kata[x]);
    if (x <= 19)
        return Terbilang(x % 10) + QStringLiteral(" Belas");
    if (x <= 99)
        return Terbilang(x / 10) + QStringLiteral(" Puluh") + Terbilang(x % 10);
    if (x <= 199)
        return QStringLiteral(" Seratus") + Terbilang(x - 100);
    if (x <= 999)
        return Terbilang(x / 100) + QStringLiteral(" Ratus") + Terbilang(x % 100);
    if (x <= 1999)
        return QStringLiteral(" Seribu") + Terbilang(x - 1000);
    if (x <= 999999)
        return Terbilang(x / 1000) + QStringLiteral(" Ribu") + Terbilang(x % 1000);
    if (x <= 999999999)
        return Terbilang(x / 1000000) + QStringLiteral(" Juta") + Terbilang(x % 1000000);
    return Terbilang(x / milyar) + QStringLiteral(" Milyar") + Terbilang(x % milyar);
}

void SimpanHistory(const QDate &tanggal, const QDateTime &waktu, const QString &operatorNama,
                   const QString &aksi, const QVariant &keterangan) {
    if (!KoneksiDatabase)
        return;
    try {
        // Keterangan is a memo: any value given is stored as its text.
        const QVariant memo = db::adalahNull(keterangan) ? db::Null() : QVariant(keterangan.toString());
        KoneksiDatabase->execute(
            QStringLiteral("INSERT INTO HistoryProgram (Tanggal, Waktu, Operator, Aksi, Keterangan) "
                           "VALUES (?, ?, ?, ?, ?)"),
            {tanggal, waktu, operatorNama, aksi, memo});
    } catch (...) {
        // The event log never stands in the way of the window that writes it.
    }
}

void IsiPilihanOperator(QComboBox* kotak, const QString& semua)
{
    {
        const QSignalBlocker blok(kotak);
        kotak->clear();
        kotak->addItem(semua);
        try {
            const db::KoneksiPtr k = KoneksiDatabase;
            for (const db::Baris b : k->query(QStringLiteral("SELECT Nama FROM MASTERUSER")))
                kotak->addItem(b.teks(QStringLiteral("Nama")));
        } catch (const std::exception&) {
            // Only `semua` to choose; any operator can still be typed.
        }
        kotak->setEditText(QString());
    }
    kotak->setEditText(semua);
}

void ProsedurKosong() {}

} // namespace wp
