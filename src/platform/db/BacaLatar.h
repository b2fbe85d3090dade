// A streamed read off the window's thread: the window asks for a long list and goes back to its events
// at once, while the reading thread streams the rows on a connection of its own into a compact table
// (TabelSel) that the window reads, under one lock, as it grows.
#pragma once

#include "platform/db/TabelSel.h"

#include <QString>
#include <QVariantList>

#include <memory>
#include <optional>

namespace wp::db {

class BacaLatar {
public:
    // Starts reading sql on a connection of its own to k's database (Koneksi::pembukaSerupa), opened,
    // read and closed on the reading thread, after the reads started before it stopped or ended. Where
    // k has no such connection (a stand-in), the read runs on k itself, whole, before this returns.
    static std::shared_ptr<BacaLatar> mulai(Koneksi& k, const QString& sql, const QVariantList& param);
    // Stops the read: the reading thread lets its statement go at its next row (or its next wait for
    // the server) and closes its connection.
    ~BacaLatar();
    BacaLatar(const BacaLatar&) = delete;
    BacaLatar& operator=(const BacaLatar&) = delete;

    // The rows held so far; they never change once held.
    int jumlah() const;
    // Whether the read ended: every row read, or a failure. Its connection is closed by then.
    bool selesai() const;
    // The failure that ended the read (read once selesai() is true); a failure leaves the rows read
    // before it.
    std::optional<DbError> galat() const;
    // Row r (0 <= r < jumlah()) as a one-row result, as the whole read would have held it.
    Rows baris(int r) const;
    // Waits until the read ended (a test or a measurement that needs the whole result).
    void tunggu() const;

    struct Keadaan;

private:
    explicit BacaLatar(std::shared_ptr<Keadaan> k) : k_(std::move(k)) {}
    std::shared_ptr<Keadaan> k_;
};

} // namespace wp::db
