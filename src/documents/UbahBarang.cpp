#include "documents/UbahBarang.h"

#include "platform/convert/Konversi.h"

#include <vector>

namespace wp {

QList<bool> UbahBarangPerBaris(db::Koneksi& k, const QStringList& kodeBaris, const QStringList& kolom,
                               const UbahPerBaris& ubah)
{
    QList<bool> ditemukan(kodeBaris.size(), false);
    // Folded code -> the lines naming it, in list order; the map's order is the locking order.
    QMap<QString, QList<int>> perKode;
    for (int i = 0; i < kodeBaris.size(); ++i) {
        const QString kode = kodeBaris[i].trimmed();
        if (!kode.isEmpty())
            perKode[kode.toCaseFolded()].append(i);
    }
    const QString daftar = kolom.join(QStringLiteral(", "));
    QStringList set;
    for (const QString& c : kolom)
        set << c + QStringLiteral(" = ?");
    // On the file the row read is written back by its rowid: one b-tree descent instead of the code's
    // index and then the table, for every item of every posting.
    const bool perRowid = k.dialek() == db::Dialek::Sqlite;
    const QString sqlBaca =
        (perRowid ? QStringLiteral("SELECT rowid, Kode, ") : QStringLiteral("SELECT NULL, Kode, ")) + daftar +
        QStringLiteral(" FROM MASTERBARANG WHERE Kode = ?") + k.kunciBaris();
    const QString sqlTulis =
        QStringLiteral("UPDATE MASTERBARANG SET ") + set.join(QStringLiteral(", ")) +
        (perRowid ? QStringLiteral(" WHERE rowid = ?") : QStringLiteral(" WHERE Kode = ?"));

    // The columns by position: the row's id (the rowid, or the code as stored) first, then kolom.
    std::vector<db::NilaiIkat> param(size_t(kolom.size()) + 1);
    QString kodeTersimpan;
    for (auto it = perKode.cbegin(); it != perKode.cend(); ++it) {
        const QList<int>& baris = it.value();
        const db::Rows rows = k.query(sqlBaca, {kodeBaris[baris.first()].trimmed()});
        if (rows.empty())
            continue;
        const db::Baris b = rows.at(0);
        NilaiBarang nilai;
        for (int c = 0; c < kolom.size(); ++c)
            nilai.insert(kolom[c], b.teks(c + 2));
        for (int i : baris) {
            ubah(i, nilai);
            ditemukan[i] = true;
        }
        // The map holds the texts while the statement runs (a column the change dropped writes "").
        static const QString kosong;
        for (int c = 0; c < kolom.size(); ++c) {
            const auto ada = nilai.constFind(kolom[c]);
            param[size_t(c)] = db::NilaiIkat(ada == nilai.cend() ? kosong : *ada);
        }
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
