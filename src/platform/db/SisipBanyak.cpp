#include "platform/db/SisipBanyak.h"

#include <algorithm>
#include <vector>

namespace wp::db {

namespace {

// The rows of one INSERT: full chunks, then the rest in powers of two (20 rows go as 16 + 4), so a
// basket of any size uses one of a few statement texts that the connection keeps prepared.
int barisSekali(int sisa, int perInsert)
{
    if (sisa >= perInsert)
        return perInsert;
    int n = 1;
    while (n * 2 <= sisa)
        n *= 2;
    return n;
}

} // namespace

namespace {

// At most 50 rows a statement; fewer when the rows are wide.
int perInsert(const QStringList& kolom)
{
    return std::clamp<int>(900 / static_cast<int>(kolom.size()), 1, 50);
}

// The columns whose one value every row shares (bersama, a bit a column): on the file the statement
// names such a value once as a numbered parameter (?1 ... ?S, in column order), and each row's own
// values follow it, row after row (?S+1 ...). Without shared columns every value is a plain "?".
using Bersama = std::vector<bool>;

QString tulisSisip(const QString& tabel, const QStringList& kolom, int baris, const Bersama& bersama)
{
    QString sql = QStringLiteral("INSERT INTO ") + tabel + QStringLiteral(" (") + kolom.join(QStringLiteral(", ")) +
                  QStringLiteral(") VALUES ");
    if (bersama.empty()) {
        const QString satuBaris = QLatin1Char('(') +
                                  QStringList(kolom.size(), QStringLiteral("?")).join(QStringLiteral(", ")) +
                                  QLatin1Char(')');
        sql.reserve(sql.size() + baris * (satuBaris.size() + 2));
        for (int i = 0; i < baris; ++i) {
            if (i > 0)
                sql += QStringLiteral(", ");
            sql += satuBaris;
        }
        return sql;
    }
    const int s = int(std::count(bersama.cbegin(), bersama.cend(), true));
    const int sendiri = int(kolom.size()) - s; // each row's own values
    for (int i = 0; i < baris; ++i) {
        sql += i > 0 ? QStringLiteral(", (") : QStringLiteral("(");
        for (int c = 0, b = 0, u = 0; c < kolom.size(); ++c) {
            if (c > 0)
                sql += QStringLiteral(", ");
            const int nomor = bersama[size_t(c)] ? ++b : s + i * sendiri + ++u;
            sql += QLatin1Char('?') + QString::number(nomor);
        }
        sql += QLatin1Char(')');
    }
    return sql;
}

// The statement text for a table, its columns, a number of rows and its shared columns, made once
// per thread: a posting writes the same few shapes at every sale, and the text of 16 lines runs to a
// thousand characters.
QString teksSisip(const QString& tabel, const QStringList& kolom, int baris, const Bersama& bersama = {})
{
    struct Teks {
        QString tabel;
        QStringList kolom;
        int baris;
        Bersama bersama;
        QString sql;
    };
    thread_local std::vector<Teks> simpan;
    for (const Teks& t : simpan)
        if (t.baris == baris && t.bersama == bersama && t.tabel == tabel && t.kolom == kolom)
            return t.sql;
    constexpr size_t batas = 64; // a few shapes of a few tables; a stranger one is made each time
    QString sql = tulisSisip(tabel, kolom, baris, bersama);
    if (simpan.size() < batas)
        simpan.push_back({tabel, kolom, baris, bersama, sql});
    return sql;
}

// The columns in which every row of nilai holds the same value, the same text object or the same
// number, date or NULL (a posting's number, date and operator on each line); empty when none does
// or there is a single row.
Bersama kolomBersama(std::span<const NilaiIkat> nilai, size_t lebar)
{
    const size_t baris = nilai.size() / lebar;
    if (baris < 2)
        return {};
    Bersama b(lebar, true);
    bool ada = false;
    for (size_t c = 0; c < lebar; ++c) {
        for (size_t r = 1; b[c] && r < baris; ++r)
            b[c] = nilai[r * lebar + c].samaDengan(nilai[c]);
        ada = ada || b[c];
    }
    return ada ? b : Bersama{};
}

} // namespace

void sisipBanyak(Koneksi& k, const QString& tabel, const QStringList& kolom,
                 const QList<QVariantList>& nilaiBaris)
{
    if (kolom.isEmpty())
        return;
    const int per = perInsert(kolom);
    // One list of values for every statement, its room taken once: a 20-line posting's values grew
    // it value by value, a reallocation and a copy of every value at each doubling.
    QVariantList nilai;
    nilai.reserve(qsizetype(std::min<int>(per, int(nilaiBaris.size()))) * kolom.size());
    for (int mulai = 0, akhir = 0; mulai < nilaiBaris.size(); mulai = akhir) {
        akhir = mulai + barisSekali(static_cast<int>(nilaiBaris.size()) - mulai, per);
        nilai.clear();
        for (int i = mulai; i < akhir; ++i)
            nilai += nilaiBaris[i];
        k.execute(teksSisip(tabel, kolom, akhir - mulai), nilai);
    }
}

void sisipBanyak(Koneksi& k, const QString& tabel, const QStringList& kolom, std::span<const NilaiIkat> nilai)
{
    const size_t lebar = size_t(kolom.size());
    if (lebar == 0 || nilai.empty())
        return;
    if (nilai.size() % lebar != 0)
        throw DbError(JenisGalat::Lain, 0, QStringLiteral("Jumlah nilai bukan kelipatan jumlah kolom"));
    const int per = perInsert(kolom);
    const int semua = int(nilai.size() / lebar);
    // The server's statements take no numbered parameters; there every value is bound where it stands.
    const Bersama bersama = k.dialek() == Dialek::Sqlite ? kolomBersama(nilai, lebar) : Bersama{};
    std::vector<NilaiIkat> padat; // a chunk's values as its numbered parameters take them
    if (!bersama.empty())
        padat.reserve(size_t(std::min(per, semua)) * lebar);
    for (int mulai = 0, akhir = 0; mulai < semua; mulai = akhir) {
        akhir = mulai + barisSekali(semua - mulai, per);
        const std::span<const NilaiIkat> bagian = nilai.subspan(size_t(mulai) * lebar, size_t(akhir - mulai) * lebar);
        if (bersama.empty()) {
            k.executeNilai(teksSisip(tabel, kolom, akhir - mulai), bagian);
            continue;
        }
        padat.clear();
        for (size_t c = 0; c < lebar; ++c)
            if (bersama[c])
                padat.push_back(bagian[c]);
        for (size_t i = 0; i < bagian.size(); ++i)
            if (!bersama[i % lebar])
                padat.push_back(bagian[i]);
        k.executeNilai(teksSisip(tabel, kolom, akhir - mulai, bersama), padat);
    }
}

} // namespace wp::db
