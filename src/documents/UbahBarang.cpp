#include "documents/UbahBarang.h"

#include "platform/convert/Konversi.h"
#include "startup/SkemaProgram.h"

#include <QSet>

#include <algorithm>
#include <vector>

namespace wp {

namespace {

// Whether every column is a text column of the items as the program stores them (a date-time
// column reads as a date, which the one-statement road does not hand over).
bool kolomTeks(const QStringList& kolom)
{
    const DefinisiTabel* t = CariTabel(QStringLiteral("MASTERBARANG"));
    if (!t)
        return false;
    for (const QString& nama : kolom) {
        const auto c = std::find_if(t->kolom.cbegin(), t->kolom.cend(), [&](const DefinisiKolom& d) {
            return d.nama.compare(nama, Qt::CaseInsensitive) == 0;
        });
        if (c == t->kolom.cend() || !c->tipe.startsWith(QLatin1String("text"), Qt::CaseInsensitive))
            return false;
    }
    return true;
}

// The statements of one set of columns on one engine, made once per thread: every posting changes
// the same few sets (a sale the stock, a purchase the stock and the prices).
struct TeksUbah {
    QStringList kolom;
    bool perRowid;
    QString baca, tulis, ubah; // ubah empty where the one-statement road does not serve
    qsizetype berbeda;         // the columns named, each once
};

TeksUbah teksUbah(const db::Koneksi& k, const QStringList& kolom)
{
    const bool perRowid = k.dialek() == db::Dialek::Sqlite;
    thread_local std::vector<TeksUbah> simpan;
    for (const TeksUbah& t : simpan)
        if (t.perRowid == perRowid && t.kolom == kolom)
            return t;
    TeksUbah t{kolom, perRowid, {}, {}, {}, QSet<QString>(kolom.cbegin(), kolom.cend()).size()};
    const QString daftar = kolom.join(QStringLiteral(", "));
    QStringList set;
    for (const QString& c : kolom)
        set << c + QStringLiteral(" = ?");
    // On the file the row read is written back by its rowid: one b-tree descent instead of the code's
    // index and then the table, for every item of every posting; the stored code is then not needed.
    t.baca = (perRowid ? QStringLiteral("SELECT rowid, NULL, ") : QStringLiteral("SELECT NULL, Kode, ")) + daftar +
             QStringLiteral(" FROM MASTERBARANG WHERE Kode = ?") + k.kunciBaris();
    t.tulis = QStringLiteral("UPDATE MASTERBARANG SET ") + set.join(QStringLiteral(", ")) +
              (perRowid ? QStringLiteral(" WHERE rowid = ?") : QStringLiteral(" WHERE Kode = ?"));
    if (perRowid && t.berbeda == kolom.size() && kolomTeks(kolom))
        t.ubah = db::teksUbahPerKode(QStringLiteral("MASTERBARANG"), kolom);
    constexpr size_t batas = 16; // a stranger set is made each time
    if (simpan.size() < batas)
        simpan.push_back(t);
    return t;
}

} // namespace

QList<bool> UbahBarangPerBaris(db::Koneksi& k, const QStringList& kodeBaris, const QStringList& kolom,
                               const UbahPerBaris& ubah)
{
    QList<bool> ditemukan(kodeBaris.size(), false);
    // Each line's trimmed code and its folded form, sorted by the folded code and then by line: the
    // lines of one item stand together in list order, and the items in the locking order.
    struct Baris {
        QString kode, lipat;
        int i;
    };
    std::vector<Baris> urut;
    urut.reserve(size_t(kodeBaris.size()));
    for (int i = 0; i < kodeBaris.size(); ++i) {
        QString kode = kodeBaris[i].trimmed();
        if (!kode.isEmpty()) {
            QString lipat = kode.toCaseFolded();
            urut.push_back({std::move(kode), std::move(lipat), i});
        }
    }
    std::sort(urut.begin(), urut.end(), [](const Baris& a, const Baris& b) {
        const int c = a.lipat.compare(b.lipat, Qt::CaseSensitive); // QMap's order of QString keys
        return c < 0 || (c == 0 && a.i < b.i);
    });
    const bool perRowid = k.dialek() == db::Dialek::Sqlite;
    const TeksUbah teks = teksUbah(k, kolom);
    const QString &sqlBaca = teks.baca, &sqlTulis = teks.tulis, &sqlUbah = teks.ubah;
    const qsizetype berbeda = teks.berbeda;

    // One map for every item, its texts set anew from each row read; the lines change them in place,
    // and it holds them while the statement runs (a column the change dropped writes ""). A change
    // that added or dropped a column leaves a map that is emptied for the next item.
    NilaiBarang nilai;
    static const QString kosong;
    // The item's lines [awal, akhir) applied to its stored texts (lama(c) for kolom[c]); the texts to
    // write are then read from nilai by tulis(c).
    const auto terapkan = [&](size_t awal, size_t akhir, const auto& lama) {
        // The map keeps its entries when the change before left exactly kolom's columns in it.
        bool sama = nilai.size() == berbeda;
        for (auto it = nilai.cbegin(); sama && it != nilai.cend(); ++it)
            sama = kolom.contains(it.key());
        if (!sama)
            nilai.clear();
        for (int c = 0; c < kolom.size(); ++c)
            nilai.insert(kolom[c], lama(c));
        for (size_t j = awal; j < akhir; ++j) {
            ubah(urut[j].i, nilai);
            ditemukan[urut[j].i] = true;
        }
    };
    const auto tulis = [&](int c) -> const QString& {
        const auto ada = nilai.constFind(kolom[c]);
        return ada == nilai.cend() ? kosong : *ada;
    };

    // On the file, with text columns each named once, the read and the write are one statement: the
    // row's stored texts go to the lines as the engine writes it (wp_ubah), found by the same look-up
    // of the code as the read's (its first row). The write lock has been held since the transaction
    // began, as the read under lock holds it on the server.
    if (!sqlUbah.isEmpty()) {
        bool bisa = true;
        for (size_t awal = 0, akhir = 0; bisa && awal < urut.size(); awal = akhir) {
            akhir = awal + 1;
            while (akhir < urut.size() && urut[akhir].lipat == urut[awal].lipat)
                ++akhir;
            const db::NilaiIkat kode[]{urut[awal].kode};
            bisa = k.executeUbah(sqlUbah, kode, [&](QStringList& teks) {
                           terapkan(awal, akhir, [&](int c) { return teks.at(c); });
                           for (int c = 0; c < kolom.size(); ++c)
                               teks[c] = tulis(c);
                       })
                       .has_value();
            if (!bisa && awal > 0)
                throw db::DbError(db::JenisGalat::Lain, 0, QStringLiteral("Koneksi berganti cara di tengah posting"));
        }
        if (bisa)
            return ditemukan;
    }

    // The columns by position: the rowid (file) and the code as stored (server), then kolom.
    std::vector<db::NilaiIkat> param(size_t(kolom.size()) + 1);
    QString kodeTersimpan;
    for (size_t awal = 0, akhir = 0; awal < urut.size(); awal = akhir) {
        akhir = awal + 1;
        while (akhir < urut.size() && urut[akhir].lipat == urut[awal].lipat)
            ++akhir;
        const db::Rows rows = k.query(sqlBaca, {urut[awal].kode});
        if (rows.empty())
            continue;
        const db::Baris b = rows.at(0);
        terapkan(awal, akhir, [&](int c) { return b.teks(c + 2); });
        for (int c = 0; c < kolom.size(); ++c)
            param[size_t(c)] = db::NilaiIkat(tulis(c));
        if (perRowid) {
            param.back() = db::NilaiIkat::bulat(b.nilai(0).toLongLong()); // the row read
        } else {
            kodeTersimpan = b.teks(1); // the row read, as stored
            param.back() = db::NilaiIkat(kodeTersimpan);
        }
        k.executeNilai(sqlTulis, param);
    }
    return ditemukan;
}

QList<bool> TambahStokPerBaris(db::Koneksi& k, const QStringList& kodeBaris, const QList<double>& tambah)
{
    const QString jumlah = QStringLiteral("Jumlah");
    return UbahBarangPerBaris(k, kodeBaris, {jumlah}, [&](int i, NilaiBarang& n) {
        n[jumlah] = convert::teksAngka(convert::Val(n.value(jumlah)) + tambah.value(i));
    });
}

} // namespace wp
