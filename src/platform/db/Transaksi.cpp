// Nesting-aware transaction guard: only the outermost guard talks to the engine. And the posting
// loop around it: retries on a deadlock, and the posting mark that decides a commit whose answer was
// lost.
#include "platform/db/Koneksi.h"

#include <QDateTime>
#include <QHash>
#include <QMutex>
#include <QUuid>

#include <chrono>
#include <optional>
#include <thread>

namespace wp::db {

Transaksi::Transaksi(Koneksi& k) : k_(k)
{
    if (k_.kedalaman_ == 0) {
        k_.mulai();
        k_.hanyaBatal_ = false;
    }
    ++k_.kedalaman_;
}

Transaksi::~Transaksi()
{
    if (selesai_)
        return;
    if (k_.kedalaman_ > 1) {
        // An inner part gave up: the posting as a whole must not be committed by the outer guard.
        --k_.kedalaman_;
        k_.hanyaBatal_ = true;
        return;
    }
    k_.kedalaman_ = 0;
    k_.hanyaBatal_ = false;
    try {
        k_.batal();
    } catch (...) {
        // A rollback that fails (connection lost) leaves nothing to undo on our side.
    }
}

void Transaksi::commit()
{
    if (selesai_)
        throw DbError(JenisGalat::Lain, 0, QStringLiteral("Transaksi sudah selesai"));
    selesai_ = true;
    if (k_.kedalaman_ > 1) {
        --k_.kedalaman_;
        return;
    }
    k_.kedalaman_ = 0;
    if (k_.hanyaBatal_) {
        k_.hanyaBatal_ = false;
        try {
            k_.batal();
        } catch (...) {
        }
        throw DbError(JenisGalat::Lain, 0,
                      QStringLiteral("Transaksi dibatalkan karena sebagian prosesnya gagal"));
    }
    try {
        k_.simpan();
    } catch (...) {
        try {
            k_.batal();
        } catch (...) {
        }
        throw;
    }
}

QString sidikEntri(const QStringList& bagian)
{
    return bagian.join(QChar(0x1f));
}

namespace {

// Marks older than this are dropped: a lost commit is decided within the program run that saw it.
constexpr int kHariSimpanTanda = 7;

// Entries whose commit lost its answer and could not be looked for: sidik -> the posting's mark.
QMutex kunciBelumPasti;
QHash<QString, QString> belumPasti;

std::optional<QString> ambilBelumPasti(const QString& sidik)
{
    QMutexLocker l(&kunciBelumPasti);
    const auto it = belumPasti.constFind(sidik);
    if (it == belumPasti.cend())
        return std::nullopt;
    return *it;
}

void aturBelumPasti(const QString& sidik, const std::optional<QString>& tanda)
{
    QMutexLocker l(&kunciBelumPasti);
    if (tanda)
        belumPasti.insert(sidik, *tanda);
    else
        belumPasti.remove(sidik);
}

// The time first, so that old marks go by a range of the key.
QString awalanTanda(const QDateTime& saat)
{
    return saat.toUTC().toString(QStringLiteral("yyyyMMddHHmmss"));
}

QString tandaBaru()
{
    return awalanTanda(QDateTime::currentDateTimeUtc()) + QLatin1Char('-') +
           QUuid::createUuid().toString(QUuid::Id128);
}

// The result stored with the mark, or nullopt when no such mark is stored. On the server the mark
// is read under lock, so a commit the server is still finishing is waited for rather than missed.
// Only the lost commit itself holds that lock (no other posting knows the mark): a lock wait that
// gives up means the commit is not finished yet, so the look-up waits again instead of reporting a
// stored posting as failed.
std::optional<QString> cariTanda(Koneksi& k, const QString& tanda, int percobaan)
{
    for (int ke = 1;; ++ke) {
        try {
            Transaksi t(k);
            const Rows r = k.query(QStringLiteral("SELECT Hasil FROM ") + tabelTandaPosting() +
                                       QStringLiteral(" WHERE Token = ?") + k.kunciBaris(),
                                   {tanda});
            t.commit();
            if (r.empty())
                return std::nullopt;
            return r.at(0).teks(QStringLiteral("Hasil"));
        } catch (const DbError& e) {
            if (e.jenis() != JenisGalat::Sibuk || ke >= percobaan)
                throw;
        }
    }
}

bool sambungUlangDiam(Koneksi& k)
{
    try {
        return k.sambungUlang();
    } catch (const DbError&) {
        return false;
    }
}

} // namespace

bool postingBelumPasti(const QString& sidik)
{
    return ambilBelumPasti(sidik).has_value();
}

bool buatTabelTandaPosting(Koneksi& k)
{
    try {
        k.query(QStringLiteral("SELECT Token FROM ") + tabelTandaPosting() + QStringLiteral(" LIMIT 0"));
        return false;
    } catch (const DbError& e) {
        if (e.jenis() != JenisGalat::TidakAdaTabelKolom)
            throw;
    }
    const bool server = k.dialek() == Dialek::MariaDb;
    // On the server with the texts' collation, like every other table of the database. On the file
    // the mark is kept in its key's tree alone: one page a posting instead of a table's and its key's
    // (a file made before keeps its two; both are read and written alike).
    const QString kolasi = server ? kolasiTeks(k) : QString();
    k.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS ") + tabelTandaPosting() +
              (server ? QStringLiteral(" (Token VARCHAR(64) NOT NULL PRIMARY KEY, Hasil LONGTEXT) "
                                       "ENGINE=InnoDB DEFAULT CHARSET=utf8mb4") +
                            (kolasi.isEmpty() ? QString() : QStringLiteral(" COLLATE=") + kolasi)
                      : QStringLiteral(" (Token TEXT NOT NULL PRIMARY KEY, Hasil TEXT) WITHOUT ROWID")));
    return true;
}

