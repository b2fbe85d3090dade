// The quantity sold and bought per item.
#include "reports/analysis/EeLaporanJualJumlahTerjual.h"

#include "documents/EksportKeExcel.h"
#include "documents/KontrolTabel.h"
#include "masterdata/PesanMaster.h"
#include "platform/ui/Pesan.h"
#include "reports/analysis/LaporanAnalisis.h"
#include "reports/profit/BangunRating.h"
#include "reports/profit/ProsesLihat.h"
#include "startup/Global.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>


namespace wp {

namespace {

// Runs the window of quantities sold or bought per item, where beli_ chooses the table, the layout
// and the rating rule. The button asks first, then hands JalankanProsesLihat one request holding
// the period, the filters and the callbacks that make, show and restore a result. IsiLV1 only
// reads the table as it stands. Both paths show their rows through tampilkanHasil, so tampil_
// holds what the list was last given.
const QString kProses = QStringLiteral("PROSES LIHAT");

// The one mapping from beli to the rating kind, so building and emptying work on the same kind.
AturanRating aturan(bool beli)
{
    return {beli ? JenisRating::Beli : JenisRating::Jual, StokAkhirRating::Stok};
}

} // namespace

EeLaporanJualJumlahTerjual::EeLaporanJualJumlahTerjual(bool beli, QWidget* parent)
    : JendelaLaporan(LaporanJumlah(beli), CetakanJumlah(beli), parent), beli_(beli)
{
    LblKeluarMasuk = labelFilter(0);
    TxtKategori = filter(0);
    LblOperator = labelFilter(1);
    TxtSuplier = filter(1);
    CmdEksport = tombol(QStringLiteral("CmdEksport"));
    CmdProses = tombol(QStringLiteral("CmdProses"));
    Label4 = tabel::labelBiru(this, QStringLiteral("Label4"), QStringLiteral("TOTAL MASUK"), 9240, 120);
    Label5 = tabel::labelBiru(this, QStringLiteral("Label5"), QStringLiteral("TOTAL KELUAR"), 9240, 480);
    TxtMasuk = tabel::labelBiru(this, QStringLiteral("TxtMasuk"), QStringLiteral("--"), 11040, 120);
    TxtKeluar = tabel::labelBiru(this, QStringLiteral("TxtKeluar"), QStringLiteral("--"), 11040, 480);
    for (QLabel* l : {Label4, Label5, TxtMasuk, TxtKeluar})
        l->hide();
    muat();
}

void EeLaporanJualJumlahTerjual::CmdProses_Click()
{
    // An empty title, Yes by default, the eight blanks belong to the text; no hourglass follows.
    const ui::KotakPesan tanya{
        QStringLiteral("Jika jumlah data cukup banyak, proses ini akan memerlukan "
                       "waktu yang agak panjang. Apakah anda ingin melanjutkan?        "),
        QString(), ui::Ikon::Tanya, ui::Tombol::YaTidak, ui::Jawaban::Ya};
    if (ui::tampilkan(tanya, this) != ui::Jawaban::Ya)
        return;
    // Disabled for the whole run, so another click can't start a second build on top of this one.
    CmdProses->setText(QStringLiteral("Proses, silakan tunggu..."));
    CmdProses->setEnabled(false);
    // May run twice, before a failure's message and again after prosesLihat returns; that does no
    // harm, as it only sets a caption and a state.
    const auto pulihkan = [this] {
        CmdProses->setText(kProses);
        CmdProses->setEnabled(true);
    };
    prosesLihat(pulihkan);
    pulihkan();
}

bool EeLaporanJualJumlahTerjual::prosesLihat(const std::function<void()>& pulihkan)
{
    const db::KoneksiPtr k = KoneksiDatabase;
    const QStringList teks = teksFilter();
    ProsesLihatRating p;
    p.mulai = TxtTanggal1->date();
    p.akhir = TxtTanggal2->date();
    p.aturan = aturan(beli_);
    p.saring = SaringanJumlah(beli_, teks);
    // Both callbacks hold their own copy of the filter texts, so a box changed during the run
    // doesn't affect them. This one gives an empty result when the rows can't be ordered in
    // memory; bacaTertulis reads the written table.
    p.segera = [beli = beli_, teks](const IsiRating& isi) { return HasilJumlahDari(isi, beli, teks); };
    p.bacaTertulis = [beli = beli_, teks](db::Koneksi& kk, const std::function<void()>& sela) {
        return BacaJumlahMalas(kk, beli, teks, sela);
    };
    p.tampilkan = [this](const HasilLaporan& h) { tampilkanHasil(h); };
    // Taken before the run, because tampilkanHasil overwrites tampil_ as soon as new rows are
    // shown.
    p.sebelum = tampil_;
    p.pulihkan = pulihkan;
    if (!JalankanProsesLihat(this, *k, p))
        return false;
    gagalBaca_.berhasil();
    return true;
}

void EeLaporanJualJumlahTerjual::tampilkanHasil(const HasilLaporan& h)
{
    tampil_ = h;
    tampilkan(h);
}

void EeLaporanJualJumlahTerjual::HapusTEMP()
{
    try {
        // A table write still under way could put rows back after the DELETE, so it is waited for
        // first.
        TungguTulisRating();
        const db::KoneksiPtr k = KoneksiDatabase;
        k->execute(QStringLiteral("DELETE FROM ") + TabelRatingTemp(aturan(beli_).jenis));
    } catch (const std::exception& e) {
        pesanGagalSimpan(e, this);
    }
}

void EeLaporanJualJumlahTerjual::IsiTemp()
{
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        BangunRating(*k, TxtTanggal1->date(), TxtTanggal2->date(), aturan(beli_));
    } catch (const std::exception& e) {
        pesanGagalSimpan(e, this);
    }
}

void EeLaporanJualJumlahTerjual::IsiLV1()
{
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        tampilkanHasil(BacaJumlahMalas(*k, beli_, teksFilter()));
        gagalBaca_.berhasil();
    } catch (const std::exception& e) {
        // A failed read leaves an empty list under the title for the current filters, not old rows
        // that belong to other filter texts. The message comes after the list is cleared.
        HasilLaporan h;
        h.judul = bentuk().judul(teksFilter());
        tampilkanHasil(h);
        gagalBaca_.gagal(e, this);
    }
}

void EeLaporanJualJumlahTerjual::CmdEksport_Click()
{
    // The table as the last build left it.
    TungguTulisRating();
    // The query has no condition, so the export holds the whole table whatever the category and
    // supplier boxes say.
    StrSQL = QueryEksportJumlah(beli_);
    EksportKeExcel(StrSQL, {}, this);
}

} // namespace wp
