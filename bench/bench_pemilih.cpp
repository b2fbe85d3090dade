// What a cashier waits for when the item picker opens over a large catalogue: 100,000 items (the
// bench's 20,000 and four copies of them, removed again at the end), the cashier's picker
// (CcJualBarang) opened with every item as the cashier's Enter on a name opens it, and a name search in
// it ("kopi"). Each figure gives the time from the opening or the search to the first rows painted on
// the list (awal) and to the last row in (akhir), the longest gap between the answers of a probe timer
// of 20 ms until the last row (tunggu), each as min/median/max over the iterations, and the heap and the
// resident memory above the idle program with the picker open, after its first opening and after a
// second (the first closed by then), and after the last of the timed ones (N). Beside it the bare
// engine reads the same rows with the same statement (bare). Before timing, every row's cells are checked
// against the whole read's.
#include "JendelaBench.h"
#include "TokoBench.h"

#include "platform/ui/DaftarLaporan.h"
#include "masterdata/CariMaster.h"
#include "sales/CcJualBarang.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QTimer>

#include <unistd.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using namespace wpbench;

const QString kKolom = QStringLiteral("Kode, Nama, Kategori, HargaJual, HargaJual2, Jumlah");

// The resident memory of the program, MB: what a second process sees it hold.
double rssMb()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> isi = f.readAll().split(' ');
    return isi.size() > 1 ? double(isi[1].toLongLong()) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0)
                          : 0;
}

// One opening or search as the screen shows it: from the call to the first paint of the list with
// rows in it, and to the last row in; the probe's longest gap meanwhile.
struct Tampil {
    double awal = 0, akhir = 0, tunggu = 0;
};

class PenjagaLukis : public QObject {
public:
    PenjagaLukis(std::function<void()> f) : f_(std::move(f)) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            f_();
        return false;
    }

private:
    std::function<void()> f_;
};

// mulai opens the picker (or searches in it) and returns it; the loop runs until its whole list is in.
Tampil ukurTampil(const std::function<CcJualBarang*()>& mulai)
{
    qint64 awal = -1;
    CcJualBarang* p = nullptr;
    const Probe probe;
    PenjagaLukis lukis([&] {
        if (awal < 0 && p && p->LV1->topLevelItemCount() > 0)
            awal = probe.ms();
    });
    p = mulai();
    p->LV1->viewport()->installEventFilter(&lukis);
    if (p->sedangMembaca()) {
        QEventLoop loop;
        QObject::connect(p, &PemilihJual::daftarTampil, &loop, [&loop](bool lengkap) {
            if (lengkap)
                loop.quit();
        });
        loop.exec();
    }
    // The last rows' paint, when the list has rows at all.
    QCoreApplication::processEvents();
    Tampil u;
    u.akhir = double(probe.ms());
    u.tunggu = probe.tungguMs();
    u.awal = awal >= 0 ? double(awal) : u.akhir;
    p->LV1->viewport()->removeEventFilter(&lukis);
    return u;
}

CcJualBarang* bukaPemilih()
{
    auto* p = new CcJualBarang;
    p->show();
    return p;
}

void tutup(CcJualBarang* p)
{
    delete p;
    QCoreApplication::processEvents();
}

// Every row's cells against the whole read's; throws on a difference.
void periksa(Toko& t, const CcJualBarang& p, const QString& sql, const QVariantList& param)
{
    const db::Rows r = t.k->query(sql, param);
    if (r.size() != p.LV1->topLevelItemCount())
        throw std::runtime_error("jumlah baris pemilih berbeda");
    for (int i = 0; i < r.size(); ++i) {
        const QStringList sel = selBarangPemilih(r.at(i));
        if (p.LV1->teks(i, 0) != QString::number(i + 1))
            throw std::runtime_error("nomor baris pemilih berbeda");
        for (int c = 0; c < sel.size(); ++c)
            if (p.LV1->teks(i, c + 1) != sel[c])
                throw std::runtime_error("sel pemilih berbeda");
    }
}

void isiRingkas(benchmark::State& st, const char* nama, std::vector<double> v)
{
    if (v.empty())
        return;
    std::sort(v.begin(), v.end());
    st.counters[std::string(nama) + "_min"] = v.front();
    st.counters[std::string(nama) + "_med"] = v[v.size() / 2];
    st.counters[std::string(nama) + "_max"] = v.back();
}

