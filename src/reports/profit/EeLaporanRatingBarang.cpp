// The item ranking window.
#include "reports/profit/EeLaporanRatingBarang.h"

#include "documents/EksportKeExcel.h"
#include "platform/ui/Jendela.h"
#include "platform/ui/Pesan.h"
#include "reports/profit/BangunRating.h"
#include "reports/profit/CetakProfit.h"
#include "reports/profit/LaporanProfit.h"
#include "reports/profit/ProsesLihat.h"
#include "startup/Global.h"
#include "startup/ModKoneksi.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <optional>

namespace wp {

namespace {

// Rebuilds and lists the item ranking on demand. The process button asks, sets up a guard for the
// waiting state and calls prosesLihat, which packs the period, the filters and its callbacks into
// a request for JalankanProsesLihat. Rows reach the list through tampilkanHasil, which keeps a
// copy that the next rebuild receives as its earlier state. IsiLV1 takes the shorter way and only
// reads the table that is already there.
const QString kProses = QStringLiteral("PROSES LIHAT");

// What the run changes, put back on every way out of it.
class SelamaProses {
public:
    explicit SelamaProses(QPushButton* tombol)
        : tombol_(tombol), utama_(ui::jendela(QStringLiteral("FrmUtama")))
    {
        tombol_->setText(QStringLiteral("Proses, silakan tunggu..."));
        tombol_->setEnabled(false);
        if (utama_)
            utama_->setEnabled(false);
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        // Lets the new caption and the disabled look be painted before the long run occupies the
        // thread. User input is excluded, so no click is handled at this point.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    ~SelamaProses() { pulihkan(); }
    // Once: the first call puts everything back, later ones do nothing.
    void pulihkan()
    {
        // restoreOverrideCursor takes one entry off the application's cursor stack, so a second
        // pass could remove a cursor that other code had set.
        if (selesai_)
            return;
        selesai_ = true;
        QGuiApplication::restoreOverrideCursor();
        if (utama_)
            utama_->setEnabled(true);
        tombol_->setText(kProses);
        tombol_->setEnabled(true);
    }
    SelamaProses(const SelamaProses&) = delete;
    SelamaProses& operator=(const SelamaProses&) = delete;

private:
    QPushButton* tombol_;
    // A QPointer turns null when its widget is destroyed, so pulihkan can test whether the main
    // window still exists. It is also null when no FrmUtama was found at the start.
    QPointer<QWidget> utama_;
    bool selesai_ = false;
};

} // namespace

EeLaporanRatingBarang::EeLaporanRatingBarang(QWidget* parent)
    : JendelaLaporan(LaporanRatingBarang(), CetakanRating(), parent)
{
    LblKategori = labelFilter(0);
    TxtKategori = filter(0);
    LblSuplier = labelFilter(1);
    TxtSuplier = filter(1);
    CmdEksport = tombol(QStringLiteral("CmdEksport"));
    CmdProses = tombol(QStringLiteral("CmdProses"));
    muat();
}

void EeLaporanRatingBarang::CmdProses_Click()
{
    if (!ui::tanya(
            QStringLiteral("Jika data barang lumayan banyak, proses ini akan memakan waktu yang cukup lama. "
                           "Selama proses anda tidak boleh melakukan klik pada program, karena bisa membuat "
                           "Not Responding. Apakah anda ingin melanjutkan ?"),
            QStringLiteral("Konfirmasi"), true, this))
        return;
    // The guard's destructor restores the window on a normal return and on an exception. The
    // lambda lets the run restore it earlier, before a message appears; it refers to this local
    // object, so it must not be called after this function has returned.
    SelamaProses selama(CmdProses);
    prosesLihat([&selama] { selama.pulihkan(); });
}

bool EeLaporanRatingBarang::prosesLihat(const std::function<void()>& pulihkan)
{
    try {
        BukaKoneksi();
    } catch (const std::exception&) {
        // The rebuild works on the connection there is; its own failure is said below.
    }
    const db::KoneksiPtr k = KoneksiDatabase;
    // The filter texts are copied once, and the callbacks below capture the copies, so a combo box
    // changed later does not alter what this run reads.
    const QString kategori = TxtKategori->currentText(), suplier = TxtSuplier->currentText();
    ProsesLihatRating p;
    p.mulai = TxtTanggal1->date();
    p.akhir = TxtTanggal2->date();
    p.saring = SaringanRating(kategori, suplier);
    // Offers a list straight from the summed rows only when urutKode is set; nullopt means there
    // is no immediate list for this result.
    p.segera = [](const IsiRating& isi) -> std::optional<HasilLaporan> {
        if (!isi.urutKode)
            return std::nullopt;
        HasilLaporan h;
        h.malas = DaftarRatingMalasDari(isi);
        return h;
    };
    p.bacaTertulis = [kategori, suplier](db::Koneksi& kk, const std::function<void()>&) {
        HasilLaporan h;
        h.baris = BacaDaftarRating(kk, kategori, suplier);
        return h;
    };
    p.tampilkan = [this](const HasilLaporan& h) { tampilkanHasil(h); };
    // Taken before the run shows anything, so it holds the old list with its title and not the new
    // one.
    p.sebelum = tampil_;
    p.pulihkan = pulihkan;
    return JalankanProsesLihat(this, *k, p);
}

void EeLaporanRatingBarang::IsiLV1()
{
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        tampilkanDaftar(BacaDaftarRating(*k, TxtKategori->currentText(), TxtSuplier->currentText()));
        pesanGagal().berhasil();
    } catch (const std::exception& e) {
        // Emptying goes through tampilkanDaftar, so tampil_ becomes empty too and a later rebuild
        // cannot bring back rows that were no longer on screen.
        tampilkanDaftar({});
        pesanGagal().gagal(e, this);
    }
}

void EeLaporanRatingBarang::tampilkanDaftar(const QList<QStringList>& baris)
{
    HasilLaporan h;
    h.baris = baris;
    tampilkanHasil(h);
}

void EeLaporanRatingBarang::tampilkanHasil(HasilLaporan h)
{
    // The title is set before the copy is kept, so a list that is put back from tampil_ carries it
    // as well.
    h.judul = QStringLiteral("LAPORAN RATING BARANG");
    tampil_ = h;
    tampilkan(h);
}

// Waits for the background write first, because a rebuild may show its rows while the table is
// still being written.
void EeLaporanRatingBarang::CmdEksport_Click()
{
    // The table as the last rebuild left it, by its canonical name, whatever the filters.
    TungguTulisRating();
    EksportKeExcel(QStringLiteral("SELECT * FROM RatingBarang_Temp"), {}, this);
}

} // namespace wp
