// The payment terms rules shared by every document.
#include "documents/Termin.h"

#include "platform/convert/Konversi.h"

#include <algorithm>
#include <cmath>

namespace wp {

using convert::Val;

bool PenjualanTunai(const QString& tunaiKredit)
{
    return TermsTersimpan(tunaiKredit).compare(QLatin1String("TUNAI"), Qt::CaseInsensitive) == 0;
}

QString TermsTersimpan(const QString& tunaiKredit)
{
    return tunaiKredit.trimmed();
}

std::optional<int> HariTermin(const QString& tunaiKredit)
{
    static const struct {
        const char* teks;
        int hari;
    } termin[] = {{"1 Minggu", 7}, {"2 Minggu", 14}, {"3 Minggu", 21}, {"4 Minggu", 28}, {"1 Bulan", 30}};
    const QString terms = TermsTersimpan(tunaiKredit);
    for (const auto& t : termin)
        if (terms.compare(QLatin1String(t.teks), Qt::CaseInsensitive) == 0)
            return t.hari;
    return std::nullopt;
}

QDate JatuhTempoPenjualan(const QDate& tanggal, const QString& nHari)
{
    // Bounded so that an absurd typed number cannot overflow the day count.
    const double hari = std::clamp(Val(nHari), -3.0e6, 3.0e6);
    return tanggal.addDays(static_cast<qint64>(std::trunc(hari)));
}

}  // namespace wp
