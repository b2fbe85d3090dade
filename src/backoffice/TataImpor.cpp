#include "backoffice/TataImpor.h"

#include "masterdata/MasterSuplier.h"
#include "platform/convert/Konversi.h"

#include <QDateTime>

#include <algorithm>

namespace wp {

namespace {

KolomImpor k(const char* header, const char* sheet, const char* field, UbahImpor u)
{
    return {QString::fromLatin1(header), QString::fromLatin1(sheet), QString::fromLatin1(field), u};
}

KolomImpor k(const char* nama, UbahImpor u = UbahImpor::Teks)
{
    return k(nama, nama, nama, u);
}

const QDate kTanpaKedaluwarsa(9999, 12, 12);

// "0", or an optional "-" and at most 15 digits without a leading zero: the text teksAngka writes
// for the number Val reads from it.
bool angkaBulatPolos(const QString& t)
{
    const qsizetype awal = t.startsWith(QLatin1Char('-')) ? 1 : 0;
    const qsizetype n = t.size() - awal;
    if (n < 1 || n > 15 || (t[awal] == QLatin1Char('0') && (n > 1 || awal > 0)))
        return false;
    return std::all_of(t.cbegin() + awal, t.cend(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

} // namespace

const TataImpor& tataImporBarang()
{
    using U = UbahImpor;
    static const TataImpor t{
        QStringLiteral("IMPORT DATA BARANG"),
        QStringLiteral("MASTERBARANG"),
        {k("Kode", U::Rapi50), k("Nama", U::Rapi50), k("Kategori", U::Rapi50),
         k("Satuan", "satuan", "Satuan", U::Rapi50), k("HargaBeli", U::Angka), k("HargaJual", U::Angka),
         k("HargaJual2", U::Angka), k("Qty", U::Angka), k("Jumlah", U::Angka), k("SuplierKode", U::Rapi50),
         k("SuplierNama", U::Rapi50), k("StokMin", U::Rapi50), k("Expired", U::Tanggal),
         k("Lokasi", U::Rapi50), k("DiskonPersen", U::Angka)},
        QStringLiteral("Imported    "),
        false,
        false,
    };
    return t;
}

const TataImpor& tataImporSuplier()
{
    static const TataImpor t{
        QStringLiteral("IMPORT DATA SUPLIER"),
        QStringLiteral("MASTERSUPLIER"),
        {k("Kode"), k("Nama"), k("Alamat"), k("Telpon"), k("Email"), k("Kontak"), k("Rekening"),
         k("Keterangan", "keterangan", "Keterangan", UbahImpor::Teks)},
        QStringLiteral("Imported  "),
        true,
        true,
    };
    return t;
}

const TataImpor& tataImporPelanggan()
{
    static const TataImpor t{
        QStringLiteral("IMPORT DATA PELANGGAN"),
        QStringLiteral("MASTERPELANGGAN"),
        {k("Kode"), k("Nama"), k("Alamat"), k("Telpon"), k("Keterangan"),
         k("RatingTransaksi", UbahImpor::Angka), k("RatingAkumulasi", UbahImpor::Angka), k("Level")},
        QStringLiteral("Imported     "),
        true,
        false,
    };
    return t;
}

const TataImpor& tataImporDokter()
{
    static const TataImpor t{
        QStringLiteral("IMPORT DATA DOKTER"),
        QStringLiteral("MASTERDOKTER"),
        {k("Kode"), k("Nama"), k("Alamat"), k("Telpon"), k("Email"), k("Rekening"),
         k("Spesialis", "spesialis", "spesialis", UbahImpor::Teks), k("RatingTransaksi"),
         k("RatingAkumulasi"), k("Keterangan", "keterangan", "keterangan", UbahImpor::Teks)},
        QStringLiteral("proses import telah dilaksanakan"),
        true,
        false,
    };
    return t;
}

QString teksPratinjau(const workbook::Sel& sel)
{
    using J = workbook::Sel::Jenis;
    switch (sel.jenis()) {
    case J::Tanggal: {
        // The cell's own day and time of day: no local date-time is made (a zone look-up a row).
        const QDate d = sel.tanggal();
        const QTime j = sel.jam();
        if (d.year() >= 1000 && d.year() <= 9999)
            return convert::teksTanggalPendek(QDateTime(d, j, Qt::UTC));
        return j == QTime(0, 0) ? d.toString(QStringLiteral("M/d/yyyy"))
                                : d.toString(QStringLiteral("M/d/yyyy")) + QLatin1Char(' ') +
                                      j.toString(QStringLiteral("h:mm:ss AP"));
    }
    case J::Angka:
    case J::Teks:
    case J::Kosong:
        break;
    }
    return sel.teks();
}

QList<int> kolomPratinjau(const workbook::Lembar& lembar, const TataImpor& tata)
{
    // Only the header row's filled cells are looked at, left to right: a header far right costs what
    // one in A1 does.
    const QList<std::pair<int, workbook::Sel>> judul = lembar.selTerisi(0);
    QList<int> posisi;
    for (const KolomImpor& kol : tata.kolom) {
        int ketemu = -1;
        for (qsizetype j = 0; j < judul.size() && ketemu < 0; ++j)
            if (judul[j].second.teks().trimmed().compare(kol.sheet, Qt::CaseInsensitive) == 0)
                ketemu = judul[j].first;
        posisi.append(ketemu);
    }
    return posisi;
}

QStringList barisPratinjau(const workbook::Lembar& lembar, const QList<int>& kolom, int i)
{
    // Only the layout's columns of the sheet row are made, found in one search of the row.
    const QList<workbook::Sel> isi = lembar.selBaris(i + 1, kolom);
    QStringList baris;
    baris.reserve(kolom.size());
    for (const workbook::Sel& sel : isi)
        baris.append(teksPratinjau(sel));
    return baris;
}

QList<QStringList> bacaPratinjau(const workbook::Lembar& lembar, const TataImpor& tata)
{
    const QList<int> posisi = kolomPratinjau(lembar, tata);
    QList<QStringList> hasil;
    for (int i = 0; i < jumlahBarisPratinjau(lembar); ++i)
        hasil.append(barisPratinjau(lembar, posisi, i));
    return hasil;
}

ModelPratinjau::ModelPratinjau(const TataImpor& tata, QObject* parent) : QAbstractTableModel(parent), tata_(tata) {}

void ModelPratinjau::aturLembar(const workbook::Lembar* lembar)
{
    beginResetModel();
    lembar_ = lembar;
    kolom_ = lembar ? kolomPratinjau(*lembar, tata_) : QList<int>();
    endResetModel();
}

QStringList ModelPratinjau::baris(int i) const
{
    return lembar_ ? barisPratinjau(*lembar_, kolom_, i) : QStringList();
}

int ModelPratinjau::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !lembar_ ? 0 : jumlahBarisPratinjau(*lembar_);
}

int ModelPratinjau::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(tata_.kolom.size()) + 1;
}

QVariant ModelPratinjau::data(const QModelIndex& index, int role) const
{
    if (!lembar_ || !index.isValid() || role != Qt::DisplayRole)
        return QVariant();
    if (index.column() == 0)
        return QString::number(index.row() + 1);
    const int c = kolom_.value(index.column() - 1, -1);
    return c < 0 ? QString() : teksPratinjau(lembar_->sel(index.row() + 1, c));
}

QVariant ModelPratinjau::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section > tata_.kolom.size())
        return QVariant();
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return QVariant();
    return section == 0 ? QStringLiteral("NO") : tata_.kolom[section - 1].header;
}

