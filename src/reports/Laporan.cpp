// The report windows' shapes and their reload without widgets.
#include "reports/Laporan.h"

#include "platform/db/BacaAlir.h"

#include "platform/convert/Konversi.h"
#include "platform/db/TabelSel.h"
#include "platform/db/TeksWaktu.h"
#include "platform/db/BacaSejajar.h"
#include "platform/db/Telusuri.h"
#include "startup/Skema.h"

#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QMutex>
#include <QMutexLocker>

namespace wp {

using convert::Round;
using convert::teksAngka;
using convert::Val;
using db::nilaiAlir;
using db::TabelSel;

namespace {

const QString kSemua = QStringLiteral("SEMUA");

QString L(const char* t)
{
    return QString::fromUtf8(t);
}

void tunaiKredit(const QString& t, QString& sql, QVariantList& p)
{
    KondisiTunaiKredit(t, sql, p);
}

void tunaiKreditTanpaNull(const QString& t, QString& sql, QVariantList& p)
{
    KondisiTunaiKredit(t, sql, p, QStringLiteral("TunaiKredit"), false);
}

} // namespace

std::function<std::optional<QString>(const QStringList&)> JudulMenurut(int filter,
                                                                       QList<QPair<QString, QString>> judul)
{
    return [filter, judul = std::move(judul)](const QStringList& teks) -> std::optional<QString> {
        const QString f = teks.value(filter).trimmed();
        for (const auto& [kata, j] : judul)
            if (f.compare(kata, Qt::CaseInsensitive) == 0)
                return j;
        return QString();
    };
}

KondisiQuery QueryLaporan(db::Koneksi& k, const BentukLaporan& b, const QDate& mulai, const QDate& akhir,
                          const QStringList& teksFilter)
{
    return QueryLaporan(b, mulai, akhir, teksFilter,
                        b.kolomTanggal.isEmpty() ? QString()
                                                 : DariRentang(k, b.tabel, b.kolomTanggal, mulai, akhir));
}

KondisiQuery QueryLaporan(const BentukLaporan& b, const QDate& mulai, const QDate& akhir,
                          const QStringList& teksFilter, const QString& dari)
{
    const QString& tabel = dari.isEmpty() ? b.tabel : dari;
    QStringList kolom;
    for (const KolomLaporan& k : b.kolom)
        for (const QString& s : {k.sumber, k.sumber2})
            if (!s.isEmpty() && !kolom.contains(s, Qt::CaseInsensitive))
                kolom << s;
    KondisiQuery q;
    if (b.kolomTanggal.isEmpty()) {
        q.sql = QStringLiteral("SELECT %1 FROM %2 WHERE 1 = 1").arg(kolom.join(QStringLiteral(", ")), tabel);
    } else if (b.akhirAwalHari) {
        q.sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 >= ? AND %3 <= ?")
                    .arg(kolom.join(QStringLiteral(", ")), tabel, b.kolomTanggal);
        q.param << mulai << akhir;
    } else if (akhir.addDays(1).year() > 9999) {
        // The day after 31-12-9999 has no stored form (year 10000 sorts before 9999 as text): the
        // last day runs to its last second instead.
        q.sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 >= ? AND %3 <= ?")
                    .arg(kolom.join(QStringLiteral(", ")), tabel, b.kolomTanggal);
        q.param << mulai << convert::akhirHari(akhir);
    } else {
        // The end day is taken whole: a stored time of day, should one slip in, stays inside it.
        q.sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 >= ? AND %3 < ?")
                    .arg(kolom.join(QStringLiteral(", ")), tabel, b.kolomTanggal);
        q.param << mulai << akhir.addDays(1);
    }
    for (int i = 0; i < b.filter.size(); ++i)
        if (b.filter[i].kondisi)
            b.filter[i].kondisi(teksFilter.value(i), q.sql, q.param);
    if (b.kondisiGabung)
        b.kondisiGabung(teksFilter, q.sql, q.param);
    if (!b.urutan.isEmpty())
        q.sql += QStringLiteral(" ORDER BY ") + b.urutan;
    return q;
}

namespace {

// "dd-mm-yyyy" of a stored date, built directly: a year's report formats two dates per line.
QString tanggalPendek(const QDate& d)
{
    const int y = d.year();
    if (y < 1000 || y > 9999)
        return convert::formatTanggal(d, QStringLiteral("dd-mm-yyyy"));
    const QChar c[10] = {
        QChar(u'0' + d.day() / 10),   QChar(u'0' + d.day() % 10),   QChar(u'-'),
        QChar(u'0' + d.month() / 10), QChar(u'0' + d.month() % 10), QChar(u'-'),
        QChar(u'0' + y / 1000),       QChar(u'0' + y / 100 % 10),   QChar(u'0' + y / 10 % 10),
        QChar(u'0' + y % 10)};
    return QString(c, 10);
}

// "M/d/yyyy" of a stored date, built directly like tanggalPendek.
QString tanggalAS(const QDate& d)
{
    const int y = d.year();
    if (y < 1000 || y > 9999)
        return convert::formatTanggal(d, QStringLiteral("M/d/yyyy"));
    QString t;
    t.reserve(10);
    t += QString::number(d.month());
    t += QLatin1Char('/');
    t += QString::number(d.day());
    t += QLatin1Char('/');
    t += QString::number(y);
    return t;
}

// A stored text that is already its own plain number form: "0", or up to 15 digits without a leading
// zero, optionally after "-". A year's movements are mostly such quantities; their cells share the text.
bool angkaPolos(const QString& t)
{
    const qsizetype n = t.size();
    qsizetype i = n > 0 && t[0] == u'-' ? 1 : 0;
    if (n - i < 1 || n - i > 15)
        return false;
    if (t[i] == u'0')
        return n == 1;
    for (; i < n; ++i)
        if (t[i] < u'0' || t[i] > u'9')
            return false;
    return true;
}

QString teksSel(const QVariant& v)
{
    return v.typeId() == QMetaType::QString ? v.toString() : db::teksNilai(v);
}

// One list cell of a stored field v (and v2, the second factor of a Kali cell).
QString selKolom(const KolomLaporan& k, const QVariant& v, const QVariant& v2)
{
    if (db::adalahNull(v))
        return QString();
    switch (k.bentuk) {
    case BentukSel::Teks:
        return teksSel(v);
    case BentukSel::Rapi:
        return teksSel(v).trimmed();
    case BentukSel::Tanggal: {
        // The stored wall clock's day: no zone lookup per cell.
        const QDateTime w = db::waktuNilai(v);
        return w.isValid() ? tanggalPendek(w.date()) : db::teksNilai(v);
    }
    case BentukSel::TanggalAS: {
        const QDateTime w = db::waktuNilai(v);
        return w.isValid() ? tanggalAS(w.date()) : db::teksNilai(v);
    }
    case BentukSel::Bulat:
        return teksAngka(Round(Val(teksSel(v))));
    case BentukSel::Angka: {
        const QString t = teksSel(v);
        return angkaPolos(t) ? t : teksAngka(Val(t));
    }
    case BentukSel::Kali:
        return db::adalahNull(v2) ? QString() : teksAngka(Val(teksSel(v)) * Val(teksSel(v2)));
    case BentukSel::Besar:
        return teksSel(v).toUpper();
    case BentukSel::TanggalJam: {
        const QDateTime w = db::waktuNilai(v);
        return w.isValid() ? convert::teksTanggalPendek(w) : db::teksNilai(v);
    }
    }
    return QString();
}

// The cells of the row at index i, the columns' positions in the result resolved once per read: the
// first kolom.size() for the columns' sources, then those of their second factors (-1 for none).
// nilai(p) gives the row's value at result position p, from a whole result or a compact table.
template <class Nilai>
QStringList selBaris(const QList<KolomLaporan>& kolom, const QList<int>& posisi, int i, Nilai nilai)
{
    const qsizetype n = kolom.size();
    static const QVariant kosong;
    QStringList sel;
    sel.reserve(n + 1);
    sel << QString::number(i + 1);
    for (qsizetype c = 0; c < n; ++c) {
        if (posisi[c] < 0) {
            sel << QString();
            continue;
        }
        sel << selKolom(kolom[c], nilai(posisi[c]), posisi[n + c] < 0 ? kosong : nilai(posisi[n + c]));
    }
    return sel;
}

QStringList selDari(const BentukLaporan& b, const db::Rows& rows, const QList<int>& posisi, int i)
{
    const db::SelBaris mentah = rows.mentah(i);
    return selBaris(b.kolom, posisi, i, [&mentah](int p) -> decltype(auto) { return mentah.at(p); });
}

QList<int> posisiKolom(const BentukLaporan& b, const db::Rows& rows)
{
    QList<int> posisi;
    auto cari = [&rows](const QString& nama) {
        const int p = rows.indexKolom(nama);
        if (p < 0)
            throw db::DbError(db::JenisGalat::TidakAdaTabelKolom, 0,
                              QStringLiteral("Kolom tidak ada: ") + nama);
        return p;
    };
    for (const KolomLaporan& k : b.kolom)
        posisi << (k.sumber.isEmpty() ? -1 : cari(k.sumber));
    for (const KolomLaporan& k : b.kolom)
        posisi << (k.sumber2.isEmpty() ? -1 : cari(k.sumber2));
    return posisi;
}

} // namespace

QStringList SelLaporan(const BentukLaporan& b, const db::Rows& rows, int i)
{
    return selDari(b, rows, posisiKolom(b, rows), i);
}

namespace {

// Whether total t sums a column the table has: a column the table lacks has no sum, its total is as
// empty as its cells, not a real zero.
bool totalBerisi(const BentukLaporan& b, const TotalLaporan& t)
{
    return !(t.kolom >= 1 && t.kolom <= b.kolom.size() && b.kolom[t.kolom - 1].sumber.isEmpty());
}

// The totals' texts from their sums, and the sums taken off them (in the order of b.total).
QStringList teksTotal(const BentukLaporan& b, const std::vector<double>& jumlah,
                      const std::vector<double>& kurang, bool adaBaris)
{
    QStringList hasil;
    for (qsizetype i = 0; i < b.total.size(); ++i) {
        const TotalLaporan& t = b.total[i];
        const double n = t.kolomKurang >= 1 ? jumlah[size_t(i)] - kurang[size_t(i)] : jumlah[size_t(i)];
        if (!adaBaris)
            hasil << b.totalKosong;
        else if (!totalBerisi(b, t))
            hasil << QString();
        else
            hasil << t.awalan + (t.teksJumlah ? t.teksJumlah(n) : convert::formatRibuan(n));
    }
    return hasil;
}

} // namespace

QStringList TotalLaporanDari(const BentukLaporan& b, const QList<QStringList>& baris)
{
    std::vector<double> jumlah(size_t(b.total.size()), 0.0), kurang(jumlah);
    for (qsizetype i = 0; i < b.total.size(); ++i) {
        if (!totalBerisi(b, b.total[i]))
            continue;
        for (const QStringList& sel : baris) {
            jumlah[size_t(i)] += Val(sel.value(b.total[i].kolom));
            if (b.total[i].kolomKurang >= 1)
                kurang[size_t(i)] += Val(sel.value(b.total[i].kolomKurang));
        }
    }
    return teksTotal(b, jumlah, kurang, !baris.isEmpty());
}

HasilLaporan KepalaHasil(const BentukLaporan& b, const QStringList& teksFilter)
{
    HasilLaporan h;
    if (b.judul)
        h.judul = b.judul(teksFilter);
    if (b.tombolMenurut)
        h.tombol = b.tombolMenurut(teksFilter);
    return h;
}

HasilLaporan BacaLaporan(db::Koneksi& k, const BentukLaporan& b, const QDate& mulai, const QDate& akhir,
                         const QStringList& teksFilter)
{
    HasilLaporan h = KepalaHasil(b, teksFilter);
    const KondisiQuery q = QueryLaporan(k, b, mulai, akhir, teksFilter);
    const db::Rows rows = k.query(q.sql, q.param);
    h.baris.reserve(rows.size());
    if (!rows.empty()) {
        const QList<int> posisi = posisiKolom(b, rows);
        for (int i = 0; i < rows.size(); ++i)
            if (!b.saring || b.saring(rows.at(i)))
                h.baris << selDari(b, rows, posisi, i);
    }
    h.total = TotalLaporanDari(b, h.baris);
    return h;
}

namespace {

// The rows of a reload held in a TabelSel; a row's cells are made when it is asked for. A read off the
// window's thread adds rows under kunci while the window lists those in.
class IsiLaporanMalas final : public SumberBaris {
public:
    explicit IsiLaporanMalas(const BentukLaporan& b) : kolom_(b.kolom) {}

