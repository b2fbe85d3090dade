// A connection that hands every call to another one: a stand-in with nothing to open again
// (pembukaSerupa empty) unless a test gives it an opener of its own. A test's sebelum_ sees each
// statement's text (a catalogue read as "daftarTabel" or "daftarKolom <tabel>") before it goes on,
// and may refuse it by throwing.
#pragma once

#include "platform/db/Koneksi.h"

#include <functional>

class KoneksiDepan final : public wp::db::Koneksi {
public:
    explicit KoneksiDepan(wp::db::KoneksiPtr dalam) : dalam_(std::move(dalam)) {}
    bool isOpen() const override { return dalam_->isOpen(); }
    void close() override { dalam_->close(); }
    wp::db::Dialek dialek() const override { return dalam_->dialek(); }
    wp::db::Rows query(const QString& sql, const QVariantList& p) override
    {
        lihat(sql);
        return dalam_->query(sql, p);
    }
    qint64 execute(const QString& sql, const QVariantList& p) override
    {
        lihat(sql);
        return dalam_->execute(sql, p);
    }
    QString lastError() const override { return dalam_->lastError(); }
    void mulai() override { dalam_->mulai(); }
    void simpan() override { dalam_->simpan(); }
    void batal() override { dalam_->batal(); }
    QStringList daftarTabel() override
    {
        lihat(QStringLiteral("daftarTabel"));
        return dalam_->daftarTabel();
    }
    QStringList daftarKolom(const QString& t) override
    {
        lihat(QStringLiteral("daftarKolom ") + t);
        return dalam_->daftarKolom(t);
    }
    std::function<wp::db::KoneksiPtr()> pembukaSerupa() const override { return pembuka_; }

    std::function<wp::db::KoneksiPtr()> pembuka_;
    std::function<void(const QString&)> sebelum_;

private:
    void lihat(const QString& apa)
    {
        if (sebelum_)
            sebelum_(apa);
    }
    wp::db::KoneksiPtr dalam_;
};