QVariant nilaiImpor(const QString& teks, UbahImpor ubah)
{
    switch (ubah) {
    case UbahImpor::Rapi50:
        return convert::potongKarakter(teks.trimmed(), 50);
    case UbahImpor::Angka:
        // A whole number's own text (most of a sheet's numbers) is what Val and teksAngka make of it.
        if (angkaBulatPolos(teks))
            return teks;
        return convert::teksAngka(convert::Val(teks));
    case UbahImpor::Tanggal: {
        const std::optional<QDate> d = convert::bacaTanggal(teks.trimmed());
        return QDateTime(d && d->isValid() ? *d : kTanpaKedaluwarsa, QTime(0, 0));
    }
    case UbahImpor::Teks:
        break;
    }
    return teks;
}

HasilImpor simpanImpor(db::Koneksi& k, const TataImpor& tata, const QList<QStringList>& baris)
{
    return simpanImpor(k, tata, int(baris.size()), [&baris](int i) { return baris[i]; });
}

namespace {

// nilaiImpor as the store binds it: the same values, a date as a date-time in UTC with the same
// fields (what the drivers write is the value's own date and time; a local one would look the
// zone up for every row).
QVariant nilaiSimpan(const QString& teks, UbahImpor ubah)
{
    if (ubah == UbahImpor::Tanggal) {
        const std::optional<QDate> d = convert::bacaTanggal(teks.trimmed());
        return QDateTime(d && d->isValid() ? *d : kTanpaKedaluwarsa, QTime(0, 0), Qt::UTC);
    }
    return nilaiImpor(teks, ubah);
}

// The store of every import: isi(r, nilai) puts row r's values in nilai (as nilaiSimpan makes them
// from the preview's texts) and tells whether a cell of it holds a control character; kode(r) is the
// code's text as the preview shows it, for the list of refused rows.
template <class Isi, class Kode>
HasilImpor simpanSemua(db::Koneksi& k, const TataImpor& tata, int jumlah, Isi&& isi, Kode&& kode)
{
    QStringList field, tanda;
    for (const KolomImpor& kol : tata.kolom) {
        field << kol.field;
        tanda << QStringLiteral("?");
    }
    // Table and column names come from the layout above, never from the sheet.
    const QString sql =
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(tata.tabel, field.join(QStringLiteral(", ")), tanda.join(QStringLiteral(", ")));
    HasilImpor hasil;
    db::dalamTransaksi(k, [&] {
        hasil = HasilImpor();
        // One list of values for every row: its room stays from row to row.
        QVariantList nilai;
        nilai.reserve(tata.kolom.size());
        for (int r = 0; r < jumlah; ++r) {
            nilai.clear();
            // A row with a control character (a NUL from "_x0000_") is refused: no column stores one
            // unsaid. So is a row without a code.
            bool ditolak = tata.kolom.isEmpty() || isi(r, nilai);
            if (!ditolak)
                ditolak = nilai[0].toString().trimmed().isEmpty();
            if (!ditolak) {
                try {
                    if (tata.lewatTambahSuplier) {
                        DataSuplier s{nilai[0].toString(), nilai[1].toString(), nilai[2].toString(),
                                      nilai[3].toString(), nilai[4].toString(), nilai[5].toString(),
                                      nilai[6].toString(), nilai[7].toString()};
                        ditolak = tambahSuplier(k, s) != HasilSimpanMaster::Tersimpan;
                    } else {
                        k.execute(sql, nilai);
                    }
                } catch (const db::DbError& e) {
                    if (e.jenis() != db::JenisGalat::KunciGanda &&
                        e.jenis() != db::JenisGalat::TerlaluPanjang)
                        throw;
                    ditolak = true;
                }
            }
            if (ditolak) {
                ++hasil.ditolak;
                hasil.kodeDitolak << kode(r);
            } else {
                ++hasil.tersimpan;
            }
        }
    });
    return hasil;
}

} // namespace

