// Materialised result rows: columns found by name without regard to case, NULL kept apart from "".
#include "platform/db/Koneksi.h"
#include "platform/db/TeksWaktu.h"
#include "platform/db/Telusuri.h"
#include "platform/db/mariadb/KoneksiMariaDb.h"
#include "platform/db/sqlite/KoneksiSqlite.h"

#include <QMutex>
#include <QMutexLocker>
#include <QThreadPool>
#include <QWaitCondition>

#include <algorithm>
#include <optional>

namespace wp::db {

namespace {
// Kept apart from the date-time text, which detail::teksWaktu makes; this pattern serves cells
// that hold a plain QDate.
const QString formatTanggal = QStringLiteral("yyyy-MM-dd");
} // namespace

// Builds the lookup from lower-cased name to column position. When a join returns two columns of
// one name, as in id, nama, id, the first keeps the name (position 0) and the later one is reached
// by number only.
KepalaRows::KepalaRows(QStringList nama) : kolom(std::move(nama))
{
    for (int i = 0; i < kolom.size(); ++i) {
        const QString kunci = kolom[i].toLower();
        if (!index.contains(kunci))
            index.insert(kunci, i);
    }
}

Rows::Rows(QStringList kolom, std::vector<QVariantList> data)
{
    // Counted before the names are moved into the header, as kolom may not be relied on after
    // that.
    const int n = static_cast<int>(kolom.size());
    kepala_ = std::make_shared<const KepalaRows>(std::move(kolom));
    lebar_ = n;
    if (n > 0) {
        baris_ = static_cast<int>(data.size());
        sel_.reserve(static_cast<qsizetype>(baris_) * n);
        // Lays the rows end to end, so cell (r, c) sits at r * n + c. A row shorter than the
        // header is filled up with null values and extra values are dropped; otherwise one uneven
        // row would shift every row after it.
        for (const QVariantList& b : data)
            for (int i = 0; i < n; ++i)
                sel_ << (i < b.size() ? b[i] : QVariant());
    }
}

Rows Rows::dariSel(QStringList kolom, QVariantList sel)
{
    return dariSel(std::make_shared<const KepalaRows>(std::move(kolom)), std::move(sel));
}

Rows Rows::dariSel(KepalaPtr kepala, QVariantList sel)
{
    Rows r;
    r.kepala_ = std::move(kepala);
    r.sel_ = std::move(sel);
    r.lebar_ = r.kepala_ ? static_cast<int>(r.kepala_->kolom.size()) : 0;
    // The number of rows follows from the number of cells, so sel must hold whole rows: 12 cells
    // under 4 columns are 3 rows. A missing or empty header gives no rows, which also keeps the
    // division from meeting zero.
    r.baris_ = r.lebar_ == 0 ? 0 : static_cast<int>(r.sel_.size() / r.lebar_);
    return r;
}

const QStringList& Rows::kolom() const
{
    // A static list, because the function returns a reference and a result without a header has no
    // list of its own to refer to.
    static const QStringList kosong;
    return kepala_ ? kepala_->kolom : kosong;
}

int Rows::indexKolom(const QString& nama) const
{
    // Lower-cased like the keys KepalaRows made; -1 stands for an unknown name and for a result
    // without a header.
    return kepala_ ? kepala_->index.value(nama.toLower(), -1) : -1;
}

QVariant Baris::nilai(const QString& kolom) const
{
    // An unknown name must stop here with an error: -1 would otherwise be used as a cell position.
    const int i = rows_->indexKolom(kolom);
    if (i < 0)
        throw DbError(JenisGalat::TidakAdaTabelKolom, 0, QStringLiteral("Kolom tidak ada: ") + kolom);
    return rows_->mentah(index_)[i];
}

QVariant Baris::nilai(int kolom) const
{
    const SelBaris baris = rows_->mentah(index_);
    // Checked against the row's own width, so a wrong number is reported in the same way as a
    // wrong name.
    if (kolom < 0 || kolom >= baris.size())
        throw DbError(JenisGalat::TidakAdaTabelKolom, 0,
                      QStringLiteral("Kolom tidak ada: ") + QString::number(kolom));
    return baris[kolom];
}

bool Baris::ada(const QString& kolom) const
{
    return rows_->indexKolom(kolom) >= 0;
}

namespace {

// NULL becomes a null QString, which still compares equal to an empty one; a caller who must tell
// them apart asks isNull().
QString teksSel(const QVariant& v)
{
    if (adalahNull(v))
        return QString();
    // Both engines hand date-times back as QDateTime; their text is the stored form, not ISO's "T".
    if (v.typeId() == QMetaType::QDateTime)
        return QString::fromLatin1(detail::teksWaktu(v.toDateTime()));
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(formatTanggal);
    return v.toString();
}

// Brings every stored form to one wall-clock value made from the date and time fields. NULL,
// unreadable text and other types give an invalid QDateTime instead of an error.
QDateTime waktuSel(const QVariant& v)
{
    if (adalahNull(v))
        return QDateTime();
    switch (v.typeId()) {
    case QMetaType::QDateTime: {
        const QDateTime w = v.toDateTime();
        return w.isValid() ? detail::waktuDinding(w.date(), w.time()) : QDateTime();
    }
    // A date without a time counts as midnight at its start.
    case QMetaType::QDate:
        return detail::waktuDinding(v.toDate(), QTime(0, 0));
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        const QString s = v.toString().trimmed();
        const QDateTime w = detail::bacaWaktu(s);
        if (w.isValid())
            return w;
        // Tried only when the stored form did not match. Only the date and clock fields of the
        // result are used, so an offset in the text does not move the hour: 10:00+07:00 stays
        // 10:00.
        const QDateTime iso = QDateTime::fromString(s, Qt::ISODate);
        return iso.isValid() ? detail::waktuDinding(iso.date(), iso.time()) : QDateTime();
    }
    default:
        return QDateTime();
    }
}

} // namespace