    mutable QMutex kunci;
    TabelSel tabel;
    QList<int> posisi;
    std::vector<int> tampil; // the rows listed, when a filter left some out
    bool tersaring = false;

    int jumlah() const override
    {
        const QMutexLocker l(&kunci);
        return tersaring ? int(tampil.size()) : tabel.baris();
    }

    QStringList baris(int i) const override
    {
        const QMutexLocker l(&kunci);
        const int r = tersaring ? tampil[size_t(i)] : i;
        return selBaris(kolom_, posisi, r, [this, r](int p) { return tabel.nilai(r, p); });
    }

private:
    QList<KolomLaporan> kolom_;
};

} // namespace

namespace {

// The engine's sum of what a list cell reads as by Val, over the query's row r; empty where no engine
// expression reads as the cell does (dates).
QString jumlahMesin(const KolomLaporan& kol, db::Dialek dialek)
{
    // The server reads a text's leading number as Val does ("12 kg" 12, "abc" 0); NULL adds nothing.
    const QString x = kol.sumber + QStringLiteral(" + 0e0");
    // The cell rounds halves to even. The server's ROUND of a double does so; the file's rounds them
    // away from zero, so there a half goes to the even one of its truncation and the next whole.
    const QString bulat =
        dialek == db::Dialek::Sqlite
            ? QStringLiteral("CASE WHEN ABS(%1) - ABS(CAST(%1 AS INTEGER)) = 0.5 "
                             "THEN CAST(%1 AS INTEGER) + CAST(%1 AS INTEGER) % 2 ELSE ROUND(%1) END")
                  .arg(x)
            : QStringLiteral("ROUND(%1)").arg(x);
    switch (kol.bentuk) {
    case BentukSel::Teks:
    case BentukSel::Rapi:
    case BentukSel::Angka:
    case BentukSel::Besar:
        return QStringLiteral("SUM(%1)").arg(x);
    case BentukSel::Bulat:
        return QStringLiteral("SUM(%1)").arg(bulat);
    case BentukSel::Kali:
        return kol.sumber2.isEmpty() ? QString()
                                     : QStringLiteral("SUM((%1) * (%2 + 0e0))").arg(x, kol.sumber2);
    case BentukSel::Tanggal:
    case BentukSel::TanggalAS:
    case BentukSel::TanggalJam:
        break;
    }
    return QString();
}

} // namespace

HasilLaporan BacaLaporanMalas(db::Koneksi& k, const BentukLaporan& b, const QDate& mulai, const QDate& akhir,
                              const QStringList& teksFilter, const std::function<void()>& sela, int selaMs,
                              const std::function<void(const HasilLaporan&)>& sementara)
{
    HasilLaporan h = KepalaHasil(b, teksFilter);
    const KondisiQuery q = QueryLaporan(k, b, mulai, akhir, teksFilter);
    auto isi = std::make_shared<IsiLaporanMalas>(b);
    isi->tersaring = bool(b.saring);
    const qsizetype n = b.kolom.size();
    // Each total's sum and the sum taken off it, summed as TotalLaporanDari sums the shown cells.
    std::vector<JumlahAlir> jumlah(size_t(2 * b.total.size()));
    std::vector<int> kolomJumlah; // per sum: index into b.kolom; -1: nothing to sum, -2: the line numbers
    auto indeks = [n](int kolom, bool berisi) {
        return !berisi || kolom < 0 || kolom > n ? -1 : kolom == 0 ? -2 : kolom - 1;
    };
    for (const TotalLaporan& t : b.total) {
        kolomJumlah.push_back(indeks(t.kolom, totalBerisi(b, t)));
        kolomJumlah.push_back(indeks(t.kolomKurang, totalBerisi(b, t)));
    }
    // The sums' cells, once the result's columns are known.
    auto aturJumlah = [&] {
        for (size_t i = 0; i < jumlah.size(); ++i) {
            JumlahAlir& j = jumlah[i];
            const int c = kolomJumlah[i];
            if (c == -2) {
                j.dari = JumlahAlir::Dari::NomorBaris;
                continue;
            }
            if (c < 0 || isi->posisi[c] < 0)
                continue; // an empty cell: Val("") is 0
            const KolomLaporan& kol = b.kolom[c];
            const int p = isi->posisi[c], p2 = isi->posisi[n + c];
            j.dari = JumlahAlir::Dari::Sel;
            j.posisi = p;
            // A plain whole-number text is its own cell in each of these (a whole number rounds to
            // itself), and reads as itself.
            j.teksApaAdanya = kol.bentuk == BentukSel::Teks || kol.bentuk == BentukSel::Rapi ||
                              kol.bentuk == BentukSel::Besar || kol.bentuk == BentukSel::Angka ||
                              kol.bentuk == BentukSel::Bulat;
            j.nilai = [&kol, p, p2](const db::SelAlir* sel) {
                return Val(selKolom(kol, nilaiAlir(sel[p]), p2 < 0 ? QVariant() : nilaiAlir(sel[p2])));
            };
        }
    };
    // The engine's totals over the same rows, asked ahead on the connection while the rows stream on
    // a session of their own: shown with the first rows. A row filter of the program's own has none.
    // A table of fewer rows than that is read whole in about the time the second read takes to open
    // its connection and thread and scan the same rows: its totals come from the same pass, with the
    // last row.
    std::unique_ptr<db::TanyaSamping> samping;
    std::optional<QStringList> totalMesin;
    if (sementara && !b.saring && !db::tabelKecil(k, b.tabel)) {
        QStringList pilih{QStringLiteral("COUNT(*)")};
        for (const int c : kolomJumlah) {
            // Nothing to sum, or a column the table lacks: 0; the line numbers come from the count.
            const bool nol = c == -1 || c == -2 || b.kolom[c].sumber.isEmpty();
            const QString e = nol ? QStringLiteral("0") : jumlahMesin(b.kolom[c], k.dialek());
            if (e.isEmpty()) {
                pilih.clear();
                break;
            }
            pilih << e;
        }
        // A range over most of the days of a table with a date index is summed in parts of its row ids
        // (db::tanyaJumlah): the rows of the whole read without its order. On the file the date's terms
        // are kept from the index ("+"), so that each part takes its range of the table's order.
        if (!pilih.isEmpty()) {
            if (!b.kolomTanggal.isEmpty() && adaIndeks(b.tabel, b.kolomTanggal) &&
                db::rentangLebar(k, b.tabel, b.kolomTanggal, mulai, akhir)) {
                BentukLaporan bagian = b;
                bagian.urutan.clear();
                if (k.dialek() == db::Dialek::Sqlite)
                    bagian.kolomTanggal = QLatin1Char('+') + b.kolomTanggal;
                const KondisiQuery qb = QueryLaporan(bagian, mulai, akhir, teksFilter, b.tabel);
                samping = db::tanyaJumlah(k, pilih, b.tabel, qb.sql, qb.param);
            } else {
                samping = db::tanyaSamping(
                    k, QStringLiteral("SELECT %1 FROM (%2) AS j").arg(pilih.join(QStringLiteral(", ")), q.sql),
                    q.param);
            }
        }
    }
    auto ambilTotalMesin = [&] {
        try {
            const db::Rows r = samping->hasil();
            const double n = r.empty() ? 0 : r.at(0).nilai(0).toDouble();
            std::vector<double> total, kurang;
            for (size_t i = 0; i < kolomJumlah.size(); ++i) {
                double v = r.empty() ? 0 : r.at(0).nilai(int(i) + 1).toDouble();
                if (kolomJumlah[i] == -2)
                    v = n * (n + 1) / 2;
                (i % 2 ? kurang : total).push_back(v);
            }
            totalMesin = teksTotal(b, total, kurang, n > 0);
        } catch (const std::exception&) {
            // Without them the totals come with the last row, as the same pass gives them.
        }
        samping.reset();
    };
    bool adaKolom = false;
    AturanAlir aturan;
    aturan.selaMs = selaMs;
    if (samping)
        aturan.sela = [&] {
            if (samping && samping->siap())
                ambilTotalMesin();
            if (totalMesin && adaKolom && isi->jumlah() > 0) {
                HasilLaporan s = h;
                s.total = *totalMesin;
                s.malas = isi;
                sementara(s);
            }
            if (sela)
                sela();
        };
    else
        aturan.sela = sela;
    aturan.baris = [&](const db::SelAlir* sel, int r) {
        if (!adaKolom) {
            // As the eager read: a column the result lacks fails once there is a row to show.
            const db::Rows kosong = db::Rows::dariSel(isi->tabel.kepala(), QVariantList());
            isi->posisi = posisiKolom(b, kosong);
            aturJumlah();
            adaKolom = true;
        }
        if (!b.saring)
            return true;
        QVariantList satu;
        for (int c = 0; c < isi->tabel.lebar(); ++c)
            satu << nilaiAlir(sel[c]);
        const db::Rows baris = db::Rows::dariSel(isi->tabel.kepala(), satu);
        if (!b.saring(baris.at(0)))
            return false;
        isi->tampil.push_back(r);
        return true;
    };
    aturan.kunci = &isi->kunci;
    BacaAlir(k, q.sql, q.param, isi->tabel, jumlah, aturan);
    samping.reset(); // a read faster than the engine's sums: they are no longer needed
    std::vector<double> total, kurang;
    for (size_t i = 0; i < jumlah.size(); i += 2) {
        total.push_back(jumlah[i].jumlah);
        kurang.push_back(jumlah[i + 1].jumlah);
    }
    h.total = teksTotal(b, total, kurang, isi->jumlah() > 0);
    h.malas = std::move(isi);
    return h;
}

std::optional<DataPihak> BacaPihak(db::Koneksi& k, const QString& tabel, const QString& kode)
{
    const db::Rows r =
        k.query(QStringLiteral("SELECT Kode, Nama, Alamat, Telpon FROM %1 WHERE Kode = ?").arg(tabel),
                {kode.trimmed()});
    if (r.empty())
        return std::nullopt;
    const db::Baris b = r.at(0);
    return DataPihak{b.teks(QStringLiteral("Kode")).trimmed(), b.teks(QStringLiteral("Nama")).trimmed(),
                     b.teks(QStringLiteral("Alamat")).trimmed(), b.teks(QStringLiteral("Telpon")).trimmed()};
}

// ---- shapes ------------------------------------------------------------------------------------------

BentukLaporan BentukDari(const QString& nama, const QString& judulAwal, const QString& tabel)
{
    BentukLaporan b;
    b.nama = nama;
    b.judulAwal = judulAwal;
    b.tabel = tabel;
    return b;
}

QList<KolomLaporan> KolomFakturTempo(int lebarFaktur)
{
    return {{L("Faktur"), lebarFaktur, L("Faktur")},
            {L("Tanggal"), 1500, L("Tanggal"), BentukSel::Tanggal},
            {L("Tunai/Kredit"), 1500, L("TunaiKredit")},
            {L("JatuhTempo"), 1500, L("JatuhTempo"), BentukSel::Tanggal}};
}

FilterLaporan FilterTunaiKredit(int lebar, bool nullKredit)
{
    FilterLaporan f = FilterKotak(L("LblTunaiKredit"), L("TUNAI/KREDIT"), 4800, 1200, L("TxtTunaiKredit"),
                                  4800, 1440, lebar);
    f.isi = {kSemua, L("TUNAI"), L("KREDIT")};
    f.awalSetelahIsi.clear();
    f.kondisi = nullKredit ? tunaiKredit : tunaiKreditTanpaNull;
    return f;
}

FilterLaporan FilterKotak(const QString& namaLabel, const QString& teksLabel, int kiriLabel, int atasLabel,
                          const QString& namaKotak, int kiri, int atas, int lebar, const QString& kolom,
                          int tinggi)
{
    FilterLaporan f;
    f.namaLabel = namaLabel;
    f.teksLabel = teksLabel;
    f.kiriLabel = kiriLabel;
    f.atasLabel = atasLabel;
    f.namaKotak = namaKotak;
    f.kiri = kiri;
    f.atas = atas;
    f.lebar = lebar;
    f.tinggi = tinggi;
    f.isi = {kSemua};
    f.awal = kSemua;
    f.awalSetelahIsi = kSemua;
    if (!kolom.isEmpty())
        f.kondisi = KondisiSama(kolom, true);
    return f;
}

FilterLaporan FilterDari(FilterLaporan f, const QString& tabel, const QString& kolom, const QString& pengisi)
{
    f.dariTabel = IsiDariTabel{tabel, kolom};
    f.pengisi = pengisi;
    return f;
}

BentukLaporan TanpaKolom(BentukLaporan b, const QStringList& tiada)
{
    for (KolomLaporan& k : b.kolom) {
        if (tiada.contains(k.sumber, Qt::CaseInsensitive))
            k.sumber.clear();
        if (tiada.contains(k.sumber2, Qt::CaseInsensitive))
            k.sumber2.clear();
    }
    return b;
}

std::function<std::optional<QString>(const QStringList&)> JudulTetap(const QString& judul)
{
    return [judul](const QStringList&) -> std::optional<QString> { return judul; };
}

namespace {

// The operator filter of the sales and purchase reports, filled with every operator's name.
FilterLaporan filterOperator()
{
    return FilterDari(FilterKotak(L("LblOperator"), L("OPERATOR"), 6960, 1200, L("TxtOperator"), 6960, 1440,
                                  2055, L("Operator")),
                      L("MASTERUSER"), L("Nama"));
}

} // namespace

BentukLaporan LaporanJual()
{
    BentukLaporan b = BentukDari(QStringLiteral("EeLaporanJual"), QStringLiteral("LAPORAN PENJUALAN"),
                                 QStringLiteral("PenjualanGlobal"));
    b.kolom = KolomFakturTempo(1800) +
              QList<KolomLaporan>{{L("GrandTotal"), 1500, L("GrandTotal"), BentukSel::Bulat},
                                  {L("Laba"), 1500, L("Laba"), BentukSel::Bulat},
                                  {L("Operator"), 1500, L("Operator")}};
    b.filter = {FilterTunaiKredit(), filterOperator()};
    b.total = {{L("Label5"), L("GRANDTOTAL :"), 8505, 1200, 1995, L("TxtTotalGrandTotal"), L("--"), 12000,
                1080, 12, 5},
               {L("Label6"), L("LABA :"), 8505, 1560, 1995, L("TxtTotalLaba"), L("--"), 12000, 1440, 12, 6}};
    b.judul = JudulMenurut(0, {{kSemua, L("LAPORAN PENJUALAN")},
                               {L("TUNAI"), L("LAPORAN PENJUALAN TUNAI")},
                               {L("KREDIT"), L("LAPORAN PENJUALAN KREDIT")}});
    return b;
}

BentukLaporan LaporanBeli()
{
    BentukLaporan b = BentukDari(QStringLiteral("EeLaporanBeli"), QStringLiteral("LAPORAN PEMBELIAN"),
                                 QStringLiteral("PembelianGlobal"));
    b.kolom = KolomFakturTempo(1500) + QList<KolomLaporan>{{L("Kode Suplier"), 1500, L("SuplierKode")},
                                                           {L("Nama Suplier"), 1500, L("SuplierNama")},
                                                           {L("GrandTotal"), 1500, L("GrandTotal")},
                                                           {L("Operator"), 1500, L("Operator")}};
    b.filter = LaporanJual().filter;
    b.total = {{L("Label5"), L("TOTAL GRANDTOTAL"), 9570, 600, 0, L("TxtTotalGrandTotal"), L("GRANDTOTAL"),
                11445, 600, 13.5, 7}};
    b.judul = JudulMenurut(0, {{kSemua, L("LAPORAN PEMBELIAN")},
                               {L("TUNAI"), L("LAPORAN PEMBELIAN TUNAI")},
                               {L("KREDIT"), L("LAPORAN PEMBELIAN KREDIT")}});
    return b;
}

BentukLaporan LaporanHutang(bool piutang)
{
    const QString H = piutang ? L("Piutang") : L("Hutang");
    const QString HU = H.toUpper();
    BentukLaporan b = BentukDari(L("EeLaporan") + H, L("LAPORAN ") + HU, H);
    b.kolom = {{L("Faktur"), 1500, L("Faktur")},
               {L("Tanggal"), 1500, L("Tanggal"), BentukSel::Tanggal},
               {L("Tempo"), 1500, L("Tempo")},
               {L("JatuhTempo"), 1500, L("JatuhTempo"), BentukSel::Tanggal},
               {H + L("Awal"), 1500, H + L("Awal"), BentukSel::Bulat},
               {L("TelahDibayar"), 1500, H + L("Dibayar"), BentukSel::Bulat},
               {L("Sisa") + H, 1500, H, BentukSel::Bulat},
               {L("Status"), 1500, L("Status")},
               {L("Keterangan"), 1500, L("Keterangan")}};
    b.filter = {FilterKotak(L("LblTunaiKredit"), L("LUNAS/BELUM LUNAS"), 4800, 1200, L("TxtLunasBelumLunas"),
                            4800, 1440, 2055, L("Status"))};
    b.filter[0].isi = {kSemua, L("LUNAS"), L("BELUM LUNAS")};
    b.filter[0].awalSetelahIsi.clear();
    const int kiriKet = piutang ? 7920 : 7440;
    const int kiri1 = piutang ? 11400 : 11040, kiri2 = piutang ? 11400 : 11055;
    b.total = {
        {L("HHH"), L("TOTAL ") + HU + L(" AWAL"), kiriKet, 120, 0, L("Txt") + H + L("Awal"), L("--"), kiri1,
         120, 12, 5},
        {L("Label5"), L("TOTAL ") + HU + L(" TELAH DIBAYAR"), kiriKet, 480, 0, L("Txt") + H + L("Dibayar"),
         L("--"), kiri2, 480, 12, 6},
        {L("Label6"), L("TOTAL SISA ") + HU, kiriKet, 840, 0, L("Txt") + H, L("--"), kiri1, 840, 12, 7}};
    b.judul = JudulMenurut(0, {{kSemua, L("LAPORAN ") + HU},
                               {L("LUNAS"), L("LAPORAN ") + HU + L(" LUNAS")},
                               {L("BELUM LUNAS"), L("LAPORAN ") + HU + L(" BELUM LUNAS")}});
    b.hariMundur = 365;
    return b;
}

BentukLaporan LaporanBayar(bool piutang)
{
    const QString H = piutang ? L("Piutang") : L("Hutang");
    const QString Pihak = piutang ? L("Pelanggan") : L("Suplier");
    BentukLaporan b =
        BentukDari(L("EeLaporanBayar") + H, L("HISTORY ANGSURAN ") + H.toUpper(), L("Bayar") + H);
    b.kolom = {{L("Faktur"), 3000, L("Faktur")},
               {L("Tanggal"), 1500, L("Tanggal"), BentukSel::Tanggal},
               {L("Faktur ") + H, 2000, L("Faktur") + H},
               {L("Kode ") + Pihak, 1500, Pihak + L("Kode")},
               {L("Nama ") + Pihak, 1500, Pihak + L("Nama")},
               {L("Tunai"), 1500, L("Tunai"), BentukSel::Bulat},
               {L("Operator"), 1500, L("Operator")}};
    // A fresh window chooses no party: the empty code lists what has none.
    b.filter = {FilterDari(FilterKotak(L("LblOperator"), L("KODE ") + Pihak.toUpper(), 5160, 1200,
                                       L("Txt") + Pihak + L("Kode"), 5160, 1440, 3255, Pihak + L("Kode")),
                           L("MASTER") + Pihak.toUpper(), L("Kode"))};
    b.filter[0].awal.clear();
    b.filter[0].awalSetelahIsi.clear();
    b.total = {{L("LblTotalTunai"), L("Total Tunai Angsuran "), 7200, 1560, 3480, L("TxtTotalTunai"), L("--"),
                10800, 1560, 9.75, 6}};
    b.judul = nullptr; // one fixed title
    b.hariMundur = 365;
    b.kiriCetak = 5160;
    return b;
}

} // namespace wp