HasilImpor simpanImpor(db::Koneksi& k, const TataImpor& tata, int jumlah,
                       const std::function<QStringList(int)>& ambilBaris)
{
    QStringList b; // the row in hand
    return simpanSemua(
        k, tata, jumlah,
        [&](int r, QVariantList& nilai) {
            b = ambilBaris(r);
            if (std::any_of(b.cbegin(), b.cend(), [](const QString& x) { return convert::adaKendali(x); }))
                return true;
            for (int i = 0; i < tata.kolom.size(); ++i)
                nilai << nilaiSimpan(b.value(i), tata.kolom[i].ubah);
            return false;
        },
        [&](int) { return b.value(0); });
}

HasilImpor simpanImpor(db::Koneksi& k, const TataImpor& tata, const workbook::Lembar& lembar)
{
    using J = workbook::Sel::Jenis;
    const QList<int> kolom = kolomPratinjau(lembar, tata);
    std::vector<workbook::Lembar::SelLihat> sel(size_t(kolom.size()));
    // What an empty cell stores in each column, made once.
    QVariantList kosong;
    for (const KolomImpor& kol : tata.kolom)
        kosong << nilaiSimpan(QString(), kol.ubah);
    return simpanSemua(
        k, tata, jumlahBarisPratinjau(lembar),
        [&](int r, QVariantList& nilai) {
            lembar.lihatBaris(r + 1, kolom, sel.data());
            bool kendali = false;
            for (int i = 0; i < tata.kolom.size(); ++i) {
                const workbook::Lembar::SelLihat& s = sel[size_t(i)];
                const UbahImpor ubah = tata.kolom[i].ubah;
                switch (s.jenis) {
                case J::Teks: {
                    // The text read in place: the values are bound before the next row is read.
                    const QString teks = QString::fromRawData(s.teks.data(), s.teks.size());
                    kendali = kendali || convert::adaKendali(teks);
                    nilai << nilaiSimpan(teks, ubah);
                    break;
                }
                case J::Angka:
                    nilai << nilaiSimpan(convert::teksAngka(s.angka), ubah);
                    break;
                case J::Tanggal:
                    // The preview's short date reads back as its own day.
                    if (ubah == UbahImpor::Tanggal && s.tanggal.year() >= 1000 && s.tanggal.year() <= 9999)
                        nilai << QDateTime(s.tanggal, QTime(0, 0), Qt::UTC);
                    else
                        nilai << nilaiSimpan(
                            teksPratinjau(workbook::Sel::dariTanggal(s.tanggal, s.jam)), ubah);
                    break;
                case J::Kosong:
                    nilai << kosong[i];
                    break;
                }
            }
            return kendali;
        },
        [&](int r) { return barisPratinjau(lembar, {kolom.value(0, -1)}, r).value(0); });
}

