// The connection that loses the answer to its commit.
#include "support/KoneksiPutus.h"

using namespace wp;

KoneksiPutusSaatCommit::KoneksiPutusSaatCommit(const DatabaseUji& db, bool tersimpan)
    : db_(db), dalam_(db.bukaLagi()), tersimpan_(tersimpan)
{
}

db::Rows KoneksiPutusSaatCommit::query(const QString& sql, const QVariantList& p)
{
    cek();
    return dalam_->query(sql, p);
}

qint64 KoneksiPutusSaatCommit::execute(const QString& sql, const QVariantList& p)
{
    cek();
    return dalam_->execute(sql, p);
}

void KoneksiPutusSaatCommit::mulai()
{
    cek();
    dalam_->mulai();
}

void KoneksiPutusSaatCommit::simpan()
{
    cek();
    if (commitTerputus_ == 0) {
        dalam_->simpan();
        return;
    }
    --commitTerputus_;
    if (tersimpan_)
        dalam_->simpan();
    else
        dalam_->batal();
    putus_ = true;
    throw db::DbError(db::JenisGalat::KoneksiPutus, 2013,
                      QStringLiteral("Lost connection to server during query"));
}

void KoneksiPutusSaatCommit::batal()
{
    cek(false); // a rollback on a lost link has nothing left to undo, and opens nothing
    dalam_->batal();
}

QStringList KoneksiPutusSaatCommit::daftarTabel()
{
    cek();
    return dalam_->daftarTabel();
}

QStringList KoneksiPutusSaatCommit::daftarKolom(const QString& t)
{
    cek();
    return dalam_->daftarKolom(t);
}

bool KoneksiPutusSaatCommit::sambungUlang()
{
    ++sambungUlang_;
    if (gagalSambung_ > 0) {
        --gagalSambung_;
        throw db::DbError(db::JenisGalat::KoneksiPutus, 2002, QStringLiteral("Can't connect to server"));
    }
    dalam_ = db_.bukaLagi();
    putus_ = false;
    if (setelahSambung_)
        setelahSambung_();
    return true;
}

void KoneksiPutusSaatCommit::cek(bool sambung) const
{
    if (!putus_)
        return;
    // As the server connection does: outside a transaction a dropped link is opened again before the
    // statement goes out (failing while the server is out of reach).
    if (sambung && kedalamanTransaksi() == 0)
        const_cast<KoneksiPutusSaatCommit*>(this)->sambungUlang();
    if (putus_)
        throw db::DbError(db::JenisGalat::KoneksiPutus, 2006, QStringLiteral("MySQL server has gone away"));
}
