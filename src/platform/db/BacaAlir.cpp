// The streamed read of a year's list.
#include "platform/db/BacaAlir.h"

#include <QElapsedTimer>
#include <QMutexLocker>

namespace wp {

namespace {

double nilaiJumlah(const JumlahAlir& j, const db::SelAlir* sel, int r)
{
    switch (j.dari) {
    case JumlahAlir::Dari::Tiada:
        return 0;
    case JumlahAlir::Dari::NomorBaris:
        // r counts from 0, so three rows add 1, 2 and 3 and the sum ends at 6.
        return r + 1;
    case JumlahAlir::Dari::Sel:
        break;
    }
    const db::SelAlir& s = sel[j.posisi];
    double v;
    // The shortcut is for text cells only; another kind of cell, or a text that passes neither
    // test below, is left to nilai.
    if (j.teksApaAdanya && s.jenis == db::SelAlir::Jenis::Teks) {
        if (db::angkaPolosAscii(s.p, s.n, v))
            return v;
        if (db::hurufDulu(s.p, s.n))
            return 0; // the returns' "non piutang": no text made of the cell to read 0 of it
    }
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
    // Stays empty when there is nothing to call or watch; with berhenti alone it is still made, so
    // a read waiting on the server can be stopped.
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
                // Called before kunci is taken: the mutex is not recursive, so a sela that locks
                // it to read the table would otherwise hang.
                aturan.sela();
                jam.restart();
            }
            const bool dihitung = !aturan.baris || aturan.baris(sel, r);
            const QMutexLocker l(aturan.kunci);
            // The row is kept even when aturan.baris returned false; dihitung governs only the
            // sums.
            tabel.tambah(sel);
            if (dihitung)
                for (JumlahAlir& j : jumlah)
                    j.jumlah += nilaiJumlah(j, sel, r);
            // Runs with kunci still held, so disimpan must not lock it again.
            if (aturan.disimpan)
                aturan.disimpan(tabel, tabel.baris() - 1);
        },
        sela);
}

} // namespace wp
