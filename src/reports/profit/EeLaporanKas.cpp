// The cash flow window.
#include "reports/profit/EeLaporanKas.h"

#include "documents/KontrolTabel.h"
#include "platform/print/PesanCetak.h"
#include "platform/ui/JendelaDaftar.h"
#include "platform/ui/Pesan.h"
#include "platform/ui/Twips.h"
#include "reports/profit/CetakProfit.h"
#include "reports/profit/LaporanProfit.h"
#include "startup/Global.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace wp {

// Drives the cash book window on top of the shared report window. The constructor hands over the
// shape from LaporanKas, picks up the widgets by their position in that shape, moves the date
// frame and then loads. A reload goes through the base IsiLV1 and afterwards only widens the
// totals again. The print slots all end in cetak, which hands the window's present content to
// CetakKas.
EeLaporanKas::EeLaporanKas(QWidget* parent) : JendelaLaporan(LaporanKas(), TataCetakLaporan(), parent)
{
    // The indexes follow the order of the filter and total lists in LaporanKas: filter 0 is the
    // direction and 1 the operator, totals 0, 1 and 2 are income, expense and balance. Reordering
    // a list there without this block would swap the widgets.
    LblTunaiKredit = labelFilter(0);
    TxtPemasukanPengeluaran = filter(0);
    LblOperator = labelFilter(1);
    TxtOperator = filter(1);
    TxtPemasukan = labelTotal(0);
    TxtPengeluaran = labelTotal(1);
    TxtSaldo = labelTotal(2);
    for (QLabel* l : {TxtPemasukan, TxtPengeluaran, TxtSaldo}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setStyleSheet(QStringLiteral("color: rgb(0,0,255); background: transparent;"));
    }
    CmdCetakPemasukan = tombol(QStringLiteral("CmdCetakPemasukan"));
    CmdCetakPengeluaran = tombol(QStringLiteral("CmdCetakPengeluaran"));

    // The date frame of this window is lower, its pickers further left.
    ui::letakkan(Frame1, 120, 120, 4575, 1095);
    Label1->move(ui::twip(120), ui::twip(120));
    Label2->move(ui::twip(120), ui::twip(600));
    ui::letakkan(TxtTgl1, 1800, 120, 2175, 375);
    ui::letakkan(TxtTgl2, 1800, 600, 2175, 375);
    ui::letakkan(TxtTanggal1, 1800, 120, 2655, 375);
    ui::letakkan(TxtTanggal2, 1800, 600, 2655, 375);
    QLabel* minus = tabel::labelBiru(this, QStringLiteral("Label10"), QStringLiteral("-"), 13875, 600);
    minus->setFont(QFont(minus->font().family(), 13));
    minus->adjustSize();
    auto* garis = new QFrame(this);
    garis->setObjectName(QStringLiteral("Line1"));
    garis->setStyleSheet(QStringLiteral("background: rgb(255,0,0);"));
    garis->setGeometry(ui::twip(9480), ui::twip(840), ui::twip(4200), 1);
    // The load stands last because IsiLV1 works on the three total labels, which have to be
    // assigned before it can run.
    muat();
}

void EeLaporanKas::Header()
{
    // NO is no column of the shape, so it is put in front here. Cell numbers in the list are
    // therefore one higher than plain positions in the shape: PEMASUKAN is the fifth column of the
    // shape and list cell 5, counted from 0.
    QList<QPair<QString, int>> kolom{{QStringLiteral("NO"), 800}};
    for (const KolomLaporan& k : bentuk().kolom)
        kolom.append({k.judul, k.lebar});
    LV1->aturKolom(kolom);
}

void EeLaporanKas::IsiLV1()
{
    JendelaLaporan::IsiLV1();
    // The frame sizes a total to its text; these stand right-aligned in their designed width.
    for (QLabel* l : {TxtPemasukan, TxtPengeluaran, TxtSaldo})
        l->resize(ui::twip(1995), l->height());
}

// The int is a CetakanKas value, cast back below, so callers must pass one of its three values.
// The printer is created inside the try, so a GagalCetak from opening it is reported like one from
// the printing itself.
void EeLaporanKas::cetak(int jenis)
{
    try {
        print::Printer p(print::Untuk::Dokumen);
        CetakKas(p, static_cast<CetakanKas>(jenis), isiCetakan());
    } catch (const print::GagalCetak& e) {
        print::laporGagalCetakLaporan(e, this);
    }
}

void EeLaporanKas::CetakLAPORAN()
{
    cetak(static_cast<int>(CetakanKas::Semua));
}

void EeLaporanKas::CmdCetak_Click()
{
    if (ui::tanya(QStringLiteral("Cetak Laporan ke printer ?         "), QStringLiteral("Konfirmasi"), false,
                  this))
        CetakLAPORAN();
}

// Unlike CmdCetak_Click, this prints at once without a question, as does the expense button.
void EeLaporanKas::CmdCetakPemasukan_Click()
{
    cetak(static_cast<int>(CetakanKas::Pemasukan));
}

void EeLaporanKas::CmdCetakPengeluaran_Click()
{
    cetak(static_cast<int>(CetakanKas::Pengeluaran));
}

} // namespace wp
