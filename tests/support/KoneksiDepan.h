// A connection that hands every call to another one: a stand-in with nothing to open again
// (pembukaSerupa empty) unless a test gives it an opener of its own.
#pragma once

#include "platform/db/Koneksi.h"

#include <functional>

class KoneksiDepan final : public wp::db::Koneksi {
public:
    explicit KoneksiDepan(wp::db::KoneksiPtr dalam) : dalam_(std::move(dalam)) {}
    bool isOpen() const override { return dalam_->isOpen(); }
    void close() override { dalam_->close(); }
    wp::db::Dialek dialek() const override { return dalam_->dialek(); }
    wp::db::Rows query(const QString& sql, const QVariantList& p) override { return dalam_->query(sql, p); }
    qint64 execute(const QString& sql, const QVariantList& p) override { return dalam_->execute(sql, p); }
    QString lastError() const override { return dalam_->lastError(); }
    void mulai() override { dalam_->mulai(); }
    void simpan() override { dalam_->simpan(); }
    void batal() override { dalam_->batal(); }
    QStringList daftarTabel() override { return dalam_->daftarTabel(); }
    QStringList daftarKolom(const QString& t) override { return dalam_->daftarKolom(t); }
    std::function<wp::db::KoneksiPtr()> pembukaSerupa() const override { return pembuka_; }

    std::function<wp::db::KoneksiPtr()> pembuka_;

private:
    wp::db::KoneksiPtr dalam_;
};
