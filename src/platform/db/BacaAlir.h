// The streamed read of a year's list, shared by the registers and the report frame: the rows kept
// compactly in a TabelSel as they stream past, the window answering its events between them, and the
// listed columns summed in the same pass as their cells' texts read.
#pragma once

#include "platform/db/TabelSel.h"

#include <QMutex>

#include <atomic>
#include <functional>
#include <vector>

namespace wp {

// One sum of a streamed read.
struct JumlahAlir {
    enum class Dari { Tiada, NomorBaris, Sel };
    Dari dari = Dari::Tiada; // nothing (stays 0), the row's line number, or a cell
    int posisi = -1;         // Sel: the cell's place in the streamed row
    // Sel: a plain whole-number text is its own cell (as it is, trimmed, in capitals, or rounded), so
    // it is read without its cell, and a text that begins with a letter reads 0 in each of them.
    bool teksApaAdanya = false;
    // Sel: the number the cell's text reads as (Val of the listed text).
    std::function<double(const db::SelAlir* baris)> nilai{};
    double jumlah = 0;
};

struct AturanAlir {
    // The columns, once the table holds them and before any row.
    std::function<void(const db::KepalaPtr&)> kepala{};
    // Each row before it is kept, with its index from 0: false keeps it out of the sums (and, as the
    // caller decides, out of the list); the sums may be set up here at the first row.
    std::function<bool(const db::SelAlir* baris, int r)> baris{};
    // Each row once kept, with its index in the table: for sums the table's own cells give.
    std::function<void(const db::TabelSel& tabel, int r)> disimpan{};
    // Called between rows once selaMs of reading passed (the clock read every 256 rows), and every
    // 20 ms while the server works out the result or its next rows.
    std::function<void()> sela{};
    int selaMs = 25;
    // For a read off the window's thread: the table, the sums and disimpan are touched under kunci
    // (the window reads the table as it grows), and a read let go (berhenti set) stops at its next
    // row or wait by throwing BerhentiBaca.
    QMutex* kunci = nullptr;
    const std::atomic<bool>* berhenti = nullptr;
};

// Thrown out of BacaAlir once its aturan.berhenti was set.
struct BerhentiBaca {};

// Reads sql row after row into tabel, summing into jumlah (read at every row, so aturan.baris may fill
// it at the first). Failures are thrown as by the connection's query, also one in the middle.
void BacaAlir(db::Koneksi& k, const QString& sql, const QVariantList& param, db::TabelSel& tabel,
              std::vector<JumlahAlir>& jumlah, const AturanAlir& aturan);

} // namespace wp
