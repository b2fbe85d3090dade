// What the window figures share (bench_responsif, bench_daftar, bench_pemilih, bench_register): the heap
// in use, the resident size and its peak, the
// rows a figure adds (items copied, removed at its end), and a table's year copied into the years
// before it for a range three times as long.
#pragma once

#include "TokoBench.h"

#include "platform/convert/Konversi.h"
#include "platform/system/Sistem.h"

#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalBlocker>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <vector>

#include <malloc.h>

namespace wpbench {

// The heap in use, MB: what a list holds, apart from pages the allocator keeps for later.
inline double heapMb()
{
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

// A size line of /proc/self/status ("VmRSS:", "VmHWM:"), in MB.
inline double ukuranProsesMb(const QByteArray& kunci)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (QByteArray baris = f.readLine(); !baris.isEmpty(); baris = f.readLine())
        if (baris.startsWith(kunci))
            return baris.mid(kunci.size()).trimmed().split(' ').value(0).toDouble() / 1024.0; // kB
    return 0;
}

// The resident size, MB, as the system sees the process from outside (VmRSS): the heap in use plus
// what the allocator keeps, the libraries and the rest.
inline double residentMb()
{
    return ukuranProsesMb("VmRSS:");
}

// The process's peak resident size (VmHWM) since the last reset, in MB; the reset sets it back to what
// is resident now, so that a reload's peak reads apart from the shop's build.
inline void ulangPuncak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

inline double puncakMb()
{
    return ukuranProsesMb("VmHWM:");
}

inline double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// One reload timed while a probe asks the program every 20 ms: its time, and the longest gap between
// the probe's answers (from the start to the first, and from the last to the end, included).
struct UkuranMuat {
    qint64 ms = 0;
    double tungguMs = 0;
};

// The heap above the window before its first reload, after one reload (pertama) and after a second
// (kedua, which must add nothing).
struct HeapMuat {
    double pertama = 0, kedua = 0;
};

inline HeapMuat ukurHeapDuaMuat(const std::function<void()>& muat)
{
    const double diam = heapMb();
    muat();
    const double pertama = heapMb();
    muat();
    return {pertama - diam, heapMb() - diam};
}

// The bare engine's streamed read of a statement, every cell's text copied out, in ms: the reference
// run in turns with a window's reload. A big reference's rows are freed and their pages given back
// after the timing, as the window does after a big list: the program holds nothing of the kind
// between two reloads, and the trim after the window's list would otherwise give back the
// reference's rows too (some 120 MB for a year's movements, a tenth of a second on the window's
// thread) and charge them to the window's longest wait. The reference starts as before: on pages
// given back after a big one, on the pages it left after a short one.
inline double bacaBareMs(Toko& t, const QString& sql, const Teks& param)
{
    QElapsedTimer jam;
    jam.start();
    double ms;
    size_t baris;
    {
        Hasil h;
        t.bare->jalankanAlir(s(sql), param, &h);
        ms = double(jam.nsecsElapsed()) / 1e6;
        baris = h.size();
    }
    if (baris >= size_t(sys::kBarisDaftarBesar))
        sys::kembalikanMemoriBebas();
    return ms;
}

// A window's reload until it is on screen whole: it reads off the window's thread, which answers its
// events (the probe's among them) until then.
template <class Jendela> void muatSampaiTampil(Jendela& w)
{
    w.IsiLV1();
    w.tungguDaftar();
}

// The window's date range set without the reload a date change starts.
template <class Jendela> void aturRentangDiam(Jendela& w, const QDate& mulai, const QDate& akhir)
{
    const QSignalBlocker b1(w.TxtTanggal1), b2(w.TxtTanggal2);
    w.TxtTanggal1->setDate(mulai);
    w.TxtTanggal2->setDate(akhir);
}

// A probe that asks the program every 20 ms from its start: the time since, and the longest gap
// between its answers (from the start to the first, and from the last to now, included).
class Probe {
public:
    Probe()
    {
        probe_.setInterval(20);
        QObject::connect(&probe_, &QTimer::timeout, [this] {
            const qint64 kini = jam_.elapsed();
            tunggu_ = std::max(tunggu_, double(kini - terakhir_));
            terakhir_ = kini;
        });
        probe_.start();
        jam_.start();
    }
    qint64 ms() const { return jam_.elapsed(); }
    double tungguMs() const { return std::max(tunggu_, double(jam_.elapsed() - terakhir_)); }

private:
    QElapsedTimer jam_;
    QTimer probe_;
    qint64 terakhir_ = 0;
    double tunggu_ = 0;
};

inline UkuranMuat ukurDenganProbe(const std::function<void()>& muat)
{
    const Probe probe;
    muat();
    return {probe.ms(), probe.tungguMs()};
}

// Rows written for one figure and deleted at its end (master rows by their code's prefix, dated rows
// by their Faktur's).
class BarisFigur {
public:
    BarisFigur(Toko& t, QString tabel, QString kolomKunci, QString awalan)
        : t_(t), tabel_(std::move(tabel)), kolom_(std::move(kolomKunci)), awalan_(std::move(awalan))
    {
        hapus();
    }
    ~BarisFigur() { hapus(); }
    BarisFigur(const BarisFigur&) = delete;
    BarisFigur& operator=(const BarisFigur&) = delete;

private:
    void hapus()
    {
        t_.k->execute(QStringLiteral("DELETE FROM %1 WHERE %2 LIKE ?").arg(tabel_, kolom_), {awalan_ + "%"});
        rapikanWal(t_);
    }
    Toko& t_;
    QString tabel_, kolom_, awalan_;
};

// The shop's items copied until the table holds kali times as many (the copies' codes begin with
// "LX", for a BarisFigur to remove).
inline void tambahBarang(Toko& t, int kali)
{
    if (kali == 1)
        return;
    db::Transaksi tr(*t.k);
    {
        Sisip s(*t.k, QStringLiteral("MASTERBARANG"),
                {"Kode", "Nama", "Kategori", "Satuan", "HargaBeli", "HargaJual", "HargaJual2", "Qty",
                 "Jumlah", "SuplierKode", "SuplierNama", "StokMin", "Lokasi", "DiskonPersen"});
        for (int salin = 1; salin < kali; ++salin)
            for (const Barang& g : t.barang)
                s.tambah({QStringLiteral("LX%1-").arg(salin) + g.kode,
                          g.nama + QStringLiteral(" L%1").arg(salin), QStringLiteral("UMUM"), g.satuan,
                          convert::teksAngka(g.beli), convert::teksAngka(g.jual),
                          convert::teksAngka(g.jual - 100), QStringLiteral("12"), QStringLiteral("100"),
                          QStringLiteral("SUP001"), QStringLiteral("Suplier Utama"), QStringLiteral("5"),
                          QStringLiteral("RAK 1"), QStringLiteral("0")});
    }
    tr.commit();
    rapikanWal(t);
}

inline constexpr int kGeser = 366; // days between a copy and the year it was copied from

// The year of a table copied into the years before it (each copy kGeser days further back, its
// tanda column marked: Faktur, or a column the figure does not read), for a range three times as
// long; removed when the figure ends.
class TahunSalinan {
public:
    TahunSalinan(Toko& t, const QString& tabel, int salinan, const QString& tanda = QStringLiteral("Faktur"))
        : t_(t), tabel_(tabel), tanda_(tanda)
    {
        if (salinan == 0)
            return;
        const QStringList kolom =
            t.k->query(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(tabel)).kolom();
        for (int i = 1; i <= salinan; ++i) {
            QStringList pilih;
            for (const QString& c : kolom) {
                if (c.compare(QLatin1String("Tanggal"), Qt::CaseInsensitive) == 0)
                    pilih << (t.jenis == QLatin1String("sqlite")
                                  ? QStringLiteral("datetime(Tanggal, '-%1 days')").arg(kGeser * i)
                                  : QStringLiteral("DATE_SUB(Tanggal, INTERVAL %1 DAY)").arg(kGeser * i));
                else if (c.compare(tanda, Qt::CaseInsensitive) == 0)
                    pilih << t.k->gabung({tanda, QStringLiteral("'-L%1'").arg(i)});
                else
                    pilih << c;
            }
            t.k->execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE %4 NOT LIKE '%-L_'")
                             .arg(tabel, kolom.join(QStringLiteral(", ")), pilih.join(QStringLiteral(", ")), tanda));
        }
        ada_ = true;
        rapikanWal(t);
    }
    ~TahunSalinan()
    {
        if (!ada_)
            return;
        t_.k->execute(QStringLiteral("DELETE FROM %1 WHERE %2 LIKE '%-L_'").arg(tabel_, tanda_));
        rapikanWal(t_);
    }
    TahunSalinan(const TahunSalinan&) = delete;
    TahunSalinan& operator=(const TahunSalinan&) = delete;

private:
    Toko& t_;
    QString tabel_, tanda_;
    bool ada_ = false;
};

} // namespace wpbench
