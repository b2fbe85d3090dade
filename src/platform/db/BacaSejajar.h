// Reads of a table's row ids in parts, side by side: a year or more of rows summed on the server by as
// many of its cores as the reads have readers, each on a connection of its own.
#pragma once

#include "platform/db/Koneksi.h"
#include "platform/db/Telusuri.h"

#include <functional>
#include <memory>
#include <optional>

namespace wp::db {

// Below this many row ids one read costs less than opening connections for parts; a part is at least
// this many ids wide.
constexpr qint64 kIdSejajar = 50000;
constexpr qint64 kIdPerBagian = 20000;

// The parts (dari, sampai] of the row ids from awal to akhir, lebar wide, taken in turn by the readers:
// each opens its connection with buka on a thread of a pool of their own, runs kerja on it for every
// part it takes, and closes it; mundur hands the parts out from the last. A failure stops the others
// after their part. kerja reads its part's range of the table in the table's order, each page once: on
// the file its connection keeps a few pages of it meanwhile (KoneksiSqlite::SekaliLewat).
class BacaSejajar {
public:
    using Kerja = std::function<void(Koneksi&, int pembaca, qint64 dari, qint64 sampai)>;
    // Readers side by side: the cores, at most eight.
    static int jumlahPembaca();
    // Waits up to ms for every reader of the process to end (the application's end waits so too);
    // true when none is left.
    static bool tungguSemua(int ms);
    static std::shared_ptr<BacaSejajar> mulai(std::function<KoneksiPtr()> buka, int pembaca, qint64 awal,
                                              qint64 akhir, qint64 lebar, Kerja kerja, bool mundur = false);
    // Lets the readers go after their part: kerja holds what it uses by value.
    ~BacaSejajar();
    BacaSejajar(const BacaSejajar&) = delete;
    BacaSejajar& operator=(const BacaSejajar&) = delete;

    bool selesai() const;
    // Waits for every reader, calling sela about every 20 ms meanwhile; throws the first failure.
    void tunggu(const std::function<void()>& sela = {}) const;

    struct Keadaan;

private:
    explicit BacaSejajar(std::shared_ptr<Keadaan> k) : k_(std::move(k)) {}
    std::shared_ptr<Keadaan> k_;
};

// The first and last row id of tabel (a table name) with the condition kondisi (" WHERE ...", or
// empty), or nothing when no row meets it.
std::optional<std::pair<qint64, qint64>> ujungIdBaris(Koneksi& k, const QString& tabel,
                                                      const QString& kondisi = {},
                                                      const QVariantList& params = {});

// Whether tabel (a table name) holds fewer than kIdSejajar rows, told without reading them: the span
// of its row ids, or on the server for a keyed table (no row id of its own) the engine's estimate.
// False when neither can be told. A read of such a table ends in about the time a second read beside
// it would take to begin.
bool tabelKecil(Koneksi& k, const QString& tabel);

// The width of each part of the ids from awal to akhir for pembaca readers: four parts a reader, at
// least kIdPerBagian ids each.
qint64 lebarBagian(qint64 awal, qint64 akhir, int pembaca);

// The sums (pilih: COUNT(*) and SUM(...) of sql's rows, each column a sum that parts add up to) of sql,
// a read of the one table tabel whose WHERE ends it (no ORDER BY), asked ahead as tanyaSamping asks.
// With a connection to open again, outside a transaction, and many row ids, the row ids' parts are
// summed side by side, and the answer adds them up (NULL sums add nothing); otherwise it is
// tanyaSamping of the whole. On the file sql should keep its other terms from indexes, so that each
// part reads its range of the table's order.
std::unique_ptr<TanyaSamping> tanyaJumlah(Koneksi& k, const QStringList& pilih, const QString& tabel,
                                          const QString& sql, const QVariantList& params);

} // namespace wp::db