QString pesanHasilImpor(const TataImpor& tata, const HasilImpor& hasil)
{
    if (hasil.ditolak == 0)
        return tata.pesanSelesai;
    QStringList kode;
    for (const QString& c : hasil.kodeDitolak)
        kode << (c.trimmed().isEmpty() ? QStringLiteral("(kosong)") : convert::tanpaKendali(c));
    const int batas = 20;
    QString daftar = QStringList(kode.mid(0, batas)).join(QStringLiteral(", "));
    if (kode.size() > batas)
        daftar += QStringLiteral(", ... (%1 lagi)").arg(kode.size() - batas);
    return tata.pesanSelesai +
           QStringLiteral("\n\nBaris tersimpan: %1, baris ditolak: %2 (kode kosong, kode sudah "
                          "ada, isian terlalu panjang atau berisi karakter kendali).\nKode ditolak: %3")
               .arg(hasil.tersimpan)
               .arg(hasil.ditolak)
               .arg(daftar);
}

void tulisTemplate(const TataImpor& tata, const QString& path)
{
    workbook::PenulisXlsx p(path);
    const int lembar = p.tambahLembar(QStringLiteral("Sheet1"));
    for (int c = 0; c < tata.kolom.size(); ++c)
        p.tulis(lembar, 0, c, workbook::Sel::dariTeks(tata.kolom[c].header));
    // Font colour index 5 of the standard palette: blue.
    p.gaya(lembar, 0, 0, 25, {true, 0x0000FFu});
    p.lebarMenurutIsi(lembar);
    p.simpan();
}

} // namespace wp
