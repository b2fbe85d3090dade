// One press of "PROSES LIHAT".
#include "reports/profit/ProsesLihat.h"

#include "masterdata/PesanMaster.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

namespace wp {

bool JalankanProsesLihat(QWidget* jendela, db::Koneksi& k, const ProsesLihatRating& p)
{
    const auto sela = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
    HasilLaporan h;
    std::optional<IsiRating> isi;
    try {
        TungguTulisRating(sela);
        isi = HitungRating(k, p.mulai, p.akhir, p.aturan, p.saring, sela);
        if (std::optional<HasilLaporan> segera = p.segera(*isi)) {
            h = std::move(*segera);
        } else {
            TulisRating(k, *isi, [&] { h = p.bacaTertulis(k, sela); }, sela);
            isi.reset();
        }
    } catch (const std::exception& e) {
        // Rolled back: the scratch table keeps the last build's rows and the list what it showed.
        if (p.pulihkan)
            p.pulihkan();
        pesanGagalSimpan(e, jendela);
        return false;
    }
    p.tampilkan(h);
    if (isi) {
        if (p.pulihkan)
            p.pulihkan();
        // The table is written meanwhile; should that fail, it keeps its rows, and the list goes back to
        // what it showed before, as after a failed build.
        TulisRatingLatar(k, std::move(*isi),
                         [w = QPointer<QWidget>(jendela), tampilkan = p.tampilkan, sebelum = p.sebelum](
                             const std::optional<db::DbError>& galat) {
                             if (!galat || !w)
                                 return;
                             tampilkan(sebelum);
                             pesanGagalSimpan(*galat, w);
                         });
    }
    return true;
}

} // namespace wp
