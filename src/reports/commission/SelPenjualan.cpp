// The columns the sales analysis reports may miss.
#include "reports/commission/SelPenjualan.h"

namespace wp {

QStringList KolomTiada(db::Koneksi& k, const QString& tabel, const QStringList& kolom)
{
    QStringList ada;
    try {
        ada = k.daftarKolom(tabel);
    } catch (const std::exception&) {
        return {};
    }
    if (ada.isEmpty())
        return {};
    QStringList tiada;
    for (const QString& c : kolom)
        if (!ada.contains(c, Qt::CaseInsensitive))
            tiada << c;
    return tiada;
}

} // namespace wp
