// One press of "PROSES LIHAT" in a window that builds a scratch table (the item ranking, the quantity
// sold or bought): the build, its list on screen, and the table written off the window's thread.
#pragma once

#include "reports/Laporan.h"
#include "reports/profit/BangunRating.h"

#include <QDate>

#include <functional>
#include <optional>

class QWidget;

namespace wp {

struct ProsesLihatRating {
    QDate mulai, akhir;
    AturanRating aturan;
    KondisiQuery saring; // the window's filters, for the list made from the build's rows
    // The list the table is about to hold, made from the build's rows; nullopt where it cannot be
    // (the list is then read from the table, written first).
    std::function<std::optional<HasilLaporan>(const IsiRating&)> segera;
    // The list read from the written table, inside the write's transaction: this press's build, even
    // while another workstation rebuilds the shared table.
    std::function<HasilLaporan(db::Koneksi&, const std::function<void()>& sela)> bacaTertulis;
    // Shows a list and keeps it as the one shown.
    std::function<void(const HasilLaporan&)> tampilkan;
    // The list shown before the press: put back should the table's write fail.
    HasilLaporan sebelum;
    // Runs before a failure's message, so that the message never stands over a disabled button, and
    // before the write off the window's thread starts.
    std::function<void()> pulihkan;
};

// The last press's write ends first (its failure said), so this one's comes after it. The window
// answers its timers and paints while the period is read; typed keys wait for the end. A failed build
// rolls back, leaves the list as it was and is said in jendela; false then.
bool JalankanProsesLihat(QWidget* jendela, db::Koneksi& k, const ProsesLihatRating& p);

} // namespace wp
