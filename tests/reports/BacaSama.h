// A report read both ways: the rows held whole (BacaLaporan) and the rows made as they are shown
// (BacaLaporanMalas, the window's read) must give the same cells, totals, title and button; the test
// then looks at the whole rows.
#pragma once

#include "reports/Laporan.h"

#include <QtTest>

namespace wp {

inline HasilLaporan bacaSama(db::Koneksi& k, const BentukLaporan& b, const QDate& mulai, const QDate& akhir,
                             const QStringList& teksFilter)
{
    HasilLaporan h = BacaLaporan(k, b, mulai, akhir, teksFilter);
    const HasilLaporan m = BacaLaporanMalas(k, b, mulai, akhir, teksFilter);
    QList<QStringList> baris;
    for (int i = 0; m.malas && i < m.malas->jumlah(); ++i)
        baris << m.malas->baris(i);
    if (!m.malas || baris != h.baris || m.total != h.total || m.judul != h.judul || m.tombol != h.tombol) {
        qWarning() << "utuh" << h.baris << h.total << "malas" << baris << m.total;
        QTest::qFail("BacaLaporanMalas berbeda dari BacaLaporan", __FILE__, __LINE__);
    }
    return h;
}

} // namespace wp
