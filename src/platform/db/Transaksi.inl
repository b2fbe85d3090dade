// The templates over Transaksi::jalankan; included by Koneksi.h.
#pragma once

#include <functional>

namespace wp::db {

template <class F>
void dalamTransaksi(Koneksi& k, F&& body, int percobaan)
{
    Transaksi::jalankan(
        k, QString(),
        [&]() -> QString {
            body();
            return QString();
        },
        percobaan);
}

template <class F>
QString postingSekali(Koneksi& k, const QString& sidik, F&& body, int percobaan)
{
    return Transaksi::jalankan(k, sidik, [&]() -> QString { return body(); }, percobaan);
}

}  // namespace wp::db