QString teksNilai(const QVariant& v)
{
    return teksSel(v);
}

QDateTime waktuNilai(const QVariant& v)
{
    return waktuSel(v);
}

namespace {

// On the file: the query runs on a thread of the shared pool on a connection of its own, beside the
// streamed read, which the engine would otherwise hold up for as long as the query takes. Its answer
// is of the committed rows, as the read's outside a transaction is.
class TanyaSampingFile final : public TanyaSamping {
public:
    TanyaSampingFile(std::function<KoneksiPtr()> buka, const QString& sql, const QVariantList& params)
        : s_(std::make_shared<Keadaan>())
    {
        // The task holds its own copies of the state, the text and the values, so this object may
        // be destroyed before the query ends without leaving the thread a dangling reference.
        QThreadPool::globalInstance()->start([s = s_, buka = std::move(buka), sql, params] {
            std::optional<Rows> hasil;
            std::optional<DbError> galat;
            // The error is stored and thrown again by hasil() in the thread that asks, since an
            // exception must not leave a pool task.
            try {
                hasil = buka()->query(sql, params);
            } catch (const DbError& e) {
                galat = e;
            } catch (const std::exception& e) {
                galat = DbError(JenisGalat::Lain, 0, QString::fromUtf8(e.what()));
            }
            // Locked only to hand over the answer; the query itself runs unlocked, so siap() is
            // not held up by it. The flag and the answer change under one lock, so whoever sees
            // siap also sees the result or the error.
            const QMutexLocker l(&s->kunci);
            s->hasil = std::move(hasil);
            s->galat = std::move(galat);
            s->siap = true;
            s->datang.wakeAll();
        });
    }
    bool siap() override
    {
        const QMutexLocker l(&s_->kunci);
        return s_->siap;
    }
    Rows hasil() override
    {
        QMutexLocker l(&s_->kunci);
        // Asked again after each wake, as a wait may end without the answer being there.
        while (!s_->siap)
            s_->datang.wait(&s_->kunci);
        if (s_->galat)
            throw *s_->galat;
        // Returns a copy and leaves the answer in place, so hasil() may be called more than once;
        // a failed query throws at each call.
        return *s_->hasil;
    }

private:
    struct Keadaan {
        QMutex kunci;
        QWaitCondition datang;
        bool siap = false;
        std::optional<Rows> hasil;
        std::optional<DbError> galat;
    };
    std::shared_ptr<Keadaan> s_; // the pool's thread holds it until its answer is in
};

} // namespace

// Returns null where no side query can be started, so the caller has to check before using it.
std::unique_ptr<TanyaSamping> tanyaSamping(Koneksi& k, const QString& sql, const QVariantList& params)
{
    if (auto* server = dynamic_cast<KoneksiMariaDb*>(&k))
        return server->tanyaSamping(sql, params);
    // Only outside a transaction: a second connection would not see the rows this one has written
    // but not yet committed.
    if (k.kedalamanTransaksi() == 0 && dynamic_cast<KoneksiSqlite*>(&k))
        if (std::function<KoneksiPtr()> buka = k.pembukaSerupa())
            return std::make_unique<TanyaSampingFile>(std::move(buka), sql, params);
    return nullptr;
}

// The time limit and the sela callback reach the MariaDB connection only; on another engine the
// query runs to its end without them.
Rows bacaBerbatas(Koneksi& k, const QString& sql, const QVariantList& params, int batasMs,
                  const std::function<void()>& sela)
{
    if (auto* server = dynamic_cast<KoneksiMariaDb*>(&k))
        return server->bacaBerbatas(sql, params, batasMs, sela);
    return k.query(sql, params);
}

