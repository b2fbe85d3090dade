// The pickers' shared window.
#include "documents/PemilihJual.h"

#include "platform/ui/DaftarLaporan.h"
#include "masterdata/CariMaster.h"
#include "masterdata/TataForm.h"
#include "platform/db/BacaLatar.h"
#include "platform/ui/Jendela.h"
#include "platform/ui/JendelaDaftar.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/Mdi.h"
#include "platform/ui/Tema.h"
#include "platform/ui/Twips.h"
#include "startup/FrmLokasiDatabase.h"
#include "startup/Global.h"
#include "startup/ModKoneksi.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <optional>

namespace wp {

PemilihJual::PemilihJual(const QString& nama, int lebarTwip, int tinggiTwip, const QString& pemilik,
                         const QString& fokusSaatTutup, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      pemilik_(pemilik),
      fokus_(fokusSaatTutup)
{
    setObjectName(nama);
    setAttribute(Qt::WA_DeleteOnClose);  // the close box unloads the picker as "Keluar" does
    setWindowTitle(QString());
    tata::ukuranTetapTengah(this, lebarTwip, tinggiTwip);

    LV1 = new DaftarLaporan(this);
    LV1->setAllColumnsShowFocus(true);
    LV1->installEventFilter(this);
    LV1->viewport()->installEventFilter(this);

    TxtCari = tata::kotak(this, "TxtCari", 0, 0, 0, 0);
    TxtCari->setFont(tata::sans(12));
    CmdPilih = buatTombol(this, QStringLiteral("CmdPilih"), QStringLiteral("&Pilih, Enter Atau Dobel Klik"));
    CmdKeluar = buatTombol(this, QStringLiteral("CmdKeluar"), QStringLiteral("Keluar (Esc)"));
    ui::KeyPreview::lepasSemuaMnemonik(this);

    connect(TxtCari, &QLineEdit::returnPressed, this, [this] { LakukanPencarian(); });
    connect(CmdPilih, &QPushButton::clicked, this, &PemilihJual::CmdPilih_Click);
    // While a read streams, its rows are taken in at this pace; the window answers in between.
    pantau_ = new QTimer(this);
    pantau_->setInterval(10);
    connect(pantau_, &QTimer::timeout, this, &PemilihJual::terimaBaris);
    connect(CmdKeluar, &QPushButton::clicked, this, &PemilihJual::CmdKeluar_Click);

    auto* kp = new ui::KeyPreview(this);
    kp->kombinasi(Qt::Key_K, [this] { CmdKeluar_Click(); });
    kp->kombinasi(Qt::Key_P, [this] { LV1->setFocus(); });
    kp->aturPenangan([this](QKeyEvent* e) {
        // Esc closes with any shift state, Shift and Ctrl held included.
        if (e->key() != Qt::Key_Escape)
            return false;
        tutup();
        return true;
    });

    ui::saatAktif(this, [this] { TxtCari->setFocus(); });
    TxtCari->setFocus();
}

PemilihJual::~PemilihJual()
{
    // Deleted without closing (the program or a test unloading everything): the owner must not
    // stay disabled behind a picker that is gone.
    if (!pemilikKembali_)
        kembalikanPemilik(false);
}

void PemilihJual::tataLebar()
{
    ui::letakkan(LV1, 120, 120, 11655, 4335);
    tata::label(this, "Label2", QStringLiteral("Masukkan kata kunci pencarian lalu tekan [ENTER]"), 120, 4680,
                3975, 255)
        ->setFont(tata::sans(8.25));
    ui::letakkan(TxtCari, 4080, 4560, 3015, 420);
    ui::letakkan(CmdPilih, 7920, 4560, 2415, 375);
    ui::letakkan(CmdKeluar, 10560, 4560, 1215, 375);
}

void PemilihJual::muat()
{
    ui::aturLatar(this, ui::warnaTema(QStringLiteral("Input")));
    try {
        BukaKoneksi();
    } catch (const std::exception&) {
        // The picker lists from the connection it finds.
    }
    IsiLV1();
}

void PemilihJual::aturKolom(const QList<QPair<QString, int>>& kolom)
{
    LV1->aturKolom(kolom);
}

namespace {

// The rows of a read as the list shows them: the position, then the picker's cells of the row.
class SumberPemilih final : public SumberBaris {
public:
    SumberPemilih(std::shared_ptr<const db::BacaLatar> baca, PemilihJual::BuatSel sel)
        : baca_(std::move(baca)), sel_(std::move(sel))
    {
    }
    int jumlah() const override { return baca_->jumlah(); }
    QStringList baris(int i) const override
    {
        const db::Rows satu = baca_->baris(i);
        QStringList sel = sel_(satu.at(0));
        sel.prepend(QString::number(i + 1));
        return sel;
    }

private:
    std::shared_ptr<const db::BacaLatar> baca_;
    PemilihJual::BuatSel sel_;
};

} // namespace

void PemilihJual::isiTabel(const QString& tabel, const QString& pilih, BuatSel sel,
                           const QStringList& kolomCari, const QString* cari)
{
    // The read before, still streaming, is let go (its rows with the list), and a pick that waited
    // for them with it.
    baca_.reset();
    LV1->kosongkan();
    pantau_->stop();
    adaBaris_ = false;
    pilihTertunda_ = false;
    const db::KoneksiPtr k = KoneksiDatabase;
    const QueryCari q = cari ? queryCariGabungan(*k, tabel, kolomCari, *cari, pilih)
                             : QueryCari{QStringLiteral("SELECT %1 FROM %2").arg(pilih, tabel), {}};
    baca_ = db::BacaLatar::mulai(*k, q.sql, q.param);
    LV1->isi(std::make_shared<SumberPemilih>(baca_, std::move(sel)));
    terimaBaris();
    if (baca_)
        pantau_->start();
}

void PemilihJual::isiBarang(const QString& kolom, BuatSel sel, bool cari)
{
    const QString tabel = QStringLiteral("MASTERBARANG");
    if (!cari) {
        isiTabel(tabel, kolom, std::move(sel));
        return;
    }
    const QString teks = TxtCari->text();
    isiTabel(tabel, kolom, std::move(sel),
             {QStringLiteral("Kode"), QStringLiteral("Nama"), QStringLiteral("Kategori")}, &teks);
}

void PemilihJual::terimaBaris()
{
    if (!baca_)
        return;
    // The end is asked first: every row it held is in by then.
    const bool selesai = baca_->selesai();
    std::optional<db::DbError> galat;
    if (selesai) {
        pantau_->stop();
        galat = baca_->galat();
        baca_.reset(); // the list's rows stay with the list
    }
    if (galat) {
        LV1->kosongkan();
        adaBaris_ = false;
        laporanMuat_.gagal(*galat, this);
    } else {
        if (selesai)
            laporanMuat_.berhasil();
        LV1->tumbuh();
    }
    const bool pertama = !adaBaris_ && LV1->topLevelItemCount() > 0;
    if (pertama) {
        adaBaris_ = true;
        LV1->pilihBaris(0);
    }
    if (pertama || selesai)
        emit daftarTampil(selesai);
    if (pilihTertunda_ && (pertama || selesai)) {
        pilihTertunda_ = false;
        pilih();
    }
}

bool PemilihJual::sedangMembaca() const
{
    return baca_ != nullptr;
}

void PemilihJual::tungguDaftar()
{
    if (!baca_)
        return;
    baca_->tunggu();
    terimaBaris();
}

bool PemilihJual::kodeTerpilih(QString& kode) const
{
    const int r = LV1->barisTerpilih();
    if (r < 0)
        return false;
    kode = LV1->teks(r, 1);
    return true;
}

QWidget* PemilihJual::pemilik() const { return ui::jendela(pemilik_); }

void PemilihJual::CmdPilih_Click()
{
    mintaPilih();
}

void PemilihJual::mintaPilih()
{
    // Enter typed right after a search picks the search's first row, as it did when the read ran
    // before the key: a pick before the first row came waits for it.
    if (baca_ && LV1->topLevelItemCount() == 0) {
        pilihTertunda_ = true;
        return;
    }
    pilih();
}

void PemilihJual::CmdKeluar_Click() { tutup(); }

void PemilihJual::tutup()
{
    ui::bongkarJendela(this);
}

void PemilihJual::kembalikanPemilik(bool aktifkan)
{
    pemilikKembali_ = true;
    QWidget* p = pemilik();
    if (p)
        p->setEnabled(true);
    kembaliKePemilik(p, aktifkan);
}

void PemilihJual::kembaliKePemilik(QWidget* p, bool aktifkan)
{
    if (!p || !aktifkan)
        return;
    p->activateWindow();
    if (!fokus_.isEmpty())
        if (auto* w = p->findChild<QWidget*>(fokus_))
            w->setFocus();
}

void PemilihJual::closeEvent(QCloseEvent* e)
{
    QWidget::closeEvent(e);
    if (e->isAccepted())
        kembalikanPemilik(true);
}

bool PemilihJual::eventFilter(QObject* o, QEvent* e)
{
    if (o == LV1 && e->type() == QEvent::KeyPress) {
        const auto* ke = static_cast<QKeyEvent*>(e);
        if ((ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) &&
            ui::pengubahTepat(ke->modifiers()) == ui::Pengubah::Tidak) {
            if (enterMemilih_)
                mintaPilih();
            return true;
        }
    } else if (o == LV1->viewport() && e->type() == QEvent::MouseButtonDblClick) {
        // The row under the pointer is the one its press selected; outside any row the selection stays.
        if (const QModelIndex i = LV1->indexAt(static_cast<QMouseEvent*>(e)->position().toPoint());
            i.isValid())
            LV1->pilihBaris(i.row());
        mintaPilih();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

}  // namespace wp
