// The commission report window.
#include "reports/commission/EeLaporanKomisi.h"

#include "platform/print/PesanCetak.h"
#include "platform/ui/Huruf.h"
#include "platform/ui/Pesan.h"
#include "platform/ui/Twips.h"
#include "reports/commission/CetakKomisi.h"
#include "reports/commission/LabelLaporan.h"
#include "reports/commission/LaporanKomisi.h"
#include "reports/commission/SelPenjualan.h"
#include "startup/Global.h"

#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace wp {

namespace {

// Builds the commission window and fills it from one read of two customer kinds. The constructor
// places the labels, loads the report frame and then checks once whether PenjualanGlobal has
// PelangganJenis. IsiLV1 hands the frame the rows from BacaKomisi and keeps its ten texts for the
// labels in nilai_, matched by position alone. CetakLaporanDetail prints what isiCetakan returns
// and runs no query of its own.
const QColor kBiru(0, 0, 255);
const QColor kHijau(0, 128, 0);

// The frame belongs to induk, which deletes it. Labels placed in it count from the frame's own
// corner: left 1440 in a frame at 4920 stands at 6360 in the window.
QFrame* kelompok(QWidget* induk, const char* nama, int kiri, int atas, int lebar, int tinggi)
{
    auto* f = new QFrame(induk);
    f->setObjectName(QString::fromLatin1(nama));
    f->setFrameShape(QFrame::Box);
    ui::letakkan(f, kiri, atas, lebar, tinggi);
    return f;
}

} // namespace

// The widget pointers have no initial value in the class, so each must be assigned here before
// anything reads it; nilai_ is filled ahead of muat() for the same reason.
EeLaporanKomisi::EeLaporanKomisi(QWidget* parent)
    : JendelaLaporan(LaporanKomisi(), TataCetakLaporan{}, parent)
{
    const QFont fKet = ui::hurufSans(8.25);
    const QFont fNilai = ui::hurufSans(9.75, true);
    const QFont fJudul = ui::hurufLayar(QStringLiteral("Arial Narrow"), 9.75, true);
    const QFont fTotal = ui::hurufSans(12, true);
    auto ket = [&](QWidget* f, const char* nama, const char* teks, int kiri, int atas) {
        return labelLaporan(f, QString::fromLatin1(nama), QString::fromUtf8(teks), kiri, atas, fKet, kBiru);
    };
    auto nilai = [&](QWidget* f, const char* nama, int kiri, int atas) {
        return labelLaporan(f, QString::fromLatin1(nama), QStringLiteral("--"), kiri, atas, fNilai, kBiru);
    };

    // Percentages in these captions are plain text; the sums use the table in NilaiKomisi, so a
    // changed rate must be changed in both places. A share is its rate over 16: an UMUM profit of
    // 1600000 gives Dokter 3.5 / 16 of it, 350000.
    FrameUmum = kelompok(this, "FrameUmum", 4920, 240, 5775, 1575);
    Label11 = labelLaporan(FrameUmum, QStringLiteral("Label11"),
                           QStringLiteral("Laba dari Pelanggan UMUM (16%)"), 120, 120, fJudul, kHijau);
    TxtTotalLabaUMUM = labelLaporan(FrameUmum, QStringLiteral("TxtTotalLabaUMUM"), QStringLiteral("--"), 3000,
                                    120, fTotal, kHijau);
    Label6 = ket(FrameUmum, "Label6", "Dokter (3.5%)", 120, 480);
    TxtKomisiDokter = nilai(FrameUmum, "TxtKomisiDokter", 1440, 480);
    Label3 = ket(FrameUmum, "Label3", "RS (2%)", 120, 840);
    TxtKomisiRS = nilai(FrameUmum, "TxtKomisiRS", 1440, 840);
    Label5 = ket(FrameUmum, "Label5", "Ruangan (3.5%)", 120, 1200);
    TxtKomisiRuangan = nilai(FrameUmum, "TxtKomisiRuangan", 1440, 1200);
    // The second column's values keep a gap from "Kywn Farmasi (3.29%)", which fills its room.
    Label9 = ket(FrameUmum, "Label9", "Kywn Non-Medis (1%)", 2640, 480);
    TxtKomisiKaryawanNonMedis = nilai(FrameUmum, "TxtKomisiKaryawanNonMedis", 4440, 480);
    Label8 = ket(FrameUmum, "Label8", "Kywn Farmasi (3.29%)  ", 2640, 840);
    TxtKomisiKaryawanInstalasiFarmasi = nilai(FrameUmum, "TxtKomisiKaryawanInstalasiFarmasi", 4440, 840);
    Label7 = ket(FrameUmum, "Label7", "Direktur RS (0.5%)", 2640, 1200);
    TxtKomisiDirekturRS = nilai(FrameUmum, "TxtKomisiDirekturRS", 4440, 1200);

    // Both shares here are 2.5 / 5, half of the RS profit, rounded half to even: a profit of 101
    // gives 50.5 and shows 50 in each.
    jcFrames1 = kelompok(this, "jcFrames1", 10800, 240, 3855, 1575);
    Label10 = labelLaporan(jcFrames1, QStringLiteral("Label10"), QStringLiteral("Laba dari Karyawan RS (5%)"),
                           120, 120, fJudul, kHijau);
    TxtTotalLabaRS = labelLaporan(jcFrames1, QStringLiteral("TxtTotalLabaRS"), QStringLiteral("--"), 2520,
                                  120, fTotal, kHijau);
    Label16 = ket(jcFrames1, "Label16", "RS (2.5%)", 120, 600);
    TxtKomisiRS2 = nilai(jcFrames1, "TxtKomisiRS2", 1800, 600);
    Label12 = ket(jcFrames1, "Label12", "Kywn Farmasi (2.5%)", 120, 840);
    TxtKomisiKaryawanInstalasiFarmasi2 = nilai(jcFrames1, "TxtKomisiKaryawanInstalasiFarmasi2", 1800, 840);

    Label4 = ket(this, "Label4", "Total Komisi", 4920, 1920);
    TxtTotalKomisi = nilai(this, "TxtTotalKomisi", 6240, 1920);
    Label15 = ket(this, "Label15", "TotalHPP", 7440, 1920);
    TxtTotalHPP = nilai(this, "TxtTotalHPP", 8640, 1920);
    for (QLabel* l : {Label4, TxtTotalKomisi, Label15, TxtTotalHPP})
        l->hide();

    // This order must stay that of LabelKomisi() and NilaiKomisi(): two profits, six UMUM shares,
    // two RS shares. A swap would still compile and show a sum under the wrong caption.
    nilai_ = {TxtTotalLabaUMUM,
              TxtTotalLabaRS,
              TxtKomisiDokter,
              TxtKomisiRS,
              TxtKomisiRuangan,
              TxtKomisiKaryawanNonMedis,
              TxtKomisiKaryawanInstalasiFarmasi,
              TxtKomisiDirekturRS,
              TxtKomisiRS2,
              TxtKomisiKaryawanInstalasiFarmasi2};

    ui::letakkan(CmdCetak, 4920, 3480, 1215, 375);
    muat();
    // The shipped schema has no customer kind: asked once, so a missing column is no failing query
    // at every reload and no row of zeros.
    adaJenis_ =
        KolomTiada(*KoneksiDatabase, QStringLiteral("PenjualanGlobal"), {QStringLiteral("PelangganJenis")})
            .isEmpty();
}

