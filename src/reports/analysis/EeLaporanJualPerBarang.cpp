// The sale and purchase lines per item.
#include "reports/analysis/EeLaporanJualPerBarang.h"

#include "documents/EksportKeExcel.h"
#include "platform/ui/JendelaDaftar.h"
#include "platform/ui/Twips.h"
#include "reports/analysis/BlokNilai.h"
#include "reports/analysis/LaporanAnalisis.h"
#include "startup/Global.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>

namespace wp {

// Shows the sale or purchase lines of one item or of all, with a block describing the chosen item.
// The constructor takes the filter and total labels from the shape by index, adds the block, and
// gathers the print and export buttons in one strip. A fill writes the block before the base class
// loads the list, and the export builds its own query from the same dates and item text.
EeLaporanJualPerBarang::EeLaporanJualPerBarang(bool beli, QWidget* parent)
    : JendelaLaporan(LaporanPerBarang(beli), CetakanPerBarang(beli), parent), beli_(beli)
{
    LblOperator = labelFilter(0);
    TxtBarangKode = filter(0);
    TxtTotalJumlah = labelTotal(0);
    // The indexes follow b.total in LaporanPerBarang, where index 1 is TotalIsi for purchases but
    // HPP for sales.
    if (beli) {
        TxtTotalIsi = labelTotal(1);
    } else {
        TxtTotalHPP = labelTotal(1);
        TxtTotalPPN = labelTotal(2);
        TxtTotalLABA = labelTotal(3);
        TxtTotalDiskonITEM = labelTotal(4);
        TxtTotalTotal = labelTotal(5);
    }
    analisis::keterangan(this, QStringLiteral("LblBarangKode"), QStringLiteral("Kode"), 7200, 120, 1000);
    analisis::keterangan(this, QStringLiteral("LblBarangNama"), QStringLiteral("Nama"), 7200, 480, 1000);
    analisis::keterangan(this, QStringLiteral("LblBarangKategori"), QStringLiteral("Kategori"), 7200, 840,
                         1000);
    TxtBarangKode2 = analisis::nilai(this, QStringLiteral("TxtBarangKode2"), 8400, 120);
    TxtBarangNama = analisis::nilai(this, QStringLiteral("TxtBarangNama"), 8400, 480);
    TxtBarangKategori = analisis::nilai(this, QStringLiteral("TxtBarangKategori"), 8400, 840);

    // The strip below the list holds both buttons; it moves as one on resize.
    FrameCetak = new QFrame(this);
    FrameCetak->setObjectName(QStringLiteral("FrameCetak"));
    ui::letakkan(FrameCetak, 0, 2640, 18135, 735);
    // Moved into the strip before it is placed, because a child's position counts from its
    // parent's corner.
    CmdCetak->setParent(FrameCetak);
    ui::letakkan(CmdCetak, 480, 120, 1935, 375);
    CmdEksport =
        ui::buatTombolDaftar(FrameCetak, QStringLiteral("CmdEksport"), QStringLiteral("Eksport ke Excel"), 9);
    ui::letakkan(CmdEksport, 2520, 120, 1935, 375);
    connect(CmdEksport, &QPushButton::clicked, this, &EeLaporanJualPerBarang::CmdEksport_Click);
    muat();
}

void EeLaporanJualPerBarang::TampilkanDataPelangganTerpilih()
{
    std::optional<DataBarangBlok> d;
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        d = BacaBarangBlok(*k, TxtBarangKode->currentText());
    } catch (const std::exception&) {
        return; // the list's own read says what failed
    }
    // Unlike the supplier block, a code with no stored item empties all three labels and doesn't
    // repeat the typed text.
    analisis::tulis(TxtBarangKode2, d ? d->kode : QString());
    analisis::tulis(TxtBarangNama, d ? d->nama : QString());
    analisis::tulis(TxtBarangKategori, d ? d->kategori : QString());
}

void EeLaporanJualPerBarang::IsiLV1()
{
    TampilkanDataPelangganTerpilih();
    JendelaLaporan::IsiLV1();
}

void EeLaporanJualPerBarang::CmdEksport_Click()
{
    const KondisiQuery q = QueryEksportPerBarang(*KoneksiDatabase, beli_, TxtTanggal1->date(),
                                                 TxtTanggal2->date(), TxtBarangKode->currentText());
    // StrSQL gets the statement alone; the values for its placeholders travel separately in
    // q.param.
    StrSQL = q.sql;
    EksportKeExcel(q.sql, q.param, this);
}

void EeLaporanJualPerBarang::resizeEvent(QResizeEvent* e)
{
    JendelaLaporan::resizeEvent(e);
    // The frame places Cetak in the window; here it stays in its strip, and the strip moves.
    ui::letakkan(CmdCetak, 480, 120, 1935, 375);
    // The height is in pixels and is turned into twips at 15 to the pixel: 600 pixels give 9000 -
    // 1000 = 8000 twips. The strip is 735 high, so 265 twips stay free below it.
    FrameCetak->move(0, ui::twip(e->size().height() * 15 - 1000));
}

} // namespace wp