// Outside any transaction: a table made on the server ends the open transaction. The schema makes
// the table; a database from before it is given one here, where the account may. Marks of past days
// are dropped here, once per connection, by a range of their key.
void Transaksi::siapkanTanda(Koneksi& k)
{
    if (k.tandaSiap_)
        return;
    buatTabelTandaPosting(k);
    k.execute(QStringLiteral("DELETE FROM ") + tabelTandaPosting() + QStringLiteral(" WHERE Token < ?"),
              {awalanTanda(QDateTime::currentDateTimeUtc().addDays(-kHariSimpanTanda))});
    k.tandaSiap_ = true;
}

QString Transaksi::jalankan(Koneksi& k, const QString& sidik, const std::function<QString()>& body,
                            int percobaan)
{
    if (k.kedalaman_ > 0) {
        // Part of an outer posting: its transaction, retries and mark are the outer one's.
        Transaksi t(k);
        QString hasil = body();
        t.commit();
        return hasil;
    }
    // A link lost before (a failed reconnect) is tried again first; failing, the save fails.
    if (!k.isOpen())
        k.sambungUlang();
    if (!sidik.isEmpty()) {
        if (const std::optional<QString> lalu = ambilBelumPasti(sidik)) {
            // A failed look leaves the question open and reaches the caller.
            const std::optional<QString> hasil = cariTanda(k, *lalu, percobaan);
            aturBelumPasti(sidik, std::nullopt);
            if (hasil)
                return *hasil;
        }
    }
    const QString tanda = tandaBaru();
    bool putusSebelumCommit = false;
    for (int ke = 1;; ++ke) {
        bool commitDikirim = false;
        try {
            siapkanTanda(k);
            Transaksi t(k);
            const QString hasil = body();
            k.execute(QStringLiteral("INSERT INTO ") + tabelTandaPosting() +
                          QStringLiteral(" (Token, Hasil) VALUES (?, ?)"),
                      {tanda, hasil});
            commitDikirim = true;
            t.commit();
            return hasil;
        } catch (const DbError& e) {
            if (e.jenis() == JenisGalat::KoneksiPutus) {
                // Reconnect, so that the next try reaches the database.
                const bool tersambung = sambungUlangDiam(k);
                if (!commitDikirim) {
                    // The commit was never sent: the server rolled the posting back, so it is posted
                    // again at once on the new session (once: a link that keeps dropping fails).
                    if (!tersambung || putusSebelumCommit)
                        throw;
                    putusSebelumCommit = true;
                    continue;
                }
                std::optional<QString> hasil;
                if (tersambung) {
                    try {
                        hasil = cariTanda(k, tanda, percobaan);
                    } catch (const DbError&) {
                    }
                }
                if (hasil)
                    return *hasil;
                // Not stored, or not known: the next save of the same entry looks again first, so
                // that a commit decided later is never posted a second time.
                if (!sidik.isEmpty())
                    aturBelumPasti(sidik, tanda);
                throw;
            }
            if (e.jenis() != JenisGalat::Sibuk || ke >= percobaan)
                throw;
            std::this_thread::sleep_for(std::chrono::milliseconds(20 * ke * ke));
        }
    }
}

}  // namespace wp::db
