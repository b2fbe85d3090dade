// Dialect helpers shared by both engines, and the stand-in for a connection that never opened.
#include "platform/db/Koneksi.h"

namespace wp::db {

QString Koneksi::gabung(const QStringList& bagian) const
{
    // With no parts, either form below would be invalid SQL (an empty CONCAT() or an empty pair of
    // brackets), so the result is an empty text literal.
    if (bagian.isEmpty())
        return QStringLiteral("''");
    // The server by default reads || as a logical OR, hence CONCAT there. In both forms one NULL
    // part makes the whole NULL.
    if (dialek() == Dialek::MariaDb)
        return QStringLiteral("CONCAT(") + bagian.join(QStringLiteral(", ")) + QLatin1Char(')');
    return QLatin1Char('(') + bagian.join(QStringLiteral(" || ")) + QLatin1Char(')');
}

QVariant NilaiIkat::keVariant() const
{
    // jenis_ tells which member of the union is live; reading another would be undefined.
    switch (jenis_) {
    case Jenis::Teks:
        return *teks_;
    case Jenis::Bulat:
        return bulat_;
    case Jenis::Tanggal:
        return tanggal();
    case Jenis::Null:
        break;
    }
    return Null();
}

qint64 Koneksi::executeNilai(const QString& sql, std::span<const NilaiIkat> nilai)
{
    // The order must stay that of nilai, since the "?" marks are bound by position.
    QVariantList params;
    params.reserve(qsizetype(nilai.size()));
    for (const NilaiIkat& n : nilai)
        params << n.keVariant();
    return execute(sql, params);
}

QString teksUbahPerKode(const QString& tabel, const QStringList& kolom)
{
    const QString semua = kolom.join(QStringLiteral(", "));
    QStringList set;
    // For columns A and B this gives "A = wp_ubah(0, A, B), B = wp_ubah(1, A, B)"; SQLite
    // evaluates each right side on the row before the update, so both calls see the stored texts.
    for (int c = 0; c < kolom.size(); ++c)
        set << kolom[c] + QStringLiteral(" = wp_ubah(") + QString::number(c) + QStringLiteral(", ") + semua +
                   QLatin1Char(')');
    // LIMIT 1 keeps duplicates of a code untouched; an unknown code makes the subquery NULL, which
    // matches no row, so nothing is written.
    return QStringLiteral("UPDATE OR FAIL ") + tabel + QStringLiteral(" SET ") + set.join(QStringLiteral(", ")) +
           QStringLiteral(" WHERE rowid = (SELECT rowid FROM ") + tabel + QStringLiteral(" WHERE Kode = ? LIMIT 1)");
}

namespace {

const QString belumTerbuka = QStringLiteral("Koneksi database belum terbuka");

// Being noreturn lets overrides that must return a value end in this call.
[[noreturn]] void putus()
{
    throw DbError(JenisGalat::KoneksiPutus, 0, belumTerbuka);
}

// Lets the program hold a connection before the first successful open: a window that reads through it
// gets the ordinary "cannot reach the database" path instead of a null pointer.
class KoneksiTertutup final : public Koneksi {
public:
    bool isOpen() const override { return false; }
    void close() override {}
    // Answers instead of throwing, so the dialect helpers can still build SQL text; the failure
    // comes when a statement runs.
    Dialek dialek() const override { return Dialek::Sqlite; }
    Rows query(const QString&, const QVariantList&) override { putus(); }
    qint64 execute(const QString&, const QVariantList&) override { putus(); }
    QString lastError() const override { return belumTerbuka; }
    void mulai() override { putus(); }
    void simpan() override { putus(); }
    void batal() override { putus(); }
    QStringList daftarTabel() override { putus(); }
    QStringList daftarKolom(const QString&) override { putus(); }
};

}  // namespace

KoneksiPtr koneksiTertutup()
{
    return std::make_shared<KoneksiTertutup>();
}

}  // namespace wp::db