// cari empty: the opening with every item; else the search for it in the open picker.
void figurPemilih(benchmark::State& st, const QString& jenis, const QString& cari)
{
    Toko& t = toko(jenis, 20000);
    const KoneksiProgram program(t);
    const BarisFigur bersih(t, QStringLiteral("MASTERBARANG"), QStringLiteral("Kode"), QStringLiteral("LX"));
    tambahBarang(t, 5);
    QueryCari q{QStringLiteral("SELECT %1 FROM MASTERBARANG").arg(kKolom), {}};
    if (!cari.isEmpty())
        q = queryCariGabungan(*t.k, QStringLiteral("MASTERBARANG"),
                              {QStringLiteral("Kode"), QStringLiteral("Nama"), QStringLiteral("Kategori")},
                              cari, kKolom);
    const auto langkah = [&](CcJualBarang*& p) {
        return [&] {
            if (cari.isEmpty())
                return p = bukaPemilih();
            p->TxtCari->setText(cari);
            p->LakukanPencarian();
            return p;
        };
    };

    // The memory: the first opening (or search), closed, then the second, against the idle program.
    CcJualBarang* p = nullptr;
    const double heapDiam = heapMb(), rssDiam = rssMb();
    if (!cari.isEmpty()) {
        p = bukaPemilih();
        p->tungguDaftar();
    }
    ukurTampil(langkah(p));
    const double heap1 = heapMb() - heapDiam, rss1 = rssMb() - rssDiam;
    try {
        periksa(t, *p, q.sql, q.param);
    } catch (const std::exception& e) {
        tutup(p);
        st.SkipWithError(e.what());
        return;
    }
    tutup(p);
    p = nullptr;
    if (!cari.isEmpty()) {
        p = bukaPemilih();
        p->tungguDaftar();
    }
    ukurTampil(langkah(p));
    const double heap2 = heapMb() - heapDiam, rss2 = rssMb() - rssDiam;
    const int baris = p->LV1->topLevelItemCount();

    std::vector<double> awal, akhir, tunggu, bare;
    const Teks param = teksParam(q.param);
    for (auto _ : st) {
        if (cari.isEmpty()) {
            tutup(p);
            p = nullptr;
        }
        const Tampil u = ukurTampil(langkah(p));
        st.SetIterationTime(u.awal / 1000.0);
        awal.push_back(u.awal);
        akhir.push_back(u.akhir);
        tunggu.push_back(u.tunggu);
        QElapsedTimer jam;
        jam.start();
        Hasil h;
        t.bare->jalankan(s(q.sql), param, &h);
        bare.push_back(double(jam.nsecsElapsed()) / 1e6);
        if (int(h.size()) != baris)
            throw std::runtime_error("baris bare berbeda");
    }
    const double heapAkhir = heapMb() - heapDiam, rssAkhir = rssMb() - rssDiam;
    tutup(p);
    isiRingkas(st, "awal_ms", awal);
    isiRingkas(st, "akhir_ms", akhir);
    isiRingkas(st, "tunggu_ms", tunggu);
    isiRingkas(st, "bare_ms", bare);
    st.counters["baris"] = baris;
    st.counters["heap1_mb"] = heap1;
    st.counters["heap2_mb"] = heap2;
    st.counters["rss1_mb"] = rss1;
    st.counters["rss2_mb"] = rss2;
    // After every timed opening or search as well: the picker still holds no more than the first time.
    st.counters["heapN_mb"] = heapAkhir;
    st.counters["rssN_mb"] = rssAkhir;
}

void daftarFigurPemilih(const std::vector<QString>& jenis)
{
    for (const QString& j : jenis)
        for (const QString& cari : {QString(), QStringLiteral("kopi")}) {
            const std::string n = std::string("p_barang/") + j.toStdString() + "/100000" +
                                  (cari.isEmpty() ? std::string("/buka") : "/cari_" + cari.toStdString());
            benchmark::RegisterBenchmark(n.c_str(),
                                         [j, cari](benchmark::State& st) { figurPemilih(st, j, cari); })
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond)
                ->Iterations(9);
        }
}

} // namespace

DAFTAR_BENCH(daftarFigurPemilih);
