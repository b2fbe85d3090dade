// Retry loop of dalamTransaksi; included by Koneksi.h.
#pragma once

#include <chrono>
#include <thread>

namespace wp::db {

template <class F>
void dalamTransaksi(Koneksi& k, F&& body, int percobaan)
{
    for (int ke = 1;; ++ke) {
        try {
            Transaksi t(k);
            body();
            t.commit();
            return;
        } catch (const DbError& e) {
            // Only the outermost posting may retry: an inner one has no transaction of its own.
            if (e.jenis() != JenisGalat::Sibuk || ke >= percobaan || k.kedalamanTransaksi() > 0)
                throw;
            std::this_thread::sleep_for(std::chrono::milliseconds(20 * ke * ke));
        }
    }
}

}  // namespace wp::db
