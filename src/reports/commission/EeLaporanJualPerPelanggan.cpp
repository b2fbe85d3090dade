// The detailed sales-per-customer report window.
#include "reports/commission/EeLaporanJualPerPelanggan.h"

#include "platform/print/PesanCetak.h"
#include "platform/ui/Huruf.h"
#include "platform/ui/JendelaDaftar.h"
#include "platform/ui/Tema.h"
#include "platform/ui/Twips.h"
#include "reports/commission/CetakJualPerPelanggan.h"
#include "reports/commission/LabelLaporan.h"
#include "reports/commission/LaporanJualPerPelanggan.h"
#include "reports/commission/SelPenjualan.h"
#include "startup/Global.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>

namespace wp {

// The base class gets an empty print layout because the layouts here depend on the number of rows
// and on the chosen measure; they are built anew for each print.
EeLaporanJualPerPelanggan::EeLaporanJualPerPelanggan(QWidget* parent)
    : JendelaLaporan(LaporanJualPerPelanggan(), TataCetakLaporan{}, parent)
{
    // The indexes follow the order of the filters and totals in the report's shape, so reordering
    // them there would put another value behind these names.
    LblTunaiKredit = labelFilter(0);
    TxtTunaiKredit = filter(0);
    LblOperator = labelFilter(1);
    TxtPelangganKode = filter(1);
    TxtTotalHPP = labelTotal(0);
    TxtTotalPPN = labelTotal(1);
    TxtTotalLaba = labelTotal(2);
    TxtTotalDiskonITEM = labelTotal(3);
    TxtTotalDiskonFAKTUR = labelTotal(4);
    TxtTotalBiayaRESEP = labelTotal(5);
    TxtTotalGrandTotal = labelTotal(6);

    // The customer's record: captions right-aligned against 9345 twips, the values beside them.
    const QFont f = ui::hurufSans(9.75);
    const QColor biru(0, 0, 255);
    const char* namaKet[4] = {"Label8", "Label6", "Label10", "Label12"};
    const char* teksKet[4] = {"Kode", "Nama", "Alamat", "Telpon"};
    const char* namaNilai[4] = {"TxtPelangganKode2", "TxtPelangganNama", "TxtPelangganAlamat",
                                "TxtPelangganTelpon"};
    QLabel* ket[4];
    QLabel* nilai[4];
    for (int i = 0; i < 4; ++i) {
        const int atas = 480 + 360 * i;
        ket[i] = labelLaporan(this, QString::fromLatin1(namaKet[i]), QString::fromLatin1(teksKet[i]), 8145,
                              atas, f, biru);
        ket[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // 8145 + 1200 = 9345 twips is the shared right edge, and the values start 180 twips
        // further on. The right alignment shows only because the label is made wider than its
        // text.
        ket[i]->resize(ui::twip(1200), ket[i]->height());
        nilai[i] =
            labelLaporan(this, QString::fromLatin1(namaNilai[i]), QStringLiteral("--"), 9525, atas, f, biru);
        // The width is fixed because the label starts as "--" and later takes names and addresses
        // of differing length.
        nilai[i]->resize(ui::twip(2505), ui::twip(240));
    }
    Label8 = ket[0];
    Label6 = ket[1];
    Label10 = ket[2];
    Label12 = ket[3];
    TxtPelangganKode2 = nilai[0];
    TxtPelangganNama = nilai[1];
    TxtPelangganAlamat = nilai[2];
    TxtPelangganTelpon = nilai[3];

    FrameCetak = new QFrame(this);
    FrameCetak->setObjectName(QStringLiteral("FrameCetak"));
    ui::letakkan(FrameCetak, 0, 2640, 18135, 735);
    ui::aturLatar(FrameCetak, QColor(142, 176, 218));
    // The buttons are children of FrameCetak, so their positions count from its corner and they
    // move along with it.
    auto tombol = [this](const QString& nama, const QString& teks, int kiri, int lebar) {
        QPushButton* b = ui::buatTombolDaftar(FrameCetak, nama, teks, 9);
        ui::letakkan(b, kiri, 120, lebar, 375);
        return b;
    };
    CmdCetakzzz = tombol(QStringLiteral("CmdCetakzzz"), QStringLiteral("Cetak (GLOBAL)"), 360, 1935);
    const int kiri[6] = {2520, 4080, 5640, 7200, 9120, 11040};
    const int lebar[6] = {1455, 1455, 1455, 1815, 1815, 1695};
    QPushButton* ukuran[6];
    const QList<UkuranCetak>& u = UkuranCetakPerPelanggan();
    for (int i = 0; i < 6; ++i) {
        // Entry i supplies the button, its place and its print alike. The click captures only i,
        // and cetakUkuran looks the entry up again.
        ukuran[i] = tombol(u[i].tombol, u[i].caption, kiri[i], lebar[i]);
        connect(ukuran[i], &QPushButton::clicked, this, [this, i] { cetakUkuran(i); });
    }
    CmdCetakHPP = ukuran[0];
    CmdCetakPPN = ukuran[1];
    CmdCetakLaba = ukuran[2];
    CmdCetakDiskonItem = ukuran[3];
    CandyButton1 = ukuran[4];
    CmdCetakBiayaResep = ukuran[5];
    connect(CmdCetakzzz, &QPushButton::clicked, this, [this] { cetakGlobal(); });
    // The frame's buttons stand over the print row, which shares their height.
    CmdCetak->raise();
    CmdKeluar->raise();

    ui::letakkan(CmdCetak, 10080, 2040, 1215, 375);
    muat();
    // tiada_ holds the columns that the table really lacks. IsiLV1 takes them out of the shape it
    // reads, cetakUkuran refuses to print them and cetakGlobal leaves their cells blank.
    tiada_ = KolomTiada(*KoneksiDatabase, QStringLiteral("PenjualanGlobal"), KolomMungkinTiadaPerPelanggan());
    // A measure the table does not carry has nothing to print.
    for (int i = 0; i < 6; ++i)
        if (tiada_.contains(u[i].sumber, Qt::CaseInsensitive)) {
            ukuran[i]->setEnabled(false);
            ukuran[i]->setToolTip(QStringLiteral("Kolom ") + u[i].sumber +
                                  QStringLiteral(" tidak ada di tabel PenjualanGlobal"));
        }
}

void EeLaporanJualPerPelanggan::TampilkanDataPelangganTerpilih()
{
    std::optional<DataPihak> d;
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        d = BacaPihak(*k, QStringLiteral("MASTERPELANGGAN"), TxtPelangganKode->currentText());
    } catch (const std::exception&) {
        // The record keeps what it showed; the list's own read says what failed.
        return;
    }
    auto tulis = [](QLabel* l, const QString& t) { l->setText(t); };
    // When no customer matches, the code shows as chosen and the other values are cleared, so the
    // block never pairs the new code with the previous customer's name or address.
    tulis(TxtPelangganKode2, d ? d->kode : TxtPelangganKode->currentText());
    tulis(TxtPelangganNama, d ? d->nama : QString());
    tulis(TxtPelangganAlamat, d ? d->alamat : QString());
    tulis(TxtPelangganTelpon, d ? d->telpon : QString());
}

void EeLaporanJualPerPelanggan::IsiLV1()
{
    // While the window is still loading, a call changes nothing: neither the customer's record nor
    // the list is read.
    if (sedangMuat())
        return;
    TampilkanDataPelangganTerpilih();
    // The shape without the missing columns, both dates and the filter texts are copied when the
    // call is made. The read uses only these copies and the connection it is handed, so it touches
    // no widget and a later change of a field cannot alter it halfway.
    muatUlangAlir([b = TanpaKolom(bentuk(), tiada_), mulai = TxtTanggal1->date(), akhir = TxtTanggal2->date(),
                   teks = teksFilter()](db::Koneksi& k, const std::function<void()>& sela,
                                        const Sementara& sementara) {
        return BacaLaporanMalas(k, b, mulai, akhir, teks, sela, 25, sementara);
    });
}

void EeLaporanJualPerPelanggan::cetak(const std::function<void(print::Printer&, const IsiCetakLaporan&)>& f)
{
    try {
        // The texts and rows are collected before the printer is opened, so f prints one fixed
        // state of the window. If printing fails, p is already destroyed when the handler reports
        // it; exceptions of other types pass on to the caller.
        const IsiCetakLaporan isi = isiCetakan();
        print::Printer p(print::Untuk::Dokumen);
        f(p, isi);
    } catch (const print::GagalCetak& e) {
        print::laporGagalCetakLaporan(e, this);
    }
}

void EeLaporanJualPerPelanggan::CetakLAPORAN()
{
    cetak([](print::Printer& p, const IsiCetakLaporan& isi) { CetakPolos(p, isi); });
}

void EeLaporanJualPerPelanggan::cetakUkuran(int i)
{
    // i must be an index of the table, 0 to 5 as the constructor connects it. The lambda may hold
    // u by reference because the table is static.
    const UkuranCetak& u = UkuranCetakPerPelanggan().at(i);
    // The constructor already disables the button of a missing column; this check also covers a
    // call that does not come from a click.
    if (tiada_.contains(u.sumber, Qt::CaseInsensitive))
        return;
    cetak([&u](print::Printer& p, const IsiCetakLaporan& isi) { CetakSatuUkuran(p, u, isi); });
}

void EeLaporanJualPerPelanggan::cetakGlobal()
{
    cetak([this](print::Printer& p, const IsiCetakLaporan& isi) { CetakGlobal(p, isi, tiada_); });
}

void EeLaporanJualPerPelanggan::aturTata(int H, int W)
{
    JendelaLaporan::aturTata(H, W);
    // H is in twips: at 9000 the frame starts at 8000, and its height of 735 leaves 265 below it.
    // The base class lays out its own widgets first, then the frame is placed.
    FrameCetak->move(0, ui::twip(H - 1000));
}

void EeLaporanJualPerPelanggan::resizeEvent(QResizeEvent* e)
{
    JendelaLaporan::resizeEvent(e);
    // The event gives pixels, and 15 twips make one: 600 pixels are 9000 twips, so the frame lands
    // at 8000 as in aturTata. Both places must keep the same distance of 1000, or the frame would
    // jump between the two calls.
    FrameCetak->move(0, ui::twip(e->size().height() * 15 - 1000));
}

} // namespace wp
