// The ranking scratch-table rebuild and the ranking list.
#include "reports/profit/BangunRating.h"

#include "documents/KondisiFilter.h"
#include "platform/ui/SumberBaris.h"
#include "platform/convert/Konversi.h"
#include "platform/db/BacaSejajar.h"
#include "platform/db/SisipBanyak.h"
#include "platform/db/TabelSel.h"
#include "platform/db/Telusuri.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QThreadPool>
#include <QWaitCondition>

#include <algorithm>
#include <cmath>

namespace wp {

using convert::teksAngka;
using convert::Val;

QString TabelRating(JenisRating j)
{
    return j == JenisRating::Beli ? QStringLiteral("RatingBeliBarang") : QStringLiteral("RatingBarang");
}

QString TabelRatingTemp(JenisRating j)
{
    return j == JenisRating::Beli ? QStringLiteral("RatingBeliBarang_Temp")
                                  : QStringLiteral("RatingBarang_Temp");
}

namespace {

struct Jumlah {
    qint64 baris = 0;
    double unit = 0;
};

// Codes match as the database compares them, without regard to case.
QString kunciKode(const QString& kode)
{
    return kode.toCaseFolded();
}

// A streamed cell's text as query() would have read it: "" for NULL.
QByteArray teksSel(const db::SelAlir& s)
{
    if (s.jenis == db::SelAlir::Jenis::Teks)
        return QByteArray(s.p, s.n);
    const QVariant v = db::nilaiAlir(s);
    return db::adalahNull(v) ? QByteArray() : v.toString().toUtf8();
}

// Val of a streamed text cell. Plain digits (at most 15, an optional minus, no leading zero) are read
// here, as Val reads them exactly; any other text goes through Val itself.
double angkaSel(const db::SelAlir& s)
{
    if (s.jenis == db::SelAlir::Jenis::Teks) {
        const char* p = s.p;
        const int n = s.n;
        const int i = n > 0 && p[0] == '-' ? 1 : 0;
        if (n - i >= 1 && n - i <= 15 && (p[i] != '0' || n == 1)) {
            qint64 v = 0;
            int j = i;
            for (; j < n && p[j] >= '0' && p[j] <= '9'; ++j)
                v = v * 10 + (p[j] - '0');
            if (j == n)
                return double(i ? -v : v);
        }
        return Val(QString::fromUtf8(p, n));
    }
    const QVariant v = db::nilaiAlir(s);
    return db::adalahNull(v) ? 0.0 : Val(v.toString());
}

// teksAngka of a sum or a stock: a whole number below 10^15 is its digits, as teksAngka writes it.
QString teksJumlah(double n)
{
    if (n == std::floor(n) && std::fabs(n) < 1e15)
        return QString::number(qint64(n));
    return teksAngka(n);
}

// The scratch rows written between two pauses: whole statements of the multi-row insert (50 rows).
constexpr int kBarisPerSela = 1000;
// The scratch rows one DELETE removes on the server.
constexpr int kBarisPerHapus = 5000;

// sela about every 25 ms of a build: called at the points where the window may answer.
class Sela {
public:
    explicit Sela(const std::function<void()>& sela) : sela_(sela) { jam_.start(); }
    void operator()()
    {
        if (sela_ && jam_.elapsed() >= 25) {
            sela_();
            jam_.restart();
        }
    }

private:
    const std::function<void()>& sela_;
    QElapsedTimer jam_;
};

using PerTeks = QHash<QByteArray, Jumlah>;

// A row's quantity added to its code's sums. Each quantity counts as the number its text begins with
// (convert::Val), as the stored texts are read everywhere. Summed by the code's bytes as stored and
// folded later: one case fold per distinct code, not per row.
void tambahkan(PerTeks& per, const db::SelAlir* sel)
{
    const db::SelAlir& kode = sel[0];
    auto it = kode.jenis == db::SelAlir::Jenis::Teks ? per.find(QByteArray::fromRawData(kode.p, kode.n))
                                                     : per.find(teksSel(kode));
    if (it == per.end())
        it = per.insert(teksSel(kode), Jumlah{});
    ++it->baris;
    if (sel[1].jenis != db::SelAlir::Jenis::Null)
        it->unit += angkaSel(sel[1]);
}

void gabungkan(PerTeks& ke, const PerTeks& dari)
{
    for (auto it = dari.cbegin(); it != dari.cend(); ++it) {
        Jumlah& j = ke[it.key()];
        j.baris += it->baris;
        j.unit += it->unit;
    }
}

// The sums of a period's rows, sementara run meanwhile. A period over most of the table's days (and
// any period of the purchases) is read in parts of the row id (the server's key, the file's order); on
// the server each part is taken whole by the client library and summed from its buffers. With a
// connection to open again (pembukaSerupa) the parts are read side by side, each reader on a
// connection of its own summing its own, on a core of its own; otherwise one after the other on k, the
// window answering between them. The row ids are bounded when the read starts, so rows written
// meanwhile wait for the next build, as in one read. A short period of the sales reads through the
// date index: on the file in one read, on the server in parts of the ids the index gives.
// Grouping the rows in the engine costs more than it saves (a case-insensitive sort of a year of rows,
// seconds on the server) and would read the numbers by the engine's rules, not Val's.
PerTeks bacaPeriode(db::Koneksi& k, JenisRating jenis, const QDate& mulai, const QDate& akhir,
                    const std::function<void()>& sementara, Sela& mungkinSela)
{
    const QString sumber = TabelRating(jenis);
    const auto kepala = [](const db::KepalaPtr&) {};
    PerTeks per;
    per.reserve(1 << 15);
    int r = 0;
    const auto tambah = [&](const db::SelAlir* sel) {
        // The clock is read every 256 rows.
        if ((++r & 255) == 0)
            mungkinSela();
        tambahkan(per, sel);
    };
    // The sales' ratings have a date index (the purchases' are few): a short period reads through it.
    const bool berindeks = jenis == JenisRating::Jual;
    const bool server = k.dialek() == db::Dialek::MariaDb;
    const bool pendek = berindeks && !db::rentangLebar(k, sumber, QStringLiteral("Tanggal"), mulai, akhir);
    const QString sql = QStringLiteral("SELECT Kode, Rating2 FROM %1 WHERE Tanggal >= ? AND Tanggal <= ?");
    if (!server && pendek) {
        sementara();
        db::telusuri(k, sql.arg(sumber), {mulai, akhir}, kepala, tambah);
        return per;
    }
    // A short period on the server takes its row ids from the date index; a long one spans the table's.
    const auto ujung =
        db::ujungIdBaris(k, sumber, pendek ? QStringLiteral(" WHERE Tanggal >= ? AND Tanggal <= ?") : QString(),
                         pendek ? QVariantList{mulai, akhir} : QVariantList());
    if (!ujung) {
        sementara();
        return per;
    }
    const auto [awalId, akhirId] = *ujung;
    // The file's parts are ranges of its order: the date's terms are kept from the index with "+" (this
    // engine's NOT INDEXED keeps it from the row id as well).
    const QString potong =
        server ? sql.arg(sumber) + QStringLiteral(" AND %1 > ? AND %1 <= ? ORDER BY %1").arg(k.kolomIdBaris())
               : QStringLiteral("SELECT Kode, Rating2 FROM %1 WHERE +Tanggal >= ? AND +Tanggal <= ? AND "
                                "rowid > ? AND rowid <= ?")
                     .arg(sumber);
    std::function<db::KoneksiPtr()> buka = k.pembukaSerupa();
    const int pembaca = buka && akhirId - awalId + 1 >= db::kIdSejajar ? db::BacaSejajar::jumlahPembaca() : 1;
    const qint64 lebar = db::lebarBagian(awalId, akhirId, pembaca);
    if (pembaca == 1) {
        sementara();
        for (qint64 id = awalId - 1; id < akhirId; id += lebar) {
            mungkinSela();
            db::telusuriTampung(k, potong, {mulai, akhir, id, std::min(id + lebar, akhirId)}, kepala, tambah);
        }
        return per;
    }
    auto milik = std::make_shared<std::vector<PerTeks>>(size_t(pembaca));
    const std::shared_ptr<db::BacaSejajar> baca = db::BacaSejajar::mulai(
        std::move(buka), pembaca, awalId, akhirId, lebar,
        [potong, mulai, akhir, milik](db::Koneksi& sendiri, int i, qint64 dari, qint64 sampai) {
            PerTeks& p = (*milik)[size_t(i)];
            db::telusuriTampung(sendiri, potong, {mulai, akhir, dari, sampai}, [](const db::KepalaPtr&) {},
                                [&p](const db::SelAlir* sel) { tambahkan(p, sel); });
        });
    // Should sementara fail, the readers are let go after their part.
    sementara();
    baca->tunggu([&] { mungkinSela(); });
    for (const PerTeks& p : std::as_const(*milik))
        gabungkan(per, p);
    return per;
}

} // namespace

QVariantList IsiRating::baris(int i) const
{
    QVariantList b;
    b.reserve(kolom.size());
    for (int c = 0; c < kolom.size(); ++c)
        b << sel(i, c);
    return b;
}

IsiRating HitungRating(db::Koneksi& k, const QDate& mulai, const QDate& akhir, const AturanRating& aturan,
                       const std::optional<KondisiQuery>& saring, const std::function<void()>& sela)
{
    const bool stok = aturan.stokAkhir == StokAkhirRating::Stok;
    Sela mungkinSela(sela);
    IsiRating isi;
    isi.jenis = aturan.jenis;
    isi.kolom = QStringList{QStringLiteral("Kode"),        QStringLiteral("Nama"),
                            QStringLiteral("Kategori"),    QStringLiteral("SuplierKode"),
                            QStringLiteral("SuplierNama"), QStringLiteral("Rating1"),
                            QStringLiteral("Rating2")};
    if (stok)
        isi.kolom << QStringLiteral("StokAkhir");
    db::dalamTransaksi(k, [&] {
        isi.hitung.clear();
        isi.urutKode.reset();
        // The period's rows summed (see bacaPeriode), the items read meanwhile.
        const PerTeks perTeks = bacaPeriode(k, aturan.jenis, mulai, akhir, [&] {
            isi.barang = k.query(QStringLiteral(
                "SELECT Kode, Nama, Kategori, SuplierKode, SuplierNama, Jumlah FROM MASTERBARANG"));
            mungkinSela();
        }, mungkinSela);
        const db::Rows& barang = isi.barang;
        QHash<QString, Jumlah> per;
        per.reserve(perTeks.size());
        for (auto it = perTeks.cbegin(); it != perTeks.cend(); ++it) {
            Jumlah& j = per[kunciKode(QString::fromUtf8(it.key()))];
            j.baris += it->baris;
            j.unit += it->unit;
        }
        mungkinSela();

        isi.hitung.reserve(qsizetype(barang.size()) * (stok ? 3 : 2));
        for (int i = 0; i < barang.size(); ++i) {
            const db::SelBaris b = barang.mentah(i);
            const Jumlah j = per.value(kunciKode(b.at(0).toString()));
            isi.hitung << QString::number(j.baris) << teksJumlah(j.unit);
            if (stok)
                isi.hitung << teksJumlah(db::adalahNull(b.at(5)) ? 0.0 : Val(b.at(5).toString()));
            if (i % kBarisPerSela == kBarisPerSela - 1)
                mungkinSela();
        }
        if (!saring)
            return;
        // The chosen items in the order of their codes, as the engine sorts the column: a list ordered
        // by the code (ties of the quantity) then needs no read of the written table. The scratch
        // table's Kode has the same collation as the item's key, on both engines.
        const db::Rows urut = k.query(
            QStringLiteral("SELECT Kode FROM MASTERBARANG WHERE 1 = 1") + saring->sql +
                QStringLiteral(" ORDER BY Kode"),
            saring->param);
        mungkinSela();
        QList<int> hasil;
        hasil.reserve(urut.size());
        // The server returns its items in the order of their key: then each code is the item at its
        // place, found without a lookup.
        if (urut.size() == barang.size()) {
            for (int i = 0; i < urut.size(); ++i) {
                const QVariant& kode = urut.mentah(i).at(0);
                const QVariant& dibaca = barang.mentah(i).at(0);
                if (db::adalahNull(kode) || db::adalahNull(dibaca) || kode.toString() != dibaca.toString())
                    break;
                hasil << i;
            }
        }
        if (hasil.size() != urut.size()) {
            hasil.clear();
            QHash<QString, int> posisi;
            posisi.reserve(barang.size());
            for (int i = 0; i < barang.size(); ++i) {
                const QVariant& kode = barang.mentah(i).at(0);
                if (db::adalahNull(kode) || posisi.contains(kode.toString()))
                    return;
                posisi.insert(kode.toString(), i);
            }
            for (int i = 0; i < urut.size(); ++i) {
                const QVariant& kode = urut.mentah(i).at(0);
                const auto it = db::adalahNull(kode) ? posisi.cend() : posisi.constFind(kode.toString());
                if (it == posisi.cend())
                    return;
                hasil << *it;
            }
        }
        isi.urutKode = std::move(hasil);
    });
    return isi;
}

void TulisRating(db::Koneksi& k, const IsiRating& isi, const std::function<void()>& bacaBaru,
                 const std::function<void()>& sela)
{
    const QString temp = TabelRatingTemp(isi.jenis);
    Sela mungkinSela(sela);
    db::dalamTransaksi(k, [&] {
        if (k.dialek() == db::Dialek::MariaDb) {
            // Row by row on the server, which takes its time: in parts, the window answering between.
            while (k.execute(QStringLiteral("DELETE FROM %1 LIMIT ?").arg(temp), {kBarisPerHapus}) >=
                   kBarisPerHapus)
                mungkinSela();
        } else {
            k.execute(QStringLiteral("DELETE FROM ") + temp);
        }
        // In slices of whole statements, the window answering between them.
        for (int awal = 0; awal < isi.jumlah(); awal += kBarisPerSela) {
            mungkinSela();
            QList<QVariantList> bagian;
            bagian.reserve(kBarisPerSela);
            for (int i = awal; i < std::min(isi.jumlah(), awal + kBarisPerSela); ++i)
                bagian << isi.baris(i);
            db::sisipBanyak(k, temp, isi.kolom, bagian);
        }
        mungkinSela();
        if (bacaBaru) {
            bacaBaru();
            mungkinSela();
        }
    });
}

void BangunRating(db::Koneksi& k, const QDate& mulai, const QDate& akhir, const AturanRating& aturan,
                  const std::function<void()>& bacaBaru, const std::function<void()>& sela)
{
    TungguTulisRating(sela);
    db::dalamTransaksi(k, [&] {
        TulisRating(k, HitungRating(k, mulai, akhir, aturan, std::nullopt, sela), bacaBaru, sela);
    });
}

namespace {

// The writes started off the window's thread: how many have not ended, and the selesai of those that
// ended, waiting for the window's thread.
struct AntreanTulis {
    QMutex kunci;
    QWaitCondition berubah;
    int berjalan = 0;
    QList<std::function<void()>> siap;
};

AntreanTulis& antrean()
{
    static AntreanTulis a;
    return a;
}

// One thread writes for every window, one build after the other, in the order they were started: the
// table ends with the last one.
QThreadPool& penulis()
{
    static QThreadPool* const p = [] {
        auto* pool = new QThreadPool(QCoreApplication::instance());
        pool->setMaxThreadCount(1);
        // The thread stays for the next build rather than being made again each time.
        pool->setExpiryTimeout(-1);
        return pool;
    }();
    return *p;
}

// Runs the selesai waiting, each once, in the order their writes ended.
void antarSelesai()
{
    for (;;) {
        std::function<void()> f;
        {
            const QMutexLocker l(&antrean().kunci);
            if (antrean().siap.isEmpty())
                return;
            f = antrean().siap.takeFirst();
        }
        f();
    }
}

std::optional<db::DbError> galatDari(const std::function<void()>& kerja)
{
    try {
        kerja();
    } catch (const db::DbError& e) {
        return e;
    } catch (const std::exception& e) {
        return db::DbError(db::JenisGalat::Lain, 0, QString::fromUtf8(e.what()));
    }
    return std::nullopt;
}

} // namespace

void TulisRatingLatar(db::Koneksi& k, IsiRating isi, SelesaiTulisRating selesai)
{
    std::function<db::KoneksiPtr()> buka = k.pembukaSerupa();
    if (!buka || !QCoreApplication::instance()) {
        const std::optional<db::DbError> galat = galatDari([&] { TulisRating(k, isi); });
        if (selesai)
            selesai(galat);
        return;
    }
    {
        const QMutexLocker l(&antrean().kunci);
        ++antrean().berjalan;
    }
    penulis().start([buka = std::move(buka), isi = std::move(isi), selesai = std::move(selesai)] {
        const std::optional<db::DbError> galat = galatDari([&] {
            // Opened, written and closed here.
            const db::KoneksiPtr sendiri = buka();
            TulisRating(*sendiri, isi);
        });
        {
            const QMutexLocker l(&antrean().kunci);
            antrean().siap << [selesai, galat] {
                if (selesai)
                    selesai(galat);
            };
            --antrean().berjalan;
            antrean().berubah.wakeAll();
        }
        // The window's thread runs it from its event loop (unless the program is ending).
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, &antarSelesai, Qt::QueuedConnection);
    });
}

