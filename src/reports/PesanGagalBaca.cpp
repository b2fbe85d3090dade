// The once-per-failure message of the report windows.
#include "reports/PesanGagalBaca.h"

#include "platform/db/Koneksi.h"
#include "platform/ui/Pesan.h"

namespace wp {

// Reports a failed read once: terlapor_ is set before the box opens, so later failures return
// silently while it stays set; a DbError supplies pesan(), other exceptions what().
void PesanGagalBaca::gagal(const std::exception& e, QWidget* induk)
{
    if (terlapor_)
        return;
    terlapor_ = true;
    const auto* dbe = dynamic_cast<const db::DbError*>(&e);
    const QString alasan = dbe ? dbe->pesan() : QString::fromUtf8(e.what());
    ui::galat(QStringLiteral("Database tidak bisa diakses: ") + alasan, QStringLiteral("Koneksi Gagal"),
              induk);
}

} // namespace wp
