// The reading connections an engine keeps between reads off the window's thread, and their round:
// every new open of a database, replacement of it or close of the connection the readers came from
// starts a new round, and a connection opened in an earlier round is never used again. The engine
// decides which kept connection a read may take and whether one is clean enough to keep.
#pragma once

#include <QtGlobal>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

namespace wp::db {

template <class K> class SimpananBacaan {
public:
    // The round now: a connection opened now carries it.
    quint64 generasi()
    {
        const std::lock_guard<std::mutex> l(kunci_);
        return generasi_;
    }

    // Takes out the kept connection cocok accepts, the last given back first, and tells the round it
    // was taken in; none where no kept one fits.
    template <class Cocok> std::shared_ptr<K> ambil(const Cocok& cocok, quint64& generasi)
    {
        const std::lock_guard<std::mutex> l(kunci_);
        generasi = generasi_;
        for (auto i = daftar_.end(); i != daftar_.begin();) {
            --i;
            if (cocok(**i)) {
                std::shared_ptr<K> k = std::move(*i);
                daftar_.erase(i);
                return k;
            }
        }
        return nullptr;
    }

    // Keeps k when it was opened in this round and there is room: at most maks in all, and at most
    // maksSama of those sama counts as of its kind. Otherwise k is closed as it goes, after the lock
    // (a parameter outlives the function's own locals).
    template <class Sama>
    void simpan(std::shared_ptr<K> k, quint64 generasiK, size_t maks, const Sama& sama, size_t maksSama)
    {
        const std::lock_guard<std::mutex> l(kunci_);
        if (generasiK != generasi_ || daftar_.size() >= maks)
            return;
        const auto sejenis =
            std::count_if(daftar_.begin(), daftar_.end(), [&](const auto& lain) { return sama(*lain); });
        if (size_t(sejenis) >= maksSama)
            return;
        daftar_.push_back(std::move(k));
    }

    // A new round: every kept connection is closed here, outside the lock. None is in use: one taken
    // is out of the list until it is back, and one from before this round is closed when given back.
    void lepas()
    {
        std::vector<std::shared_ptr<K>> tutup;
        {
            const std::lock_guard<std::mutex> l(kunci_);
            ++generasi_;
            tutup.swap(daftar_);
        }
    }

    int jumlah()
    {
        const std::lock_guard<std::mutex> l(kunci_);
        return int(daftar_.size());
    }

private:
    std::mutex kunci_;
    quint64 generasi_ = 1;
    std::vector<std::shared_ptr<K>> daftar_; // the last given back last
};

} // namespace wp::db
