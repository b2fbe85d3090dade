/*
 * Turns a typed count into a batch of numbered codes that becomes the whole content of
 * KodeOtomatis. The count is parsed first, then the codes are built and inserted in chunks within
 * one transaction.
 */
#include "backoffice/BatchKode.h"

#include "platform/convert/Konversi.h"
#include "platform/db/SisipBanyak.h"

#include <cmath>

namespace wp {

std::optional<qint64> jumlahBatchKode(const QString& teks)
{
    const std::optional<double> n = convert::angkaKetat(teks);
    // NaN compares false with the limit below and would reach the integer cast, so it is refused
    // here.
    if (!n || !std::isfinite(*n))
        return std::nullopt;
    const double utuh = std::floor(*n);
    if (utuh > double(kBatasBatchKode))
        return std::nullopt;
    return qint64(utuh);
}

QString kodeBatch(const QString& prefix, qint64 i)
{
    return prefix + QStringLiteral("%1").arg(i, 7, 10, QLatin1Char('0'));
}

QString buatBatchKode(db::Koneksi& k, const QString& prefix, qint64 jumlah)
{
    QString terakhir;
    db::dalamTransaksi(k, [&] {
        k.execute(QStringLiteral("DELETE FROM KodeOtomatis"));
        terakhir.clear();
        const qint64 potong = 5000;
        // For 12000 codes the rounds start at 1, 5001 and 10001; a count of 0 runs none, so
        // baris.last() never meets an empty list.
        for (qint64 awal = 1; awal <= jumlah; awal += potong) {
            QList<QVariantList> baris;
            for (qint64 i = awal; i <= jumlah && i < awal + potong; ++i)
                baris.append({kodeBatch(prefix, i)});
            db::sisipBanyak(k, QStringLiteral("KodeOtomatis"), {QStringLiteral("Kode")}, baris);
            terakhir = baris.last().value(0).toString();
        }
    });
    return terakhir;
}

} // namespace wp