void EeLaporanKomisi::IsiLV1()
{
    if (sedangMuat())
        return;
    if (!adaJenis_) {
        // Nothing can be shared out: the labels keep "--", the list stays empty, the print prints none.
        if (!diberitahu_) {
            // Set before the message opens, so a reload arriving while it is on screen does not
            // open a second one.
            diberitahu_ = true;
            ui::info(QStringLiteral("Tabel PenjualanGlobal tidak memiliki kolom PelangganJenis, sehingga "
                                    "penjualan pelanggan UMUM dan karyawan RS tidak bisa dipisahkan. "
                                    "Komisi tidak bisa dihitung."),
                     QStringLiteral("Laporan Komisi"), this);
        }
        return;
    }
    HasilKomisi hk;
    // Taken once, so both kinds are read over the same range even if a date field changes during
    // the read.
    const QDate mulai = TxtTanggal1->date(), akhir = TxtTanggal2->date();
    // The lambda fills hk by reference, so it has to run before this call returns. Only the rows
    // go to the frame; the ten texts stay in hk for the loop below.
    const bool ok = muatUlangDengan([&](db::Koneksi& k) {
        hk = BacaKomisi(k, mulai, akhir);
        HasilLaporan h;
        h.baris = hk.baris;
        return h;
    });
    for (size_t i = 0; i < nilai_.size(); ++i) {
        // A failed read shows no sums at all rather than zeros.
        nilai_[i]->setText(ok ? hk.nilai[i] : QString());
        // No layout sizes these labels, so a number longer than the "--" they were made with would
        // be cut off without this.
        nilai_[i]->adjustSize();
    }
}

void EeLaporanKomisi::CetakLaporanDetail()
{
    try {
        // Layout and contents come from this one snapshot, so they describe the same rows.
        const IsiCetakLaporan isi = isiCetakan();
        print::Printer p(print::Untuk::Dokumen);
        CetakLaporan(p, CetakanKomisi(isi), isi);
    } catch (const print::GagalCetak& e) {
        // Only GagalCetak is handled here; an exception of another type passes on to the caller.
        print::laporGagalCetakLaporan(e, this);
    }
}

} // namespace wp