// True when the asked days cover at least half of the days between the table's first and last
// date. With rows from 1 January to 31 December 2023 (365 days), July to December is 184 days and
// 368 >= 365 holds; August to December is 153 days and 306 does not reach it.
bool rentangLebar(Koneksi& k, const QString& tabel, const QString& kolom, const QDate& mulai,
                  const QDate& akhir)
{
    if (!mulai.isValid() || !akhir.isValid())
        return false;
    // Each end alone, so that the engine reads it from the index (MIN and MAX together scan the table).
    // The names are the caller's constants.
    Rows r;
    try {
        r = k.query(
            QStringLiteral("SELECT (SELECT MIN(%1) FROM %2) AS awal, (SELECT MAX(%1) FROM %2) AS akhir")
                .arg(kolom, tabel));
    } catch (const DbError&) {
        return false; // the read itself then says what failed
    }
    if (r.empty())
        return false;
    const QDate awal = waktuNilai(r.at(0).nilai(0)).date(), ujung = waktuNilai(r.at(0).nilai(1)).date();
    // An empty table gives NULL for both ends, which arrive here as invalid dates.
    if (!awal.isValid() || !ujung.isValid())
        return false;
    const qint64 hari = awal.daysTo(ujung) + 1;
    // The asked range cut to the table's own, both ends counted. Where they do not meet the result
    // is zero or negative, while hari is at least 1, so the answer is false.
    const qint64 kena = std::max(mulai, awal).daysTo(std::min(akhir, ujung)) + 1;
    return 2 * kena >= hari;
}

QString dariRentang(Koneksi& k, const QString& tabel, const QString& kolom, const QDate& mulai,
                    const QDate& akhir)
{
    // The dialect is tested first, so other engines are spared the extra query and never receive
    // NOT INDEXED, which is SQLite's own syntax. For a wide range, reading the table straight
    // through avoids a jump from index to row for each match.
    return k.dialek() == Dialek::Sqlite && rentangLebar(k, tabel, kolom, mulai, akhir)
               ? tabel + QStringLiteral(" NOT INDEXED")
               : tabel;
}

void telusuriTampung(Koneksi& k, const QString& sql, const QVariantList& params, const PenerimaKepala& kepala,
                     const PenerimaBaris& baris)
{
    if (auto* server = dynamic_cast<KoneksiMariaDb*>(&k)) {
        server->telusuri(sql, params, kepala, baris, {}, false);
        return;
    }
    telusuri(k, sql, params, kepala, baris);
}

// Hands the rows to baris one at a time, after kepala has received the header. The two known
// drivers stream for themselves; another connection has its whole result read first and then
// replayed in the same form.
void telusuri(Koneksi& k, const QString& sql, const QVariantList& params, const PenerimaKepala& kepala,
              const PenerimaBaris& baris, const SelaTunggu& sela)
{
    if (auto* file = dynamic_cast<KoneksiSqlite*>(&k)) {
        file->telusuri(sql, params, kepala, baris);
        return;
    }
    if (auto* server = dynamic_cast<KoneksiMariaDb*>(&k)) {
        server->telusuri(sql, params, kepala, baris, sela);
        return;
    }
    const Rows r = k.query(sql, params);
    kepala(std::make_shared<const KepalaRows>(r.kolom()));
    // One array of cells serves all rows, so a receiver must copy what it wants to keep before it
    // returns.
    std::vector<SelAlir> sel(static_cast<size_t>(r.kolom().size()));
    for (int i = 0; i < r.size(); ++i) {
        const SelBaris m = r.mentah(i);
        for (int c = 0; c < m.size(); ++c) {
            SelAlir& s = sel[static_cast<size_t>(c)];
            const QVariant& v = m[c];
            // Cleared first, because the cell still holds the previous row's value and a NULL
            // skips the rest of the loop.
            s = SelAlir();
            if (adalahNull(v))
                continue;
            switch (v.typeId()) {
            case QMetaType::LongLong:
                s.jenis = SelAlir::Jenis::Bulat;
                s.bulat = v.toLongLong();
                break;
            case QMetaType::Double:
                s.jenis = SelAlir::Jenis::Pecahan;
                s.pecahan = v.toDouble();
                break;
            case QMetaType::QDateTime:
                s.aturWaktu(v.toDateTime());
                break;
            default:
                s.jenis = SelAlir::Jenis::Varian;
                // Points into r, which stays alive and unchanged until the last row has been
                // delivered.
                s.varian = &v;
                break;
            }
        }
        baris(sel.data());
    }
}

QString Baris::teks(const QString& kolom) const
{
    return teksSel(nilai(kolom));
}

QString Baris::teks(int kolom) const
{
    return teksSel(nilai(kolom));
}

QDateTime Baris::waktuTersimpan(const QString& kolom) const
{
    return waktuSel(nilai(kolom));
}

QDateTime Baris::waktuTersimpan(int kolom) const
{
    return waktuSel(nilai(kolom));
}

// Takes the stored date and clock fields as local time without converting: a stored 09:00 is 09:00
// in the machine's zone. waktuTersimpan gives the value before this step.
QDateTime Baris::waktu(const QString& kolom) const
{
    const QDateTime w = waktuSel(nilai(kolom));
    if (!w.isValid())
        return QDateTime();
    const QDateTime lokal(w.date(), w.time());
    return lokal.isValid() ? lokal : QDateTime();
}

} // namespace wp::db
