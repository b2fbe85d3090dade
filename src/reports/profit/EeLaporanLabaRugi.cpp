// The profit and loss window and the customer sales window.
#include "reports/profit/EeLaporanLabaRugi.h"

#include "platform/print/PesanCetak.h"
#include "reports/profit/CetakProfit.h"
#include "reports/profit/LaporanProfit.h"
#include "startup/Global.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>

namespace wp {

EeLaporanLabaRugi::EeLaporanLabaRugi(QWidget* parent)
    : JendelaLaporan(LaporanLabaRugi(), TataCetakLaporan(), parent)
{
    // A click on a day of a picker's calendar recomputes, also when the day stays the same.
    for (QDateEdit* p : {TxtTanggal1, TxtTanggal2})
        if (QCalendarWidget* c = p->calendarWidget())
            connect(c, &QCalendarWidget::clicked, this, [this] { IsiLV1(); });
    muat();
}

void EeLaporanLabaRugi::IsiLV1()
{
    HasilLaporan h;
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        h.baris = BarisLabaRugi(HitungLabaRugi(*k, TxtTanggal1->date(), TxtTanggal2->date()));
        pesanGagal().berhasil();
    } catch (const std::exception& e) {
        // No statement of invented zeros: the list stays empty and the failure is said once.
        pesanGagal().gagal(e, this);
    }
    tampilkan(h);
}

void EeLaporanLabaRugi::CetakLAPORAN()
{
    try {
        print::Printer p(print::Untuk::Dokumen);
        CetakLabaRugi(p, isiCetakan());
    } catch (const print::GagalCetak& e) {
        print::laporGagalCetakLaporan(e, this);
    }
}

EeLaporanJualPelanggan::EeLaporanJualPelanggan(QWidget* parent)
    : JendelaLaporan(LaporanJualPelanggan(), CetakanJualPelanggan(), parent)
{
    LblTunaiKredit = labelFilter(0);
    TxtTunaiKredit = filter(0);
    LblPelanggan = labelFilter(1);
    TxtPelangganKode = filter(1);
    TxtTotalGrandTotal = labelTotal(0);
    TxtTotalLaba = labelTotal(1);
    muat();
}

} // namespace wp
