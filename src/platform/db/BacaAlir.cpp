// The streamed read of a year's list.
#include "platform/db/BacaAlir.h"

#include <QElapsedTimer>
#include <QMutexLocker>

namespace wp {

namespace {

// A plain whole number of at most 15 digits in ASCII ("0", no leading zero, optionally after "-"):
// its listed text is itself and Val reads exactly this number.
bool angkaPolosAscii(const char* p, int n, double& nilai)
{
    int i = n > 0 && p[0] == '-' ? 1 : 0;
    if (n - i < 1 || n - i > 15)
        return false;
    if (p[i] == '0') {
        nilai = 0;
        return n == 1;
    }
    qint64 v = 0;
    for (int j = i; j < n; ++j) {
        if (p[j] < '0' || p[j] > '9')
            return false;
        v = v * 10 + (p[j] - '0');
    }
    nilai = double(i ? -v : v);
    return true;
}

double nilaiJumlah(const JumlahAlir& j, const db::SelAlir* sel, int r)
{
    switch (j.dari) {
    case JumlahAlir::Dari::Tiada:
        return 0;
    case JumlahAlir::Dari::NomorBaris:
        return r + 1;
    case JumlahAlir::Dari::Sel:
        break;
    }
    const db::SelAlir& s = sel[j.posisi];
    double v;
    if (j.teksApaAdanya && s.jenis == db::SelAlir::Jenis::Teks && angkaPolosAscii(s.p, s.n, v))
        return v;
    return j.nilai(sel);
}

} // namespace

void BacaAlir(db::Koneksi& k, const QString& sql, const QVariantList& param, db::TabelSel& tabel,
              std::vector<JumlahAlir>& jumlah, const AturanAlir& aturan)
{
    QElapsedTimer jam;
    jam.start();
    int r = -1;
    auto periksa = [&aturan] {
        if (aturan.berhenti && aturan.berhenti->load(std::memory_order_relaxed))
            throw BerhentiBaca{};
    };
    std::function<void()> sela;
    if (aturan.sela || aturan.berhenti)
        sela = [&] {
            periksa();
            if (aturan.sela)
                aturan.sela();
        };
    db::telusuri(
        k, sql, param,
        [&](const db::KepalaPtr& kepala) {
            const QMutexLocker l(aturan.kunci); // no lock without one
            tabel.mulai(kepala);
            if (aturan.kepala)
                aturan.kepala(kepala);
        },
        [&](const db::SelAlir* sel) {
            ++r;
            periksa();
            // The clock is read every 256 rows: a year's movements ask it some 1,200 times.
            if (aturan.sela && (r & 255) == 255 && jam.elapsed() >= aturan.selaMs) {
                aturan.sela();
                jam.restart();
            }
            const bool dihitung = !aturan.baris || aturan.baris(sel, r);
            const QMutexLocker l(aturan.kunci);
            tabel.tambah(sel);
            if (dihitung)
                for (JumlahAlir& j : jumlah)
                    j.jumlah += nilaiJumlah(j, sel, r);
            if (aturan.disimpan)
                aturan.disimpan(tabel, tabel.baris() - 1);
        },
        sela);
}

} // namespace wp
