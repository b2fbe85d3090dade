// The list-window base.
#include "platform/ui/JendelaDaftar.h"

#include "platform/ui/Huruf.h"
#include "platform/ui/Jendela.h"
#include "platform/ui/KeluarModul.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/Mdi.h"
#include "platform/ui/Pesan.h"
#include "platform/ui/Tombol.h"
#include "platform/ui/Tema.h"
#include "platform/ui/Twips.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QTreeWidget>


#include <utility>

namespace wp::ui {

namespace {
// Builds the common list window and drives its life: muat runs the load steps once, each
// activation refills the list, and every resize lays the controls out again in twips. Rows reach
// the list in two ways: an eager fill gathers them in isi_ and hands them over in one batch, while
// a background fill reads a source on another thread and lets the view ask it for cells. Both
// number the rows from 1, select the first one and share one failure report. Buttons, keys and
// double-click end in the same virtual handlers, which the subclass supplies.
constexpr int lebarCari = 2415;
}

QPushButton* buatTombolDaftar(QWidget* induk, const QString& nama, const QString& teks, double ukuranFont)
{
    QPushButton* b = buatTombol(induk, nama, teks, hurufSans(ukuranFont));
    KeyPreview::lepasMnemonik(b);  // the window's key preview serves the underlined letter
    return b;
}

JendelaDaftar::JendelaDaftar(const QString& nama, const QString& judul, QWidget* parent)
    : QWidget(parent), bacaan_(new db::BacaanJendela(this))
{
    // The object name must equal the registry name, because bongkarJendela uses it to find the
    // window.
    setObjectName(nama);
    setWindowTitle(nama);

    Label7 = new QLabel(judul, this);
    Label7->setObjectName(QStringLiteral("Label7"));
    QFont fJudul(QStringLiteral("Arial Black"), 26);
    // The QFont constructor takes whole points only, so the fractional size is set afterwards.
    fJudul.setPointSizeF(26.25);
    fJudul.setBold(true);
    Label7->setFont(fJudul);
    Label7->setStyleSheet(QStringLiteral("color: rgb(0,0,192); background: transparent;"));
    Label7->setAttribute(Qt::WA_TranslucentBackground);
    Label7->adjustSize();
    Label7->move(twip(120), 0);

    LV1 = new DaftarLaporan(this);
    LV1->move(twip(120), twip(840));
    // Mouse events of an item view arrive at its viewport, so a filter on the list itself would
    // miss the double-click.
    LV1->viewport()->installEventFilter(this);

    CmdTambah = buatTombolDaftar(this, QStringLiteral("CmdTambah"), QStringLiteral("&Tambah"));
    CmdRubah = buatTombolDaftar(this, QStringLiteral("CmdRubah"), QStringLiteral("&Edit"));
    CmdHapus = buatTombolDaftar(this, QStringLiteral("CmdHapus"), QStringLiteral("&Hapus"));
    letakkan(CmdTambah, 240, 0, 735, 375);
    letakkan(CmdRubah, 1080, 0, 735, 375);
    letakkan(CmdHapus, 1920, 0, 735, 375);

    TxtCari = new QLineEdit(teksCari(), this);
    TxtCari->setObjectName(QStringLiteral("TxtCari"));
    TxtCari->setFont(hurufSans(9.75));
    TxtCari->setStyleSheet(QStringLiteral("QLineEdit { background: white; }"));
    TxtCari->setToolTip(QStringLiteral("Pencarian, ketikkan kata yang dicari lalu ENTER di kotak ini"));
    // Only the size counts here; aturTata sets the position at the first resize.
    letakkan(TxtCari, 0, 0, lebarCari, 360);
    TxtCari->installEventFilter(this);

    CmdKeluar = buatTombolDaftar(this, QStringLiteral("CmdKeluar"), QStringLiteral("Keluar"), 9);  // Tahoma 9
    letakkan(CmdKeluar, 0, 0, 1095, 375);

    connect(CmdTambah, &QPushButton::clicked, this, [this] { CmdTambah_Click(); });
    connect(CmdRubah, &QPushButton::clicked, this, [this] { CmdRubah_Click(); });
    connect(CmdHapus, &QPushButton::clicked, this, [this] { CmdHapus_Click(); });
    connect(CmdKeluar, &QPushButton::clicked, this, [this] { CmdKeluar_Click(); });
    connect(TxtCari, &QLineEdit::returnPressed, this, [this] { LakukanPencarian(); });

    keyPreview = new KeyPreview(this);
    keyPreview->kombinasi(Qt::Key_K, [this] { CmdKeluar_Click(); });
    // These three keys obey their buttons: once aturTombolHak hides one, its key does nothing.
    // Keluar has no such condition and works at any time.
    keyPreview->kombinasi(Qt::Key_T, [this] { CmdTambah_Click(); }, KeyPreview::bisaDiklik(CmdTambah));
    keyPreview->kombinasi(Qt::Key_E, [this] { CmdRubah_Click(); }, KeyPreview::bisaDiklik(CmdRubah));
    keyPreview->kombinasi(Qt::Key_H, [this] { CmdHapus_Click(); }, KeyPreview::bisaDiklik(CmdHapus));

    resize(twip(12000), twip(8000));
}

void JendelaDaftar::muat()
{
    // Both the subclass constructor and showEvent may call this. The base constructor cannot,
    // since Header and AturKetersediaanTombol are pure virtual until the subclass is under
    // construction.
    if (dimuat_)
        return;
    // Set before the steps, so a show event arriving during them does not load a second time.
    dimuat_ = true;
    Header();
    aturLatar(this, warnaTema(QStringLiteral("Transaksi")));
    terapkanLatarUtama(this, true);
    BukaKoneksiSaatMuat();
    AturKetersediaanTombol();
    saatAktif(this, [this] { Form_Activate(); });
}

void JendelaDaftar::Form_Activate()
{
    IsiLV1();
    TxtCari->setText(teksCari());
    AturKetersediaanTombol();
}

void JendelaDaftar::CmdKeluar_Click()
{
    keluarKeMuka(this);
}

void JendelaDaftar::aturTata(int H, int W)
{
    // All values are twips. For H = 9000 and W = 12000 the bottom row stands at 8000, the search
    // box at (12000 - 2415) / 2 = 4792, Keluar at 10400, and the list becomes 11500 by 7000.
    const int atas = H - 1000;
    for (QWidget* w : {static_cast<QWidget*>(CmdTambah), static_cast<QWidget*>(CmdRubah),
                       static_cast<QWidget*>(CmdHapus)})
        w->move(w->x(), twip(atas));
    TxtCari->move(twip((W - lebarCari) / 2), twip(atas));
    CmdKeluar->move(twip(W - 1600), twip(atas));
    // A negative size cannot be given to the list; it keeps the size it had, the rest still moves.
    const int tinggi = H - 2000;
    const int lebar = W - 500;
    LV1->resize(lebar >= 0 ? twip(lebar) : LV1->width(), tinggi >= 0 ? twip(tinggi) : LV1->height());
}

void JendelaDaftar::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // Converts pixels at 15 twips each, height first: 800 by 600 pixels gives H = 9000 and W =
    // 12000.
    aturTata(e->size().height() * 15, e->size().width() * 15);
}

