// The gross profit report window.
#include "reports/commission/EeLaporanLabaKotor.h"

#include "platform/print/PesanCetak.h"
#include "platform/ui/Huruf.h"
#include "platform/ui/Twips.h"
#include "reports/commission/CetakLabaKotor.h"
#include "reports/commission/LabelLaporan.h"
#include "reports/commission/LaporanLabaKotor.h"
#include "reports/commission/SelPenjualan.h"
#include "startup/Global.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

namespace wp {

// Shows the invoices of a date range with the totals of their cost and profit. The constructor
// places the labels, loads the frame and notes in tiada_ whether PelangganJenis is absent. IsiLV1
// builds its query from that list and streams the rows, and CetakLaporanDetail prints from the
// frame's contents.
EeLaporanLabaKotor::EeLaporanLabaKotor(QWidget* parent)
    : JendelaLaporan(LaporanLabaKotor(), TataCetakLaporan{}, parent)
{
    const QColor merah(192, 0, 0), hijau(0, 128, 0);
    Label15 = labelLaporan(this, QStringLiteral("Label15"), QStringLiteral("TotalHPP"), 6120, 1200,
                           ui::hurufSans(9.75, true), merah);
    TxtTotalHPP = labelLaporan(this, QStringLiteral("TxtTotalHPP"), QStringLiteral("--"), 7320, 1200,
                               ui::hurufSans(12, true), merah);
    Label11 = labelLaporan(this, QStringLiteral("Label11"), QStringLiteral("Total Rugi Laba Kotor"), 4905,
                           1560, ui::hurufSans(9.75, true), hijau);
    TxtTotalLaba = labelLaporan(this, QStringLiteral("TxtTotalLaba"), QStringLiteral("--"), 7320, 1560,
                                ui::hurufSans(12, true), hijau);
    for (QLabel* l : {Label15, Label11})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    ui::letakkan(CmdCetak, 4920, 1920, 1215, 375);
    muat();
    tiada_ =
        KolomTiada(*KoneksiDatabase, QStringLiteral("PenjualanGlobal"), {QStringLiteral("PelangganJenis")});
}

void EeLaporanLabaKotor::IsiLV1()
{
    if (sedangMuat())
        return;
    // The reader holds copies of the shape and both dates, so it touches no widget or member of
    // the window while it runs.
    muatUlangAlir(
        [b = BacaanLabaKotor(tiada_), mulai = TxtTanggal1->date(),
         akhir = TxtTanggal2->date()](db::Koneksi& k, const std::function<void()>& sela, const Sementara&) {
            return BacaLaporanMalas(k, b, mulai, akhir, {}, sela);
        },
        [this](const HasilLaporan* h) {
            // A failed read shows no totals rather than zeros; an empty range shows 0.
            TxtTotalHPP->setText(h ? h->total.value(0) : QString());
            TxtTotalLaba->setText(h ? h->total.value(1) : QString());
            TxtTotalHPP->adjustSize();
            TxtTotalLaba->adjustSize();
        });
}

void EeLaporanLabaKotor::CetakLaporanDetail()
{
    // One snapshot serves both the layout and the contents; a GagalCetak from any step here is
    // reported over this window.
    try {
        const IsiCetakLaporan isi = isiCetakan();
        print::Printer p(print::Untuk::Dokumen);
        CetakLaporan(p, CetakanLabaKotor(isi), isi);
    } catch (const print::GagalCetak& e) {
        print::laporGagalCetakLaporan(e, this);
    }
}

} // namespace wp
