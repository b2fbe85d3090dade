// A result read row after row without holding it: for the lists of a year of rows, which keep their
// own compact copy and make their cells only when they are shown.
#pragma once

#include "platform/db/Koneksi.h"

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
    QDateTime waktu;
    const QVariant* varian = nullptr;
};

using PenerimaKepala = std::function<void(const KepalaPtr&)>;
using PenerimaBaris = std::function<void(const SelAlir*)>;
// Called about every 20 ms while the server is still working out the result, before its first row
// (a read-only cursor is filled whole before it opens): the window answers meanwhile. It may use the
// connection; the pending statement is then finished first.
using SelaTunggu = std::function<void()>;

// The result of sql: kepala gets the columns once, before any row, then baris gets each row's cells
// (as many as the columns). The receivers may not use the connection. On the desktop file the rows
// come straight from the engine's buffers, costing only what the receiver keeps; on the server from a
// cursor's fetch buffers, a batch of rows at a time. Failures are thrown as by query(), also one in
// the middle of the rows (the connection stays usable). sela, when given, is called while the server
// works before the first row; on the file the engine's first step gives no such moment.
void telusuri(Koneksi& k, const QString& sql, const QVariantList& params, const PenerimaKepala& kepala,
              const PenerimaBaris& baris, const SelaTunggu& sela = {});

// The same for a result of a bounded size read at once: on the server the client library takes the
// result whole and the rows are handed over from its buffers (no cursor for the server to fill, no
// QVariant per cell); on the file it is telusuri.
void telusuriTampung(Koneksi& k, const QString& sql, const QVariantList& params, const PenerimaKepala& kepala,
                     const PenerimaBaris& baris);

} // namespace wp::db
