// The desktop road: one SQLite file, encrypted by SQLCipher when it has a key.
#pragma once

#include "platform/db/Koneksi.h"

struct sqlite3;
struct sqlite3_stmt;

namespace wp::db {

class KoneksiSqlite final : public Koneksi {
public:
    // Opens an existing file; throws DbError. A key that does not fit is caught by the probe.
    static std::shared_ptr<KoneksiSqlite> buka(const QString& path, const QString& kunci);
    ~KoneksiSqlite() override;

    bool isOpen() const override { return db_ != nullptr; }
    void close() override;
    Dialek dialek() const override { return Dialek::Sqlite; }

    Rows query(const QString& sql, const QVariantList& params = {}) override;
    qint64 execute(const QString& sql, const QVariantList& params = {}) override;
    QString lastError() const override { return lastError_; }

    void mulai() override;
    void simpan() override;
    void batal() override;

    QStringList daftarTabel() override;
    QStringList daftarKolom(const QString& tabel) override;

    // The file lies on a network share: it runs without WAL, and the program should warn once.
    bool diJaringan() const { return diJaringan_; }
    const QString& path() const { return path_; }

private:
    KoneksiSqlite() = default;
    void pastikanTerbuka() const;
    sqlite3_stmt* siapkan(const QString& sql, const QVariantList& params);
    [[noreturn]] void gagal(int rc);

    sqlite3* db_ = nullptr;
    QString path_;
    QString lastError_;
    bool diJaringan_ = false;
};

}  // namespace wp::db
