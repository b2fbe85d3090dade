// The server road: MariaDB/MySQL through Connector/C, every value bound in a server-side statement.
#pragma once

#include "platform/db/Koneksi.h"

typedef struct st_mysql MYSQL;
typedef struct st_mysql_stmt MYSQL_STMT;

namespace wp::db {

class KoneksiMariaDb final : public Koneksi {
public:
    // Connects with the values as separate arguments; throws DbError (KoneksiPutus when unreachable,
    // refused or the database is unknown).
    static std::shared_ptr<KoneksiMariaDb> buka(const ParameterMariaDb& p);
    ~KoneksiMariaDb() override;

    bool isOpen() const override { return db_ != nullptr; }
    void close() override;
    Dialek dialek() const override { return Dialek::MariaDb; }

    Rows query(const QString& sql, const QVariantList& params = {}) override;
    qint64 execute(const QString& sql, const QVariantList& params = {}) override;
    QString lastError() const override { return lastError_; }

    void mulai() override;
    void simpan() override;
    void batal() override;

    QStringList daftarTabel() override;
    QStringList daftarKolom(const QString& tabel) override;
    bool sambungUlang() override;

    // The case-insensitive text collation of this server (kolasiUntukServer of its version).
    const QString& kolasi() const { return kolasi_; }

private:
    KoneksiMariaDb() = default;
    void sambung();
    Rows jalankan(const QString& sql, const QVariantList& params, qint64& terpengaruh);
    Rows jalankanTeks(const QByteArray& sql, qint64& terpengaruh);
    Rows jalankanSiap(const QByteArray& sql, const QVariantList& params, qint64& terpengaruh);
    [[noreturn]] void gagal(unsigned kode, const char* pesan);
    [[noreturn]] void gagal();
    [[noreturn]] void gagal(MYSQL_STMT* st);

    MYSQL* db_ = nullptr;
    QString lastError_;
    QString kolasi_;
    ParameterMariaDb parameter_;
};

}  // namespace wp::db