void TungguTulisRating(const std::function<void()>& sela)
{
    {
        QMutexLocker l(&antrean().kunci);
        while (antrean().berjalan > 0) {
            // The window answers between the waits (sela may not reach this lock).
            antrean().berubah.wait(&antrean().kunci, QDeadlineTimer(20));
            if (sela && antrean().berjalan > 0) {
                l.unlock();
                sela();
                l.relock();
            }
        }
    }
    antarSelesai();
}

namespace {

// A row of the ranking list and the units it is ranked by.
struct BarisDaftar {
    QStringList sel;
    double unit;
};

// The list's row of a scratch row's Kode, Nama, Kategori, Rating1 and Rating2 as the table holds them.
BarisDaftar barisDaftar(const QVariant& kode, const QVariant& nama, const QVariant& kategori,
                        const QVariant& rating1, const QVariant& rating2)
{
    const auto angka = [](const QVariant& v) {
        return db::adalahNull(v) ? QString() : teksAngka(Val(v.toString()));
    };
    const auto teks = [](const QVariant& v) { return db::adalahNull(v) ? QString() : v.toString(); };
    return {{QString(), teks(kode), teks(nama), teks(kategori), angka(rating1), angka(rating2)},
            db::adalahNull(rating2) ? 0.0 : Val(rating2.toString())};
}

// Ranked by the units sold as numbers (not as texts), equal ones by code, filtered or not; numbered.
QList<QStringList> urutkanDaftar(QList<BarisDaftar> daftar)
{
    std::stable_sort(daftar.begin(), daftar.end(), [](const BarisDaftar& a, const BarisDaftar& b) {
        if (a.unit != b.unit)
            return a.unit > b.unit;
        const int c = a.sel[1].compare(b.sel[1], Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a.sel[1] < b.sel[1];
    });
    QList<QStringList> hasil;
    hasil.reserve(daftar.size());
    for (int i = 0; i < daftar.size(); ++i) {
        daftar[i].sel[0] = QString::number(i + 1);
        hasil << std::move(daftar[i].sel);
    }
    return hasil;
}

} // namespace

KondisiQuery SaringanRating(const QString& kategori, const QString& suplier)
{
    KondisiQuery q;
    KondisiTeks(QStringLiteral("SuplierKode"), suplier, q.sql, q.param);
    KondisiTeks(QStringLiteral("Kategori"), kategori, q.sql, q.param);
    return q;
}

QList<QStringList> BacaDaftarRating(db::Koneksi& k, const QString& kategori, const QString& suplier)
{
    TungguTulisRating();
    const KondisiQuery saring = SaringanRating(kategori, suplier);
    const db::Rows rows = k.query(
        QStringLiteral("SELECT Kode, Nama, Kategori, Rating1, Rating2 FROM RatingBarang_Temp WHERE 1 = 1") +
            saring.sql,
        saring.param);
    QList<BarisDaftar> daftar;
    daftar.reserve(rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        const db::SelBaris s = rows.mentah(i);
        daftar << barisDaftar(s.at(0), s.at(1), s.at(2), s.at(3), s.at(4));
    }
    return urutkanDaftar(std::move(daftar));
}

namespace {

// The ranking of a build's rows: the positions ordered as urutkanDaftar orders the rows they make,
// each row's cells made when it is shown or printed.
class DaftarRatingMalas final : public SumberBaris {
public:
    explicit DaftarRatingMalas(const IsiRating& isi) : isi_(isi)
    {
        const QList<int>& pilih = isi.urutKode.value();
        struct Kunci {
            int posisi;
            double unit;
            QString kode;
        };
        std::vector<Kunci> kunci;
        kunci.reserve(size_t(pilih.size()));
        for (const int i : pilih) {
            // Rating2 is never NULL here, nor the code (urutKode has none).
            kunci.push_back({i, Val(isi.sel(i, 6).toString()), isi.sel(i, 0).toString()});
        }
        // As urutkanDaftar: the units descending, then the code without and with regard to case (a
        // total order over distinct codes, so the rows' first order does not matter).
        std::sort(kunci.begin(), kunci.end(), [](const Kunci& a, const Kunci& b) {
            if (a.unit != b.unit)
                return a.unit > b.unit;
            const int c = a.kode.compare(b.kode, Qt::CaseInsensitive);
            return c != 0 ? c < 0 : a.kode < b.kode;
        });
        urut_.reserve(qsizetype(kunci.size()));
        for (const Kunci& k : kunci)
            urut_ << k.posisi;
    }
    int jumlah() const override { return int(urut_.size()); }
    QStringList baris(int i) const override
    {
        const int r = urut_[i];
        QStringList sel =
            barisDaftar(isi_.sel(r, 0), isi_.sel(r, 1), isi_.sel(r, 2), isi_.sel(r, 5), isi_.sel(r, 6)).sel;
        sel[0] = QString::number(i + 1);
        return sel;
    }

private:
    IsiRating isi_;
    QList<int> urut_;
};

} // namespace

std::shared_ptr<const SumberBaris> DaftarRatingMalasDari(const IsiRating& isi)
{
    return std::make_shared<DaftarRatingMalas>(isi);
}

QList<QStringList> DaftarRatingDari(const IsiRating& isi)
{
    const DaftarRatingMalas daftar(isi);
    QList<QStringList> hasil;
    hasil.reserve(daftar.jumlah());
    for (int i = 0; i < daftar.jumlah(); ++i)
        hasil << daftar.baris(i);
    return hasil;
}

} // namespace wp
