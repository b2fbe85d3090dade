// A connection whose link drops at the commit, as "Lost connection to server during query" does: the
// server has committed (tersimpan) or rolled back before the answer is lost, and until it reconnects
// every statement fails as the dropped link does. Over a second connection to a DatabaseUji, so the
// same lost answer is forced on the SQLite file and on MariaDB.
#pragma once

#include "support/DatabaseUji.h"

#include <functional>

class KoneksiPutusSaatCommit final : public wp::db::Koneksi {
public:
    KoneksiPutusSaatCommit(const DatabaseUji& db, bool tersimpan);

    bool isOpen() const override { return !putus_; }
    void close() override { dalam_->close(); }
    wp::db::Dialek dialek() const override { return dalam_->dialek(); }
    wp::db::Rows query(const QString& sql, const QVariantList& p) override;
    qint64 execute(const QString& sql, const QVariantList& p) override;
    QString lastError() const override { return dalam_->lastError(); }
    void mulai() override;
    void simpan() override;
    void batal() override;
    QStringList daftarTabel() override;
    QStringList daftarKolom(const QString& t) override;
    bool sambungUlang() override;

    int commitTerputus_ = 1; // commits that lose their answer, from the next one on
    int sambungUlang_ = 0;   // reconnects asked for
    int gagalSambung_ = 0;   // reconnects that fail first (the server still down)
    std::function<void()> setelahSambung_;

private:
    void cek(bool sambung = true) const;
    const DatabaseUji& db_;
    wp::db::KoneksiPtr dalam_;
    bool tersimpan_;
    bool putus_ = false;
};