void JendelaDaftar::showEvent(QShowEvent* e)
{
    muat();  // a subclass that forgot to load at construction still loads before it is seen
    QWidget::showEvent(e);
}

bool JendelaDaftar::eventFilter(QObject* o, QEvent* e)
{
    // Only the untouched hint is cleared, so a search text already typed survives a return to the
    // box. The event still goes on to the line edit.
    if (o == TxtCari && e->type() == QEvent::FocusIn && TxtCari->text() == teksCari())
        TxtCari->clear();
    else if (o == LV1->viewport() && e->type() == QEvent::MouseButtonDblClick) {
        // The row under the pointer is the selected one, as its press already made it.
        const QModelIndex i = LV1->indexAt(static_cast<QMouseEvent*>(e)->position().toPoint());
        // A double-click below the last row hits no index; the selection then stays and Edit runs
        // on it.
        if (i.isValid())
            LV1->pilihBaris(i.row());
        // Tests the button's own hidden flag, so an operator without the right to edit cannot get
        // there by double-click.
        if (!CmdRubah->isHidden())
            CmdRubah_Click();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

void JendelaDaftar::aturKolom(const QList<QPair<QString, int>>& kolom) { LV1->aturKolom(kolom); }

void JendelaDaftar::mulaiIsi()
{
    LV1->kosongkan();
    // A new batch replaces any unfinished one, whose rows are lost.
    isi_ = std::make_unique<QList<QStringList>>();
}

void JendelaDaftar::tambahBaris(const QStringList& isi)
{
    if (!isi_)
        mulaiIsi();
    // The number comes from the rows gathered so far: with two in the batch, {"A01", "Pensil"}
    // becomes {"3", "A01", "Pensil"}.
    isi_->append(QStringList{QString::number(isi_->size() + 1)} + isi);
}

void JendelaDaftar::selesaiIsi()
{
    // Without a batch the list keeps its rows and only the selection goes back to the first.
    if (isi_) {
        LV1->isi(std::move(*isi_));
        isi_.reset();
    }
    if (LV1->topLevelItemCount() > 0)
        LV1->pilihBaris(0);
}

bool JendelaDaftar::isiDaftar(const std::function<void()>& isi)
{
    mulaiIsi();
    try {
        // Rows gathered before a throw sit only in isi_, so dropping it leaves no half-filled
        // list. Exceptions not derived from std::exception pass through to the caller.
        isi();
    } catch (const std::exception& e) {
        isi_.reset();
        LV1->kosongkan();
        laporanMuat_.gagal(e, this);
        return false;
    }
    laporanMuat_.berhasil();
    selesaiIsi();
    return true;
}

void LaporanMuat::gagal(const std::exception& e, QWidget* induk)
{
    if (terlapor_)
        return;
    // Set before the message box opens, because the box runs events and a fill failing meanwhile
    // would otherwise open a second one.
    terlapor_ = true;
    pesanKoneksiGagal(e, induk);
}

bool JendelaDaftar::sedangMembaca() const
{
    return bacaan_->sedangMembaca();
}

void JendelaDaftar::tungguDaftar()
{
    bacaan_->tungguSelesai();
}

QVariant SumberDaftar::data(int, int, int) const
{
    return {};
}

namespace {

// A list window's source as the view reads it: the row's number, then its cells.
class SumberBernomor final : public SumberBaris {
public:
    explicit SumberBernomor(std::shared_ptr<const SumberDaftar> s) : s_(std::move(s)) {}
    int jumlah() const override { return s_->jumlah(); }
    // Puts the number in front, so the source's first cell lands in column 1: row 0 with {"A01"}
    // reads {"1", "A01"}.
    QStringList baris(int i) const override { return QStringList{QString::number(i + 1)} + s_->baris(i); }
    // The column is passed on unshifted: a source counts the number column as 0 here, although its
    // baris leaves that column out.
    QVariant data(int i, int kolom, int peran) const override { return s_->data(i, kolom, peran); }

private:
    std::shared_ptr<const SumberDaftar> s_;
};

// What a fill on the reading thread hands the window at its end.
struct HasilDaftar {
    std::shared_ptr<const SumberDaftar> sumber;
};

} // namespace

void JendelaDaftar::isiDaftarLatar(db::Koneksi& k, BacaDaftarLatar baca, std::function<void(bool)> setelah)
{
    // Shared by the job, which writes the source, and the completion handler, which takes it, so
    // it outlives whichever ends first.
    auto hasil = std::make_shared<HasilDaftar>();
    auto kerja = [hasil, baca = std::move(baca)](db::Koneksi& sendiri, const db::KerjaLatar::Kendali& kendali) {
        // The callback refers to kendali, so baca may call it only while it runs and must not keep
        // it.
        hasil->sumber = baca(sendiri, [&kendali] { kendali.periksa(); });
    };
    bacaan_->mulai(k, std::move(kerja), {},
                   [this, hasil, setelah = std::move(setelah)](const std::optional<db::DbError>& galat) {
                       // Drops an eager batch that was begun but never handed over, so a later
                       // tambahBaris starts afresh.
                       isi_.reset();
                       if (galat) {
                           LV1->kosongkan();
                           laporanMuat_.gagal(*galat, this);
                       } else {
                           laporanMuat_.berhasil();
                           isiMalas(LV1, std::move(hasil->sumber));
                       }
                       // Runs after the list has its rows or has been emptied, so the callback can
                       // already use the selection.
                       if (setelah)
                           setelah(!galat);
                   });
}

void isiMalas(DaftarLaporan* lv, std::shared_ptr<const SumberDaftar> sumber)
{
    // A read that succeeded but returned no source also ends here, with an empty list.
    if (!sumber) {
        lv->kosongkan();
        return;
    }
    lv->isi(std::make_shared<SumberBernomor>(std::move(sumber)));
    if (lv->topLevelItemCount() > 0)
        lv->pilihBaris(0);
}

bool JendelaDaftar::adaBaris() const { return LV1->topLevelItemCount() > 0; }

int JendelaDaftar::barisTerpilih() const { return LV1->barisTerpilih(); }

QString JendelaDaftar::kodeTerpilih() const
{
    const int r = LV1->barisTerpilih();
    // With no row selected this falls back to row 0, so callers check adaBaris first. Column 1 is
    // the code, as column 0 holds the number.
    return LV1->teks(r >= 0 ? r : 0, 1);
}

void JendelaDaftar::aturTombolHak(bool tambah, bool rubah, bool hapus)
{
    CmdTambah->setVisible(tambah);
    CmdRubah->setVisible(rubah);
    CmdHapus->setVisible(hapus);
}

QTreeWidget* buatDaftarLaporan(QWidget* induk, const QString& nama)
{
    auto* lv = new QTreeWidget(induk);
    lv->setObjectName(nama);
    lv->setRootIsDecorated(false);
    lv->setItemsExpandable(false);
    // Lets the view measure one row instead of each, which keeps long lists quick.
    lv->setUniformRowHeights(true);
    lv->setSortingEnabled(false);
    lv->setSelectionMode(QAbstractItemView::SingleSelection);
    lv->setSelectionBehavior(QAbstractItemView::SelectRows);
    lv->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lv->header()->setSectionsClickable(false);
    // Otherwise the last column would grow to fill the list and ignore its given width.
    lv->header()->setStretchLastSection(false);
    return lv;
}

void aturKolomDaftar(QTreeWidget* lv, const QList<QPair<QString, int>>& kolom)
{
    QStringList judul;
    for (const auto& k : kolom)
        judul << k.first;
    lv->setColumnCount(int(kolom.size()));
    lv->setHeaderLabels(judul);
    for (int i = 0; i < kolom.size(); ++i) {
        lv->setColumnWidth(i, twip(kolom[i].second));
        // A hidden column keeps its index, so code reading cells by column number is unaffected.
        lv->setColumnHidden(i, kolom[i].second == 0);
        lv->headerItem()->setTextAlignment(i, Qt::AlignLeft | Qt::AlignVCenter);
    }
}

}  // namespace wp::ui
