// A result read row after row without holding it: for the lists of a year of rows, which keep their
// own compact copy and make their cells only when they are shown.
#pragma once

#include "platform/db/Koneksi.h"

#include <memory>

namespace wp::db {

// A cell's text as Baris::teks gives it, and its stored wall clock as Baris::waktuTersimpan does.
QString teksNilai(const QVariant& v);
QDateTime waktuNilai(const QVariant& v);

// One cell of a row as a read streams it past, valid during the call only. The value is what query()
// would hold in its QVariant: a text, a whole number, a double, a date-time (zone-free, Qt::UTC),
// bytes, NULL, or any other QVariant the engine made (varian).
struct SelAlir {
    enum class Jenis : quint8 { Null, Teks, Bulat, Pecahan, Waktu, Biner, Varian };
    Jenis jenis = Jenis::Null;
    const char* p = nullptr; // Teks: UTF-8; Biner: the bytes
    int n = 0;
    qint64 bulat = 0;
    double pecahan = 0;
    // Waktu: the stored wall clock as its day (QDate::toJulianDay) and the milliseconds since its
    // midnight, as the compact table keeps it; no QDateTime is made for a cell that is only kept.
    qint64 hari = 0;
    int ms = 0;
    const QVariant* varian = nullptr;

    // Waktu: the date-time query() would hold.
    QDateTime waktu() const
    {
        return QDateTime(QDate::fromJulianDay(hari), QTime::fromMSecsSinceStartOfDay(ms), Qt::UTC);
    }
    // Waktu from a valid date-time's wall clock.
    void aturWaktu(const QDateTime& w)
    {
        jenis = Jenis::Waktu;
        hari = w.date().toJulianDay();
        ms = w.time().msecsSinceStartOfDay();
    }
};

using PenerimaKepala = std::function<void(const KepalaPtr&)>;
using PenerimaBaris = std::function<void(const SelAlir*)>;
// Called about every 20 ms while the server is still working out the result or its next rows: the
// window answers meanwhile. It may use the connection (where the read shares it, the pending
// statement is then finished first).
using SelaTunggu = std::function<void()>;

// The result of sql: kepala gets the columns once, before any row, then baris gets each row's cells
// (as many as the columns). The receivers may not use the connection. On the desktop file the rows
// come straight from the engine's buffers, costing only what the receiver keeps. On the server,
// outside a transaction, they stream as the server makes them on a second session of the same
// parameters (opened at the first such read, closed with the connection), so the first rows come
// before the last is made and the connection itself stays free; within a transaction (its locks and
// snapshot) from a read-only cursor on the connection, which the server fills whole first. Failures
// are thrown as by query(), also one in the middle of the rows (the connection stays usable). sela,
// when given, is called while the server works; on the file the engine's steps give no such moment.
void telusuri(Koneksi& k, const QString& sql, const QVariantList& params, const PenerimaKepala& kepala,
              const PenerimaBaris& baris, const SelaTunggu& sela = {});

// A query sent ahead while a streamed read goes on, its answer polled between the read's rows: the
// totals of a year's list from the engine while its rows stream in.
class TanyaSamping {
public:
    virtual ~TanyaSamping() = default;
    // Whether the answer is in, taking in what the server sent so far without waiting.
    virtual bool siap() = 0;
    // The answer, waited for when it is not in yet; failures thrown as by query().
    virtual Rows hasil() = 0;
};

// sql sent on k at once, outside a transaction: on the server where a streamed read of k would have a
// session of its own, on the file on a connection of its own on another thread; nullptr elsewhere,
// where its wait would hold the read up. Dropped before its answer came, the server's waits for the
// answer first.
std::unique_ptr<TanyaSamping> tanyaSamping(Koneksi& k, const QString& sql, const QVariantList& params);

// A short read a window waits for (an operator's rights at a press): on the server it waits at most
// batasMs for the answer, calling sela between slices of 20 ms so the window keeps drawing; past the
// limit the session is given up and DbError KoneksiPutus "server tidak menjawab ..." is thrown. A
// session lost, ended or given up is opened again off the window's thread, and the read waits for
// that within the same limit, sela going on (an opening still under way is left to the next such
// read). A server that cannot be reached fails as query() does. On the file it is query().
Rows bacaBerbatas(Koneksi& k, const QString& sql, const QVariantList& params, int batasMs,
                  const std::function<void()>& sela = {});

// Whether the range from mulai to akhir covers at least half of the days from the first to the last
// kolom of tabel, an indexed date column: two lookups of the index's ends. False for an empty table,
// an open range, or a failing look (the read itself then says what failed).
bool rentangLebar(Koneksi& k, const QString& tabel, const QString& kolom, const QDate& mulai,
                  const QDate& akhir);

// The FROM of a date range's read of tabel whose kolom has an index: on the file, a range over most of
// the table's days (rentangLebar) reads the table in its own order (NOT INDEXED), which is cheaper
// than a lookup per row through the index; a shorter range, or the server, whose planner weighs the
// range itself, keeps the index.
QString dariRentang(Koneksi& k, const QString& tabel, const QString& kolom, const QDate& mulai,
                    const QDate& akhir);

// The same for a result of a bounded size read at once: on the server the client library takes the
// result whole and the rows are handed over from its buffers (no cursor for the server to fill, no
// QVariant per cell); on the file it is telusuri.
void telusuriTampung(Koneksi& k, const QString& sql, const QVariantList& params, const PenerimaKepala& kepala,
                     const PenerimaBaris& baris);

} // namespace wp::db
